// The component that lays its owner out against the owner's parent: edges
// and margins, position percentages, percent or stretched sizes. Without an
// owner it keeps its own position, anchor position and size.
#pragma once

#include <string>

#include "Autoreleased.h"
#include "Component.h"
#include "Geometry.h"

namespace cocos2d {
namespace ui {

class LayoutComponent : public Component {
 public:
  enum class HorizontalEdge { None, Left, Right, Center };
  enum class VerticalEdge { None, Bottom, Top, Center };

  static constexpr const char* kName = "__ui_layout";

  static LayoutComponent* create() { return makeAutoreleased<LayoutComponent>(); }
  // The node's component named kName, added when the node has none. Null
  // for a null node, or when a component of another class has that name.
  static LayoutComponent* bindLayoutComponent(Node* node);

  LayoutComponent() { setName(kName); }

  // ---- position
  Vec2 getPosition() const;
  void setPosition(const Vec2& position);
  Vec2 getAnchorPosition() const;
  void setAnchorPosition(const Vec2& point);

  void setHorizontalEdge(HorizontalEdge edge) { _horizontalEdge = edge; }
  HorizontalEdge getHorizontalEdge() const { return _horizontalEdge; }
  void setVerticalEdge(VerticalEdge edge) { _verticalEdge = edge; }
  VerticalEdge getVerticalEdge() const { return _verticalEdge; }

  float getLeftMargin() const { return _leftMargin; }
  void setLeftMargin(float margin) { _leftMargin = margin; }
  float getRightMargin() const { return _rightMargin; }
  void setRightMargin(float margin) { _rightMargin = margin; }
  float getTopMargin() const { return _topMargin; }
  void setTopMargin(float margin) { _topMargin = margin; }
  float getBottomMargin() const { return _bottomMargin; }
  void setBottomMargin(float margin) { _bottomMargin = margin; }

  bool isPositionPercentXEnabled() const { return _positionPercentXEnabled; }
  void setPositionPercentXEnabled(bool enabled) { _positionPercentXEnabled = enabled; }
  float getPositionPercentX() const { return _positionPercentX; }
  void setPositionPercentX(float percent) { _positionPercentX = percent; }
  bool isPositionPercentYEnabled() const { return _positionPercentYEnabled; }
  void setPositionPercentYEnabled(bool enabled) { _positionPercentYEnabled = enabled; }
  float getPositionPercentY() const { return _positionPercentY; }
  void setPositionPercentY(float percent) { _positionPercentY = percent; }

  // ---- size
  Size getSize() const;
  void setSize(const Size& size);
  float getSizeWidth() const { return getSize().width; }
  void setSizeWidth(float width) { setSize(Size(width, getSize().height)); }
  float getSizeHeight() const { return getSize().height; }
  void setSizeHeight(float height) { setSize(Size(getSize().width, height)); }

  bool getUsingPercentContentSize() const { return _usingPercentContentSize; }
  void setUsingPercentContentSize(bool enabled) { _usingPercentContentSize = enabled; }
  const Vec2& getPercentContentSize() const { return _percentContentSize; }
  void setPercentContentSize(const Vec2& percent) { _percentContentSize = percent; }

  bool isPercentWidthEnabled() const { return _percentWidthEnabled; }
  void setPercentWidthEnabled(bool enabled) { _percentWidthEnabled = enabled; }
  float getPercentWidth() const { return _percentWidth; }
  void setPercentWidth(float percent) { _percentWidth = percent; }
  bool isPercentHeightEnabled() const { return _percentHeightEnabled; }
  void setPercentHeightEnabled(bool enabled) { _percentHeightEnabled = enabled; }
  float getPercentHeight() const { return _percentHeight; }
  void setPercentHeight(float percent) { _percentHeight = percent; }

  bool isStretchWidthEnabled() const { return _stretchWidthEnabled; }
  void setStretchWidthEnabled(bool enabled) { _stretchWidthEnabled = enabled; }
  bool isStretchHeightEnabled() const { return _stretchHeightEnabled; }
  void setStretchHeightEnabled(bool enabled) { _stretchHeightEnabled = enabled; }

  // Position percentages take over from edges and margins.
  void setPercentOnlyEnabled(bool enabled) { _percentOnlyEnabled = enabled; }
  bool isPercentOnlyEnabled() const { return _percentOnlyEnabled; }
  // An inactive component does not lay its owner out.
  void setActiveEnabled(bool enabled) { _active = enabled; }
  bool isActiveEnabled() const { return _active; }

  // Sizes and places the owner in its parent. Does nothing without an owner,
  // without a parent, or while inactive.
  void refreshLayout();

 private:
  HorizontalEdge _horizontalEdge = HorizontalEdge::None;
  VerticalEdge _verticalEdge = VerticalEdge::None;
  float _leftMargin = 0, _rightMargin = 0, _topMargin = 0, _bottomMargin = 0;
  bool _positionPercentXEnabled = false, _positionPercentYEnabled = false;
  float _positionPercentX = 0, _positionPercentY = 0;
  bool _usingPercentContentSize = false;
  Vec2 _percentContentSize;
  bool _percentWidthEnabled = false, _percentHeightEnabled = false;
  float _percentWidth = 0, _percentHeight = 0;
  bool _stretchWidthEnabled = false, _stretchHeightEnabled = false;
  bool _percentOnlyEnabled = false;
  bool _active = true;
  // Used while the component has no owner.
  Vec2 _position;
  Vec2 _anchorPosition;
  Size _size;
};

}  // namespace ui
}  // namespace cocos2d
