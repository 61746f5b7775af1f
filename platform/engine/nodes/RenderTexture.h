// A node that draws other nodes into its own texture, shown by its sprite.
// Headless, the texture holds one colour: what the last clear wrote (clear,
// beginWithClear), which is also the clear colour; newImage makes an image
// of that colour.
#pragma once

#include "Autoreleased.h"
#include <functional>
#include <string>

#include "Color.h"
#include "Image.h"
#include "Node.h"
#include "textures/Texture2D.h"

namespace cocos2d {

class Image;
class Sprite;

class RenderTexture : public Node {
 public:
  // Null when the size is not positive or over the texture limits.
  static RenderTexture* create(int w, int h, Texture2D::PixelFormat format, unsigned int depthStencilFormat);
  static RenderTexture* create(int w, int h, Texture2D::PixelFormat format);
  static RenderTexture* create(int w, int h);

  RenderTexture() = default;
  ~RenderTexture() override;
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  // A new texture and sprite of w × h; nothing changes when the size is refused.
  bool initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format);
  bool initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format, unsigned int depthStencilFormat);

  virtual void begin() { _drawing = true; }
  virtual void beginWithClear(float r, float g, float b, float a);
  virtual void beginWithClear(float r, float g, float b, float a, float depthValue);
  virtual void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue);
  virtual void end() { _drawing = false; }
  void endToLua() { end(); }
  bool isDrawing() const { return _drawing; }

  void clear(float r, float g, float b, float a);
  virtual void clearDepth(float depthValue) { _writtenDepth = depthValue; }
  virtual void clearStencil(int stencilValue) { _writtenStencil = stencilValue; }
  float getWrittenDepth() const { return _writtenDepth; }
  int getWrittenStencil() const { return _writtenStencil; }

  // A new image (the caller's reference) of the texture's size holding its
  // colour, RGBA; null without a texture. Flipping a single colour changes nothing.
  Image* newImage(bool flipImage = true);

  unsigned int getClearFlags() const { return _clearFlags; }
  void setClearFlags(unsigned int clearFlags) { _clearFlags = clearFlags; }
  const Color4F& getClearColor() const { return _clearColor; }
  void setClearColor(const Color4F& clearColor) { _clearColor = clearColor; }
  float getClearDepth() const { return _clearDepth; }
  void setClearDepth(float clearDepth) { _clearDepth = clearDepth; }
  int getClearStencil() const { return _clearStencil; }
  void setClearStencil(int clearStencil) { _clearStencil = clearStencil; }
  bool isAutoDraw() const { return _autoDraw; }
  void setAutoDraw(bool autoDraw) { _autoDraw = autoDraw; }
  bool isKeepMatrix() const { return _keepMatrix; }
  void setKeepMatrix(bool keepMatrix) { _keepMatrix = keepMatrix; }
  unsigned int getDepthStencilFormat() const { return _depthStencilFormat; }

  void setVirtualViewport(const Vec2& rtBegin, const Rect& fullRect, const Rect& fullViewport);
  const Vec2& getVirtualViewportBegin() const { return _rtBegin; }
  const Rect& getVirtualFullRect() const { return _fullRect; }
  const Rect& getVirtualFullViewport() const { return _fullViewport; }

  // Writes the texture's image under the writable path as PNG, to a name
  // ending in ".png" (a JPEG format or name fails: there is no encoder). A
  // name that is absolute or climbs out with ".." is refused. Every failure
  // is false with one line, "RenderTexture::saveToFile: cannot save <file>:
  // <reason>", and no callback. The callback, when there is one, hears of a
  // written file on the main thread on a later frame.
  using SaveCallback = std::function<void(RenderTexture*, const std::string&)>;
  bool saveToFile(const std::string& fileName, bool isRGBA = true, const SaveCallback& callback = nullptr);
  bool saveToFile(const std::string& fileName, Image::Format format, bool isRGBA = true,
                  const SaveCallback& callback = nullptr);

  Sprite* getSprite() const { return _sprite; }
  // Retained; null is allowed.
  void setSprite(Sprite* sprite);
  Texture2D* getTexture() const { return _texture; }

 private:
  // "" once the image is written to path, else why not.
  std::string saveOrSayWhyNot(const std::string& path, bool isRGBA);

  Texture2D* _texture = nullptr;  // retained
  Kept<Sprite> _sprite{this};
  Color4F _clearColor{0.0f, 0.0f, 0.0f, 0.0f};
  float _clearDepth = 0.0f;
  int _clearStencil = 0;
  unsigned int _clearFlags = 0;
  unsigned int _depthStencilFormat = 0;
  float _writtenDepth = 0.0f;
  int _writtenStencil = 0;
  bool _autoDraw = false;
  bool _keepMatrix = false;
  bool _drawing = false;
  Vec2 _rtBegin;
  Rect _fullRect;
  Rect _fullViewport;
};

}  // namespace cocos2d
