// UTF-8 <-> UTF-16 conversion for engine text.
#pragma once

#include <cstddef>
#include <string>

namespace cocos2d {

// What a lone surrogate (a UTF-16 unit D800..DFFF not in a pair) becomes.
// UTF-8 has no form for one: Replaced writes U+FFFD, text every other tool
// reads, and reading UTF-8 takes a surrogate's sequence for malformed. Kept
// writes the unit's own 3-byte sequence (ED A0..BF 80..BF, the generalized
// UTF-8) and reads it back as that unit, so text comes back unit for unit.
// Text without lone surrogates is the same either way.
enum class LoneSurrogates { Replaced, Kept };

// Returns a new[]-allocated, zero-terminated UTF-16 copy (caller delete[]s).
// length -1 means strlen(str). Malformed UTF-8 (stray or missing continuation
// bytes, overlong forms, surrogates unless Kept, values above U+10FFFF) gives
// nullptr and *outLength 0. Characters above U+FFFF become surrogate pairs.
char16_t* cc_utf8_to_utf16(const char* str, int length = -1, int* outLength = nullptr,
                           LoneSurrogates lone = LoneSurrogates::Replaced);

// Strict UTF-8: no stray or missing continuation bytes, overlong forms,
// surrogates or values above U+10FFFF.
bool cc_utf8_is_valid(const char* str, size_t length);

// The bytes of str that hold at most maxChars whole, well-formed characters:
// it stops early at malformed input or a character cut off at the end.
size_t cc_utf8_prefix(const char* str, size_t length, size_t maxChars);

// An unpaired surrogate becomes U+FFFD, or its own sequence when Kept.
std::string cc_utf16_to_utf8(const char16_t* str, size_t length,
                             LoneSurrogates lone = LoneSurrogates::Replaced);

}  // namespace cocos2d
