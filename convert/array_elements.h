// The elements of script arrays: gathered to make one in a step, and read in
// order at the cost of what the array holds, not of its length.
#pragma once

#include <js/GCVector.h>
#include <js/RootingAPI.h>
#include <js/ValueArray.h>
#include <jsapi.h>

#include <cstdint>
#include <vector>

#include "end_due.h"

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

// Lists up to this length are read index by index; longer ones by the
// indices they hold.
constexpr uint32_t kListReadByIndexUpTo = 4096;

// Past kListReadByIndexUpTo: the own element indices of list below length,
// and the first index of each run of holes, ascending. False with the
// engine's error pending when the keys cannot be read (a proxy's trap that
// throws) or memory runs out, and with nothing pending when the end's stop
// falls due.
bool heldListIndices(JSContext* cx, JS::HandleObject list, uint32_t length, mv::EndPoll& poll,
                     std::vector<uint32_t>* out);

// Calls visit(i) for the indices of list below length that a reader needs,
// in order: every one up to kListReadByIndexUpTo; past it, each element the
// list holds and the first hole of each run of holes. A hole reads as every
// other hole of its run does, so a loop that skips holes skips them all and
// one that fails at a hole fails at the first, as index by index; only what
// a prototype would give at a later hole of a run in a long list is not
// read. False when visit fails, the indices cannot be read, or the end's
// stop falls due, with nothing pending then, as a conversion the stop ended.
// poll is the conversion's when the list is part of one: one poll serves a
// whole conversion, its nested maps and lists too.
template <class Visit>
bool forEachIndex(JSContext* cx, JS::HandleObject list, uint32_t length, mv::EndPoll& poll,
                  Visit&& visit) {
  if (length <= kListReadByIndexUpTo) {
    for (uint32_t i = 0; i < length; ++i) {
      if (poll.due() || !visit(i)) return false;
    }
    return true;
  }
  std::vector<uint32_t> indices;
  if (!heldListIndices(cx, list, length, poll, &indices)) return false;
  for (uint32_t i : indices) {
    if (poll.due() || !visit(i)) return false;
  }
  return true;
}

template <class Visit>
bool forEachIndex(JSContext* cx, JS::HandleObject list, uint32_t length, Visit&& visit) {
  mv::EndPoll poll;
  return forEachIndex(cx, list, length, poll, visit);
}

// forEachIndex with each element read: visit(i, element), a hole read as
// undefined. An element that cannot be read (a getter that throws) fails the
// loop with its error.
template <class Visit>
bool forEachElement(JSContext* cx, JS::HandleObject list, uint32_t length, mv::EndPoll& poll,
                    Visit&& visit) {
  JS::RootedValue element(cx);
  return forEachIndex(cx, list, length, poll, [&](uint32_t i) {
    return JS_GetElement(cx, list, i, &element) && visit(i, JS::HandleValue(element));
  });
}

template <class Visit>
bool forEachElement(JSContext* cx, JS::HandleObject list, uint32_t length, Visit&& visit) {
  mv::EndPoll poll;
  return forEachElement(cx, list, length, poll, visit);
}

}  // namespace jsb
