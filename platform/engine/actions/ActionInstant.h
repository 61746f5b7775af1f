// Instant actions: each acts on its target in its one update.
#pragma once

#include <functional>

#include "Autoreleased.h"
#include "Geometry.h"
#include "actions/Action.h"

namespace cocos2d {

class Show : public ActionInstant {
 public:
  static Show* create() { return makeAutoreleased<Show>(); }
  Show* clone() const override { return create(); }
  ActionInstant* reverse() const override;
  void update(float time) override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create() { return makeAutoreleased<Hide>(); }
  Hide* clone() const override { return create(); }
  ActionInstant* reverse() const override { return Show::create(); }
  void update(float time) override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create() { return makeAutoreleased<ToggleVisibility>(); }
  ToggleVisibility* clone() const override { return create(); }
  ToggleVisibility* reverse() const override { return create(); }
  void update(float time) override;
};

// Takes its target out of its parent, with or without cleaning it up.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool isNeedCleanUp = true);
  RemoveSelf* clone() const override { return create(_isNeedCleanUp); }
  RemoveSelf* reverse() const override { return create(_isNeedCleanUp); }
  bool init(bool isNeedCleanUp);
  void update(float time) override;

 private:
  bool _isNeedCleanUp = true;
};

// Sets a sprite's horizontal flip; other nodes are left alone.
class FlipX : public ActionInstant {
 public:
  static FlipX* create(bool x);
  FlipX* clone() const override { return create(_flipX); }
  FlipX* reverse() const override { return create(!_flipX); }
  bool initWithFlipX(bool x);
  void update(float time) override;

 private:
  bool _flipX = false;
};

// Sets a sprite's vertical flip; other nodes are left alone.
class FlipY : public ActionInstant {
 public:
  static FlipY* create(bool y);
  FlipY* clone() const override { return create(_flipY); }
  FlipY* reverse() const override { return create(!_flipY); }
  bool initWithFlipY(bool y);
  void update(float time) override;

 private:
  bool _flipY = false;
};

// Puts its target at a position.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& pos);
  Place* clone() const override { return create(_position); }
  Place* reverse() const override { return create(_position); }
  bool initWithPosition(const Vec2& pos);
  void update(float time) override;

 private:
  Vec2 _position;
};

// Calls a function; script knows it as cc._CallFunc. An empty function is
// never called.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(const std::function<void()>& func);
  CallFunc* clone() const override { return create(_function); }
  CallFunc* reverse() const override { return clone(); }
  bool initWithFunction(const std::function<void()>& func);
  virtual void execute();
  void update(float time) override;

 protected:
  std::function<void()> _function;
};

// Calls a function with the target node; script knows it as cc.CallFunc.
class CallFuncN : public CallFunc {
 public:
  static CallFuncN* create(const std::function<void(Node*)>& func);
  CallFuncN* clone() const override { return create(_functionN); }
  CallFuncN* reverse() const override { return clone(); }
  bool initWithFunction(const std::function<void(Node*)>& func);
  void execute() override;

 private:
  std::function<void(Node*)> _functionN;
};

}  // namespace cocos2d
