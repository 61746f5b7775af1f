// Plays an animation on a sprite.
#pragma once

#include <vector>

#include "actions/Action.h"

namespace cocos2d {

class Animation;
class SpriteFrame;

// Lasts the animation's duration times its loops. Each update shows the
// frames whose start time has been reached in the current loop (the first
// step, at time 0, shows the first frame). On stop the frame the sprite had
// before is shown again when the animation says so. A target that is not a
// sprite is left alone.
class Animate : public ActionInterval {
 public:
  // Null for a null animation.
  static Animate* create(Animation* animation);
  Animate() = default;
  ~Animate() override;
  Animate(const Animate&) = delete;
  Animate& operator=(const Animate&) = delete;

  bool initWithAnimation(Animation* animation);
  // A null animation changes nothing.
  void setAnimation(Animation* animation);
  Animation* getAnimation() { return _animation; }
  const Animation* getAnimation() const { return _animation; }

  Animate* clone() const override;
  // The frames in reverse order, same delays and loops.
  Animate* reverse() const override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  // The index of the frame shown last; -1 before the first.
  int getCurrentFrameIndex() const { return _currentFrameIndex; }

 private:
  void computeSplitTimes();

  Animation* _animation = nullptr;     // retained
  SpriteFrame* _origFrame = nullptr;   // retained while running
  std::vector<float> _splitTimes;      // each frame's start, as a fraction of one loop
  size_t _nextFrame = 0;
  unsigned int _executedLoops = 0;
  int _currentFrameIndex = -1;
};

}  // namespace cocos2d
