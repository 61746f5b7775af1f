/*
 * Keeps the state of a nine-slice sprite: an inner sprite, its rectangle and original size, and
 * the insets that mark the middle part. The create and init forms narrow down to one path, where a
 * file or frame becomes a Sprite and the longest init hands it to updateWithSprite, which fills
 * the fields. The cap rectangle and the four edge insets describe the same cut in two ways, and a
 * change to one renews the other from the original size. That size therefore has to be set before
 * the insets.
 */
#include "ui/Scale9Sprite.h"

#include "nodes/Sprite.h"
#include "textures/SpriteFrame.h"
#include "textures/SpriteFrameCache.h"

namespace cocos2d {
namespace ui {

Scale9Sprite* Scale9Sprite::create() {
  return makeAutoreleasedWith<Scale9Sprite>([](Scale9Sprite* s) { return s->init(); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
  return makeAutoreleasedWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}
// The argument order tells the forms apart: here the rectangle is the cap insets over the whole
// texture, while in create(file, rect) it is the part of the texture to use.
Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
  return makeAutoreleasedWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(capInsets, file); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
  return makeAutoreleasedWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, rect); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file) {
  return makeAutoreleasedWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
  return makeAutoreleasedWith<Scale9Sprite>(
      [&](Scale9Sprite* s) { return s->initWithSpriteFrame(spriteFrame, capInsets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame) {
  return createWithSpriteFrame(spriteFrame, Rect::ZERO);
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  return makeAutoreleasedWith<Scale9Sprite>(
      [&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrameName(name, Rect::ZERO);
}

Scale9Sprite::~Scale9Sprite() {
}

bool Scale9Sprite::init() { return init(nullptr, Rect::ZERO, Rect::ZERO); }

bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, const Rect& capInsets) {
  return init(sprite, rect, false, capInsets);
}

bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets) {
  // Without frame data the sprite counts as untrimmed: no offset, and the rectangle's own size as
  // the original size.
  return init(sprite, rect, rotated, Vec2::ZERO, rect.size, capInsets);
}

bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                        const Size& originalSize, const Rect& capInsets) {
  if (sprite) updateWithSprite(sprite, rect, rotated, offset, originalSize, capInsets);
  return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
  Sprite* sprite = rect.equals(Rect::ZERO) ? Sprite::create(file) : Sprite::create(file, rect);
  if (!sprite) return false;
  // The rectangle is read back from the sprite, so a zero rect reaches init as the bounds of the
  // whole texture.
  return init(sprite, sprite->getTextureRect(), capInsets);
}
bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect) {
  return initWithFile(file, rect, Rect::ZERO);
}
bool Scale9Sprite::initWithFile(const Rect& capInsets, const std::string& file) {
  return initWithFile(file, Rect::ZERO, capInsets);
}
bool Scale9Sprite::initWithFile(const std::string& file) { return initWithFile(file, Rect::ZERO, Rect::ZERO); }

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
  if (!spriteFrame) return false;
  Sprite* sprite = Sprite::createWithSpriteFrame(spriteFrame);
  if (!sprite) return false;
  // The frame's original size goes along with its rectangle, so for a trimmed frame the insets are
  // measured on the untrimmed size.
  return init(sprite, spriteFrame->getRect(), spriteFrame->isRotated(), spriteFrame->getOffset(),
              spriteFrame->getOriginalSize(), capInsets);
}
bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame) { return initWithSpriteFrame(spriteFrame, Rect::ZERO); }

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  // A name that finds no frame needs no test here, since initWithSpriteFrame refuses null.
  return initWithSpriteFrame(cache->findSpriteFrame(name, "Scale9Sprite::initWithSpriteFrameName"), capInsets);
}
bool Scale9Sprite::initWithSpriteFrameName(const std::string& name) {
  return initWithSpriteFrameName(name, Rect::ZERO);
}

bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets) {
  return updateWithSprite(sprite, rect, rotated, Vec2::ZERO, rect.size, capInsets);
}

bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                    const Size& originalSize, const Rect& capInsets) {
  if (!sprite) return false;
  _sprite.set(sprite, "Scale9Sprite::updateWithSprite");
  // The order matters from here on: the original size can fall back on _spriteRect, and the
  // preferred size and the insets are worked out from _originalSize.
  _spriteRect = rect.equals(Rect::ZERO) ? sprite->getTextureRect() : rect;
  _rotated = rotated;
  _offset = offset;
  _originalSize = originalSize.equals(Size::ZERO) ? _spriteRect.size : originalSize;
  // This replaces a blend function set on the node earlier.
  _blendFunc = sprite->getBlendFunc();
  // A new sprite resets the size, so a size of the caller's own has to be set again after this
  // call.
  setPreferredSize(_originalSize);
  setCapInsets(capInsets);
  return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
  if (!spriteFrame) return;
  Sprite* sprite = Sprite::createWithSpriteFrame(spriteFrame);
  // When no sprite can be made, the old one stays with its insets and size.
  if (!sprite) return;
  updateWithSprite(sprite, spriteFrame->getRect(), spriteFrame->isRotated(), spriteFrame->getOffset(),
                   spriteFrame->getOriginalSize(), capInsets);
}

Scale9Sprite* Scale9Sprite::resizableSpriteWithCapInsets(const Rect& capInsets) const {
  return makeAutoreleasedWith<Scale9Sprite>([&](Scale9Sprite* s) {
    // Both nodes then hold the same inner sprite. The new one starts at the original size, without
    // this one's preferred size, flips or state; with no sprite here it comes out empty.
    return s->init(_sprite, _spriteRect, _rotated, _offset, _originalSize, capInsets);
  });
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
  // Insets are measured on the original size and not on the preferred one, so stretching the node
  // leaves them as they are.
  const float w = _originalSize.width, h = _originalSize.height;
  // No insets given: the middle third each way stretches.
  _capInsets = capInsets.equals(Rect::ZERO) ? Rect(w / 3, h / 3, w / 3, h / 3) : capInsets;
  _insetLeft = _capInsets.origin.x;
  _insetTop = _capInsets.origin.y;
  // Right and bottom are what the rectangle leaves over: in an original size of 90 by 60, a
  // rectangle at (10, 20) of 50 by 30 gives 90 - 10 - 50 = 30 and 60 - 20 - 30 = 10.
  _insetRight = w - _insetLeft - _capInsets.size.width;
  _insetBottom = h - _insetTop - _capInsets.size.height;
}

void Scale9Sprite::capInsetsFromInsets() {
  // The reverse of setCapInsets: a width of 90 with insets of 10 and 30 leaves a middle of 50.
  _capInsets = Rect(_insetLeft, _insetTop, _originalSize.width - _insetLeft - _insetRight,
                    _originalSize.height - _insetTop - _insetBottom);
}

// The other three edges stay, so the middle takes up the change: raising left from 10 to 20
// narrows that middle of 50 to 40.
void Scale9Sprite::setInsetLeft(float value) {
  _insetLeft = value;
  capInsetsFromInsets();
}
void Scale9Sprite::setInsetTop(float value) {
  _insetTop = value;
  capInsetsFromInsets();
}
void Scale9Sprite::setInsetRight(float value) {
  _insetRight = value;
  capInsetsFromInsets();
}
void Scale9Sprite::setInsetBottom(float value) {
  _insetBottom = value;
  capInsetsFromInsets();
}

void Scale9Sprite::setPreferredSize(const Size& size) {
  _preferredSize = size;
  // Node's version is called by name, as this class's override would store _preferredSize a second
  // time.
  Node::setContentSize(size);
}

void Scale9Sprite::setContentSize(const Size& size) {
  // Code that holds this as a Node resizes it through this override, so the preferred size has to
  // follow here too.
  _preferredSize = size;
  Node::setContentSize(size);
}

void Scale9Sprite::disableCascadeColor() {
  setCascadeColorEnabled(false);
  // This reaches the sprite held at this moment; one set later keeps its own flag until this is
  // called again.
  if (_sprite) _sprite->setCascadeColorEnabled(false);
}

void Scale9Sprite::disableCascadeOpacity() {
  setCascadeOpacityEnabled(false);
  if (_sprite) _sprite->setCascadeOpacityEnabled(false);
}

}  // namespace ui
}  // namespace cocos2d
