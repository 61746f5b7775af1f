// Small PNG files written with libpng for the image tests: every colour
// type and bit depth, palettes, transparency keys, interlacing, and headers
// patched to claim what the data does not hold.
#pragma once

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace pngtest {

struct Spec {
  int colorType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  int width = 0;
  int height = 0;
  std::vector<unsigned> samples;  // row by row, one value per sample
  std::vector<png_color> palette;
  std::vector<unsigned char> paletteAlpha;  // tRNS of a palette image
  int greyKey = -1;                         // tRNS of a grey image
  bool interlaced = false;
};

inline Spec spec(int colorType, int bitDepth, int width, int height, std::vector<unsigned> samples) {
  Spec s;
  s.colorType = colorType;
  s.bitDepth = bitDepth;
  s.width = width;
  s.height = height;
  s.samples = std::move(samples);
  return s;
}

inline int channelsOf(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

inline void appendBytes(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}
inline void flushNothing(png_structp) {}

// libpng jumps back here on an error: nothing with a destructor lives in
// this frame.
inline bool writeRows(png_structp png, png_infop info, const Spec& spec, png_bytep* rows,
                      std::string* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, appendBytes, flushNothing);
  png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!spec.palette.empty()) {
    png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
  }
  if (!spec.paletteAlpha.empty()) {
    png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()),
                 nullptr);
  }
  if (spec.greyKey >= 0) {
    png_color_16 key{};
    key.gray = static_cast<png_uint_16>(spec.greyKey);
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_write_info(png, info);
  if (spec.bitDepth < 8) png_set_packing(png);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

// The encoded file; "" when libpng refused the spec.
inline std::string encode(const Spec& spec) {
  // Rows: one byte per sample below 8 bits (libpng packs them), two
  // big-endian bytes at 16.
  const int channels = channelsOf(spec.colorType);
  const size_t bytesPerSample = spec.bitDepth == 16 ? 2 : 1;
  const size_t rowBytes = static_cast<size_t>(spec.width) * channels * bytesPerSample;
  std::vector<unsigned char> pixels(rowBytes * spec.height);
  for (size_t i = 0; i < spec.samples.size(); ++i) {
    if (bytesPerSample == 2) {
      pixels[2 * i] = static_cast<unsigned char>(spec.samples[i] >> 8);
      pixels[2 * i + 1] = static_cast<unsigned char>(spec.samples[i] & 0xff);
    } else {
      pixels[i] = static_cast<unsigned char>(spec.samples[i]);
    }
  }
  std::vector<png_bytep> rows(spec.height);
  for (int y = 0; y < spec.height; ++y) rows[y] = pixels.data() + y * rowBytes;

  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  bool ok = writeRows(png, info, spec, rows.data(), &out);
  png_destroy_write_struct(&png, &info);
  return ok ? out : "";
}

inline uint32_t readBE32(const std::string& s, size_t at) {
  return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
         (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}
inline void writeBE32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// The file with its header claiming another size, its checksum made good
// again, so only the claim is wrong.
inline std::string withClaimedSize(std::string file, uint32_t width, uint32_t height) {
  // Signature (8), IHDR length (4), "IHDR" (4), then width and height.
  writeBE32(file, 16, width);
  writeBE32(file, 20, height);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(file.data() + 12), 17);
  writeBE32(file, 29, static_cast<uint32_t>(crc));
  return file;
}

// The offset of the first byte of the first IDAT chunk's data.
inline size_t idatData(const std::string& file) {
  size_t at = 8;
  while (at + 8 <= file.size()) {
    uint32_t length = readBE32(file, at);
    if (file.compare(at + 4, 4, "IDAT") == 0) return at + 8;
    at += 12 + length;
  }
  return std::string::npos;
}

}  // namespace pngtest
