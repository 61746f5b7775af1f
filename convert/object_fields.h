// Helpers shared by the conversion sources (not for bindings).
#pragma once

#include <js/ValueArray.h>
#include <jsapi.h>

#include <cstddef>

#include "host/forms.h"

// Doubles made from native floats may be NaN with any payload; only the
// canonical NaN is a valid number value.
inline JS::Value jsb_double_value(double d) { return JS::CanonicalizedDoubleValue(d); }

namespace jsb {

namespace detail {
constexpr size_t kMaxLayoutNames = 16;
struct LayoutCache;
JS::Value makeLaidOut(JSContext* cx, const char* const* names, size_t count, LayoutCache*& cache,
                      const JS::Value* values);
}  // namespace detail

// One kind of value object ({x, y}, {width, height}, ...): a plain object
// whose properties are enumerable, permanent and writable, in a fixed order.
// Defining each property by name costs ~60 ns; instead each runtime gets one
// template object per layout, with its ids pinned, and an object copies the
// template's layout in one step and then takes its values by id.
//
// Layouts are constants of the conversion sources; what they make per
// runtime is kept in a jsb::Held, so it reads as empty after a restart and
// is made again.
template <size_t N>
class ObjectLayout {
 public:
  // The first N fields of a value shape (convert/value_shapes.h), by their names.
  template <size_t M>
  constexpr explicit ObjectLayout(const ShapeField (&fields)[M]) {
    static_assert(N <= M, "a shape's fields, the first N of them");
    static_assert(N <= detail::kMaxLayoutNames);
    for (size_t i = 0; i < N; ++i) names_[i] = fields[i].name;
  }
  ObjectLayout(const ObjectLayout&) = delete;
  ObjectLayout& operator=(const ObjectLayout&) = delete;

  // A new object with values[i] under the i-th name; null when the engine
  // fails (its exception pending). Numbers and booleans only: nothing in a
  // plain array is traced.
  JS::Value make(JSContext* cx, const JS::Value (&values)[N]) const {
    return detail::makeLaidOut(cx, names_, N, cache_, values);
  }
  // The same from values the caller roots (strings, objects).
  JS::Value make(JSContext* cx, const JS::RootedValueArray<N>& values) const {
    return detail::makeLaidOut(cx, names_, N, cache_, JS::HandleValueArray(values).begin());
  }

 private:
  const char* names_[N] = {};
  // Made on first use and kept for the process: what it holds reads empty
  // once its runtime has ended.
  mutable detail::LayoutCache* cache_ = nullptr;
};

}  // namespace jsb
