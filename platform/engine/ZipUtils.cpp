#include "ZipUtils.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <new>

#include "end_due.h"
#include "mv_env.h"

namespace cocos2d {

namespace {
unsigned int g_keyParts[4] = {0, 0, 0, 0};
bool g_keyPartSet[4] = {false, false, false, false};
}  // namespace

void ZipUtils::setPvrEncryptionKeyPart(int index, unsigned int value) {
  if (index < 0 || index > 3) return;
  g_keyParts[index] = value;
  g_keyPartSet[index] = true;
  // Only the index: the key is a secret.
  mv::trace("texture-key-part %d", index);
}

void ZipUtils::setPvrEncryptionKey(unsigned int k1, unsigned int k2, unsigned int k3,
                                   unsigned int k4) {
  setPvrEncryptionKeyPart(0, k1);
  setPvrEncryptionKeyPart(1, k2);
  setPvrEncryptionKeyPart(2, k3);
  setPvrEncryptionKeyPart(3, k4);
}

unsigned int ZipUtils::getPvrEncryptionKeyPart(int index) {
  if (index < 0 || index > 3) return 0;
  return g_keyParts[index];
}

bool ZipUtils::isPvrEncryptionKeyComplete() {
  return g_keyPartSet[0] && g_keyPartSet[1] && g_keyPartSet[2] && g_keyPartSet[3];
}

namespace {

// 0-63 for a base64 digit, 64 for whitespace, 65 for "=", 255 otherwise.
unsigned char base64Class(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A');
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 26);
  if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0' + 52);
  if (c == '+') return 62;
  if (c == '/') return 63;
  if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v') return 64;
  if (c == '=') return 65;
  return 255;
}

}  // namespace

bool ZipUtils::base64Decode(std::string_view in, std::vector<unsigned char>& out,
                            size_t maxOut) {
  out.clear();
  // First pass: validate and count, so the output is sized exactly once.
  size_t digits = 0;
  size_t pads = 0;
  for (unsigned char c : in) {
    unsigned char k = base64Class(c);
    if (k == 255) return false;
    if (k == 64) continue;
    if (k == 65) {
      ++pads;
    } else {
      if (pads) return false;  // a digit after padding
      ++digits;
    }
  }
  if (digits % 4 == 1 || pads > 2) return false;
  if (pads && (digits + pads) % 4 != 0) return false;
  size_t size = digits / 4 * 3 + (digits % 4 ? digits % 4 - 1 : 0);
  if (size > maxOut) return false;
  try {
    out.reserve(size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  unsigned int acc = 0;
  int bits = 0;
  for (unsigned char c : in) {
    unsigned char k = base64Class(c);
    if (k >= 64) continue;
    acc = (acc << 6) | k;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<unsigned char>(acc >> bits));
      acc &= (1u << bits) - 1;
    }
  }
  return true;
}

bool ZipUtils::inflateMemory(const unsigned char* in, size_t inLength,
                             std::vector<unsigned char>& out, size_t maxOut) {
  out.clear();
  if (!in || inLength < 2 || inLength > UINT_MAX) return false;
  z_stream zs{};
  // 15 + 32: a zlib or a gzip header, whichever is there.
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
  zs.next_in = const_cast<unsigned char*>(in);
  zs.avail_in = static_cast<uInt>(inLength);
  // The output grows in steps as it is produced; the claimed size inside a
  // gzip trailer is never trusted for an allocation.
  const size_t kStep = 64 * 1024;
  int rc = Z_OK;
  try {
    while (rc == Z_OK) {
      // Big data takes seconds: a due end stops it, with nothing made.
      if (mv::endDue()) {
        rc = Z_DATA_ERROR;
        break;
      }
      size_t used = out.size();
      if (used >= maxOut) {
        // Full: one more byte of output would be over the cap.
        unsigned char probe;
        zs.next_out = &probe;
        zs.avail_out = 1;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_STREAM_END && zs.avail_out == 1) break;
        rc = Z_BUF_ERROR;
        break;
      }
      size_t grow = std::min(kStep, maxOut - used);
      out.resize(used + grow);
      zs.next_out = out.data() + used;
      zs.avail_out = static_cast<uInt>(grow);
      rc = inflate(&zs, Z_NO_FLUSH);
      out.resize(used + grow - zs.avail_out);
      // No progress with input left over means the input ended mid-stream.
      if (rc == Z_BUF_ERROR || (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0)) {
        rc = Z_DATA_ERROR;
      }
    }
  } catch (const std::bad_alloc&) {
    rc = Z_MEM_ERROR;
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) {
    out.clear();
    out.shrink_to_fit();
    return false;
  }
  out.shrink_to_fit();
  return true;
}

}  // namespace cocos2d
