// A texture: its size, format and (when made from an image) pixels, kept in
// memory. Nothing is uploaded; GL names come from a counter.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "FontDefinition.h"
#include "Geometry.h"
#include "Ref.h"

namespace cocos2d {

class GLProgram;
class Image;
struct MipmapInfo;

class Texture2D : public Ref {
 public:
  // The engine's numbering: scripts see these as plain integers.
  enum class PixelFormat {
    AUTO,
    BGRA8888,
    RGBA8888,
    RGB888,
    RGB565,
    A8,
    I8,
    AI88,
    RGBA4444,
    RGB5A1,
    PVRTC4,
    PVRTC4A,
    PVRTC2,
    PVRTC2A,
    ETC,
    S3TC_DXT1,
    S3TC_DXT3,
    S3TC_DXT5,
    ATC_RGB,
    ATC_EXPLICIT_ALPHA,
    ATC_INTERPOLATED_ALPHA,
    DEFAULT = AUTO,
    NONE = -1,
  };

  // The filters and wrap modes of the texture's sampler, stored as given.
  struct TexParams {
    unsigned int minFilter = 0x2601;  // GL_LINEAR
    unsigned int magFilter = 0x2601;
    unsigned int wrapS = 0x812F;  // GL_CLAMP_TO_EDGE
    unsigned int wrapT = 0x812F;
  };

  // Sizes a texture may have, checked before anything is made: the same
  // limits as decoded images.
  static constexpr int kMaxSide = 16384;
  static constexpr long long kMaxPixels = 32LL * 1024 * 1024;
  static bool sizeAllowed(int pixelsWide, int pixelsHigh);

  Texture2D();
  ~Texture2D() override;
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  // Kept for whoever asks: images keep their own format here.
  static void setDefaultAlphaPixelFormat(PixelFormat format);
  static PixelFormat getDefaultAlphaPixelFormat();

  // Size and format, no pixels (null data); a size over the limits fails.
  bool initWithData(const void* data, ssize_t dataLen, PixelFormat pixelFormat, int pixelsWide,
                    int pixelsHigh, const Size& contentSize);
  // Size and a copy of the pixels; AUTO keeps the image's own format.
  bool initWithImage(Image* image);
  bool initWithImage(Image* image, PixelFormat format);
  // Mipmap memory has no form here: only the size and format are kept.
  bool initWithMipmaps(MipmapInfo* mipmaps, int mipmapsNum, PixelFormat pixelFormat, int pixelsWide,
                       int pixelsHigh);
  // No font rasteriser: a text texture is sized by measureText (or by the
  // dimensions when both are positive) and holds no pixels.
  bool initWithString(const char* text, const std::string& fontName, float fontSize,
                      const Size& dimensions = Size(0, 0),
                      TextHAlignment hAlignment = TextHAlignment::CENTER,
                      TextVAlignment vAlignment = TextVAlignment::TOP);
  bool initWithString(const char* text, const FontDefinition& textDefinition);
  // Our text measure: each code point is half the font size wide, each line
  // the font size high (a line break starts a line), rounded up.
  static Size measureText(const std::string& text, float fontSize);

  GLProgram* getGLProgram() const { return _program; }
  void setGLProgram(GLProgram* program);

  float getMaxS() const { return _maxS; }
  void setMaxS(float maxS) { _maxS = maxS; }
  float getMaxT() const { return _maxT; }
  void setMaxT(float maxT) { _maxT = maxT; }

  // Null for formats without a name (AUTO, NONE, values outside the list).
  const char* getStringForFormat() const;
  // 0 for formats without a size.
  unsigned int getBitsPerPixelForFormat() const;
  unsigned int getBitsPerPixelForFormat(PixelFormat format) const;

  void releaseGLTexture() { _name = 0; }
  bool hasPremultipliedAlpha() const { return _hasPremultipliedAlpha; }
  int getPixelsWide() const { return _pixelsWide; }
  int getPixelsHigh() const { return _pixelsHigh; }
  unsigned int getName() const { return _name; }
  PixelFormat getPixelFormat() const { return _pixelFormat; }
  Size getContentSize() const;
  const Size& getContentSizeInPixels() const { return _contentSize; }

  // Headless: nothing is drawn.
  void drawAtPoint(const Vec2&) {}
  void drawInRect(const Rect&) {}

  void setAliasTexParameters() { _antialiased = false; }
  void setAntiAliasTexParameters() { _antialiased = true; }
  bool isAntialiased() const { return _antialiased; }
  void setTexParameters(const TexParams& texParams) { _texParams = texParams; }
  const TexParams& getTexParameters() const { return _texParams; }
  void generateMipmap() { _hasMipmaps = true; }
  bool hasMipmaps() const { return _hasMipmaps; }

  virtual std::string getDescription() const;

  // Pixels copied from the image it was made from (empty otherwise).
  const std::vector<unsigned char>& getPixels() const { return _pixels; }

 private:
  bool setUp(PixelFormat format, int pixelsWide, int pixelsHigh, const Size& contentSize);

  PixelFormat _pixelFormat = PixelFormat::DEFAULT;
  int _pixelsWide = 0;
  int _pixelsHigh = 0;
  Size _contentSize;  // in pixels
  unsigned int _name = 0;
  float _maxS = 0.0f;
  float _maxT = 0.0f;
  bool _hasPremultipliedAlpha = false;
  bool _hasMipmaps = false;
  bool _antialiased = true;
  GLProgram* _program = nullptr;
  TexParams _texParams;
  std::vector<unsigned char> _pixels;
};

}  // namespace cocos2d
