#include "host/jsc_file.h"

#include <bit>
#include <cstring>
#include <string>

#include "host/engine_init.h"

namespace {

constexpr char kMagic[8] = {'M', 'V', 'J', 'S', 'C', '\0', '\2', '\0'};
constexpr char kSelfHostedMagic[8] = {'M', 'V', 'J', 'S', 'H', '\0', '\2', '\0'};

const char* magicOf(JscKind kind) { return kind == JscKind::Script ? kMagic : kSelfHostedMagic; }

// magic(8) | build-id length(4) | build id | pad to 8 | payload length(8) | checksum(8) | payload
size_t headerSize(size_t idLength) {
  size_t n = sizeof kMagic + 4 + idLength;
  n = (n + 7) & ~size_t(7);  // keeps the payload 8-byte aligned in a malloc'd buffer
  return n + 16;
}

void putU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void putU64(uint8_t* p, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint32_t getU32(const uint8_t* p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(p[i]) << (8 * i);
  return v;
}
uint64_t getU64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= uint64_t(p[i]) << (8 * i);
  return v;
}

}  // namespace

uint64_t jsb_jsc_checksum(const uint8_t* data, size_t length) {
  // FNV-1a, 64 bit, a word at a time (the self-hosted cache is read at every
  // launch): catches the damage a file picks up on its way.
  constexpr uint64_t kPrime = 0x100000001b3ull;
  uint64_t h = 0xcbf29ce484222325ull;
  size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    uint64_t word;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&word, data + i, 8);  // one load, where the byte loop stays a loop
    } else {
      word = getU64(data + i);
    }
    h ^= word;
    h *= kPrime;
  }
  for (; i < length; ++i) {
    h ^= data[i];
    h *= kPrime;
  }
  return h;
}

std::vector<uint8_t> jsb_jsc_wrap(const uint8_t* stencil, size_t length, JscKind kind) {
  const std::string id = jsb_engine_build_id();
  size_t header = headerSize(id.size());
  std::vector<uint8_t> out(header + length, 0);
  std::memcpy(out.data(), magicOf(kind), sizeof kMagic);
  putU32(out.data() + 8, uint32_t(id.size()));
  std::memcpy(out.data() + 12, id.data(), id.size());
  putU64(out.data() + header - 16, length);
  putU64(out.data() + header - 8, jsb_jsc_checksum(stencil, length));
  if (length) std::memcpy(out.data() + header, stencil, length);
  return out;
}

bool jsb_jsc_unwrap(const uint8_t* data, size_t size, const uint8_t** stencil, size_t* length,
                    JscKind kind) {
  const std::string id = jsb_engine_build_id();
  size_t header = headerSize(id.size());
  if (!data || size < header) return false;
  if (std::memcmp(data, magicOf(kind), sizeof kMagic) != 0) return false;
  if (getU32(data + 8) != id.size() || std::memcmp(data + 12, id.data(), id.size()) != 0) {
    return false;
  }
  uint64_t payload = getU64(data + header - 16);
  if (payload != size - header) return false;
  if (getU64(data + header - 8) != jsb_jsc_checksum(data + header, payload)) return false;
  *stencil = data + header;
  *length = size_t(payload);
  return true;
}
