// TGA images, as a tile map atlas reads its colour map from one.
#pragma once

#include <cstddef>
#include <vector>

namespace cocos2d {

enum {
  TGA_OK = 0,
  TGA_ERROR_FILE_OPEN,
  TGA_ERROR_READING_FILE,
  TGA_ERROR_INDEXED_COLOR,
  TGA_ERROR_MEMORY,
  TGA_ERROR_COMPRESSED_FILE,
};

// A decoded image: width × height pixels of pixelDepth / 8 bytes each, in
// red, green, blue[, alpha] order, bottom row first.
struct sImageTGA {
  int status = TGA_OK;
  unsigned char type = 0;  // 2 uncompressed, 10 run-length encoded
  unsigned char pixelDepth = 0;
  short width = 0;
  short height = 0;
  std::vector<unsigned char> imageData;
  int flipped = 0;
};

// The image in a file's bytes: uncompressed or RLE true-colour, 24 or 32
// bits. Null for anything else, and for a file whose declared size does not
// match its data (a run that would leave the image, pixels past the end).
sImageTGA* tgaLoadBuffer(const unsigned char* buffer, size_t size);
// Null when the file does not load or does not decode.
sImageTGA* tgaLoad(const char* fileName);
void tgaDestroy(sImageTGA* info);

}  // namespace cocos2d
