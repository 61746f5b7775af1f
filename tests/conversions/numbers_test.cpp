// Numbers, strings and the UTF-8 holder.
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "conv_fixture.h"
#include "convert/conversions.h"
#include "convert/number.h"

namespace {

// Checks number and text conversions in both directions, along with the arithmetic rules beneath
// them. A Row gives a source expression, whether it converts and the value expected; check()
// evaluates each one and also verifies that a refusal leaves the output alone. The converters
// disagree on purpose about NaN, undefined and numeric text, so each has its own table and results
// should not be carried over from one to another. The NumberRules test calls the helpers directly
// and needs no runtime, while the others use the fixture.
template <class T>
struct Row {
  const char* src;
  bool ok;
  T value;
};

class Numbers : public Conv {
 protected:
  // Runs each row; a failed conversion must leave the output as it was.
  template <class T, class F>
  void check(F convert, std::initializer_list<Row<T>> rows) {
    for (const Row<T>& row : rows) {
      SCOPED_TRACE(row.src);
      JS::RootedValue v(cx());
      value(row.src, &v);
      // A marker value: a converter that writes before it refuses is caught by the comparison
      // below.
      T out = static_cast<T>(77);
      EXPECT_EQ(convert(cx(), v, &out), row.ok);
      EXPECT_EQ(out, row.ok ? row.value : static_cast<T>(77));
    }
  }
};

TEST(NumberRules, TruncationIsDefinedEverywhere) {
  // Truncation comes before the range check, so 2147483647.9 still fits.
  EXPECT_EQ(jsb_truncate_int32(2147483647.9), INT32_MAX);
  EXPECT_EQ(jsb_truncate_int32(-2147483648.9), INT32_MIN);
  // Casting an out-of-range double to an integer is undefined in C++, so overflow, infinity and
  // NaN are all given one fixed answer, the minimum.
  EXPECT_EQ(jsb_truncate_int32(2147483648.0), INT32_MIN);
  EXPECT_EQ(jsb_truncate_int32(-INFINITY), INT32_MIN);
  EXPECT_EQ(jsb_truncate_int32(NAN), INT32_MIN);
  // The literal is 2^63, one past the largest int64, while -2^63 on the next line is in range and
  // exact.
  EXPECT_EQ(jsb_truncate_int64(9223372036854775808.0), INT64_MIN);
  EXPECT_EQ(jsb_truncate_int64(-9223372036854775808.0), INT64_MIN);
  // -1.5 is first cut to -1 and then wrapped modulo 2^32.
  EXPECT_EQ(jsb_wrap_uint32(-1.5), 4294967295u);
  EXPECT_EQ(jsb_wrap_uint8(255.9), 255);
  EXPECT_EQ(jsb_wrap_uint8(256), 0);
  EXPECT_EQ(jsb_double_to_float(1e300), INFINITY);
  EXPECT_EQ(jsb_double_to_float(-1e300), -INFINITY);
  EXPECT_EQ(jsb_double_to_float(3.4028235e38), 3.4028235e38f);  // rounds down to FLT_MAX
  int32_t untouched = 5;
  // This one reports NaN as a failure and leaves the output alone, where jsb_truncate_int32
  // returns the minimum.
  EXPECT_FALSE(jsb_double_to_int32(NAN, &untouched));
  EXPECT_EQ(untouched, 5);
}

TEST_F(Numbers, Int) {
  // Values go through script number conversion first, so null and '' give 0 and [8] gives 8 by way
  // of its text. Whatever turns into NaN is refused, yet Infinity is accepted and ends as
  // INT32_MIN.
  check<int32_t>(jsval_to_int, {{"3.9", true, 3},
                                {"-3.9", true, -3},
                                {"'12'", true, 12},
                                {"' 7 '", true, 7},
                                {"''", true, 0},
                                {"true", true, 1},
                                {"null", true, 0},
                                {"[8]", true, 8},
                                {"2147483647", true, INT32_MAX},
                                {"2147483648", true, INT32_MIN},
                                {"-2147483649", true, INT32_MIN},
                                {"Infinity", true, INT32_MIN},
                                {"undefined", false, 0},
                                {"'abc'", false, 0},
                                {"NaN", false, 0},
                                {"({})", false, 0}});
}

TEST_F(Numbers, UnsignedKindsWrap) {
  // Wrapping is modulo 2^32: 4294967301.5 is cut to 4294967301, and taking away 4294967296 leaves
  // 5.
  check<uint32_t>(jsval_to_uint32_t, {{"-1", true, 4294967295u},
                                      {"3000000000", true, 3000000000u},
                                      {"4294967295", true, 4294967295u},
                                      {"4294967296", true, 0},
                                      {"4294967301.5", true, 5},
                                      {"Infinity", true, 0},
                                      {"NaN", false, 0}});
  // A double as large as 1e30 is a multiple of 2^32, so it wraps to 0.
  check<unsigned int>(jsval_to_unsigned_int, {{"0", true, 0},
                                              {"4294967295", true, 4294967295u},
                                              {"-1", true, 4294967295u},
                                              {"4294967296", true, 0},
                                              {"1e30", true, 0},
                                              {"'9'", true, 9},
                                              {"undefined", false, 0}});
  // 70000 - 65536 = 4464.
  check<uint16_t>(jsval_to_uint16_t, {{"65535", true, 65535},
                                      {"65536", true, 0},
                                      {"70000", true, 4464},
                                      {"-1", true, 65535},
                                      {"NaN", false, 0}});
  check<unsigned short>(jsval_to_unsigned_short, {{"70000", true, 4464}});
}

TEST_F(Numbers, SsizeFailureLeavesZero) {
  JS::RootedValue v(cx());
  ssize_t out = 9;
  // Unlike the converters run through check(), this one overwrites the output with 0 when it
  // refuses.
  EXPECT_FALSE(jsval_to_ssize_t(cx(), v, &out));  // undefined
  EXPECT_EQ(out, 0);
  value("-5.5", &v);
  EXPECT_TRUE(jsval_to_ssize_t(cx(), v, &out));
  EXPECT_EQ(out, -5);
}

TEST_F(Numbers, SizeAndPointerNeverExposeAnAddress) {
  // NaN and undefined give 0 here, while text is refused even when it is numeric. The value
  // 8589934592 is 2^33 and needs a 64-bit size_t.
  check<size_t>(jsval_to_size_t, {{"7", true, 7},
                                  {"3.9", true, 3},
                                  {"-1", true, SIZE_MAX},
                                  {"8589934592", true, 8589934592u},
                                  {"NaN", true, 0},
                                  {"true", true, 1},
                                  {"null", true, 0},
                                  {"undefined", true, 0},
                                  {"'5'", false, 0},
                                  {"({})", false, 0}});
  JS::RootedValue v(cx(), JS::Int32Value(7));
  EXPECT_FALSE(jsval_to_size_t(cx(), v, nullptr));

  struct {
    const char* src;
    uintptr_t expected;
  } pointers[] = {{"64", 64}, {"({})", 0}, {"'str'", 0}, {"false", 0}, {"2.5", 2}};
  for (const auto& row : pointers) {
    SCOPED_TRACE(row.src);
    value(row.src, &v);
    // Starts out non-null, so an expected 0 proves that the converter wrote the pointer.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_TRUE(jsval_to_void_ptr(cx(), v, &out));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(out), row.expected);
  }
}

TEST_F(Numbers, LongLongReadsTheText) {
  // The value is turned into text and parsed up to the first character that does not fit. 1e21
  // prints as 1e+21, so only the 1 is read, and text with no leading number gives 0. Values out of
  // range stop at the limits and do not wrap.
  check<long long>(jsval_to_long_long, {{"'123abc'", true, 123},
                                        {"'abc'", true, 0},
                                        {"undefined", true, 0},
                                        {"NaN", true, 0},
                                        {"12.9", true, 12},
                                        {"1e21", true, 1},
                                        {"'99999999999999999999'", true, LLONG_MAX},
                                        {"'-99999999999999999999'", true, LLONG_MIN},
                                        {"'  -42'", true, -42},
                                        {"({toString() { return '77' }})", true, 77}});
}

TEST_F(Numbers, ThrowingValueOfStaysPending) {
  JS::RootedValue v(cx());
  value("({valueOf() { throw new Error('boom') }})", &v);
  int32_t out = 3;
  EXPECT_FALSE(jsval_to_int(cx(), v, &out));
  EXPECT_EQ(out, 3);
  EXPECT_EQ(takeError(), "boom");

  value("({toString() { throw new Error('no text') }})", &v);
  // The conversion to text calls toString, so a script can throw here too.
  long long ll = 3;
  EXPECT_FALSE(jsval_to_long_long(cx(), v, &ll));
  EXPECT_EQ(takeError(), "no text");  // the script's error, not ours
}

TEST_F(Numbers, StringTakesStringsAndNumbersOnly) {
  // Numbers become their script text, but nothing else is converted: a boxed String is an object
  // and is refused like one.
  struct {
    const char* src;
    bool ok;
    std::string expected;
  } rows[] = {{"42", true, "42"},
              {"1.5", true, "1.5"},
              {"NaN", true, "NaN"},
              {"''", true, ""},
              {"'caf\\u00e9 \\u{1F600}'", true, "caf\xC3\xA9 \xF0\x9F\x98\x80"},
              {"'a\\u0000b'", true, std::string("a\0b", 3)},  // every byte: a name is never cut short
              {"'\\uD800'", true, "\xEF\xBF\xBD"},  // a lone surrogate becomes U+FFFD
              {"true", false, ""},
              {"null", false, ""},
              {"undefined", false, ""},
              {"({})", false, ""},
              {"new String('boxed')", false, ""}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.src);
    JS::RootedValue v(cx());
    value(row.src, &v);
    std::string out = "unchanged";
    EXPECT_EQ(jsval_to_string(cx(), v, &out), row.ok);
    EXPECT_EQ(out, row.ok ? row.expected : "unchanged");
  }
}

