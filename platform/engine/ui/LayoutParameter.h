// How a layout places one child: the parameter a widget carries.
#pragma once

#include <string>

#include "Autoreleased.h"
#include "Ref.h"

namespace cocos2d {
namespace ui {

// Space kept around a widget by its layout, in points.
struct Margin {
  // Unset sides are zero, so a default margin equals ZERO.
  float left = 0, top = 0, right = 0, bottom = 0;

  Margin() = default;
  // The order runs left, top, right, bottom: Margin(1, 2, 3, 4) has 2 at the top and 4 at the
  // bottom.
  Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
  // Compares the four floats exactly, with no tolerance.
  bool operator==(const Margin& other) const = default;

  static const Margin ZERO;
};

// Base of the parameters, holding the margin they share. A subclass with further state has to
// override both createCloneInstance and copyProperties, or clone loses its class or that state.
class LayoutParameter : public Ref {
 public:
  // The numbering differs from Layout::Type, where RELATIVE is 3 and not 2, so the two must not be
  // cast into each other.
  enum class Type { NONE = 0, LINEAR, RELATIVE };

  static LayoutParameter* create() { return makeAutoreleased<LayoutParameter>(); }

  // A copy of the parameter's class and state, autoreleased.
  LayoutParameter* clone();
  Type getLayoutType() const { return _layoutParameterType; }

  void setMargin(const Margin& margin) { _margin = margin; }
  const Margin& getMargin() const { return _margin; }

  // A bare parameter of the receiver's own class.
  virtual LayoutParameter* createCloneInstance();
  // Takes model's state, as far as the receiver's class has it.
  virtual void copyProperties(LayoutParameter* model);

 protected:
  Margin _margin;
  // Set by each subclass constructor and left alone by copyProperties, so it keeps matching the
  // object's class.
  Type _layoutParameterType = Type::NONE;
};

class LinearLayoutParameter : public LayoutParameter {
 public:
  // One enum serves both axes: LEFT, RIGHT and CENTER_HORIZONTAL concern horizontal placement,
  // TOP, BOTTOM and CENTER_VERTICAL vertical placement.
  enum class LinearGravity { NONE, LEFT, TOP, RIGHT, BOTTOM, CENTER_VERTICAL, CENTER_HORIZONTAL };

  static LinearLayoutParameter* create() { return makeAutoreleased<LinearLayoutParameter>(); }
  LinearLayoutParameter() { _layoutParameterType = Type::LINEAR; }

  void setGravity(LinearGravity gravity) { _linearGravity = gravity; }
  LinearGravity getGravity() const { return _linearGravity; }

  LayoutParameter* createCloneInstance() override;
  void copyProperties(LayoutParameter* model) override;

 private:
  LinearGravity _linearGravity = LinearGravity::NONE;
};

// Carries an alignment and two names: one by which siblings can refer to this widget, one for the
// sibling it refers to itself.
class RelativeLayoutParameter : public LayoutParameter {
 public:
  enum class RelativeAlign {
    NONE,
    PARENT_TOP_LEFT,
    PARENT_TOP_CENTER_HORIZONTAL,
    PARENT_TOP_RIGHT,
    PARENT_LEFT_CENTER_VERTICAL,
    CENTER_IN_PARENT,
    PARENT_RIGHT_CENTER_VERTICAL,
    PARENT_LEFT_BOTTOM,
    PARENT_BOTTOM_CENTER_HORIZONTAL,
    PARENT_RIGHT_BOTTOM,
    LOCATION_ABOVE_LEFTALIGN,
    LOCATION_ABOVE_CENTER,
    LOCATION_ABOVE_RIGHTALIGN,
    LOCATION_LEFT_OF_TOPALIGN,
    LOCATION_LEFT_OF_CENTER,
    LOCATION_LEFT_OF_BOTTOMALIGN,
    LOCATION_RIGHT_OF_TOPALIGN,
    LOCATION_RIGHT_OF_CENTER,
    LOCATION_RIGHT_OF_BOTTOMALIGN,
    LOCATION_BELOW_LEFTALIGN,
    LOCATION_BELOW_CENTER,
    LOCATION_BELOW_RIGHTALIGN
  };

  static RelativeLayoutParameter* create() { return makeAutoreleased<RelativeLayoutParameter>(); }
  RelativeLayoutParameter() { _layoutParameterType = Type::RELATIVE; }

  void setAlign(RelativeAlign align) { _relativeAlign = align; }
  RelativeAlign getAlign() const { return _relativeAlign; }
  // This must match the other widget's relative name, set through setRelativeName on that widget's
  // parameter. If a title's parameter is named "title", a child meant to sit below it passes
  // "title" here.
  void setRelativeToWidgetName(const std::string& name) { _relativeWidgetName = name; }
  const std::string& getRelativeToWidgetName() const { return _relativeWidgetName; }
  void setRelativeName(const std::string& name) { _relativeLayoutName = name; }
  const std::string& getRelativeName() const { return _relativeLayoutName; }

  LayoutParameter* createCloneInstance() override;
  void copyProperties(LayoutParameter* model) override;

 private:
  RelativeAlign _relativeAlign = RelativeAlign::NONE;
  std::string _relativeWidgetName;
  // A clone takes this name too, so a copy placed among the same siblings shares it with the
  // original until renamed.
  std::string _relativeLayoutName;
};

}  // namespace ui
}  // namespace cocos2d
