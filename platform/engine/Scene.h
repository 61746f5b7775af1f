// The root of a node tree that the director runs.
#pragma once

#include "Node.h"

namespace cocos2d {

class Camera;
class EventCustom;
class Renderer;
class TransitionScene;

// A scene's content size is the window's when it is made (zero without a
// window), or the size it is made with. Its default camera is its own (made
// with the scene, retained, not one of its children).
class Scene : public Node {
 public:
  // Autoreleased.
  static Scene* create();
  static Scene* createWithSize(const Size& size);

  Scene();
  ~Scene() override;

  bool init() override;
  bool initWithSize(const Size& size);

  Camera* getDefaultCamera() const { return _defaultCamera; }
  // The cameras are sorted again before the next render.
  void setCameraOrderDirty() { _cameraOrderDirty = true; }
  bool isCameraOrderDirty() const { return _cameraOrderDirty; }
  // Headless: visits the tree (nothing is drawn) and settles the camera order.
  virtual void render(Renderer* renderer);
  // Nothing to do without a real projection.
  void onProjectionChanged(EventCustom* event) {}

 private:
  friend class Director;
  friend class TransitionScene;

  Camera* _defaultCamera = nullptr;  // retained
  bool _cameraOrderDirty = true;
  // The director's: how many holds of its keep this scene (a place in its
  // stack, being its running scene, being held by a transition it keeps),
  // and whether it owes this scene a cleanup (holding a reference until then).
  unsigned _keptByDirector = 0;
  bool _owedCleanup = false;
  // The transitions': the one that keeps this scene entered as its outgoing
  // scene after telling it its exit started, and so owes it its onExit.
  // One at most, so no scene hears either event twice.
  TransitionScene* _exitOwedBy = nullptr;
};

}  // namespace cocos2d
