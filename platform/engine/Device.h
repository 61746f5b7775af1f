// Device services; the engine reaches them through static functions only.
//
// What a headless Linux machine reports: no screen density of its own, so
// the desktop convention of 96 dots per inch; no accelerometer, so enabling
// it and its interval are only kept (no acceleration event ever comes); no
// screen saver to hold off, so keep-screen-on is only kept.
#pragma once

#include "Ref.h"

namespace cocos2d {

class Device : public Ref {
 public:
  static constexpr int kHeadlessDpi = 96;

  static int getDPI();
  static void setAccelerometerEnabled(bool isEnabled);
  static bool isAccelerometerEnabled();
  // Seconds between acceleration samples.
  static void setAccelerometerInterval(float interval);
  static float getAccelerometerInterval();
  static void setKeepScreenOn(bool keepScreenOn);
  static bool isKeepScreenOn();
};

}  // namespace cocos2d
