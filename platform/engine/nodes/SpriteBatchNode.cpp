/*
 * Keeps a list of sprites and an atlas of quads in step, so that whole trees of sprites can share
 * one texture. A sprite comes in through admits, which walks its subtree; then appendTree lists it
 * and what is below it in _descendants, and drawAt gives each its index and quad. Removal takes
 * the quad out, moves the later indices down and goes on to the children. Callers of appendTree
 * and drawAt must have judged the sprite first, since neither asks again.
 */
#include "nodes/SpriteBatchNode.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Director.h"
#include "KeepAlive.h"
#include "Log.h"
#include "nodes/Sprite.h"
#include "textures/Texture2D.h"
#include "textures/TextureAtlas.h"
#include "textures/TextureCache.h"

namespace cocos2d {

namespace {

bool refusedForBatch(const char* who) {
  log("%s: refused, a batch node holds only sprites of its own texture", who);
  return false;
}

}  // namespace

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileImage, ssize_t capacity) {
  return makeAutoreleasedWith<SpriteBatchNode>([&](SpriteBatchNode* b) { return b->initWithFile(fileImage, capacity); });
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, ssize_t capacity) {
  return makeAutoreleasedWith<SpriteBatchNode>(
      [&](SpriteBatchNode* b) { return b->initWithTexture(texture, capacity); });
}

std::vector<Sprite*> SpriteBatchNode::getDescendants() const {
  std::vector<Sprite*> all;
  all.reserve(static_cast<size_t>(_descendants.size()));
  for (Node* sprite : _descendants) all.push_back(static_cast<Sprite*>(sprite));
  return all;
}

Sprite* SpriteBatchNode::descendant(ptrdiff_t index) const { return static_cast<Sprite*>(_descendants.at(index)); }

SpriteBatchNode::~SpriteBatchNode() {
  _descendants.clear();
  if (_textureAtlas) _textureAtlas->release();
}

bool SpriteBatchNode::init() {
  if (!Node::init()) return false;
  TextureAtlas* fresh = TextureAtlas::create(nullptr, 0);
  if (!fresh) return false;
  setTextureAtlas(fresh);
  return true;
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, ssize_t capacity) {
  // The texture is judged before Node::init, so a node that holds sprites of another texture is
  // refused before anything changes.
  if (!texture || !admitsTexture(texture, "SpriteBatchNode::initWithTexture") || !Node::init()) return false;
  // The engine's rule for 0; a negative capacity is taken the same way.
  TextureAtlas* fresh = TextureAtlas::create(texture, capacity > 0 ? capacity : DEFAULT_CAPACITY);
  if (!fresh) return false;
  setTextureAtlas(fresh);
  setTexture(texture);
  return true;
}

bool SpriteBatchNode::initWithFile(const std::string& fileImage, ssize_t capacity) {
  Director* director = Director::getInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  Texture2D* texture = cache && !fileImage.empty() ? cache->addImage(fileImage) : nullptr;
  return initWithTexture(texture, capacity);
}

TextureAtlas* SpriteBatchNode::atlas() {
  if (!_textureAtlas) setTextureAtlas(TextureAtlas::create(nullptr, 0));
  return _textureAtlas;
}

void SpriteBatchNode::setTextureAtlas(TextureAtlas* textureAtlas) { assignRetained(_textureAtlas, textureAtlas); }

Texture2D* SpriteBatchNode::getTexture() const { return _textureAtlas ? _textureAtlas->getTexture() : nullptr; }

bool SpriteBatchNode::admits(const Node* node, const char* who) const {
  auto* sprite = dynamic_cast<const Sprite*>(node);
  return admits(node, sprite ? sprite->getTexture() : nullptr, who);
}

