/*
 * Shows a rectangle of a texture and keeps the geometry that goes with it: content size, trim
 * offset and flips. The create and init functions lead to the three-argument initWithTexture;
 * later changes go through setTexture for the texture and setTextureRect for the rectangle, and
 * setSpriteFrame runs both. While a SpriteBatchNode draws the sprite, the batch is asked before a
 * texture is changed or a child added, so a refusal leaves the sprite as it was. Adding and
 * removing children also tells the batch, which keeps its atlas in step with the tree.
 */
#include "nodes/Sprite.h"

#include "Animation.h"
#include "Autoreleased.h"
#include "Director.h"
#include "KeepAlive.h"
#include "nodes/SpriteBatchNode.h"
#include "textures/SpriteFrame.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureAtlas.h"
#include "textures/TextureCache.h"

namespace cocos2d {

namespace {

Rect wholeOf(Texture2D* texture) {
  return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect();
}

Texture2D* textureOfFile(const std::string& filename) {
  if (filename.empty()) return nullptr;
  return Director::getInstance()->getTextureCache()->addImage(filename);
}

}  // namespace

Sprite* Sprite::create() {
  return makeAutoreleasedWith<Sprite>([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& filename) {
  return makeAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithFile(filename); });
}
Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
  return makeAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithFile(filename, rect); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
  return makeAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  // The texture is tested here because the three-argument initWithTexture accepts null, which
  // init() relies on to make an empty sprite.
  return makeAutoreleasedWith<Sprite>([&](Sprite* s) { return texture && s->initWithTexture(texture, rect, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame) {
  return makeAutoreleasedWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(spriteFrame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& spriteFrameName) {
  SpriteFrame* frame =
      SpriteFrameCache::getInstance()->findSpriteFrame(spriteFrameName, "Sprite::createWithSpriteFrameName");
  return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::~Sprite() {
  if (_spriteFrame) _spriteFrame->release();
  if (_texture) _texture->release();
}

bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithTexture(Texture2D* texture) {
  if (!texture) return false;
  return initWithTexture(texture, wholeOf(texture), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  // Made again inside a batch node, it stays there.
  if (!batchAdmits(texture, "Sprite::initWithTexture") || !Node::init()) return false;
  // Reset before setTextureRect, whose updateOffset reads the flips and the offset; a second init
  // would otherwise carry the old ones into the new placement.
  _flippedX = _flippedY = false;
  _unflippedOffsetPositionFromCenter = Vec2::ZERO;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setTexture(texture);
  setTextureRect(rect, rotated, rect.size);
  _dirty = false;
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame) {
  if (!spriteFrame || !initWithTexture(spriteFrame->getTexture(), spriteFrame->getRect())) return false;
  // So far only the texture and rectangle are in place; this adds the rotation, trim offset and
  // untrimmed size, and keeps the frame.
  setSpriteFrame(spriteFrame);
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& spriteFrameName) {
  return initWithSpriteFrame(
      SpriteFrameCache::getInstance()->findSpriteFrame(spriteFrameName, "Sprite::initWithSpriteFrameName"));
}

bool Sprite::initWithFile(const std::string& filename) {
  Texture2D* texture = textureOfFile(filename);
  return texture && initWithTexture(texture, wholeOf(texture), false);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
  Texture2D* texture = textureOfFile(filename);
  return texture && initWithTexture(texture, rect, false);
}

bool Sprite::batchAdmits(const Texture2D* shown, const char* who) const {
  SpriteBatchNode* batch = getBatchNode();
  return !batch || batch->admits(this, shown, who);
}

void Sprite::setTexture(const std::string& filename) {
  Texture2D* texture = textureOfFile(filename);
  // Asked here as well because setTexture refuses without telling its caller: the old texture
  // would stay while the rectangle changed to fit the new one.
  if (!batchAdmits(texture, "Sprite::setTexture")) return;
  setTexture(texture);
  setTextureRect(wholeOf(texture));
}

void Sprite::setTexture(Texture2D* texture) {
  if (texture == _texture || !batchAdmits(texture, "Sprite::setTexture")) return;
  assignRetained(_texture, texture);
  // The frame last set no longer shows.
  if (_spriteFrame) {
    _spriteFrame->release();
    _spriteFrame = nullptr;
  }
  updateBlendFunc();
}

// Runs when the texture changes, so a blend function chosen by hand has to be set after the
// texture. No texture counts as premultiplied.
void Sprite::updateBlendFunc() {
  _blendFunc = !_texture || _texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                              : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  _rectRotated = rotated;
  // Size and rectangle are set first, since updateOffset works from both.
  setContentSize(untrimmedSize);
  setVertexRect(rect);
  updateOffset();
  _dirty = true;
}

// The rectangle's place inside the untrimmed size, flips applied.
void Sprite::updateOffset() {
  Vec2 relative = _unflippedOffsetPositionFromCenter;
  if (_flippedX) relative.x = -relative.x;
  if (_flippedY) relative.y = -relative.y;
  const Size& size = getContentSize();
  // With an untrimmed size of 100 by 80, a rectangle of 60 by 40 and a frame offset of (5, -3),
  // the result is (5 + 20, -3 + 20) = (25, 17); flipped in x, it is (-5 + 20, 17) = (15, 17).
  _offsetPosition.x = relative.x + (size.width - _rect.size.width) / 2;
  _offsetPosition.y = relative.y + (size.height - _rect.size.height) / 2;
}

void Sprite::setSpriteFrame(const std::string& spriteFrameName) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  if (SpriteFrame* frame = cache->findSpriteFrame(spriteFrameName, "Sprite::setSpriteFrame")) setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* newFrame) {
  if (!newFrame || !batchAdmits(newFrame->getTexture(), "Sprite::setSpriteFrame")) return;
  newFrame->retain();  // setTexture may drop the frame kept so far, which may be this one
  _unflippedOffsetPositionFromCenter = newFrame->getOffset();
  setTexture(newFrame->getTexture());
  setTextureRect(newFrame->getRect(), newFrame->isRotated(), newFrame->getOriginalSize());
  // A frame is still kept here only when the texture did not change, as setTexture drops it
  // otherwise. If newFrame is that same frame, this release balances the retain above.
  if (_spriteFrame) _spriteFrame->release();
  _spriteFrame = newFrame;
}

SpriteFrame* Sprite::getSpriteFrame() const {
  if (_spriteFrame) return _spriteFrame;
  if (!_texture) return nullptr;
  // Made on request from the current geometry and not stored in _spriteFrame.
  return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffsetPositionFromCenter,
                                        getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  // Compared by content, so another frame object with the same texture, rectangle and offset
  // counts too.
  return frame && frame->getTexture() == _texture && frame->getRect() == _rect &&
         frame->getOffset() == _unflippedOffsetPositionFromCenter;
}

void Sprite::setDisplayFrameWithAnimationName(const std::string& animationName, ssize_t frameIndex) {
  Animation* animation = AnimationCache::getInstance()->getAnimation(animationName);
  // An unknown animation or an index outside 0 to size - 1 leaves the current frame showing.
  if (!animation || frameIndex < 0 || frameIndex >= animation->getFrames().size()) return;
  if (SpriteFrame* frame = animation->getFrames().at(frameIndex)->getSpriteFrame()) setSpriteFrame(frame);
}

void Sprite::setFlippedX(bool flippedX) {
  if (_flippedX == flippedX) return;
  _flippedX = flippedX;
  // Worked out again from the unflipped offset, so flipping twice brings back the first placement.
  updateOffset();
  _dirty = true;
}

void Sprite::setFlippedY(bool flippedY) {
  if (_flippedY == flippedY) return;
  _flippedY = flippedY;
  updateOffset();
  _dirty = true;
}

void Sprite::addChild(Node* child, int localZOrder, int tag) {
  SpriteBatchNode* batch = getBatchNode();
  // The batch judges the child before it joins the tree, and is handed it only after
  // Node::addChild has run.
  if (!child || (batch && !batch->admits(child, "Sprite::addChild"))) return;
  KeepAlive alive(this, child);  // its enter callbacks may let go of either
  Node::addChild(child, localZOrder, tag);
  // Read again: an enter callback may have moved this sprite in or out of a batch.
  if ((batch = getBatchNode())) batch->takeAdded(this, child, "Sprite::addChild");
}

void Sprite::addChild(Node* child, int localZOrder, const std::string& name) {
  // Judged before the name is given.
  SpriteBatchNode* batch = getBatchNode();
  if (child && batch && !batch->admits(child, "Sprite::addChild")) return;
  Node::addChild(child, localZOrder, name);
}

namespace {

// Takes child, with the sprites below it, out of the batch node that draws
// parent, when it is in it.
void leaveBatch(Sprite* parent, Node* child) {
  SpriteBatchNode* batch = parent->getBatchNode();
  auto* sprite = dynamic_cast<Sprite*>(child);
  // removeChild may be handed null, a plain node or a sprite that belongs elsewhere: the cast
  // gives null for the first two, and the parent and batch tests stop the third from losing its
  // place in an atlas.
  if (batch && sprite && sprite->getParent() == parent && sprite->getBatchNode() == batch) {
    batch->removeSpriteFromAtlas(sprite);
  }
}

}  // namespace

void Sprite::removeChild(Node* child, bool cleanup) {
  // Has to come before Node::removeChild, which cuts the parent link that leaveBatch tests.
  leaveBatch(this, child);
  Node::removeChild(child, cleanup);
}

void Sprite::removeAllChildrenWithCleanup(bool cleanup) {
  for (Node* child : Vector<Node*>(getChildren())) leaveBatch(this, child);
  Node::removeAllChildrenWithCleanup(cleanup);
}

void Sprite::setBatchNode(SpriteBatchNode* spriteBatchNode) {
  // drawnBy makes no check of its own. Null skips the question, so leaving a batch is not refused
  // here.
  if (spriteBatchNode && !spriteBatchNode->admits(this, "Sprite::setBatchNode")) return;
  drawnBy(spriteBatchNode);
}

void Sprite::drawnBy(SpriteBatchNode* spriteBatchNode) {
  _batchNode = spriteBatchNode;
  // The index and atlas belong to the batch being left, so they are dropped with it; on joining
  // one, they are not touched here.
  if (!spriteBatchNode) {
    _atlasIndex = INDEX_NOT_INITIALIZED;
    _textureAtlas = nullptr;
  }
}

}  // namespace cocos2d
