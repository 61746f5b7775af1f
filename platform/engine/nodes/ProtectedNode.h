// A node with a second list of children that the public child API does not touch.
#pragma once

#include "Autoreleased.h"
#include "Node.h"
#include "Vector.h"

namespace cocos2d {

// Protected children are kept in drawing order (local z order, then order of
// arrival) apart from the ordinary ones, and enter, exit, clean up, are
// visited and take cascaded colour and opacity as the ordinary ones do.
class ProtectedNode : public Node {
 public:
  static ProtectedNode* create() { return makeAutoreleased<ProtectedNode>(); }

  ~ProtectedNode() override;

  // A child that already has a parent is refused (logged).
  virtual void addProtectedChild(Node* child);
  virtual void addProtectedChild(Node* child, int localZOrder);
  virtual void addProtectedChild(Node* child, int localZOrder, int tag);
  virtual Node* getProtectedChildByTag(int tag);
  virtual void removeProtectedChild(Node* child, bool cleanup = true);
  virtual void removeProtectedChildByTag(int tag, bool cleanup = true);
  virtual void removeAllProtectedChildren();
  virtual void removeAllProtectedChildrenWithCleanup(bool cleanup);
  virtual void reorderProtectedChild(Node* child, int localZOrder);
  virtual void sortAllProtectedChildren();
  const Vector<Node*>& getProtectedChildren() const { return _protectedChildren.get(); }

  // A protected child's setLocalZOrder reaches here.
  void reorderChild(Node* child, int localZOrder) override;

  // Stop cascading colour (opacity) to the protected children only: they
  // show their own again.
  virtual void disableCascadeColor();
  virtual void disableCascadeOpacity();

 protected:
  const Vector<Node*>* getChildrenKeptApart() const override { return &_protectedChildren.get(); }
  void detachProtectedChild(Node* child, bool cleanup);

  KeptVector<Node*> _protectedChildren{this};
};

}  // namespace cocos2d