// Walks the subtree with its own stack instead of recursion. Only the top node is compared by
// shown, so a sprite can ask about a texture it does not have yet. A batch node of texture A
// refuses a sprite showing A with a child showing B; one without a texture admits only sprites
// without one. A null node fails the cast and is refused.
bool SpriteBatchNode::admits(const Node* node, const Texture2D* shown, const char* who) const {
  const Texture2D* texture = getTexture();
  std::vector<const Node*> pending{node};
  while (!pending.empty()) {
    const Node* next = pending.back();
    pending.pop_back();
    auto* sprite = dynamic_cast<const Sprite*>(next);
    if (!sprite || (next == node ? shown : sprite->getTexture()) != texture) return refusedForBatch(who);
    for (const Node* child : sprite->getChildren()) pending.push_back(child);
  }
  return true;
}

bool SpriteBatchNode::admitsTexture(const Texture2D* texture, const char* who) const {
  return _descendants.empty() || texture == getTexture() || refusedForBatch(who);
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
  if (!admitsTexture(texture, "SpriteBatchNode::setTexture")) return;
  if (TextureAtlas* a = atlas()) a->setTexture(texture);
  // Chosen anew on each accepted call, so a blend function set earlier is replaced. A null texture
  // counts as premultiplied.
  _blendFunc = !texture || texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                            : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void SpriteBatchNode::increaseAtlasCapacity() {
  TextureAtlas* a = atlas();
  if (!a) return;
  ssize_t capacity = a->getCapacity();
  // Stopping at an eighth of the range keeps the multiplication by 4 below from overflowing.
  if (capacity > std::numeric_limits<ssize_t>::max() / 8) {
    log("SpriteBatchNode: the atlas cannot grow past %zd quads", capacity);
    return;
  }
  // Capacity 29 becomes 30 * 4 / 3 = 40. For 0 and 1 the division rounds back to one more, 1 and
  // 2, so the atlas still grows.
  a->resizeCapacity(std::max(capacity + 1, (capacity + 1) * 4 / 3));
}


void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
  if (!child || !admits(child, "SpriteBatchNode::addChild")) return;
  KeepAlive alive(this, child);  // its enter callbacks may let go of either
  Node::addChild(child, localZOrder, tag);
  takeAdded(this, child, "SpriteBatchNode::addChild");
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
  // Judged before the name is given.
  if (!child || !admits(child, "SpriteBatchNode::addChild")) return;
  // Node's named form ends in the tagged addChild above, and that one puts the sprite in the
  // atlas, so takeAdded is not called here.
  Node::addChild(child, localZOrder, name);
}

void SpriteBatchNode::takeAdded(Node* parent, Node* child, const char* who) {
  // Node::addChild may have refused the child, or an enter callback may have moved it elsewhere;
  // either way there is nothing to draw.
  if (child->getParent() != parent) return;
  // Judged again: an enter callback may have put below it what this batch
  // node cannot draw, and then it goes out again.
  if (admits(child, who)) appendTree(static_cast<Sprite*>(child), who);
  else parent->Node::removeChild(child, false);
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
  if (!child || child->getParent() != this) return;
  KeepAlive alive(this, child);
  auto* sprite = dynamic_cast<Sprite*>(child);
  if (sprite && sprite->getBatchNode() == this) removeSpriteFromAtlas(sprite);
  Node::removeChild(child, cleanup);
}

// Drops the list and the quads at once, without the index shifting of single removals. Sprites
// that came in through appendChild without being children leave the batch as well.
void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
  for (Node* sprite : _descendants) static_cast<Sprite*>(sprite)->setBatchNode(nullptr);
  _descendants.clear();
  if (_textureAtlas) _textureAtlas->removeAllQuads();
  Node::removeAllChildrenWithCleanup(cleanup);
}

void SpriteBatchNode::removeChildAtIndex(ssize_t index, bool doCleanup) {
  if (index < 0 || index >= getChildrenCount()) {
    log("SpriteBatchNode::removeChildAtIndex: no child at %zd", index);
    return;
  }
  removeChild(getChildren().at(index), doCleanup);
}

void SpriteBatchNode::appendChild(Sprite* sprite) {
  if (sprite && admits(sprite, "SpriteBatchNode::appendChild")) appendTree(sprite, "SpriteBatchNode::appendChild");
}

