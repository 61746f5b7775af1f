// UTF-8 <-> UTF-16 conversion for engine text.
#pragma once

#include <cstddef>
#include <string>

namespace cocos2d {

// Returns a new[]-allocated, zero-terminated UTF-16 copy (caller delete[]s).
// length -1 means strlen(str). Malformed UTF-8 (stray or missing continuation
// bytes, overlong forms, surrogates, values above U+10FFFF) gives nullptr and
// *outLength 0. Characters above U+FFFF become surrogate pairs.
char16_t* cc_utf8_to_utf16(const char* str, int length = -1, int* outLength = nullptr);

// Strict UTF-8: no stray or missing continuation bytes, overlong forms,
// surrogates or values above U+10FFFF.
bool cc_utf8_is_valid(const char* str, size_t length);

// The bytes of str that hold at most maxChars whole, well-formed characters:
// it stops early at malformed input or a character cut off at the end.
size_t cc_utf8_prefix(const char* str, size_t length, size_t maxChars);

// An unpaired surrogate becomes U+FFFD.
std::string cc_utf16_to_utf8(const char16_t* str, size_t length);

}  // namespace cocos2d
