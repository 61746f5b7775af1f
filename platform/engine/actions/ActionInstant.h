// Instant actions.
#pragma once

#include "Autoreleased.h"
#include "actions/Action.h"

namespace cocos2d {

class Show : public ActionInstant {
 public:
  static Show* create() { return makeAutoreleased<Show>(); }
};

class Hide : public ActionInstant {
 public:
  static Hide* create() { return makeAutoreleased<Hide>(); }
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create() { return makeAutoreleased<ToggleVisibility>(); }
};

class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create() { return makeAutoreleased<RemoveSelf>(); }
};

class FlipX : public ActionInstant {};
class FlipY : public ActionInstant {};
class Place : public ActionInstant {};

// Calls a function; script knows it as cc._CallFunc.
class CallFunc : public ActionInstant {};

// Calls a function with the target node; script knows it as cc.CallFunc.
class CallFuncN : public CallFunc {};

}  // namespace cocos2d
