// A fading ribbon drawn behind a moving node.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class MotionStreak : public Node {
 public:
  static MotionStreak* create() { return makeAutoreleased<MotionStreak>(); }
};

}  // namespace cocos2d
