// How a layout places one child: the parameter a widget carries.
#pragma once

#include "Autoreleased.h"
#include "Ref.h"

namespace cocos2d {
namespace ui {

class LayoutParameter : public Ref {
 public:
  enum class Type { NONE = 0, LINEAR, RELATIVE };

  static LayoutParameter* create() { return makeAutoreleased<LayoutParameter>(); }

  // A copy of the parameter's class and state, autoreleased.
  LayoutParameter* clone() {
    LayoutParameter* copy = createCloneInstance();
    if (copy) copy->copyProperties(this);
    return copy;
  }
  Type getLayoutType() const { return _layoutParameterType; }

 protected:
  virtual LayoutParameter* createCloneInstance() { return LayoutParameter::create(); }
  virtual void copyProperties(LayoutParameter* model) { _layoutParameterType = model->_layoutParameterType; }

  Type _layoutParameterType = Type::NONE;
};

class LinearLayoutParameter : public LayoutParameter {
 public:
  static LinearLayoutParameter* create() { return makeAutoreleased<LinearLayoutParameter>(); }
  LinearLayoutParameter() { _layoutParameterType = Type::LINEAR; }

 protected:
  LayoutParameter* createCloneInstance() override { return LinearLayoutParameter::create(); }
  void copyProperties(LayoutParameter* model) override { LayoutParameter::copyProperties(model); }
};

class RelativeLayoutParameter : public LayoutParameter {
 public:
  static RelativeLayoutParameter* create() { return makeAutoreleased<RelativeLayoutParameter>(); }
  RelativeLayoutParameter() { _layoutParameterType = Type::RELATIVE; }

 protected:
  LayoutParameter* createCloneInstance() override { return RelativeLayoutParameter::create(); }
  void copyProperties(LayoutParameter* model) override { LayoutParameter::copyProperties(model); }
};

}  // namespace ui
}  // namespace cocos2d
