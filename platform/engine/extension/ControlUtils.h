// Colour helpers of the controls: hue, saturation and value against RGB.
#pragma once

#include "Color.h"

namespace cocos2d {
namespace extension {

struct RGBA {
  double r = 0, g = 0, b = 0, a = 0;  // 0..1
};
struct HSV {
  double h = 0, s = 0, v = 0;  // h in degrees 0..360, s and v 0..1
};

class ControlUtils {
 public:
  static HSV HSVfromRGB(RGBA value);
  static RGBA RGBfromHSV(HSV value);
  static Color3B colorFromHSV(HSV value);
};

}  // namespace extension
}  // namespace cocos2d
