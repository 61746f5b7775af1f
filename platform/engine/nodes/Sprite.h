// A node that shows a rectangle of a texture. Files come through the
// director's texture cache, frame names through the sprite frame cache.
#pragma once

#include <sys/types.h>

#include <string>

#include "Color.h"
#include "Node.h"
#include "Weak.h"
#include "nodes/SpriteBatchNode.h"
#include "textures/TextureAtlas.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
 public:
  static constexpr ssize_t INDEX_NOT_INITIALIZED = -1;

  // Each is null when its init fails (a file that does not load, a null
  // texture or frame, an unknown frame name). An unknown frame name, here
  // and below, gets a line naming the call and the name.
  static Sprite* create();
  static Sprite* create(const std::string& filename);
  static Sprite* create(const std::string& filename, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame);
  static Sprite* createWithSpriteFrameName(const std::string& spriteFrameName);

  Sprite() = default;
  ~Sprite() override;
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // A sprite in a batch node keeps the batch node's texture: an init, a
  // setTexture or a setSpriteFrame that would show another is refused with
  // one line and changes nothing. A child added to it joins the batch node,
  // by the batch node's rule.
  using Node::addChild;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  // No texture, an empty rectangle.
  bool init() override;
  // A whole texture: its content size is the rectangle.
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  // A null texture is allowed here (a sprite that shows nothing).
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame);
  virtual bool initWithSpriteFrameName(const std::string& spriteFrameName);
  virtual bool initWithFile(const std::string& filename);
  virtual bool initWithFile(const std::string& filename, const Rect& rect);

  // A file that does not load leaves the sprite without a texture.
  virtual void setTexture(const std::string& filename);
  virtual void setTexture(Texture2D* texture);
  virtual Texture2D* getTexture() const { return _texture; }

  virtual void setTextureRect(const Rect& rect);
  virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  virtual void setVertexRect(const Rect& rect) { _rect = rect; }
  const Rect& getTextureRect() const { return _rect; }
  bool isTextureRectRotated() const { return _rectRotated; }
  const Vec2& getOffsetPosition() const { return _offsetPosition; }

  // An unknown name changes nothing (a line says so).
  virtual void setSpriteFrame(const std::string& spriteFrameName);
  virtual void setSpriteFrame(SpriteFrame* newFrame);
  // The frame last set, else a new one of the texture and rectangle; null
  // without a texture.
  virtual SpriteFrame* getSpriteFrame() const;
  virtual bool isFrameDisplayed(SpriteFrame* frame) const;
  // The frame of an animation in the shared animation cache; an unknown
  // animation or an index outside its frames changes nothing.
  virtual void setDisplayFrameWithAnimationName(const std::string& animationName, ssize_t frameIndex);

  void setFlippedX(bool flippedX);
  bool isFlippedX() const { return _flippedX; }
  void setFlippedY(bool flippedY);
  bool isFlippedY() const { return _flippedY; }

  // Not retained: reads null once the batch node is gone. A batch node that
  // does not admit the sprite (with what is below it) refuses it with one
  // line.
  virtual void setBatchNode(SpriteBatchNode* spriteBatchNode);
  virtual SpriteBatchNode* getBatchNode() const { return _batchNode.get(); }
  ssize_t getAtlasIndex() const { return _atlasIndex; }
  void setAtlasIndex(ssize_t atlasIndex) { _atlasIndex = atlasIndex; }
  TextureAtlas* getTextureAtlas() const { return _textureAtlas.get(); }
  void setTextureAtlas(TextureAtlas* textureAtlas) { _textureAtlas = textureAtlas; }

  virtual bool isDirty() const { return _dirty; }
  virtual void setDirty(bool dirty) { _dirty = dirty; }

  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
  const BlendFunc& getBlendFunc() const { return _blendFunc; }

 private:
  friend class SpriteBatchNode;
  // Whether this sprite may show texture: any, unless the batch node that
  // draws it does not admit it so.
  bool batchAdmits(const Texture2D* shown, const char* who) const;
  // setBatchNode for a batch node that has judged the sprite already.
  void drawnBy(SpriteBatchNode* spriteBatchNode);
  void updateOffset();
  void updateBlendFunc();

  Texture2D* _texture = nullptr;        // retained
  SpriteFrame* _spriteFrame = nullptr;  // retained
  Rect _rect;
  bool _rectRotated = false;
  Vec2 _offsetPosition;
  Vec2 _unflippedOffsetPositionFromCenter;
  bool _flippedX = false;
  bool _flippedY = false;
  Weak<SpriteBatchNode> _batchNode;
  Weak<TextureAtlas> _textureAtlas;
  ssize_t _atlasIndex = INDEX_NOT_INITIALIZED;
  bool _dirty = false;
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace cocos2d
