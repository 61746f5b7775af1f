// Text fixed at compile time, usable as a template argument: a parameter's
// name in a form (form::Named<void(float), "x">), a default text of a
// generated native (jsb::FixedText{""}).
#pragma once

#include <cstddef>

namespace jsb {

template <size_t N>
struct FixedText {
  char text[N];
  constexpr FixedText(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

}  // namespace jsb
