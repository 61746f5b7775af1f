// Layouts: widgets that place their children, with a background colour or
// image and optional clipping; and the three boxes, layouts made for one
// arrangement.
//
// How the stand-in places children (doLayout):
// - ABSOLUTE: children stay where they are.
// - VERTICAL: widget children top-down in child order, each below the
//   previous one; the child's linear layout parameter gives its margin and
//   horizontal gravity (left unless RIGHT or CENTER_HORIZONTAL).
// - HORIZONTAL: widget children left to right in child order; the margin and
//   vertical gravity (top unless BOTTOM or CENTER_VERTICAL) come from the
//   linear layout parameter.
// - RELATIVE: each widget child with a relative layout parameter by its
//   alignment: the PARENT_ and CENTER_IN_PARENT aligns against the layout's
//   box, the LOCATION_ aligns beside the sibling whose parameter's relative
//   name equals the child's relative-to name (left in place when no such
//   sibling). The child's margin moves it away from what it aligns against.
// Sizes are content sizes; positions honour each child's anchor point.
// requestDoLayout lays out at the next visit, forceDoLayout at once. A child
// whose own content layout is out of date (a rich text whose elements
// changed) is brought up to date first, and the layout is then redone.
#pragma once

#include <string>

#include "Color.h"
#include "Geometry.h"
#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

// What a layout runs to place its children.
class ScrollView;

class LayoutProtocol {
 public:
  virtual ~LayoutProtocol() = default;
  virtual void doLayout() = 0;
};

class Layout : public Widget, public LayoutProtocol {
 public:
  enum class Type { ABSOLUTE = 0, VERTICAL, HORIZONTAL, RELATIVE };
  enum class ClippingType { STENCIL = 0, SCISSOR };
  enum class BackGroundColorType { NONE = 0, SOLID, GRADIENT };

  static Layout* create() { return makeAutoreleased<Layout>(); }
  static Ref* createInstance() { return create(); }

  // ---- background colour
  void setBackGroundColorType(BackGroundColorType type) { _colorType = type; }
  BackGroundColorType getBackGroundColorType() const { return _colorType; }
  void setBackGroundColor(const Color3B& color) { _color = color; }
  void setBackGroundColor(const Color3B& startColor, const Color3B& endColor);
  const Color3B& getBackGroundColor() const { return _color; }
  const Color3B& getBackGroundStartColor() const { return _startColor; }
  const Color3B& getBackGroundEndColor() const { return _endColor; }
  void setBackGroundColorOpacity(uint8_t opacity) { _colorOpacity = opacity; }
  uint8_t getBackGroundColorOpacity() const { return _colorOpacity; }
  void setBackGroundColorVector(const Vec2& vector) { _alongVector = vector; }
  const Vec2& getBackGroundColorVector() const { return _alongVector; }

  // ---- background image
  // An empty name removes the image. A name that loads nothing keeps the
  // name with a zero texture size.
  void setBackGroundImage(const std::string& fileName, TextureResType texType = TextureResType::LOCAL);
  void removeBackGroundImage();
  const std::string& getBackGroundImageFile() const { return _imageFile; }
  TextureResType getBackGroundImageTextureType() const { return _imageType; }
  const Size& getBackGroundImageTextureSize() const { return _imageTextureSize; }
  void setBackGroundImageColor(const Color3B& color) { _imageColor = color; }
  const Color3B& getBackGroundImageColor() const { return _imageColor; }
  void setBackGroundImageOpacity(uint8_t opacity) { _imageOpacity = opacity; }
  uint8_t getBackGroundImageOpacity() const { return _imageOpacity; }
  void setBackGroundImageCapInsets(const Rect& capInsets) { _capInsets = capInsets; }
  const Rect& getBackGroundImageCapInsets() const { return _capInsets; }
  void setBackGroundImageScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
  bool isBackGroundImageScale9Enabled() const { return _scale9Enabled; }

  // ---- clipping
  virtual void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
  virtual bool isClippingEnabled() const { return _clippingEnabled; }
  void setClippingType(ClippingType type) { _clippingType = type; }
  ClippingType getClippingType() const { return _clippingType; }

