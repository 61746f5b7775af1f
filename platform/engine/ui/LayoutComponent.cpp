/*
 * Keeps a node's size and position tied to its parent's content size. While an owner exists, the
 * getters and setters work on the owner itself; the component's own fields serve only until then.
 * Setting a position or size on an owner that has a parent also rewrites the stored margins or
 * percentages, and refreshLayout later turns those stored values back into a size and a position.
 */
#include "ui/LayoutComponent.h"

#include <algorithm>

#include "Log.h"
#include "Node.h"

namespace cocos2d {
namespace ui {

LayoutComponent* LayoutComponent::bindLayoutComponent(Node* node) {
  if (!node) return nullptr;
  if (Component* existing = node->getComponent(kName)) {
    if (auto* layout = dynamic_cast<LayoutComponent*>(existing)) return layout;
    log("LayoutComponent::bindLayoutComponent: \"%s\" is a component of another class", kName);
    return nullptr;
  }
  LayoutComponent* layout = create();
  return node->addComponent(layout) ? layout : nullptr;
}

Vec2 LayoutComponent::getPosition() const {
  Node* owner = getOwner();
  return owner ? owner->getPosition() : _position;
}

// With a parent 200 wide and an owner 50 wide, anchored at 0.5 and put at x = 100, both side
// margins become 75 and the x percentage 0.5.
void LayoutComponent::setPosition(const Vec2& position) {
  Node* owner = getOwner();
  if (!owner) {
    _position = position;
    return;
  }
  owner->setPosition(position);
  // The margins and percentages follow, so a later refresh keeps the place.
  if (Node* parent = owner->getParent()) {
    const Size& area = parent->getContentSize();
    const Size& size = owner->getContentSize();
    const Vec2& anchor = owner->getAnchorPoint();
    _leftMargin = position.x - anchor.x * size.width;
    _rightMargin = area.width - (_leftMargin + size.width);
    _bottomMargin = position.y - anchor.y * size.height;
    _topMargin = area.height - (_bottomMargin + size.height);
    // A parent without width or height gives 0 here instead of a division by zero.
    _positionPercentX = area.width > 0 ? position.x / area.width : 0;
    _positionPercentY = area.height > 0 ? position.y / area.height : 0;
  }
}

Vec2 LayoutComponent::getAnchorPosition() const {
  Node* owner = getOwner();
  return owner ? owner->getAnchorPoint() : _anchorPosition;
}

void LayoutComponent::setAnchorPosition(const Vec2& point) {
  if (Node* owner = getOwner()) owner->setAnchorPoint(point);
  else _anchorPosition = point;
}

Size LayoutComponent::getSize() const {
  Node* owner = getOwner();
  return owner ? owner->getContentSize() : _size;
}

void LayoutComponent::setSize(const Size& size) {
  Node* owner = getOwner();
  if (!owner) {
    _size = size;
    return;
  }
  owner->setContentSize(size);
  if (Node* parent = owner->getParent()) {
    const Size& area = parent->getContentSize();
    _percentWidth = area.width > 0 ? size.width / area.width : 0;
    _percentHeight = area.height > 0 ? size.height / area.height : 0;
    // Both forms of the percentage are kept equal, so refreshLayout finds the same size whichever
    // of the two is enabled.
    _percentContentSize = Vec2(_percentWidth, _percentHeight);
  }
}

void LayoutComponent::refreshLayout() {
  Node* owner = getOwner();
  if (!owner || !_active) return;
  Node* parent = owner->getParent();
  if (!parent) return;
  const Size area = parent->getContentSize();

  Size size = owner->getContentSize();
  // Later choices override earlier ones: the paired percentage shuts out the single ones, and
  // stretching replaces either on its axis.
  if (_usingPercentContentSize) {
    size = Size(area.width * _percentContentSize.x, area.height * _percentContentSize.y);
  } else {
    if (_percentWidthEnabled) size.width = area.width * _percentWidth;
    if (_percentHeightEnabled) size.height = area.height * _percentHeight;
  }
  // An area 300 wide with margins 20 and 30 gives 250; margins wider than the area give 0, not a
  // negative size.
  if (_stretchWidthEnabled) size.width = std::max(0.0f, area.width - _leftMargin - _rightMargin);
  if (_stretchHeightEnabled) size.height = std::max(0.0f, area.height - _topMargin - _bottomMargin);
  owner->setContentSize(size);

  // The size is settled first because the edge formulas below need the new width and height.
  const Vec2 anchor = owner->getAnchorPoint();
  Vec2 position = owner->getPosition();
  if (_percentOnlyEnabled || _positionPercentXEnabled) {
    position.x = area.width * _positionPercentX;
  } else {
    switch (_horizontalEdge) {
      case HorizontalEdge::Left: position.x = _leftMargin + anchor.x * size.width; break;
      // With area 300, margin 20, width 100 and anchor 0.5, x is 230, which puts the right edge at
      // 280.
      case HorizontalEdge::Right: position.x = area.width - _rightMargin - (1 - anchor.x) * size.width; break;
      case HorizontalEdge::Center: position.x = (area.width - size.width) / 2 + anchor.x * size.width; break;
      // Without an edge the owner keeps its current coordinate on this axis.
      default: break;
    }
  }
  if (_percentOnlyEnabled || _positionPercentYEnabled) {
    position.y = area.height * _positionPercentY;
  } else {
    switch (_verticalEdge) {
      case VerticalEdge::Bottom: position.y = _bottomMargin + anchor.y * size.height; break;
      case VerticalEdge::Top: position.y = area.height - _topMargin - (1 - anchor.y) * size.height; break;
      case VerticalEdge::Center: position.y = (area.height - size.height) / 2 + anchor.y * size.height; break;
      default: break;
    }
  }
  owner->setPosition(position);
}

}  // namespace ui
}  // namespace cocos2d
