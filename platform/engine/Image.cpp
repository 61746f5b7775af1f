#include "Image.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "FileUtils.h"
#include "Log.h"
#include "end_due.h"
#include "file_writer.h"
#include "shown.h"

namespace cocos2d {

namespace {

bool g_pvrHavePremultipliedAlpha = false;

// ---- libpng at its edge --------------------------------------------------------
//
// libpng reports errors by longjmp to the setjmp of the function that
// called it. The functions holding that setjmp (decodeInto, encodeInto)
// keep every object with a destructor outside their own frame, so the jump
// skips nothing that needs destroying; libpng's structs are freed by their
// owners below whichever way the codec ends.

// A writer gives a buffer for libpng's message, which its save's line shows.
constexpr size_t kPngMessageSize = 128;

[[noreturn]] void quietError(png_structp png, png_const_charp message) {
  if (auto* kept = static_cast<char*>(png_get_error_ptr(png))) {
    std::snprintf(kept, kPngMessageSize, "%s", message ? message : "");
  }
  png_longjmp(png, 1);
}
void quietWarning(png_structp, png_const_charp) {}

// After each row: a big image takes seconds to code, and a due end stops it.
void stopWhenEndDue(png_structp png, png_uint_32, int) {
  if (mv::endDue()) png_error(png, "the game is ending");
}

struct PngInput {
  const unsigned char* bytes;
  size_t size;
  size_t offset = 0;
};

void readFromMemory(png_structp png, png_bytep out, size_t length) {
  auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
  if (length > in->size - in->offset) png_error(png, "truncated");
  std::memcpy(out, in->bytes + in->offset, length);
  in->offset += length;
}

struct Decoded {
  std::vector<unsigned char> pixels;
  std::vector<png_bytep> rows;
  int width = 0;
  int height = 0;
  bool alpha = false;
};

class PngReader {
 public:
  PngReader() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngReader() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// Deflate never expands more than 1032 to 1: image data that could not fit
// in the input is refused before it is allocated.
constexpr unsigned long long kMaxInflateRatio = 1032;

bool withinLimits(png_uint_32 width, png_uint_32 height) {
  return width > 0 && height > 0 && width <= static_cast<png_uint_32>(Image::kMaxSide) &&
         height <= static_cast<png_uint_32>(Image::kMaxSide) &&
         static_cast<unsigned long long>(width) * height <=
             static_cast<unsigned long long>(Image::kMaxPixels);
}

bool decodeInto(const PngReader& reader, PngInput* in, Decoded* out) {
  png_structp png = reader.png();
  png_infop info = reader.info();
  if (setjmp(png_jmpbuf(png))) return false;

  png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
  png_set_read_fn(png, in, readFromMemory);
  png_set_read_status_fn(png, stopWhenEndDue);
  png_read_info(png, info);

  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0;
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
  if (!withinLimits(width, height)) return false;
  const unsigned long long filtered =
      static_cast<unsigned long long>(height) * (png_get_rowbytes(png, info) + 1);
  if (filtered > in->size * kMaxInflateRatio + 4096) return false;

  // Every colour type becomes 8-bit RGB, or RGBA when it carries alpha.
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (bitDepth == 16) png_set_scale_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  // What the decoder will write must be what is allocated for it.
  const int channels = png_get_channels(png, info);
  if (png_get_bit_depth(png, info) != 8 || (channels != 3 && channels != 4)) return false;
  const size_t rowBytes = png_get_rowbytes(png, info);
  if (rowBytes != static_cast<size_t>(width) * channels) return false;

  bool allocated = true;
  try {
    out->pixels.resize(rowBytes * height);
    out->rows.resize(height);
  } catch (const std::bad_alloc&) {
    allocated = false;
  }
  if (!allocated) return false;
  for (png_uint_32 y = 0; y < height; ++y) out->rows[y] = out->pixels.data() + y * rowBytes;

  png_read_image(png, out->rows.data());
  // A damaged or missing end fails the image as well.
  png_read_end(png, nullptr);

  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  out->alpha = channels == 4;
  return true;
}

bool isPng(const unsigned char* data, size_t size) {
  return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

// ---- writing ---------------------------------------------------------------------

struct Encoded {
  std::vector<unsigned char> bytes;
  std::vector<png_bytep> rows;
};

void writeToMemory(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<Encoded*>(png_get_io_ptr(png));
  bool ok = true;
  try {
    out->bytes.insert(out->bytes.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) png_error(png, "out of memory");
}

void flushNothing(png_structp) {}

class PngWriter {
 public:
  PngWriter() {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, message_, quietError, quietWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngWriter() { png_destroy_write_struct(&png_, info_ ? &info_ : nullptr); }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }
  // libpng's message of a failed encode.
  const char* message() const { return message_; }

 private:
  char message_[kPngMessageSize] = {};
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// pixels: RGB or RGBA rows; keepAlpha false drops the alpha of RGBA rows.
bool encodeInto(const PngWriter& writer, unsigned char* pixels, int width, int height,
                bool hasAlpha, bool keepAlpha, Encoded* out) {
  png_structp png = writer.png();
  png_infop info = writer.info();
  if (setjmp(png_jmpbuf(png))) return false;

  png_set_write_fn(png, out, writeToMemory, flushNothing);
  png_set_write_status_fn(png, stopWhenEndDue);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               keepAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // RGBA rows written as RGB: the fourth byte of each pixel is skipped.
  if (hasAlpha && !keepAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);

  const size_t rowBytes = static_cast<size_t>(width) * (hasAlpha ? 4 : 3);
  for (int y = 0; y < height; ++y) out->rows[y] = pixels + y * rowBytes;
  png_write_image(png, out->rows.data());
  png_write_end(png, nullptr);
  return true;
}

// The extension of a file name, in lower case: from its last dot after the
// last slash; "" for none.
std::string saveNameExtension(const std::string& filename) {
  size_t slash = filename.find_last_of('/');
  size_t dot = filename.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = filename.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace

void Image::setPVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied) {
  g_pvrHavePremultipliedAlpha = haveAlphaPremultiplied;
}

bool Image::getPVRImagesHavePremultipliedAlpha() { return g_pvrHavePremultipliedAlpha; }

bool Image::initWithImageFile(const std::string& path) {
  FileUtils* files = FileUtils::getInstance();
  std::string bytes;
  if (!files->readFileForLoader(kLoader, path, &bytes)) return false;
  if (!initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<ssize_t>(bytes.size()))) {
    logUndecoded(path);
    return false;
  }
  _filePath = files->fullPathForFilename(path);
  return true;
}

void Image::logUndecoded(const std::string& path) {
  // An image the end's stop ended is the stop's, which has its own line.
  if (mv::endDue()) return;
  logLine(std::string(kLoader) + ": " + path + " is not a PNG image it can read");
}

bool Image::initWithImageData(const unsigned char* data, ssize_t dataLen) {
  if (!data || dataLen <= 0 || !isPng(data, static_cast<size_t>(dataLen))) return false;
  PngReader reader;
  if (!reader.png() || !reader.info()) return false;
  PngInput in{data, static_cast<size_t>(dataLen)};
  Decoded decoded;
  if (!decodeInto(reader, &in, &decoded)) return false;

  _data = std::move(decoded.pixels);
  _width = decoded.width;
  _height = decoded.height;
  _fileType = Format::PNG;
  _renderFormat = decoded.alpha ? Texture2D::PixelFormat::RGBA8888 : Texture2D::PixelFormat::RGB888;
  // Pixels are kept as the file has them, so saving gives them back unchanged.
  _hasPremultipliedAlpha = false;
  return true;
}

bool Image::initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height,
                            int bitsPerComponent, bool preMulti) {
  if (!data || bitsPerComponent != 8 || width <= 0 || height <= 0) return false;
  if (!withinLimits(static_cast<png_uint_32>(width), static_cast<png_uint_32>(height))) {
    return false;
  }
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (dataLen < 0 || static_cast<size_t>(dataLen) < size) return false;
  try {
    _data.assign(data, data + size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  _width = width;
  _height = height;
  _fileType = Format::RAW_DATA;
  _renderFormat = Texture2D::PixelFormat::RGBA8888;
  _hasPremultipliedAlpha = preMulti;
  return true;
}

int Image::getBitPerPixel() const {
  switch (_renderFormat) {
    case Texture2D::PixelFormat::RGBA8888:
      return 32;
    case Texture2D::PixelFormat::RGB888:
      return 24;
    default:
      return 0;
  }
}

std::string Image::refusedSave(const std::string& filename, Format format) {
  const std::string ext = saveNameExtension(filename);
  if (format == Format::JPG || ext == ".jpg" || ext == ".jpeg") return "only PNG is written, not JPEG";
  if (format != Format::PNG) return "only PNG is written, not format " + std::to_string(static_cast<int>(format));
  if (ext != ".png") return "the name does not end in .png";
  return "";
}

bool Image::reportFailedSave(const char* call, const std::string& filename, const std::string& why) {
  if (!mv::endDue()) {
    logLine(std::string(call) + ": cannot save " + filename + ": " + why);
  }
  return false;
}

bool Image::saveToFile(const std::string& filename, bool isToRGB) {
  const std::string why = saveOrSayWhyNot(filename, isToRGB);
  return why.empty() || reportFailedSave("Image::saveToFile", filename, why);
}

std::string Image::saveOrSayWhyNot(const std::string& filename, bool isToRGB) {
  if (std::string refused = refusedSave(filename); !refused.empty()) return refused;
  if (std::string why = FileUtils::getInstance()->whyNoWritablePathFor(filename); !why.empty()) return why;
  if (_data.empty()) return "the image holds no pixels";
  PngWriter writer;
  if (!writer.png() || !writer.info()) return "out of memory";
  Encoded encoded;
  try {
    encoded.rows.resize(static_cast<size_t>(_height));
  } catch (const std::bad_alloc&) {
    return "out of memory";
  }
  if (!encodeInto(writer, _data.data(), _width, _height, hasAlpha(), hasAlpha() && !isToRGB,
                  &encoded)) {
    return *writer.message() ? std::string("the PNG encoder failed: ") + writer.message()
                             : std::string("the PNG encoder failed");
  }
  // Written here rather than through FileUtils, whose failed write would be
  // a second line for the same failure.
  const mv::FileWriteResult written = mv::writeWholeFile(filename, encoded.bytes.data(), encoded.bytes.size());
  return written.ok() ? "" : written.reason();
}

}  // namespace cocos2d
