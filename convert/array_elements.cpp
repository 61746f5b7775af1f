#include "convert/array_elements.h"

#include <js/Id.h>
#include <jsfriendapi.h>

#include <algorithm>
#include <new>

namespace jsb {

namespace {

// The array index a key names, if any: small ones are int keys, the rest
// (up to 2^32 - 2) strings.
bool indexOf(JS::HandleId id, uint32_t* index) {
  if (id.isInt()) {
    if (id.toInt() < 0) return false;
    *index = static_cast<uint32_t>(id.toInt());
    return true;
  }
  return id.isString() && js::StringIsArrayIndex(id.toLinearString(), index);
}

}  // namespace

bool heldListIndices(JSContext* cx, JS::HandleObject list, uint32_t length, mv::EndPoll& poll,
                     std::vector<uint32_t>* out) {
  // Non-enumerable elements are elements too; a proxy answers through its trap.
  JS::RootedIdVector ids(cx);
  if (!js::GetPropertyKeys(cx, list, JSITER_OWNONLY | JSITER_HIDDEN, &ids)) return false;
  try {
    std::vector<uint32_t> held;
    held.reserve(ids.length());
    JS::RootedId id(cx);
    for (size_t k = 0; k < ids.length(); ++k) {
      if (poll.due()) return false;
      id = ids[k];
      uint32_t index = 0;
      if (indexOf(id, &index) && index < length) held.push_back(index);
    }
    std::sort(held.begin(), held.end());
    // Each run of holes is read once, at its first index.
    out->clear();
    out->reserve(held.size() * 2 + 1);
    uint32_t next = 0;
    for (uint32_t index : held) {
      if (index != next) out->push_back(next);
      out->push_back(index);
      next = index + 1;
    }
    if (next < length) out->push_back(next);
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  return true;
}

}  // namespace jsb
