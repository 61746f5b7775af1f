// What the schedule wrapper tables list for an object.
#pragma once

#include <cstddef>

#include "core/schedule_wrapper.h"

namespace jstest {

inline ptrdiff_t wrappersByTarget(JSObject* target) {
  JSScheduleWrapperArray* a = JSScheduleWrapper::wrappersForTarget(target);
  return a ? a->size() : 0;
}

inline ptrdiff_t wrappersByCallback(JSObject* callback) {
  JSScheduleWrapperArray* a = JSScheduleWrapper::wrappersForCallback(callback);
  return a ? a->size() : 0;
}

}  // namespace jstest
