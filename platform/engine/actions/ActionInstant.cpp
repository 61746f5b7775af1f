/*
 * Carries out the one-shot actions: showing, hiding, flipping, placing or removing a node, and
 * calling a function. The init methods only store a parameter, and the work happens in update,
 * which ignores the time it is given. The actions that change a node do nothing without a target.
 * Function calls go from update through the virtual execute, so one update serves both kinds of
 * callback.
 */
#include "actions/ActionInstant.h"

#include "KeepAlive.h"
#include "Node.h"
#include "actions/ActionMakers.h"
#include "nodes/Sprite.h"

namespace cocos2d {

// Defined here because Hide is declared after Show in the header.
ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float) {
  if (Node* target = getTarget()) target->setVisible(true);
}

void Hide::update(float) {
  if (Node* target = getTarget()) target->setVisible(false);
}

void ToggleVisibility::update(float) {
  // Depends on the state found, so a second run restores the first.
  if (Node* target = getTarget()) target->setVisible(!target->isVisible());
}

RemoveSelf* RemoveSelf::create(bool isNeedCleanUp) {
  return makeWith<RemoveSelf>(&RemoveSelf::init, isNeedCleanUp);
}

bool RemoveSelf::init(bool isNeedCleanUp) {
  _isNeedCleanUp = isNeedCleanUp;
  return true;
}

void RemoveSelf::update(float) {
  Node* target = getTarget();
  if (!target) return;
  // Removal may release the parent's reference while we still read the node.
  KeepAlive alive(target);
  target->removeFromParentAndCleanup(_isNeedCleanUp);
}

FlipX* FlipX::create(bool x) { return makeWith<FlipX>(&FlipX::initWithFlipX, x); }

bool FlipX::initWithFlipX(bool x) {
  _flipX = x;
  return true;
}

void FlipX::update(float) {
  // The cast gives null both for a missing target and for a node that is not a sprite.
  if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) sprite->setFlippedX(_flipX);
}

FlipY* FlipY::create(bool y) { return makeWith<FlipY>(&FlipY::initWithFlipY, y); }

bool FlipY::initWithFlipY(bool y) {
  _flipY = y;
  return true;
}

void FlipY::update(float) {
  if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) sprite->setFlippedY(_flipY);
}

Place* Place::create(const Vec2& pos) { return makeWith<Place>(&Place::initWithPosition, pos); }

bool Place::initWithPosition(const Vec2& pos) {
  _position = pos;
  return true;
}

void Place::update(float) {
  if (Node* target = getTarget()) target->setPosition(_position);
}

CallFunc* CallFunc::create(const std::function<void()>& func) {
  return makeWith<CallFunc>(&CallFunc::initWithFunction, func);
}

bool CallFunc::initWithFunction(const std::function<void()>& func) {
  _function = func;
  return true;
}

void CallFunc::execute() {
  if (!_function) return;
  // A copy: the function may re-initialise or release this action.
  std::function<void()> call = _function;
  call();
}

void CallFunc::update(float) {
  // The copy in execute protects only the function; this keeps the action itself until execute
  // returns.
  KeepAlive alive(this);
  execute();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
  return makeWith<CallFuncN>(&CallFuncN::initWithFunction, func);
}

bool CallFuncN::initWithFunction(const std::function<void(Node*)>& func) {
  _functionN = func;
  return true;
}

// Reached through the inherited update, which keeps this action alive; the target needs its own
// hold because the function may remove it.
void CallFuncN::execute() {
  if (!_functionN) return;
  std::function<void(Node*)> call = _functionN;
  Node* target = getTarget();
  KeepAlive alive(target);
  call(target);
}

}  // namespace cocos2d
