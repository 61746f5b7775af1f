// Strict UTF-8 decoding, shared by the engine's text and the log's escapes.
#pragma once

#include <cstddef>

namespace mv {

// Decodes the code point at s[i] into out and moves i past it; false (i
// unmoved) for malformed input: a stray or missing continuation byte, an
// overlong form, a surrogate (unless surrogatesKept: a lone surrogate kept
// as its own 3-byte sequence) or a value above U+10FFFF.
bool decodeUtf8(const unsigned char* s, size_t n, size_t& i, char32_t& out,
                bool surrogatesKept = false);

}  // namespace mv
