// The .jsc file: SpiderMonkey's encoded stencil behind a small header of
// ours (magic, engine build id, length, checksum). The engine's decoder
// crashes on damaged input, so nothing is decoded before the header checks out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Wraps encoded stencil bytes into a .jsc image.
std::vector<uint8_t> jsb_jsc_wrap(const uint8_t* stencil, size_t length);

// The stencil bytes inside a .jsc image, or false when the magic, build id,
// length or checksum do not match (release-33 bytecode included).
bool jsb_jsc_unwrap(const uint8_t* data, size_t size, const uint8_t** stencil, size_t* length);

uint64_t jsb_jsc_checksum(const uint8_t* data, size_t length);
