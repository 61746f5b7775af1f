// A rectangle of a texture that a sprite shows.
#pragma once

#include <string>

#include "Geometry.h"
#include "Ref.h"

namespace cocos2d {

class Texture2D;

// Points and pixels differ by the director's content scale factor: each
// setter keeps the other form in step.
class SpriteFrame : public Ref {
 public:
  // By texture file name: the texture is loaded through the director's
  // texture cache when first asked for. Null when memory runs out.
  static SpriteFrame* create(const std::string& filename, const Rect& rect);
  static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                             const Size& originalSize);
  // Null for a null texture or when memory runs out.
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize);

  SpriteFrame() = default;
  ~SpriteFrame() override;
  SpriteFrame(const SpriteFrame&) = delete;
  SpriteFrame& operator=(const SpriteFrame&) = delete;

  // A new frame with the same texture (or file name) and values, autoreleased.
  SpriteFrame* clone() const;

  bool initWithTexture(Texture2D* texture, const Rect& rect);
  bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize);
  bool initWithTextureFilename(const std::string& filename, const Rect& rect);
  bool initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);

  // Loads the texture of a frame made by file name; null when it does not load.
  Texture2D* getTexture();
  void setTexture(Texture2D* texture);
  // Without loading anything.
  bool usesTexture(const Texture2D* texture) const { return texture && _texture == texture; }

  const Rect& getRect() const { return _rect; }
  void setRect(const Rect& rect);
  const Rect& getRectInPixels() const { return _rectInPixels; }
  void setRectInPixels(const Rect& rectInPixels);
  bool isRotated() const { return _rotated; }
  void setRotated(bool rotated) { _rotated = rotated; }
  const Vec2& getOffset() const { return _offset; }
  void setOffset(const Vec2& offset);
  const Vec2& getOffsetInPixels() const { return _offsetInPixels; }
  void setOffsetInPixels(const Vec2& offsetInPixels);
  const Size& getOriginalSize() const { return _originalSize; }
  void setOriginalSize(const Size& size) { _originalSize = size; }
  const Size& getOriginalSizeInPixels() const { return _originalSizeInPixels; }
  void setOriginalSizeInPixels(const Size& size) { _originalSizeInPixels = size; }

 private:
  void setValues(const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

  Texture2D* _texture = nullptr;  // retained
  std::string _textureFilename;
  Rect _rect;
  Rect _rectInPixels;
  bool _rotated = false;
  Vec2 _offset;
  Vec2 _offsetInPixels;
  Size _originalSize;
  Size _originalSizeInPixels;
};

}  // namespace cocos2d
