// The elements of an array made in one step, gathered before the array.
#pragma once

#include <js/GCVector.h>
#include <js/RootingAPI.h>
#include <js/ValueArray.h>
#include <jsapi.h>

namespace jsb {

// Rooted, as making one element may collect the others. Up to 16 stay in the
// object itself, so the short arrays most calls make touch no heap; longer
// ones move to the heap as a vector would.
class ArrayElements : public JS::Rooted<JS::GCVector<JS::Value, 16, js::TempAllocPolicy>> {
 public:
  explicit ArrayElements(JSContext* cx) : Rooted(cx, cx) {}

  // Implicit, so the list passes as JS::NewArrayObject's elements.
  operator JS::HandleValueArray() const {
    return JS::HandleValueArray::fromMarkedLocation(length(), begin());
  }
};

}  // namespace jsb
