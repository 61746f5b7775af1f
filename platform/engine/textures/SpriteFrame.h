// A rectangle of a texture that a sprite shows.
#pragma once

#include "Geometry.h"
#include "Ref.h"

namespace cocos2d {

class Texture2D;

class SpriteFrame : public Ref {
 public:
  // Null for a null texture or when memory runs out.
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize);

  SpriteFrame() = default;
  ~SpriteFrame() override;
  // A copy would hold the same _texture pointer without a retain of its own, and the two
  // destructors would then release it twice.
  SpriteFrame(const SpriteFrame&) = delete;
  SpriteFrame& operator=(const SpriteFrame&) = delete;

  // False for a null texture, with the fields left as they were; otherwise each field is
  // overwritten, so nothing of an earlier setup remains.
  bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize);

  Texture2D* getTexture() const { return _texture; }
  void setTexture(Texture2D* texture);
  const Rect& getRect() const { return _rect; }
  void setRect(const Rect& rect) { _rect = rect; }
  bool isRotated() const { return _rotated; }
  void setRotated(bool rotated) { _rotated = rotated; }
  const Vec2& getOffset() const { return _offset; }
  void setOffset(const Vec2& offset) { _offset = offset; }
  const Size& getOriginalSize() const { return _originalSize; }
  void setOriginalSize(const Size& size) { _originalSize = size; }

 private:
  Texture2D* _texture = nullptr;  // retained
  Rect _rect;
  bool _rotated = false;
  Vec2 _offset;
  // The sheet reader in SpriteFrameCache fills this from the sheet's source size, or from the
  // rectangle's size when the sheet gives none.
  Size _originalSize;
};

}  // namespace cocos2d