  // ---- layout
  virtual void setLayoutType(Type type);
  virtual Type getLayoutType() const { return _layoutType; }
  void requestDoLayout() { _doLayoutDirty = true; }
  bool isLayoutDirty() const { return _doLayoutDirty; }
  virtual void forceDoLayout();
  // Places the children when a layout was requested.
  void doLayout() override;
  void visit() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, unsigned int parentFlags) override;

  // ---- focus
  void setLoopFocus(bool loop) { _loopFocus = loop; }
  bool isLoopFocus() const { return _loopFocus; }
  void setPassFocusToChild(bool pass) { _passFocusToChild = pass; }
  bool isPassFocusToChild() const { return _passFocusToChild; }

  // Every way a child leaves ends in one of these two: the scroll view whose
  // inner container this is hears of each child first.
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

 protected:
  Widget* createCloneInstance() override { return Layout::create(); }
  void copyProperties(Widget* model) override;
  bool clipsChildren() const override { return _clippingEnabled; }
  // The children this layout places (the inner container's for a scroll view).
  virtual const Vector<Node*>& layoutChildren() const { return getChildren(); }
  // The box they are placed in.
  virtual Size layoutBoxSize() const { return _contentSize; }
  // Brings the content layout of the children placed here up to date; when
  // one was out of date, asks for this layout again.
  void updateChildrenContent();
  virtual void requestLayoutForChildren() { requestDoLayout(); }
  // A child is leaving, whichever way (still a child here); a scroll view's
  // inner container tells its view.
  virtual void childLeaving(Node* child);

 private:
  friend class ScrollView;
  void placeLinearly(bool vertical);
  void placeRelatively();

  // The view this is the inner container of; cleared when the view goes.
  ScrollView* _containerOf = nullptr;

  BackGroundColorType _colorType = BackGroundColorType::NONE;
  Color3B _color{255, 255, 255};
  Color3B _startColor{255, 255, 255};
  Color3B _endColor{255, 255, 255};
  uint8_t _colorOpacity = 255;
  Vec2 _alongVector{0, -1};

  std::string _imageFile;
  TextureResType _imageType = TextureResType::LOCAL;
  Size _imageTextureSize;
  Color3B _imageColor{255, 255, 255};
  uint8_t _imageOpacity = 255;
  Rect _capInsets;
  bool _scale9Enabled = false;

  bool _clippingEnabled = false;
  ClippingType _clippingType = ClippingType::STENCIL;
  Type _layoutType = Type::ABSOLUTE;
  bool _doLayoutDirty = true;
  bool _loopFocus = false;
  bool _passFocusToChild = true;
};

// The boxes: a layout of one type from the start. create(size) and
// initWithSize set the content size.
class HBox : public Layout {
 public:
  static HBox* create() { return makeAutoreleased<HBox>(); }
  static HBox* create(const Size& size);
  HBox() { setLayoutType(Type::HORIZONTAL); }
  virtual bool initWithSize(const Size& size);

 protected:
  Widget* createCloneInstance() override { return HBox::create(); }
  void copyProperties(Widget* model) override { Layout::copyProperties(model); }
};

class VBox : public Layout {
 public:
  static VBox* create() { return makeAutoreleased<VBox>(); }
  static VBox* create(const Size& size);
  VBox() { setLayoutType(Type::VERTICAL); }
  virtual bool initWithSize(const Size& size);

 protected:
  Widget* createCloneInstance() override { return VBox::create(); }
  void copyProperties(Widget* model) override { Layout::copyProperties(model); }
};

class RelativeBox : public Layout {
 public:
  static RelativeBox* create() { return makeAutoreleased<RelativeBox>(); }
  static RelativeBox* create(const Size& size);
  RelativeBox() { setLayoutType(Type::RELATIVE); }
  virtual bool initWithSize(const Size& size);

 protected:
  Widget* createCloneInstance() override { return RelativeBox::create(); }
  void copyProperties(Widget* model) override { Layout::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