// Depth first, so a parent is listed before those below it: with three descendants held, a sprite
// with two leaf children gets index 3 and the children 4 and 5. The casts rely on admits having
// walked the subtree.
void SpriteBatchNode::appendTree(Sprite* sprite, const char* who) {
  if (std::find(_descendants.begin(), _descendants.end(), sprite) != _descendants.end()) return;
  TextureAtlas* a = atlas();
  if (!a) return;
  if (!_descendants.pushBack(sprite, who)) return;
  _reorderChildDirty = true;
  drawAt(sprite, _descendants.size() - 1);
  Vector<Node*> children = sprite->getChildren();  // a copy: the walk must not see changes
  for (Node* child : children) appendTree(static_cast<Sprite*>(child), who);
}

// Each call closes the gap it makes before it goes on to the children, so a child listed later has
// its new index by the time its own quad is removed. Taking out the sprite at 1 of 0 to 3 moves 2
// and 3 down to 1 and 2; if the old 2 was its child, that quad is then removed at 1.
void SpriteBatchNode::removeSpriteFromAtlas(Sprite* sprite) {
  if (!sprite || sprite->getBatchNode() != this) {
    log("SpriteBatchNode::removeSpriteFromAtlas: the sprite is not in this batch");
    return;
  }
  // Erasing from _descendants may drop the last reference, and the sprite's children are still
  // read after that.
  KeepAlive alive(sprite);
  if (_textureAtlas) _textureAtlas->removeQuadAtIndex(sprite->getAtlasIndex());
  sprite->setBatchNode(nullptr);
  auto found = std::find(_descendants.begin(), _descendants.end(), sprite);
  if (found != _descendants.end()) {
    const ptrdiff_t position = found - _descendants.begin();
    _descendants.erase(position);
    for (ptrdiff_t i = position; i < _descendants.size(); ++i) {
      descendant(i)->setAtlasIndex(descendant(i)->getAtlasIndex() - 1);
    }
  }
  Vector<Node*> children = sprite->getChildren();
  for (Node* child : children) {
    if (auto* s = dynamic_cast<Sprite*>(child)) removeSpriteFromAtlas(s);
  }
}

// A parent with leaf children of z -1 and 0, started at 5, gives the first child 5, itself 6 and
// the other child 7, and returns 8. Only the sprites' numbers change here; the quads and
// _descendants stay where they are.
ssize_t SpriteBatchNode::rebuildIndexInOrder(Sprite* parent, ssize_t index) {
  if (!parent) return index;
  Vector<Node*> children = parent->getChildren();
  for (Node* child : children) {
    auto* s = dynamic_cast<Sprite*>(child);
    if (s && s->getLocalZOrder() < 0) index = rebuildIndexInOrder(s, index);
  }
  parent->setAtlasIndex(index);
  ++index;
  for (Node* child : children) {
    auto* s = dynamic_cast<Sprite*>(child);
    if (s && s->getLocalZOrder() >= 0) index = rebuildIndexInOrder(s, index);
  }
  return index;
}

namespace {

// The atlas index of the deepest first (or last) sprite in sprite's subtree.
ssize_t edgeAtlasIndex(Sprite* sprite, bool last) {
  if (!sprite) return Sprite::INDEX_NOT_INITIALIZED;
  while (!sprite->getChildren().empty()) {
    const Vector<Node*>& children = sprite->getChildren();
    auto* edge = dynamic_cast<Sprite*>(last ? children.back() : children.front());
    if (!edge) break;
    sprite = edge;
  }
  return sprite->getAtlasIndex();
}

}  // namespace

ssize_t SpriteBatchNode::highestAtlasIndexInChild(Sprite* sprite) { return edgeAtlasIndex(sprite, true); }

ssize_t SpriteBatchNode::lowestAtlasIndexInChild(Sprite* sprite) { return edgeAtlasIndex(sprite, false); }

