/*
 * Copies layout parameters without the caller knowing their class. The virtual createCloneInstance
 * picks the class, then the virtual copyProperties fills the new object, each override calling the
 * base first for the margin.
 */
#include "ui/LayoutParameter.h"

namespace cocos2d {
namespace ui {

const Margin Margin::ZERO{};

LayoutParameter* LayoutParameter::clone() {
  LayoutParameter* copy = createCloneInstance();
  if (copy) copy->copyProperties(this);
  return copy;
}

LayoutParameter* LayoutParameter::createCloneInstance() { return LayoutParameter::create(); }

// The type stays the receiver's: it names the class, not the state.
void LayoutParameter::copyProperties(LayoutParameter* model) {
  if (model) _margin = model->_margin;
}

LayoutParameter* LinearLayoutParameter::createCloneInstance() { return LinearLayoutParameter::create(); }

void LinearLayoutParameter::copyProperties(LayoutParameter* model) {
  LayoutParameter::copyProperties(model);
  // The cast yields null for a null model or one of another class, so the gravity then stays as it
  // was, while a margin may still have been taken over.
  if (auto* linear = dynamic_cast<LinearLayoutParameter*>(model)) _linearGravity = linear->_linearGravity;
}

LayoutParameter* RelativeLayoutParameter::createCloneInstance() { return RelativeLayoutParameter::create(); }

void RelativeLayoutParameter::copyProperties(LayoutParameter* model) {
  LayoutParameter::copyProperties(model);
  if (auto* relative = dynamic_cast<RelativeLayoutParameter*>(model)) {
    _relativeAlign = relative->_relativeAlign;
    _relativeWidgetName = relative->_relativeWidgetName;
    _relativeLayoutName = relative->_relativeLayoutName;
  }
}

}  // namespace ui
}  // namespace cocos2d
