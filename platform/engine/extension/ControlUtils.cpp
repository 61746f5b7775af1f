/*
 * Converts colours between RGB and hue, saturation and value by splitting the hue circle into six
 * sectors of 60 degrees. Alpha is not carried through: it is ignored on the way in and set to 1 on
 * the way back.
 */
#include "extension/ControlUtils.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {
namespace extension {

HSV ControlUtils::HSVfromRGB(RGBA in) {
  HSV out;
  const double lo = std::min({in.r, in.g, in.b});
  const double hi = std::max({in.r, in.g, in.b});
  const double delta = hi - lo;
  out.v = hi;
  if (hi <= 0.0 || delta <= 0.0) return out;  // grey: no hue, no saturation
  out.s = delta / hi;
  // The largest channel picks the sector: (0.2, 0.4, 0.6) gives 4 - 0.5 = 3.5, so 210 degrees.
  if (in.r >= hi) out.h = (in.g - in.b) / delta;
  else if (in.g >= hi) out.h = 2.0 + (in.b - in.r) / delta;
  else out.h = 4.0 + (in.r - in.g) / delta;
  out.h *= 60.0;
  // Hues between magenta and red come out negative: (1, 0, 0.5) gives -30, stored as 330.
  if (out.h < 0.0) out.h += 360.0;
  return out;
}

RGBA ControlUtils::RGBfromHSV(HSV in) {
  RGBA out;
  out.a = 1;
  if (!(in.s > 0.0)) {
    out.r = out.g = out.b = in.v;
    return out;
  }
  // Brings a hue outside the circle back in: 360 becomes 0 and -30 becomes 330.
  double hh = std::fmod(in.h, 360.0);
  if (hh < 0) hh += 360.0;
  hh /= 60.0;
  const int i = static_cast<int>(hh);
  const double ff = hh - i;
  const double p = in.v * (1.0 - in.s);
  const double q = in.v * (1.0 - in.s * ff);
  const double t = in.v * (1.0 - in.s * (1.0 - ff));
  switch (i) {
    case 0: out.r = in.v; out.g = t; out.b = p; break;
    case 1: out.r = q; out.g = in.v; out.b = p; break;
    case 2: out.r = p; out.g = in.v; out.b = t; break;
    case 3: out.r = p; out.g = q; out.b = in.v; break;
    case 4: out.r = t; out.g = p; out.b = in.v; break;
    default: out.r = in.v; out.g = p; out.b = q; break;
  }
  return out;
}

Color3B ControlUtils::colorFromHSV(HSV value) {
  const RGBA rgb = RGBfromHSV(value);
  auto byte = [](double c) {
    // Clamped first so that the cast cannot wrap; 0.5 gives 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
  };
  return Color3B(byte(rgb.r), byte(rgb.g), byte(rgb.b));
}

}  // namespace extension
}  // namespace cocos2d
