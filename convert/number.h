// Double to integer and float narrowing with every case defined: NaN,
// infinities and values out of range never reach a C++ cast.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

// Truncation toward zero; NaN, an infinity or a truncation outside the int32
// range gives INT32_MIN (the value a 32-bit x86 conversion produces).
inline int32_t jsb_truncate_int32(double d) {
  if (!(d > -2147483649.0 && d < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(d);
}

// The same rule for int64: outside the range, NaN or infinite gives INT64_MIN.
inline int64_t jsb_truncate_int64(double d) {
  if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return INT64_MIN;
  return static_cast<int64_t>(d);
}

// False for NaN (the output is then untouched); otherwise the truncation above.
inline bool jsb_double_to_int32(double d, int32_t* out) {
  if (std::isnan(d)) return false;
  *out = jsb_truncate_int32(d);
  return true;
}

inline bool jsb_double_to_int64(double d, int64_t* out) {
  if (std::isnan(d)) return false;
  *out = jsb_truncate_int64(d);
  return true;
}

// The value modulo 2^32 (the low 32 bits of the int64 truncation): -1 gives
// 4294967295, 4294967296 gives 0, NaN and infinities give 0.
inline uint32_t jsb_wrap_uint32(double d) {
  return static_cast<uint32_t>(static_cast<uint64_t>(jsb_truncate_int64(d)));
}

// Low 16 and 8 bits of the int32 truncation: 65536 gives 0, -1 gives 65535 / 255,
// NaN gives 0.
inline uint16_t jsb_wrap_uint16(double d) {
  return static_cast<uint16_t>(static_cast<uint32_t>(jsb_truncate_int32(d)));
}
inline uint8_t jsb_wrap_uint8(double d) {
  return static_cast<uint8_t>(static_cast<uint32_t>(jsb_truncate_int32(d)));
}

// Nearest float (ties to even); beyond the float range an infinity of the same
// sign, as the processor would give, but without the undefined cast.
inline float jsb_double_to_float(double d) {
  // FLT_MAX plus half its last unit: from there on the nearest float is infinity.
  constexpr double kOverflow = 340282356779733661637539395458142568448.0;  // 2^128 - 2^103
  if (d >= kOverflow) return INFINITY;
  if (d <= -kOverflow) return -INFINITY;
  return static_cast<float>(d);
}
