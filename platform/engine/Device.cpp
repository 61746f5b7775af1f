/*
 * Holds the device settings in file-local variables shared by the whole process; each getter
 * returns the last value set, or the initial one.
 */
#include "Device.h"

namespace cocos2d {

namespace {
bool g_accelerometerEnabled = false;
// About 0.0167 seconds; the float literal matters, since integer 1 / 60 would give 0.
float g_accelerometerInterval = 1.0f / 60;
bool g_keepScreenOn = false;
}  // namespace

int Device::getDPI() { return kHeadlessDpi; }

void Device::setAccelerometerEnabled(bool isEnabled) { g_accelerometerEnabled = isEnabled; }
bool Device::isAccelerometerEnabled() { return g_accelerometerEnabled; }

void Device::setAccelerometerInterval(float interval) { g_accelerometerInterval = interval; }
float Device::getAccelerometerInterval() { return g_accelerometerInterval; }

void Device::setKeepScreenOn(bool keepScreenOn) { g_keepScreenOn = keepScreenOn; }
bool Device::isKeepScreenOn() { return g_keepScreenOn; }

}  // namespace cocos2d