TEST_F(Numbers, NativeNumbersToScript) {
  // The largest int32 is still stored as an integer; one more no longer fits and becomes a double.
  EXPECT_TRUE(unsigned_int_to_jsval(cx(), 2147483647u).isInt32());
  JS::Value big = unsigned_int_to_jsval(cx(), 2147483648u);
  ASSERT_TRUE(big.isDouble());
  EXPECT_EQ(big.toDouble(), 2147483648.0);
  EXPECT_EQ(unsigned_short_to_jsval(cx(), 65535).toInt32(), 65535);
  EXPECT_EQ(ssize_t_to_jsval(cx(), -7).toInt32(), -7);
  EXPECT_EQ(ssize_t_to_jsval(cx(), 8589934592).toDouble(), 8589934592.0);
  EXPECT_EQ(long_to_jsval(cx(), -8589934592L).toDouble(), -8589934592.0);

  // Handed over as text, since a script number holds whole values exactly only up to 2^53.
  JS::RootedValue v(cx(), long_long_to_jsval(cx(), -5));
  ASSERT_TRUE(v.isString());
  EXPECT_EQ(jstest::toUtf8(cx(), v), "-5");
  // The minimum has no positive counterpart in a long long, so code that negates first and prints
  // afterwards would overflow here.
  v = long_long_to_jsval(cx(), LLONG_MIN);
  EXPECT_EQ(jstest::toUtf8(cx(), v), "-9223372036854775808");
}

