/*
 * Keeps the size, format, flags and shader program of a texture, with pixel bytes stored just for
 * textures made from an Image. The init methods lead to setUp, which checks the size, writes the
 * shared fields and resets the mipmap and premultiplied flags; each init then sets the flags it
 * needs, so that order matters. Text textures get their size from the given dimensions or from an
 * estimate in measureText. Format names and bit depths come from one table, indexed by the
 * enumeration's value.
 */
#include "textures/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <new>

#include "Autoreleased.h"
#include "Director.h"
#include "GLProgram.h"
#include "Image.h"

namespace cocos2d {

namespace {

Texture2D::PixelFormat g_defaultAlphaPixelFormat = Texture2D::PixelFormat::DEFAULT;
// Shared by all textures and raised before use, so the first name given is 1 and 0 can mean that a
// texture has no name yet.
unsigned int g_nextName = 0;

struct FormatInfo {
  const char* name;
  unsigned int bitsPerPixel;
};

// By the enumeration's value, BGRA8888 (1) to ATC_INTERPOLATED_ALPHA (20).
constexpr FormatInfo kFormats[] = {
    {"BGRA8888", 32}, {"RGBA8888", 32}, {"RGB888", 24},  {"RGB565", 16},  {"A8", 8},
    {"I8", 8},        {"AI88", 16},     {"RGBA4444", 16}, {"RGB5A1", 16}, {"PVRTC4", 4},
    {"PVRTC4A", 4},   {"PVRTC2", 2},    {"PVRTC2A", 2},  {"ETC", 4},      {"S3TC_DXT1", 4},
    {"S3TC_DXT3", 8}, {"S3TC_DXT5", 8}, {"ATC_RGB", 4},  {"ATC_EXPLICIT_ALPHA", 8},
    {"ATC_INTERPOLATED_ALPHA", 8},
};

// Null for a value outside the table: scripts pass any int32 as a format.
const FormatInfo* infoOf(Texture2D::PixelFormat format) {
  const int64_t value = static_cast<int64_t>(format);
  // Values start at 1 and indexes at 0, so 1 reads entry 0 and 20 reads entry 19. Zero, negative
  // values and 21 upwards give null.
  if (value < 1 || value > static_cast<int64_t>(std::size(kFormats))) return nullptr;
  return &kFormats[value - 1];
}

// A float size as whole pixels: false when it is not finite or outside the limits.
bool wholePixels(const Size& size, int* wide, int* high) {
  if (!std::isfinite(size.width) || !std::isfinite(size.height)) return false;
  const double w = std::ceil(size.width), h = std::ceil(size.height);
  // Compared as doubles, before the casts, because converting a double that doesn't fit an int is
  // undefined. Sizes are rounded up, so 10.2 becomes 11 and 0.3 becomes 1.
  if (w < 1 || h < 1 || w > Texture2D::kMaxSide || h > Texture2D::kMaxSide) return false;
  *wide = static_cast<int>(w);
  *high = static_cast<int>(h);
  return Texture2D::sizeAllowed(*wide, *high);
}

}  // namespace

bool Texture2D::sizeAllowed(int pixelsWide, int pixelsHigh) {
  // The sides are checked first, then the area is multiplied as long long so that the product
  // can't overflow an int.
  return pixelsWide > 0 && pixelsHigh > 0 && pixelsWide <= kMaxSide && pixelsHigh <= kMaxSide &&
         static_cast<long long>(pixelsWide) * pixelsHigh <= kMaxPixels;
}

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() {
  if (_program) _program->release();
}

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { g_defaultAlphaPixelFormat = format; }

Texture2D::PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return g_defaultAlphaPixelFormat; }

bool Texture2D::setUp(PixelFormat format, int pixelsWide, int pixelsHigh, const Size& contentSize) {
  // Comes before any write, so a refused size leaves the texture as it was. It also keeps zero out
  // of the divisions below.
  if (!sizeAllowed(pixelsWide, pixelsHigh)) return false;
  _pixelFormat = format;
  _pixelsWide = pixelsWide;
  _pixelsHigh = pixelsHigh;
  _contentSize = contentSize;
  // The share of the texture that the content covers: content 100 wide in a texture 128 wide gives
  // 0.78125.
  _maxS = contentSize.width / static_cast<float>(pixelsWide);
  _maxT = contentSize.height / static_cast<float>(pixelsHigh);
  _hasMipmaps = false;
  _hasPremultipliedAlpha = false;
  // Names are never reused, so a released texture's old name stays unique.
  if (_name == 0) _name = ++g_nextName;
  return true;
}

// The data pointer and length are not used: the texture takes on the size and format, and bytes
// from an earlier image are dropped.
bool Texture2D::initWithData(const void*, ssize_t, PixelFormat pixelFormat, int pixelsWide,
                             int pixelsHigh, const Size& contentSize) {
  if (!setUp(pixelFormat, pixelsWide, pixelsHigh, contentSize)) return false;
  _pixels.clear();
  return true;
}

bool Texture2D::initWithImage(Image* image) { return initWithImage(image, PixelFormat::AUTO); }

