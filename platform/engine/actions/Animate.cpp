/*
 * Plays an animation's frames on a sprite by turning the action's progress into a position within
 * one loop. Setting the animation fixes the total duration and a table of frame start times. Each
 * update then walks that table from the next unshown frame, and a new loop sends the walk back to
 * the first frame. The animation and the sprite's earlier frame are held by reference count until
 * they are replaced or released.
 */
#include "actions/Animate.h"

#include <cmath>

#include "Animation.h"
#include "KeepAlive.h"
#include "actions/ActionMakers.h"
#include "nodes/Sprite.h"
#include "textures/SpriteFrame.h"

namespace cocos2d {

Animate* Animate::create(Animation* animation) { return makeWith<Animate>(&Animate::initWithAnimation, animation); }

Animate::~Animate() {
  if (_origFrame) _origFrame->release();
  if (_animation) _animation->release();
}

bool Animate::initWithAnimation(Animation* animation) {
  if (!animation) return false;
  setAnimation(animation);
  return true;
}

void Animate::setAnimation(Animation* animation) {
  if (!animation) return;
  assignRetained(_animation, animation);
  float loops = static_cast<float>(animation->getLoops());
  float duration = animation->getDuration() * loops;
  // An infinite, NaN or negative product, as odd delays or loop counts could give, becomes a
  // duration of 0.
  initWithDuration(std::isfinite(duration) && duration > 0 ? duration : 0.0f);
  computeSplitTimes();
}

void Animate::computeSplitTimes() {
  _splitTimes.clear();
  _nextFrame = 0;
  _executedLoops = 0;
  const auto& frames = _animation->getFrames();
  float total = _animation->getTotalDelayUnits();
  float accumulated = 0.0f;
  for (AnimationFrame* frame : frames) {
    // With no delay units at all every frame starts at once.
    _splitTimes.push_back(total > 0 ? accumulated / total : 0.0f);
    accumulated += frame->getDelayUnits();
  }
}

Animate* Animate::clone() const { return _animation ? create(_animation->clone()) : nullptr; }

Animate* Animate::reverse() const {
  if (!_animation) return nullptr;
  Vector<AnimationFrame*> reversed;
  const auto& frames = _animation->getFrames();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    // Frames are cloned, so the reversed animation shares no frame objects with this one.
    if (AnimationFrame* copy = (*it)->clone()) reversed.pushBack(copy);
  }
  Animation* animation = Animation::create(reversed, _animation->getDelayPerUnit(), _animation->getLoops());
  if (!animation) return nullptr;
  animation->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
  return create(animation);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // A run that was started again without a stop still holds its frame; drop it before taking a new
  // one.
  if (_origFrame) {
    _origFrame->release();
    _origFrame = nullptr;
  }
  auto* sprite = dynamic_cast<Sprite*>(target);
  if (sprite && _animation && _animation->getRestoreOriginalFrame()) {
    _origFrame = sprite->getSpriteFrame();
    if (_origFrame) _origFrame->retain();
  }
  if (_animation) computeSplitTimes();  // the frames may have changed since
  _currentFrameIndex = -1;
}

void Animate::stop() {
  auto* sprite = dynamic_cast<Sprite*>(getTarget());
  if (sprite && _origFrame && _animation && _animation->getRestoreOriginalFrame()) {
    sprite->setSpriteFrame(_origFrame);
  }
  if (_origFrame) {
    _origFrame->release();
    _origFrame = nullptr;
  }
  ActionInterval::stop();
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(getTarget());
  if (!sprite || !_animation) return;
  KeepAlive alive(this);
  // Three loops at t 0.5 give 1.5: loop 1, halfway through. At 1 this is skipped, since it would
  // wrap the end back to a loop's start; the frames left are shown instead.
  if (t < 1.0f) {
    double loops = _animation->getLoops();
    double scaled = t * loops;
    double loopNumber = std::floor(scaled);
    if (loopNumber > _executedLoops) {
      _nextFrame = 0;
      // Capped because converting a double too large for unsigned int is undefined.
      _executedLoops = static_cast<unsigned int>(std::fmin(loopNumber, 4294967295.0));
    }
    t = static_cast<float>(scaled - loopNumber);
  }
  const auto& frames = _animation->getFrames();
  // The animation's frame list may have changed length since the table was built, so stay within
  // both.
  size_t count = std::min(static_cast<size_t>(frames.size()), _splitTimes.size());
  for (size_t i = _nextFrame; i < count; ++i) {
    if (_splitTimes[i] > t) break;
    // After a long step, several due frames are set in turn and the last one stays. An entry
    // without a sprite frame still counts as shown.
    if (SpriteFrame* frame = frames.at(static_cast<ptrdiff_t>(i))->getSpriteFrame()) sprite->setSpriteFrame(frame);
    _currentFrameIndex = static_cast<int>(i);
    _nextFrame = i + 1;
  }
}

}  // namespace cocos2d
