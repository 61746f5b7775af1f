// A decoded image: size, format and pixels. PNG is the one file format the
// stand-in reads and writes; everything else fails to load or save.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "Ref.h"
#include "textures/Texture2D.h"

namespace cocos2d {

struct MipmapInfo {
  unsigned char* address = nullptr;
  int len = 0;
};

class Image : public Ref {
 public:
  // The engine's numbering: scripts see these as plain integers.
  enum class Format { JPG, PNG, TIFF, WEBP, PVR, ETC, S3TC, ATITC, TGA, RAW_DATA, UNKNOWN };

  // Files are untrusted: a header declaring more than this is refused before
  // anything is allocated (32 Mi pixels are 128 MiB of RGBA).
  static constexpr int kMaxSide = 16384;
  static constexpr long long kMaxPixels = 32LL * 1024 * 1024;

  Image() = default;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Only PVR images carry premultiplied alpha, and none are decoded here:
  // the flag is kept for whoever asks.
  static void setPVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);
  static bool getPVRImagesHavePremultipliedAlpha();

  // Resolves path through FileUtils and decodes the file's bytes. Every
  // image file a game names (sprites, textures, widgets) is read here, so a
  // failed load writes its one line here: the reader's, or that the file
  // is not a PNG image it can read.
  bool initWithImageFile(const std::string& path);
  // The name image loaders' lines start with.
  static constexpr const char* kLoader = "Image";
  // The line of an image file that was read but does not decode.
  static void logUndecoded(const std::string& path);
  // Decodes a PNG (grey, grey-alpha, RGB, RGBA or palette, any bit depth)
  // into 8-bit RGB or RGBA pixels. Another format, damaged or truncated
  // data, or dimensions over the limits fail and leave the image as it was.
  bool initWithImageData(const unsigned char* data, ssize_t dataLen);
  // Copies width × height RGBA pixels of 8 bits per component; other
  // component sizes, too little data or sizes over the limits fail.
  bool initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height,
                       int bitsPerComponent, bool preMulti = false);

  // Null before a successful init.
  unsigned char* getData() { return _data.empty() ? nullptr : _data.data(); }
  ssize_t getDataLen() const { return static_cast<ssize_t>(_data.size()); }
  Format getFileType() const { return _fileType; }
  Texture2D::PixelFormat getRenderFormat() const { return _renderFormat; }
  int getWidth() const { return _width; }
  int getHeight() const { return _height; }
  // Decoded images have none; only compressed texture files would.
  int getNumberOfMipmaps() const { return 0; }
  MipmapInfo* getMipmaps() { return _mipmaps; }
  bool hasPremultipliedAlpha() const { return _hasPremultipliedAlpha; }
  const std::string& getFilePath() const { return _filePath; }
  // 32 for RGBA, 24 for RGB, 0 before a successful init.
  int getBitPerPixel() const;
  bool hasAlpha() const { return _renderFormat == Texture2D::PixelFormat::RGBA8888; }
  // Compressed texture formats only; decoded pixels never are.
  bool isCompressed() const { return false; }

  // Writes a PNG when the name ends in ".png" (any case), to the path as
  // given (relative: to the working directory), through the one file writer.
  // isToRGB leaves the alpha channel out. Any failure (another name, an image
  // without pixels, the encoder's, the writer's) is false with one line:
  // "Image::saveToFile: cannot save <file>: <reason>".
  bool saveToFile(const std::string& filename, bool isToRGB = true);
  // saveToFile without its line: "" once the file is written, else why not,
  // for a caller that writes the line under its own name (a render texture).
  std::string saveOrSayWhyNot(const std::string& filename, bool isToRGB);
  // Why a save in format to filename is refused before anything is encoded,
  // "" for PNG to a name ending in ".png". There is no JPEG encoder: a JPEG
  // format or name is refused as such.
  static std::string refusedSave(const std::string& filename, Format format = Format::PNG);
  // A failed save's one line, "<call>: cannot save <file>: <why>", and false;
  // no line for a save the end's stop ended, which the stop's line explains.
  static bool reportFailedSave(const char* call, const std::string& filename, const std::string& why);

 private:
  std::vector<unsigned char> _data;
  int _width = 0;
  int _height = 0;
  Format _fileType = Format::UNKNOWN;
  Texture2D::PixelFormat _renderFormat = Texture2D::PixelFormat::NONE;
  bool _hasPremultipliedAlpha = false;
  std::string _filePath;
  MipmapInfo _mipmaps[1];
};

}  // namespace cocos2d
