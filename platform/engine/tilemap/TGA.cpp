// TGA decoding for tile map atlases. The files are untrusted: every size
// the header declares is checked against the bytes before it is used.
#include "tilemap/TGA.h"

#include <cstring>
#include <new>
#include <utility>

#include "Data.h"
#include "FileUtils.h"

namespace cocos2d {

namespace {

constexpr size_t kHeaderSize = 18;
// A colour map of more cells than this is a corrupt header, not a map.
constexpr size_t kMaxPixels = 4096u * 4096u;

}  // namespace

sImageTGA* tgaLoadBuffer(const unsigned char* buffer, size_t size) {
  if (!buffer || size < kHeaderSize) return nullptr;
  const unsigned char idLength = buffer[0];
  const unsigned char colorMapType = buffer[1];
  const unsigned char type = buffer[2];
  const unsigned width = buffer[12] | unsigned(buffer[13]) << 8;
  const unsigned height = buffer[14] | unsigned(buffer[15]) << 8;
  const unsigned char depth = buffer[16];
  const unsigned char descriptor = buffer[17];
  if (colorMapType != 0 || (type != 2 && type != 10) || (depth != 24 && depth != 32)) return nullptr;
  if (width == 0 || height == 0 || width > 32767 || height > 32767) return nullptr;
  const size_t pixels = size_t(width) * height;
  if (pixels > kMaxPixels) return nullptr;
  const size_t bpp = depth / 8;
  const size_t total = pixels * bpp;
  size_t at = kHeaderSize + idLength;
  if (at > size) return nullptr;
  // Checked before allocating: raw pixels must all be there, and an RLE
  // packet of at least two bytes gives at most 128 pixels.
  const size_t left = size - at;
  if (type == 2 ? left < total : pixels > (left / 2) * 128) return nullptr;

  auto* info = new (std::nothrow) sImageTGA();
  if (!info) return nullptr;
  info->type = type;
  info->pixelDepth = depth;
  info->width = static_cast<short>(width);
  info->height = static_cast<short>(height);
  try {
    info->imageData.resize(total);
  } catch (const std::bad_alloc&) {
    delete info;
    return nullptr;
  }
  unsigned char* out = info->imageData.data();
  if (type == 2) {
    std::memcpy(out, buffer + at, total);
  } else {
    // Packets: a header byte, then one pixel repeated (high bit set) or that
    // many literal pixels, 1 to 128 of them; none may run past the image.
    size_t done = 0;
    while (done < total) {
      if (at >= size) break;
      const unsigned char packet = buffer[at++];
      const size_t count = (packet & 0x7f) + 1u;
      if (count * bpp > total - done) break;
      if (packet & 0x80) {
        if (size - at < bpp) break;
        for (size_t i = 0; i < count; ++i) std::memcpy(out + done + i * bpp, buffer + at, bpp);
        at += bpp;
      } else {
        if (size - at < count * bpp) break;
        std::memcpy(out + done, buffer + at, count * bpp);
        at += count * bpp;
      }
      done += count * bpp;
    }
    if (done != total) {
      delete info;
      return nullptr;
    }
  }
  // Blue, green, red in the file; red first here.
  for (size_t i = 0; i < total; i += bpp) std::swap(out[i], out[i + 2]);
  // Images stored top row first are turned bottom row first.
  if (descriptor & 0x20) {
    const size_t row = size_t(width) * bpp;
    std::vector<unsigned char> swap(row);
    for (size_t y = 0; y < height / 2; ++y) {
      unsigned char* a = out + y * row;
      unsigned char* b = out + (height - 1 - y) * row;
      std::memcpy(swap.data(), a, row);
      std::memcpy(a, b, row);
      std::memcpy(b, swap.data(), row);
    }
    info->flipped = 1;
  }
  info->status = TGA_OK;
  return info;
}

sImageTGA* tgaLoad(const char* fileName) {
  if (!fileName) return nullptr;
  Data data = FileUtils::getInstance()->getDataFromFile(fileName);
  if (data.isNull()) return nullptr;
  return tgaLoadBuffer(data.getBytes(), static_cast<size_t>(data.getSize()));
}

void tgaDestroy(sImageTGA* info) { delete info; }

}  // namespace cocos2d
