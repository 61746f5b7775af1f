// One accelerometer reading.
#pragma once

namespace cocos2d {

struct Acceleration {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double timestamp = 0.0;
};

}  // namespace cocos2d