ssize_t SpriteBatchNode::atlasIndexForChild(Sprite* sprite, int z) {
  Node* parent = sprite ? sprite->getParent() : nullptr;
  if (!parent) {
    log("SpriteBatchNode::atlasIndexForChild: the sprite has no parent");
    return Sprite::INDEX_NOT_INITIALIZED;
  }
  const Vector<Node*>& siblings = parent->getChildren();
  ssize_t childIndex = siblings.getIndex(sprite);
  auto* previous = childIndex > 0 ? dynamic_cast<Sprite*>(siblings.at(childIndex - 1)) : nullptr;
  if (parent == this) return previous ? highestAtlasIndexInChild(previous) + 1 : 0;
  auto* parentSprite = dynamic_cast<Sprite*>(parent);
  if (!parentSprite) {
    log("SpriteBatchNode::atlasIndexForChild: the sprite's parent is neither this batch nor a sprite");
    return Sprite::INDEX_NOT_INITIALIZED;
  }
  // With no sprite sibling before it, a child below zero takes the parent's own index, as it
  // belongs before the parent; another comes right after it.
  if (!previous) return z < 0 ? parentSprite->getAtlasIndex() : parentSprite->getAtlasIndex() + 1;
  // The previous sibling on the same side of the parent: after its subtree.
  if ((previous->getLocalZOrder() < 0) == (z < 0)) return highestAtlasIndexInChild(previous) + 1;
  // The sibling before lies on the other side of zero, so the place is next to the parent: after a
  // sibling of z -1, a sprite of z 2 under a parent at 4 gets 5.
  return parentSprite->getAtlasIndex() + 1;
}

void SpriteBatchNode::insertQuadFromSprite(Sprite* sprite, ssize_t index) {
  TextureAtlas* a = atlas();
  if (!sprite || !a || !admits(sprite, "SpriteBatchNode::insertQuadFromSprite")) return;
  if (index < 0 || index > a->getTotalQuads()) {
    log("SpriteBatchNode::insertQuadFromSprite: index %zd is outside the atlas's %zd quads", index,
        a->getTotalQuads());
    return;
  }
  drawAt(sprite, index);
}

void SpriteBatchNode::drawAt(Sprite* sprite, ssize_t index) {
  TextureAtlas* a = atlas();
  sprite->drawnBy(this);
  sprite->setTextureAtlas(a);
  sprite->setAtlasIndex(index);
  sprite->setDirty(true);
  if (a->getTotalQuads() >= a->getCapacity()) increaseAtlasCapacity();
  // Sprites from addSpriteWithoutQuad are in _descendants without a quad, so index can lie past
  // the last quad. With one such sprite and an empty atlas, index 1 is held to 0.
  a->insertQuad(std::min(index, a->getTotalQuads()));
}

SpriteBatchNode* SpriteBatchNode::addSpriteWithoutQuad(Sprite* child, int z, int aTag) {
  if (!child || !admits(child, "SpriteBatchNode::addSpriteWithoutQuad")) return this;
  KeepAlive alive(this, child);  // its enter callbacks may let go of either
  // Node's own form is called to get past the override, which would append a quad.
  Node::addChild(child, z, aTag);
  if (child->getParent() != this) {
    log("SpriteBatchNode::addSpriteWithoutQuad: the sprite could not be added");
    return this;
  }
  if (!admits(child, "SpriteBatchNode::addSpriteWithoutQuad")) {
    Node::removeChild(child, false);  // as takeAdded: changed by an enter callback
    return this;
  }
  child->setAtlasIndex(z);
  if (std::find(_descendants.begin(), _descendants.end(), child) == _descendants.end()) {
    // The sprite goes in before the first one whose index is z or more: with indices 0, 2 and 5, a
    // z of 2 lands at position 1.
    ptrdiff_t position = 0;
    while (position < _descendants.size() && descendant(position)->getAtlasIndex() < z) ++position;
    _descendants.insert(position, child, "SpriteBatchNode::addSpriteWithoutQuad");
  }
  reorderBatch(false);
  return this;
}

}  // namespace cocos2d
