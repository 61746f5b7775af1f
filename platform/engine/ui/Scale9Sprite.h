// The nine-slice sprite: a node (not a widget) around an inner sprite, cut by
// cap insets into nine parts that stretch to a preferred size.
#pragma once

#include <string>

#include "Autoreleased.h"
#include "Color.h"
#include "Geometry.h"
#include "Node.h"

namespace cocos2d {

class Sprite;
class SpriteFrame;

namespace ui {

class Scale9Sprite : public Node {
 public:
  enum class State { NORMAL, GRAY };

  // Each is null when its init fails: a file that does not load, a null
  // frame, an unknown frame name.
  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
  static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
  static Scale9Sprite* create(const std::string& file, const Rect& rect);
  static Scale9Sprite* create(const std::string& file);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame);
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name);

  Scale9Sprite() = default;
  ~Scale9Sprite() override;
  Scale9Sprite(const Scale9Sprite&) = delete;
  Scale9Sprite& operator=(const Scale9Sprite&) = delete;

  // Empty: no sprite, zero sizes.
  bool init() override;
  // A null sprite leaves it empty and still succeeds.
  virtual bool init(Sprite* sprite, const Rect& rect, const Rect& capInsets);
  virtual bool init(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets);
  virtual bool init(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize,
                    const Rect& capInsets);
  // A zero rectangle means the whole texture.
  virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
  virtual bool initWithFile(const std::string& file, const Rect& rect);
  virtual bool initWithFile(const Rect& capInsets, const std::string& file);
  virtual bool initWithFile(const std::string& file);
  virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets);
  virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame);
  virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);
  virtual bool initWithSpriteFrameName(const std::string& name);

  // False for a null sprite. A zero rectangle takes the sprite's texture
  // rectangle, a zero original size the rectangle's size, zero cap insets
  // the middle third each way.
  virtual bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets);
  virtual bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                const Size& originalSize, const Rect& capInsets);
  // A null frame changes nothing.
  virtual void setSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets = Rect::ZERO);

  // A new nine-slice sprite over the same sprite with other cap insets.
  Scale9Sprite* resizableSpriteWithCapInsets(const Rect& capInsets) const;
  Sprite* getSprite() const { return _sprite; }

  const Rect& getCapInsets() const { return _capInsets; }
  void setCapInsets(const Rect& capInsets);
  float getInsetLeft() const { return _insetLeft; }
  float getInsetTop() const { return _insetTop; }
  float getInsetRight() const { return _insetRight; }
  float getInsetBottom() const { return _insetBottom; }
  void setInsetLeft(float value);
  void setInsetTop(float value);
  void setInsetRight(float value);
  void setInsetBottom(float value);

  // The preferred size is the content size.
  const Size& getPreferredSize() const { return _preferredSize; }
  void setPreferredSize(const Size& size);
  void setContentSize(const Size& size) override;
  const Size& getOriginalSize() const { return _originalSize; }

  // Any value is kept, known or not.
  void setState(State state) { _state = state; }
  State getState() const { return _state; }

  virtual void setFlippedX(bool flippedX) { _flippedX = flippedX; }
  virtual bool isFlippedX() const { return _flippedX; }
  virtual void setFlippedY(bool flippedY) { _flippedY = flippedY; }
  virtual bool isFlippedY() const { return _flippedY; }

  void setScale9Enabled(bool enabled) { _scale9Enabled = enabled; }
  bool isScale9Enabled() const { return _scale9Enabled; }

  virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
  virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }

  // Off here and on the inner sprite.
  virtual void disableCascadeColor();
  virtual void disableCascadeOpacity();

  bool isRotated() const { return _rotated; }
  const Rect& getSpriteRect() const { return _spriteRect; }

 private:
  // Cap insets from the four insets.
  void capInsetsFromInsets();

  Kept<Sprite> _sprite{this};
  Rect _spriteRect;
  bool _rotated = false;
  Vec2 _offset;
  Size _originalSize;
  Size _preferredSize;
  Rect _capInsets;
  float _insetLeft = 0, _insetTop = 0, _insetRight = 0, _insetBottom = 0;
  State _state = State::NORMAL;
  bool _flippedX = false;
  bool _flippedY = false;
  bool _scale9Enabled = true;
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace ui
}  // namespace cocos2d