TEST_F(Numbers, TextToScriptIsUtf8) {
  // A null pointer gives script null, which differs from the empty string that "" gives below.
  EXPECT_TRUE(charptr_to_jsval(cx(), nullptr).isNull());

  JS::RootedValue v(cx(), charptr_to_jsval(cx(), ""));
  ASSERT_TRUE(v.isString());
  EXPECT_EQ(JS_GetStringLength(v.toString()), 0u);

  v = charptr_to_jsval(cx(), "caf\xC3\xA9");
  ASSERT_TRUE(v.isString());
  EXPECT_EQ(JS_GetStringLength(v.toString()), 4u);  // not the 5 Latin-1 characters
  EXPECT_EQ(jstest::toUtf8(cx(), v), "caf\xC3\xA9");

  // A length of -1 means the text is measured up to its NUL, so cd is not read.
  v = charptr_to_jsval(cx(), "ab\0cd", -1);
  EXPECT_EQ(JS_GetStringLength(v.toString()), 2u);
  v = charptr_to_jsval(cx(), "abcdef", 3);
  EXPECT_EQ(jstest::toUtf8(cx(), v), "abc");

  // A std::string carries its own size, so the embedded NUL counts as one of the 3 characters.
  v = string_to_jsval(cx(), std::string("a\0b", 3));
  ASSERT_TRUE(v.isString());
  EXPECT_EQ(JS_GetStringLength(v.toString()), 3u);

  // Malformed text gives null and reports nothing.
  for (const char* bad : {"\xC3\x28", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "abc\xE2\x82"}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(charptr_to_jsval(cx(), bad).isNull());
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
  }
}

TEST_F(Numbers, HolderHoldsStringsOnly) {
  JS::RootedValue v(cx(), JS::Int32Value(12));
  // A number is not turned into text: the holder is null, though get() still returns a usable
  // empty string.
  JSStringUTF8Holder number(v);
  EXPECT_TRUE(number.isNull());
  EXPECT_STREQ(number.get(), "");

  value("'\\u00fcber'", &v);
  JSStringUTF8Holder text(v, cx());
  // The literal is split because a hex escape takes in as many hex digits as follow, and the b and
  // e of ber are hex digits.
  EXPECT_STREQ(text.get(), "\xC3\xBC" "ber");
  JS::RootedString other(cx(), JS_NewStringCopyZ(cx(), "next"));
  // The same holder can encode a further string, and the call returns the new text.
  EXPECT_STREQ(text.encodeString(other), "next");
}

}  // namespace