bool Texture2D::initWithImage(Image* image, PixelFormat format) {
  if (!image || !image->getData()) return false;
  const int w = image->getWidth(), h = image->getHeight();
  // Checked before the copy so that an oversized image costs no memory.
  if (!sizeAllowed(w, h)) return false;
  std::vector<unsigned char> pixels;
  try {
    // The bytes go into a local vector first. If memory runs out here, the texture still has its
    // former pixels and size.
    pixels.assign(image->getData(), image->getData() + image->getDataLen());
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (format == PixelFormat::AUTO) format = image->getRenderFormat();
  if (!setUp(format, w, h, Size(static_cast<float>(w), static_cast<float>(h)))) return false;
  _pixels = std::move(pixels);
  // Must follow setUp, which resets this flag to false.
  _hasPremultipliedAlpha = image->hasPremultipliedAlpha();
  return true;
}

// The level data is not read; the count alone matters. Zero or less is refused, 1 makes a plain
// texture, and more than 1 marks it as having mipmaps.
bool Texture2D::initWithMipmaps(MipmapInfo*, int mipmapsNum, PixelFormat pixelFormat, int pixelsWide,
                                int pixelsHigh) {
  if (mipmapsNum <= 0) return false;
  if (!initWithData(nullptr, 0, pixelFormat, pixelsWide, pixelsHigh,
                    Size(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)))) {
    return false;
  }
  _hasMipmaps = mipmapsNum > 1;
  return true;
}

// Estimates the size without a font: each character is half the font size wide and each line one
// font size high. "ab" and "cde" on two lines at size 20 give 3 * 10 = 30 by 2 * 20 = 40. UTF-8
// continuation bytes are not counted, so a multibyte character adds one column.
Size Texture2D::measureText(const std::string& text, float fontSize) {
  size_t lines = 1, column = 0, widest = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      ++lines;
      column = 0;
    } else if ((c & 0xC0) != 0x80) {
      widest = std::max(widest, ++column);
    }
  }
  const double size = fontSize;
  return Size(static_cast<float>(std::ceil(size / 2 * static_cast<double>(widest))),
              static_cast<float>(std::ceil(size * static_cast<double>(lines))));
}

bool Texture2D::initWithString(const char* text, const std::string&, float fontSize,
                               const Size& dimensions, TextHAlignment,
                               TextVAlignment) {
  // Alignments place text inside the texture; with no pixels drawn they change nothing.
  if (!std::isfinite(fontSize) || fontSize <= 0 || fontSize > kMaxSide) return false;
  if (!text || !*text) return false;
  // Both dimensions must be positive to be used. With 200 by 0 the text is measured and the 200 is
  // ignored.
  Size size = dimensions.width > 0 && dimensions.height > 0 ? dimensions : measureText(text, fontSize);
  int w = 0, h = 0;
  if (!wholePixels(size, &w, &h)) return false;
  if (!initWithData(nullptr, 0, PixelFormat::RGBA8888, w, h, Size(static_cast<float>(w), static_cast<float>(h)))) {
    return false;
  }
  // Text is drawn premultiplied.
  _hasPremultipliedAlpha = true;
  return true;
}

bool Texture2D::initWithString(const char* text, const FontDefinition& textDefinition) {
  return initWithString(text, textDefinition._fontName, static_cast<float>(textDefinition._fontSize),
                        textDefinition._dimensions, textDefinition._alignment,
                        textDefinition._vertAlignment);
}

void Texture2D::setGLProgram(GLProgram* program) { assignRetained(_program, program); }

const char* Texture2D::getStringForFormat() const {
  const FormatInfo* info = infoOf(_pixelFormat);
  return info ? info->name : nullptr;
}

unsigned int Texture2D::getBitsPerPixelForFormat() const { return getBitsPerPixelForFormat(_pixelFormat); }

// Gives 0 for a format outside the table, so a caller that divides by the result must check it
// first.
unsigned int Texture2D::getBitsPerPixelForFormat(PixelFormat format) const {
  const FormatInfo* info = infoOf(format);
  return info ? info->bitsPerPixel : 0;
}

Size Texture2D::getContentSize() const {
  Director* director = Director::getInstance();
  const float scale = director ? director->getContentScaleFactor() : 1.0f;
  // Written as a negation so that NaN is caught along with zero and negative scales; the stored
  // size is then returned undivided. With a scale of 2, content 100 wide is reported as 50.
  if (!(scale > 0)) return _contentSize;
  return Size(_contentSize.width / scale, _contentSize.height / scale);
}

std::string Texture2D::getDescription() const {
  char text[160];
  // snprintf stops at the buffer's size and ends the text with a null, so a long description would
  // be cut and not overrun.
  std::snprintf(text, sizeof(text), "<Texture2D | Name = %u | Dimensions = %d x %d | Coordinates = (%.2f, %.2f)>",
                _name, _pixelsWide, _pixelsHigh, static_cast<double>(_maxS), static_cast<double>(_maxT));
  return text;
}

}  // namespace cocos2d
