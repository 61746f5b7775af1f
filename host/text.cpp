#include "host/text.h"

#include <js/CharacterEncoding.h>
#include <js/String.h>

#include <new>

bool jsb_string_to_utf8(JSContext* cx, JS::HandleString str, std::string* out) {
  JSLinearString* linear = JS_EnsureLinearString(cx, str);
  if (!linear) return false;
  const size_t length = JS::GetDeflatedUTF8StringLength(linear);
  try {
    out->resize(length);
  } catch (const std::bad_alloc&) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  JS::DeflateStringToUTF8Buffer(linear, mozilla::Span<char>(out->data(), length));
  return true;
}
