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

// Adds to a fixture: how many wrappers the tables list for the object an
// expression evaluates to.
template <class Fixture>
class ScheduleTables : public Fixture {
 protected:
  ptrdiff_t byTarget(const char* expr) { return wrappersByTarget(this->objectOf(expr)); }
  ptrdiff_t byCallback(const char* expr) { return wrappersByCallback(this->objectOf(expr)); }
};

}  // namespace jstest
