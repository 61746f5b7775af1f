// Draws all its sprite children from one texture in one batch.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "Autoreleased.h"
#include "Color.h"
#include "Kept.h"
#include "Node.h"

namespace cocos2d {

class Sprite;
class Texture2D;
class TextureAtlas;

// Keeps its descendant sprites (children, their children, ...) in atlas-index
// order, each with its quad in the atlas. Where the engine asserts, this one
// logs and changes nothing: an index outside the children or the atlas, a
// sprite that is not in this batch, and whatever it cannot draw.
//
// It draws sprites of its own texture only, since it draws every quad from
// that one texture. admits is that rule, and every way in asks it, so a node
// that is not a sprite, a sprite of another texture, or a sprite with such a
// node below it is refused with one line wherever it would come in (every
// form of addChild, appendChild, insertQuadFromSprite, addSpriteWithoutQuad,
// a sprite's setBatchNode, a child added below a sprite in the batch); a
// sprite in the batch keeps its texture (setTexture, setSpriteFrame and init
// refuse another), and the batch node keeps its own while it holds sprites.
class SpriteBatchNode : public Node {
 public:
  static constexpr ssize_t DEFAULT_CAPACITY = 29;

  static SpriteBatchNode* create() { return makeAutoreleasedWith<SpriteBatchNode>([](SpriteBatchNode* b) { return b->init(); }); }
  // Null when the image does not load.
  static SpriteBatchNode* create(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);
  // Null for a null texture.
  static SpriteBatchNode* createWithTexture(Texture2D* texture, ssize_t capacity = DEFAULT_CAPACITY);

  SpriteBatchNode() = default;
  ~SpriteBatchNode() override;
  SpriteBatchNode(const SpriteBatchNode&) = delete;
  SpriteBatchNode& operator=(const SpriteBatchNode&) = delete;

  // No texture, an atlas of capacity 0.
  bool init() override;
  bool initWithTexture(Texture2D* texture, ssize_t capacity = DEFAULT_CAPACITY);
  bool initWithFile(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);

  // The rule above: whether this batch node may draw node and every node
  // below it, node showing its own texture or, in the second form, shown.
  // False, with one line naming who, when not.
  bool admits(const Node* node, const char* who) const;
  bool admits(const Node* node, const Texture2D* shown, const char* who) const;

  TextureAtlas* getTextureAtlas() const { return _textureAtlas; }
  void setTextureAtlas(TextureAtlas* textureAtlas);
  virtual Texture2D* getTexture() const;
  virtual void setTexture(Texture2D* texture);
  virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }
  virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

  // The sprites with quads, in atlas-index order.
  std::vector<Sprite*> getDescendants() const;

  // By a third, at least one more.
  void increaseAtlasCapacity();
  void removeChildAtIndex(ssize_t index, bool doCleanup);
  // The sprite and the sprites below it get the next quads; a sprite already
  // in the batch is left alone.
  void appendChild(Sprite* sprite);
  void removeSpriteFromAtlas(Sprite* sprite);
  // Gives parent's sprite subtree consecutive atlas indices from index on,
  // children below zero first; the next free index.
  ssize_t rebuildIndexInOrder(Sprite* parent, ssize_t index);
  ssize_t highestAtlasIndexInChild(Sprite* sprite);
  ssize_t lowestAtlasIndexInChild(Sprite* sprite);
  // The atlas index a child of z order z takes among its siblings; -1 for a
  // sprite without a parent.
  ssize_t atlasIndexForChild(Sprite* sprite, int z);
  void reorderBatch(bool reorder) { _reorderChildDirty = reorder; }
  bool isReorderBatchDirty() const { return _reorderChildDirty; }
  // A quad at index for the sprite, which is not made a descendant.
  void insertQuadFromSprite(Sprite* sprite, ssize_t index);
  // A child that keeps z as its atlas index and gets no quad.
  SpriteBatchNode* addSpriteWithoutQuad(Sprite* child, int z, int aTag);

  using Node::addChild;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

 private:
  TextureAtlas* atlas();
  // The rule for the batch node's own texture: it may draw from another
  // only while it holds no sprite.
  bool admitsTexture(const Texture2D* texture, const char* who) const;
  // appendChild of a sprite already judged.
  void appendTree(Sprite* sprite, const char* who);
  Sprite* descendant(ptrdiff_t index) const;
  // Draws child, which Node::addChild has just put below parent (this or a
  // sprite it draws), when it is still admitted, else takes it out again.
  friend class Sprite;
  void takeAdded(Node* parent, Node* child, const char* who);
  // Draws sprite (judged) at index of the atlas.
  void drawAt(Sprite* sprite, ssize_t index);

  TextureAtlas* _textureAtlas = nullptr;  // retained
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  // Children and their sprites below, and sprites appended on their own:
  // every one a Sprite (Node here, where Sprite is not yet complete).
  KeptVector<Node*> _descendants{this};
  bool _reorderChildDirty = false;
};

}  // namespace cocos2d
