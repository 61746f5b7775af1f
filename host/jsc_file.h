// The .jsc file: SpiderMonkey's encoded stencil behind a small header of
// ours (magic, engine build id, length, checksum). The engine's decoder
// crashes on damaged input, so nothing is decoded before the header checks out.
// The self-hosted cache file has the same header under its own magic, so
// neither is ever taken for the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum class JscKind { Script, SelfHosted };

// Wraps encoded bytes into an image of that kind.
std::vector<uint8_t> jsb_jsc_wrap(const uint8_t* stencil, size_t length,
                                  JscKind kind = JscKind::Script);

// The encoded bytes inside an image, or false when the magic (kind), build
// id, length or checksum do not match (release-33 bytecode included).
bool jsb_jsc_unwrap(const uint8_t* data, size_t size, const uint8_t** stencil, size_t* length,
                    JscKind kind = JscKind::Script);

uint64_t jsb_jsc_checksum(const uint8_t* data, size_t length);
