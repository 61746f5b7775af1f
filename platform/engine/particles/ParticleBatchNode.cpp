/*
 * Hands out ranges of quads to particle systems, laid end to end in child order. Adding, removing
 * and reordering children go through Node first and then call updateAllAtlasIndexes, which reads
 * the child list afresh to set the start indices, _totalQuads, the list of disabled quads and the
 * capacity. insertChild is the exception: it sets one system's index and adds to the total without
 * a recount.
 */
#include "particles/ParticleBatchNode.h"

#include <algorithm>

#include "Director.h"
#include "KeepAlive.h"
#include "Log.h"
#include "particles/ParticleSystem.h"
#include "textures/Texture2D.h"
#include "textures/TextureAtlas.h"
#include "textures/TextureCache.h"

namespace cocos2d {

ParticleBatchNode* ParticleBatchNode::create(const std::string& fileImage, int capacity) {
  return makeAutoreleasedWith<ParticleBatchNode>(
      [&](ParticleBatchNode* b) { return b->initWithFile(fileImage, capacity); });
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
  return makeAutoreleasedWith<ParticleBatchNode>(
      [&](ParticleBatchNode* b) { return b->initWithTexture(texture, capacity); });
}

ParticleBatchNode::~ParticleBatchNode() {
  if (_textureAtlas) _textureAtlas->release();
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity) {
  if (!texture || !Node::init()) return false;
  capacity = std::min(std::max(capacity, 0), ParticleSystem::MAX_PARTICLES);
  TextureAtlas* atlas = TextureAtlas::create(texture, capacity);
  if (!atlas) return false;
  setTextureAtlas(atlas);
  setTexture(texture);
  return true;
}

bool ParticleBatchNode::initWithFile(const std::string& fileImage, int capacity) {
  Director* director = Director::getInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  Texture2D* texture = cache && !fileImage.empty() ? cache->addImage(fileImage) : nullptr;
  return initWithTexture(texture, capacity);
}

bool ParticleBatchNode::admits(Node* child) const {
  if (!child) return false;
  if (!dynamic_cast<ParticleSystem*>(child)) {
    log("ParticleBatchNode: only particle systems can be children");
    return false;
  }
  return true;
}

// Runs after Node::addChild, so a count of 1 means this system is the only child, also when the
// node was emptied before; its blend function then replaces the one held.
void ParticleBatchNode::joined(ParticleSystem* system) {
  if (system->getParent() != this) return;  // refused by the node
  // The first child's blend function becomes the batch's.
  if (getChildrenCount() == 1) setBlendFunc(system->getBlendFunc());
  system->setBatchNode(this);
  updateAllAtlasIndexes();
}

void ParticleBatchNode::addChild(Node* child, int zOrder, int tag) {
  if (!admits(child)) return;
  Node::addChild(child, zOrder, tag);
  joined(static_cast<ParticleSystem*>(child));
}

// The node's named form ends in the tagged one above.
void ParticleBatchNode::addChild(Node* child, int zOrder, const std::string& name) {
  if (admits(child)) Node::addChild(child, zOrder, name);
}

// The index is held to 0.._totalQuads: with 100 quads, 150 becomes 100, and a system of 50
// particles brings the total to 150. Other systems keep their start indices, and the next recount
// counts children only.
void ParticleBatchNode::insertChild(ParticleSystem* system, int index) {
  if (!system) return;
  index = std::min(std::max(index, 0), _totalQuads);
  system->setAtlasIndex(index);
  // Room for the system's quads; the capacity grows as a number only.
  _totalQuads = std::min(_totalQuads + system->getTotalParticles(), ParticleSystem::MAX_PARTICLES);
  if (_textureAtlas && _textureAtlas->getCapacity() < _totalQuads) _textureAtlas->resizeCapacity(_totalQuads);
}

void ParticleBatchNode::removeChild(Node* child, bool cleanup) {
  if (!child || child->getParent() != this) return;
  // Its exit callbacks may let go of the child or of this node.
  KeepAlive alive(this, child);
  Node::removeChild(child, cleanup);
  if (auto* system = dynamic_cast<ParticleSystem*>(child)) system->setBatchNode(nullptr);
  updateAllAtlasIndexes();
}

void ParticleBatchNode::removeChildAtIndex(int index, bool doCleanup) {
  if (index < 0 || index >= getChildrenCount()) {
    log("ParticleBatchNode: no child at index %d", index);
    return;
  }
  removeChild(getChildren().at(index), doCleanup);
}

void ParticleBatchNode::removeAllChildrenWithCleanup(bool doCleanup) {
  // A child's exit callbacks may let go of this node.
  KeepAlive alive(this);
  // Node empties its own list, so a copy is kept to tell each system afterwards that it has left
  // the batch.
  Vector<Node*> children = getChildren();
  Node::removeAllChildrenWithCleanup(doCleanup);
  for (Node* child : children) {
    if (auto* system = dynamic_cast<ParticleSystem*>(child)) system->setBatchNode(nullptr);
  }
  updateAllAtlasIndexes();
}

void ParticleBatchNode::reorderChild(Node* child, int zOrder) {
  Node::reorderChild(child, zOrder);
  updateAllAtlasIndexes();
}

// Each system starts where the one before it ends: with 100, 50 and 200 particles the indices are
// 0, 100 and 150 and the total is 350. The sum stops at MAX_PARTICLES, and systems past that point
// all start there.
void ParticleBatchNode::updateAllAtlasIndexes() {
  int index = 0;
  for (Node* child : getChildren()) {
    auto* system = dynamic_cast<ParticleSystem*>(child);
    if (!system) continue;
    system->setAtlasIndex(index);
    index = std::min(index + system->getTotalParticles(), ParticleSystem::MAX_PARTICLES);
  }
  _totalQuads = index;
  // The list is sorted, so everything from the first index not below the total is cut off: with a
  // total of 350, 349 stays and 350 goes.
  _disabled.erase(std::lower_bound(_disabled.begin(), _disabled.end(), _totalQuads), _disabled.end());
  if (_textureAtlas && _textureAtlas->getCapacity() < _totalQuads) _textureAtlas->resizeCapacity(_totalQuads);
}

void ParticleBatchNode::disableParticle(int particleIndex) {
  if (particleIndex < 0 || particleIndex >= _totalQuads) {
    log("ParticleBatchNode: no particle at index %d", particleIndex);
    return;
  }
  // lower_bound gives the place that keeps the list sorted, which the binary search in
  // isParticleDisabled needs, and it shows a duplicate: 7 goes between 3 and 9, and a second 7 is
  // left out.
  auto at = std::lower_bound(_disabled.begin(), _disabled.end(), particleIndex);
  if (at == _disabled.end() || *at != particleIndex) _disabled.insert(at, particleIndex);
}

bool ParticleBatchNode::isParticleDisabled(int particleIndex) const {
  return std::binary_search(_disabled.begin(), _disabled.end(), particleIndex);
}

Texture2D* ParticleBatchNode::getTexture() const { return _textureAtlas ? _textureAtlas->getTexture() : nullptr; }

void ParticleBatchNode::setTexture(Texture2D* texture) {
  // The plain create() makes no atlas, so this may be the first; its capacity of 0 lasts until a
  // recount or insertChild needs room.
  if (!_textureAtlas) setTextureAtlas(TextureAtlas::create(nullptr, 0));
  if (_textureAtlas) _textureAtlas->setTexture(texture);
  // A texture without premultiplied alpha turns the default blend into the plain one.
  if (texture && !texture->hasPremultipliedAlpha() && _blendFunc == BlendFunc::ALPHA_PREMULTIPLIED) {
    _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  }
}

void ParticleBatchNode::setTextureAtlas(TextureAtlas* atlas) { assignRetained(_textureAtlas, atlas); }

int ParticleBatchNode::getCapacity() const {
  return _textureAtlas ? static_cast<int>(_textureAtlas->getCapacity()) : 0;
}

}  // namespace cocos2d
