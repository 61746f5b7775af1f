/*
 * Places child widgets in a column, in a row, or relative to the box and to named siblings. Each
 * visit first runs doLayout, which refreshes stale child content and then, if the layout is marked
 * dirty, hands over to forceDoLayout for the placing. Content comes before placement because
 * positions depend on the children's sizes. Refreshing content may run script, so the code holds
 * the layout and walks a copy of the child list. Removal of children passes through here too, so
 * that a scroll view using this layout as its container hears of it first.
 */
#include "ui/Layout.h"

#include <algorithm>

#include "KeepAlive.h"
#include "ui/LayoutParameter.h"
#include "ui/ScrollView.h"
#include "ui/TextureSize.h"

namespace cocos2d {
namespace ui {

namespace {

// A child without a suitable parameter is placed with the default margin.
Margin marginOf(const LayoutParameter* parameter) { return parameter ? parameter->getMargin() : Margin(); }

// A child's box edges for a position, from its anchor point.
struct Box {
  // The anchor is a fraction of the size, so the box runs from x - ax * w to x + (1 - ax) * w. A
  // child 100 wide with anchor 0.5 at x 70 spans 20 to 120.
  float w, h, ax, ay;
  explicit Box(const Widget* child)
      : w(child->getContentSize().width),
        h(child->getContentSize().height),
        ax(child->getAnchorPoint().x),
        ay(child->getAnchorPoint().y) {}
};

}  // namespace

void Layout::setBackGroundColor(const Color3B& startColor, const Color3B& endColor) {
  _startColor = startColor;
  _endColor = endColor;
}

void Layout::setBackGroundImage(const std::string& fileName, TextureResType texType) {
  if (fileName.empty()) {
    removeBackGroundImage();
    return;
  }
  _imageFile = fileName;
  _imageType = texType;
  // When no size is found, the name and type stay set and the size is Size().
  _imageTextureSize = widgetTextureSize(fileName, texType, "Layout::setBackGroundImage").value_or(Size());
}

void Layout::removeBackGroundImage() {
  _imageFile.clear();
  _imageType = TextureResType::LOCAL;
  _imageTextureSize = Size();
}

void Layout::setLayoutType(Type type) {
  _layoutType = type;
  // Nothing moves here; the children are placed when the layout next runs.
  requestDoLayout();
}

void Layout::updateChildrenContent() {
  const Vector<Node*>& children = layoutChildren();
  auto stale = [](Node* node) {
    auto* child = dynamic_cast<Widget*>(node);
    return child && child->isContentLayoutStale();
  };
  // Leaves early in the usual case, so a visit with nothing stale neither copies the list nor asks
  // for a new layout.
  if (std::none_of(children.begin(), children.end(), stale)) return;
  // Updating may run script, which may change the children or let go of them.
  for (Node* node : Vector<Node*>(children)) {
    // Tested again because an earlier child's script may have refreshed this one. The cast holds
    // since stale is true for widgets only.
    if (stale(node)) static_cast<Widget*>(node)->updateContentLayout();
  }
  requestLayoutForChildren();
}

void Layout::doLayout() {
  KeepAlive alive(this);  // a child's content layout may run script
  updateChildrenContent();
  // Read after the content update, which may itself have asked for a layout.
  if (!_doLayoutDirty) return;
  forceDoLayout();
}

void Layout::forceDoLayout() {
  KeepAlive alive(this);
  // Repeated here because callers such as Helper::doLayout come in directly, past doLayout.
  updateChildrenContent();
  // Cleared after the content update, whose request this run is about to answer.
  _doLayoutDirty = false;
  switch (_layoutType) {
    case Type::VERTICAL: placeLinearly(true); break;
    case Type::HORIZONTAL: placeLinearly(false); break;
    case Type::RELATIVE: placeRelatively(); break;
    default: break;  // absolute, or a value scripts made up
  }
}

void Layout::visit() {
  KeepAlive alive(this);  // the layout may run script
  // Laying out before the base visit lets the children be drawn where they were just placed.
  doLayout();
  Widget::visit();
}

void Layout::visit(Renderer* renderer, const Mat4& parentTransform, unsigned int parentFlags) {
  KeepAlive alive(this);
  doLayout();
  Widget::visit(renderer, parentTransform, parentFlags);
}

void Layout::placeLinearly(bool vertical) {
  using G = LinearLayoutParameter::LinearGravity;
  const Size box = layoutBoxSize();
  // y grows upwards, so a column starts at the top edge and works down, while a row starts at 0
  // and works right.
  float next = vertical ? box.height : 0;  // the free edge along the flow
  for (Node* node : Vector<Node*>(layoutChildren())) {
    auto* child = dynamic_cast<Widget*>(node);
    if (!child) continue;
    auto* parameter = dynamic_cast<LinearLayoutParameter*>(child->getLayoutParameter());
    // Children without a linear parameter still take their place in the flow, with gravity NONE.
    const Margin m = marginOf(parameter);
    const Box b(child);
    const G gravity = parameter ? parameter->getGravity() : G::NONE;
    if (vertical) {
      // Left is the default for gravities that are not handled below. Centring ignores the side
      // margins.
      float x = b.ax * b.w + m.left;
      // In a box 200 wide, a child 50 wide with anchor 0.5 and right margin 10 gets x 165, so its
      // right edge is at 190.
      if (gravity == G::RIGHT) x = box.width - (1 - b.ax) * b.w - m.right;
      else if (gravity == G::CENTER_HORIZONTAL) x = box.width / 2 - (0.5f - b.ax) * b.w;
      // With next at 300, height 40, anchor 0.5, top margin 10 and bottom margin 5, y is 270 and
      // next becomes 245.
      const float y = next - m.top - (1 - b.ay) * b.h;
      child->setPosition(Vec2(x, y));
      next = y - b.ay * b.h - m.bottom;
    } else {
      // Top is the default across a row, and centring ignores the top and bottom margins.
      float y = box.height - m.top - (1 - b.ay) * b.h;
      if (gravity == G::BOTTOM) y = b.ay * b.h + m.bottom;
      else if (gravity == G::CENTER_VERTICAL) y = box.height / 2 - (0.5f - b.ay) * b.h;
      const float x = next + m.left + b.ax * b.w;
      child->setPosition(Vec2(x, y));
      // From 0, a child 50 wide with anchor 0.5, left margin 10 and right margin 5 gets x 35 and
      // moves next to 65.
      next = x + (1 - b.ax) * b.w + m.right;
    }
  }
}

void Layout::placeRelatively() {
  using Align = RelativeLayoutParameter::RelativeAlign;
  const Size box = layoutBoxSize();
  const Vector<Node*> children(layoutChildren());

  auto sibling = [&](const std::string& name) -> Widget* {
    // Unnamed siblings have an empty name too, so an empty request must not match one of them.
    if (name.empty()) return nullptr;
    for (Node* node : children) {
      auto* w = dynamic_cast<Widget*>(node);
      auto* p = w ? dynamic_cast<RelativeLayoutParameter*>(w->getLayoutParameter()) : nullptr;
      // With duplicate names the first child in order wins.
      if (p && p->getRelativeName() == name) return w;
    }
    return nullptr;
  };

  // Two passes, so that a child placed beside a later sibling sees where that
  // sibling went.
  for (int pass = 0; pass < 2; ++pass) {
    for (Node* node : children) {
      auto* child = dynamic_cast<Widget*>(node);
      auto* parameter = child ? dynamic_cast<RelativeLayoutParameter*>(child->getLayoutParameter()) : nullptr;
      // Children without a relative parameter are not moved, and cannot be found by name either.
      if (!parameter) continue;
      const Margin m = parameter->getMargin();
      const Box b(child);
      // Edges of the child's box for a left and bottom edge.
      auto put = [&](float left, float bottom) { child->setPosition(Vec2(left + b.ax * b.w, bottom + b.ay * b.h)); };
      // These are left and bottom edges, not anchor positions; put adds the anchor offset. With a
      // box 300 wide, right margin 10 and a child 80 wide, rightIn is 210.
      const float leftIn = m.left, rightIn = box.width - m.right - b.w;
      const float bottomIn = m.bottom, topIn = box.height - m.top - b.h;
      const float centreX = (box.width - b.w) / 2, centreY = (box.height - b.h) / 2;
      const Align align = parameter->getAlign();
      // Alignments to the parent need no sibling, so continue goes straight to the next child; the
      // rest break out to the lookup below.
      switch (align) {
        case Align::PARENT_TOP_LEFT: put(leftIn, topIn); continue;
        case Align::PARENT_TOP_CENTER_HORIZONTAL: put(centreX, topIn); continue;
        case Align::PARENT_TOP_RIGHT: put(rightIn, topIn); continue;
        case Align::PARENT_LEFT_CENTER_VERTICAL: put(leftIn, centreY); continue;
        case Align::CENTER_IN_PARENT: put(centreX, centreY); continue;
        case Align::PARENT_RIGHT_CENTER_VERTICAL: put(rightIn, centreY); continue;
        case Align::PARENT_LEFT_BOTTOM: put(leftIn, bottomIn); continue;
        case Align::PARENT_BOTTOM_CENTER_HORIZONTAL: put(centreX, bottomIn); continue;
        case Align::PARENT_RIGHT_BOTTOM: put(rightIn, bottomIn); continue;
        default: break;
      }
      Widget* other = sibling(parameter->getRelativeToWidgetName());
      // An unknown name, or a child naming itself, leaves the child where it is.
      if (!other || other == child) continue;
      const float oLeft = other->getLeftBoundary(), oRight = other->getRightBoundary();
      const float oBottom = other->getBottomBoundary(), oTop = other->getTopBoundary();
      // Beside a sibling spanning 100 to 200, a child 40 wide gets left edge 130 and spans 130 to
      // 170.
      const float oCentreX = (oLeft + oRight - b.w) / 2, oCentreY = (oBottom + oTop - b.h) / 2;
      // The gap comes from the child's own margin on the facing side. Below a sibling whose bottom
      // is 100, top margin 10 and height 30 give bottom edge 60, so the child's top is at 90.
      const float above = oTop + m.bottom, below = oBottom - m.top - b.h;
      const float leftOf = oLeft - m.right - b.w, rightOf = oRight + m.left;
      switch (align) {
        case Align::LOCATION_ABOVE_LEFTALIGN: put(oLeft + m.left, above); break;
        case Align::LOCATION_ABOVE_CENTER: put(oCentreX, above); break;
        case Align::LOCATION_ABOVE_RIGHTALIGN: put(oRight - m.right - b.w, above); break;
        case Align::LOCATION_LEFT_OF_TOPALIGN: put(leftOf, oTop - m.top - b.h); break;
        case Align::LOCATION_LEFT_OF_CENTER: put(leftOf, oCentreY); break;
        case Align::LOCATION_LEFT_OF_BOTTOMALIGN: put(leftOf, oBottom + m.bottom); break;
        case Align::LOCATION_RIGHT_OF_TOPALIGN: put(rightOf, oTop - m.top - b.h); break;
        case Align::LOCATION_RIGHT_OF_CENTER: put(rightOf, oCentreY); break;
        case Align::LOCATION_RIGHT_OF_BOTTOMALIGN: put(rightOf, oBottom + m.bottom); break;
        case Align::LOCATION_BELOW_LEFTALIGN: put(oLeft + m.left, below); break;
        case Align::LOCATION_BELOW_CENTER: put(oCentreX, below); break;
        case Align::LOCATION_BELOW_RIGHTALIGN: put(oRight - m.right - b.w, below); break;
        default: break;  // NONE or a value scripts made up: left in place
      }
    }
  }
}

void Layout::removeChild(Node* child, bool cleanup) {
  if (!child || child->getParent() != this) return;
  KeepAlive alive(this, child);
  // Told before the base call, while the child is still in this layout. Both are held because the
  // notice may let go of either.
  childLeaving(child);
  Widget::removeChild(child, cleanup);
}

void Layout::removeAllChildrenWithCleanup(bool cleanup) {
  KeepAlive alive(this);
  for (Node* child : Vector<Node*>(getChildren())) {
    // An earlier notice may have taken this child out already, so its parent is checked again.
    if (child->getParent() == this) childLeaving(child);
  }
  Widget::removeAllChildrenWithCleanup(cleanup);
}

void Layout::childLeaving(Node* child) {
  // Does nothing for a layout with no _containerOf.
  if (ScrollView* view = _containerOf) view->containerChildLeaving(child);
}

void Layout::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  auto* layout = dynamic_cast<Layout*>(model);
  // A model of another class contributes only its widget properties.
  if (!layout) return;
  _colorType = layout->_colorType;
  _color = layout->_color;
  _startColor = layout->_startColor;
  _endColor = layout->_endColor;
  _colorOpacity = layout->_colorOpacity;
  _alongVector = layout->_alongVector;
  _imageFile = layout->_imageFile;
  _imageType = layout->_imageType;
  // The measured size is copied along with the name, so the image is not looked up again.
  _imageTextureSize = layout->_imageTextureSize;
  _imageColor = layout->_imageColor;
  _imageOpacity = layout->_imageOpacity;
  _capInsets = layout->_capInsets;
  _scale9Enabled = layout->_scale9Enabled;
  _clippingEnabled = layout->_clippingEnabled;
  _clippingType = layout->_clippingType;
  _layoutType = layout->_layoutType;
  // The copy places its own children on its next doLayout, even if the model was already laid out.
  // _containerOf is not copied.
  _doLayoutDirty = true;
  _loopFocus = layout->_loopFocus;
  _passFocusToChild = layout->_passFocusToChild;
}

namespace {

// The template parameter hides the struct Box above: here it is the layout class to create.
template <class Box>
Box* createBox(const Size& size) {
  return makeAutoreleasedWith<Box>([&](Box* box) { return box->initWithSize(size); });
}

}  // namespace

HBox* HBox::create(const Size& size) { return createBox<HBox>(size); }
VBox* VBox::create(const Size& size) { return createBox<VBox>(size); }
RelativeBox* RelativeBox::create(const Size& size) { return createBox<RelativeBox>(size); }

bool HBox::initWithSize(const Size& size) {
  // Only the size is set here; the layout type is not touched.
  setContentSize(size);
  return true;
}
bool VBox::initWithSize(const Size& size) {
  setContentSize(size);
  return true;
}
bool RelativeBox::initWithSize(const Size& size) {
  setContentSize(size);
  return true;
}

}  // namespace ui
}  // namespace cocos2d
