// Draws all its particle-system children from one texture in one batch.
#pragma once

#include <string>
#include <vector>

#include "Autoreleased.h"
#include "Color.h"
#include "Node.h"

namespace cocos2d {

class ParticleSystem;
class Texture2D;
class TextureAtlas;

// Nothing is drawn: the atlas is a placeholder that keeps the texture, a
// capacity (a number, never allocated) and the quads the children take.
// Only particle systems are taken as children; where the engine asserts,
// this one logs and changes nothing (another kind of child, an index out of
// range). Each child is told it is in the batch (ParticleSystem::getBatchNode)
// and gets the atlas index where its quads start, in child order.
class ParticleBatchNode : public Node {
 public:
  static constexpr int DEFAULT_CAPACITY = 500;

  static ParticleBatchNode* create() { return makeAutoreleased<ParticleBatchNode>(); }
  // Null when the image does not load.
  static ParticleBatchNode* create(const std::string& fileImage, int capacity = DEFAULT_CAPACITY);
  // Null for a null texture.
  static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = DEFAULT_CAPACITY);

  ParticleBatchNode() = default;
  ~ParticleBatchNode() override;
  ParticleBatchNode(const ParticleBatchNode&) = delete;
  ParticleBatchNode& operator=(const ParticleBatchNode&) = delete;

  // The capacity is held to 0..ParticleSystem::MAX_PARTICLES.
  bool initWithTexture(Texture2D* texture, int capacity);
  bool initWithFile(const std::string& fileImage, int capacity);

  using Node::addChild;
  void addChild(Node* child, int zOrder, int tag) override;
  void addChild(Node* child, int zOrder, const std::string& name) override;
  // Sets the system's atlas index and makes room for its particles.
  void insertChild(ParticleSystem* system, int index);
  void removeChild(Node* child, bool cleanup = true) override;
  void removeChildAtIndex(int index, bool doCleanup);
  void removeAllChildrenWithCleanup(bool doCleanup) override;
  void reorderChild(Node* child, int zOrder) override;
  // Turns one quad off; an index outside the quads is logged and ignored.
  void disableParticle(int particleIndex);
  bool isParticleDisabled(int particleIndex) const;

  Texture2D* getTexture() const;
  void setTexture(Texture2D* texture);
  TextureAtlas* getTextureAtlas() const { return _textureAtlas; }
  void setTextureAtlas(TextureAtlas* atlas);
  const BlendFunc& getBlendFunc() const { return _blendFunc; }
  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

  // The quads the children take, and the atlas's capacity.
  int getTotalQuads() const { return _totalQuads; }
  int getCapacity() const;

 private:
  bool admits(Node* child) const;
  void joined(ParticleSystem* system);
  // Recounts the quads and the children's atlas indices in child order.
  void updateAllAtlasIndexes();

  TextureAtlas* _textureAtlas = nullptr;  // retained
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  int _totalQuads = 0;
  std::vector<int> _disabled;  // sorted quad indices
};

}  // namespace cocos2d
