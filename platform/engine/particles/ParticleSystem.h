// Particle emitters: the base system and the one drawn as quads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Autoreleased.h"
#include "Color.h"
#include "Node.h"
#include "Value.h"
#include "Weak.h"
#include "particles/ParticleBatchNode.h"

namespace cocos2d {

class EventCustom;
class SpriteFrame;
class Texture2D;

// One live particle. The engine hands these to initParticle and
// updateQuadWithParticle; scripts never see one.
struct sParticle {
  Vec2 pos;
  Vec2 startPos;
  Color4F color;
  Color4F deltaColor;
  float size = 0.0f;
  float deltaSize = 0.0f;
  float rotation = 0.0f;
  float deltaRotation = 0.0f;
  float timeToLive = 0.0f;
  unsigned int atlasIndex = 0;
  // Gravity mode.
  Vec2 dir;
  float radialAccel = 0.0f;
  float tangentialAccel = 0.0f;
  // Radius mode.
  float angle = 0.0f;
  float degreesPerSecond = 0.0f;
  float radius = 0.0f;
  float deltaRadius = 0.0f;
};

// Choices of this engine:
// - Particle counts and capacities are untrusted (scripts and particle
//   files): every total is held to 0..MAX_PARTICLES, a negative one being 0,
//   and particles are stored as they are emitted, never allocated up front.
//   One update therefore does at most MAX_PARTICLES of work.
// - The gravity-mode and radius-mode properties live apart: each accessor
//   reads and writes its own value whatever the emitter mode; the mode only
//   picks which set moves the particles.
// - An emission rate of 0 emits nothing. Particle files and presets set it
//   to total particles / life; scripts set what they like.
// - Particle files are untrusted: embedded texture data is checked at each
//   step (base64, inflate, PNG) with size caps before anything is allocated,
//   and damaged data fails the init.
class ParticleSystem : public Node {
 public:
  enum class Mode { GRAVITY, RADIUS };
  enum class PositionType { FREE, RELATIVE, GROUPED };
  static constexpr int DURATION_INFINITY = -1;
  static constexpr int START_SIZE_EQUAL_TO_END_SIZE = -1;
  static constexpr int START_RADIUS_EQUAL_TO_END_RADIUS = -1;

  static constexpr int MAX_PARTICLES = 100000;
  // Embedded texture data: the decoded and inflated PNG bytes at most.
  static constexpr size_t MAX_EMBEDDED_TEXTURE_BYTES = 16u << 20;

  // Null when the file does not load as a particle file.
  static ParticleSystem* create(const std::string& plistFile);
  static ParticleSystem* createWithTotalParticles(int numberOfParticles);
  // Not initialised: no particles until initWithTotalParticles.
  static ParticleSystem* create() { return makeAutoreleased<ParticleSystem>(); }

  ParticleSystem() = default;
  ~ParticleSystem() override;
  ParticleSystem(const ParticleSystem&) = delete;
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  // 150 particles.
  bool init() override;
  virtual bool initWithTotalParticles(int numberOfParticles);
  // Through FileUtils and the property-list reader; texture names in the
  // file are taken relative to the file's folder.
  bool initWithFile(const std::string& plistFile);
  bool initWithDictionary(ValueMap& dictionary);
  bool initWithDictionary(ValueMap& dictionary, const std::string& dirname);

  // Emission and the particles' life.
  bool addParticle();
  void initParticle(sParticle* particle);
  void stopSystem();
  // Emits again from the start; the live particles die at the next update.
  void resetSystem();
  bool isFull() const { return static_cast<int>(_particles.size()) >= _totalParticles; }
  virtual void updateQuadWithParticle(sParticle* particle, const Vec2& newPosition) {}
  virtual void postStep() {}
  virtual void updateWithNoTime() { update(0.0f); }
  void update(float dt) override;
  void onEnter() override;
  void onExit() override;

  bool isActive() const { return _isActive; }
  unsigned int getParticleCount() const { return static_cast<unsigned int>(_particles.size()); }
  const std::vector<sParticle>& getParticles() const { return _particles; }
  virtual int getTotalParticles() const { return _totalParticles; }
  // Held to 0..MAX_PARTICLES; particles past the new total are dropped.
  virtual void setTotalParticles(int totalParticles);
  bool isAutoRemoveOnFinish() const { return _isAutoRemoveOnFinish; }
  void setAutoRemoveOnFinish(bool autoRemove) { _isAutoRemoveOnFinish = autoRemove; }

  // Gravity mode.
  const Vec2& getGravity() const { return _modeA.gravity; }
  void setGravity(const Vec2& gravity) { _modeA.gravity = gravity; }
  float getSpeed() const { return _modeA.speed; }
  void setSpeed(float speed) { _modeA.speed = speed; }
  float getSpeedVar() const { return _modeA.speedVar; }
  void setSpeedVar(float speedVar) { _modeA.speedVar = speedVar; }
  float getTangentialAccel() const { return _modeA.tangentialAccel; }
  void setTangentialAccel(float tangentialAccel) { _modeA.tangentialAccel = tangentialAccel; }
  float getTangentialAccelVar() const { return _modeA.tangentialAccelVar; }
  void setTangentialAccelVar(float tangentialAccelVar) {
    _modeA.tangentialAccelVar = tangentialAccelVar;
  }
  float getRadialAccel() const { return _modeA.radialAccel; }
  void setRadialAccel(float radialAccel) { _modeA.radialAccel = radialAccel; }
  float getRadialAccelVar() const { return _modeA.radialAccelVar; }
  void setRadialAccelVar(float radialAccelVar) { _modeA.radialAccelVar = radialAccelVar; }
  bool getRotationIsDir() const { return _modeA.rotationIsDir; }
  void setRotationIsDir(bool t) { _modeA.rotationIsDir = t; }
  // Radius mode.
  float getStartRadius() const { return _modeB.startRadius; }
  void setStartRadius(float r) { _modeB.startRadius = r; }
  float getStartRadiusVar() const { return _modeB.startRadiusVar; }
  void setStartRadiusVar(float r) { _modeB.startRadiusVar = r; }
  float getEndRadius() const { return _modeB.endRadius; }
  void setEndRadius(float r) { _modeB.endRadius = r; }
  float getEndRadiusVar() const { return _modeB.endRadiusVar; }
  void setEndRadiusVar(float r) { _modeB.endRadiusVar = r; }
  float getRotatePerSecond() const { return _modeB.rotatePerSecond; }
  void setRotatePerSecond(float d) { _modeB.rotatePerSecond = d; }
  float getRotatePerSecondVar() const { return _modeB.rotatePerSecondVar; }
  void setRotatePerSecondVar(float d) { _modeB.rotatePerSecondVar = d; }

  // Not retained: reads null once the batch node is gone.
  ParticleBatchNode* getBatchNode() const { return _batchNode.get(); }
  virtual void setBatchNode(ParticleBatchNode* batchNode);
  int getAtlasIndex() const { return _atlasIndex; }
  void setAtlasIndex(int index) { _atlasIndex = index; }

  float getDuration() const { return _duration; }
  void setDuration(float duration) { _duration = duration; }
  const Vec2& getSourcePosition() const { return _sourcePosition; }
  void setSourcePosition(const Vec2& pos) { _sourcePosition = pos; }
  const Vec2& getPosVar() const { return _posVar; }
  void setPosVar(const Vec2& pos) { _posVar = pos; }
  float getLife() const { return _life; }
  void setLife(float life) { _life = life; }
  float getLifeVar() const { return _lifeVar; }
  void setLifeVar(float lifeVar) { _lifeVar = lifeVar; }
  float getAngle() const { return _angle; }
  void setAngle(float angle) { _angle = angle; }
  float getAngleVar() const { return _angleVar; }
  void setAngleVar(float angleVar) { _angleVar = angleVar; }
  Mode getEmitterMode() const { return _emitterMode; }
  void setEmitterMode(Mode mode) { _emitterMode = mode; }
  float getStartSize() const { return _startSize; }
  void setStartSize(float v) { _startSize = v; }
  float getStartSizeVar() const { return _startSizeVar; }
  void setStartSizeVar(float v) { _startSizeVar = v; }
  float getEndSize() const { return _endSize; }
  void setEndSize(float v) { _endSize = v; }
  float getEndSizeVar() const { return _endSizeVar; }
  void setEndSizeVar(float v) { _endSizeVar = v; }
  const Color4F& getStartColor() const { return _startColor; }
  void setStartColor(const Color4F& c) { _startColor = c; }
  const Color4F& getStartColorVar() const { return _startColorVar; }
  void setStartColorVar(const Color4F& c) { _startColorVar = c; }
  const Color4F& getEndColor() const { return _endColor; }
  void setEndColor(const Color4F& c) { _endColor = c; }
  const Color4F& getEndColorVar() const { return _endColorVar; }
  void setEndColorVar(const Color4F& c) { _endColorVar = c; }
  float getStartSpin() const { return _startSpin; }
  void setStartSpin(float v) { _startSpin = v; }
  float getStartSpinVar() const { return _startSpinVar; }
  void setStartSpinVar(float v) { _startSpinVar = v; }
  float getEndSpin() const { return _endSpin; }
  void setEndSpin(float v) { _endSpin = v; }
  float getEndSpinVar() const { return _endSpinVar; }
  void setEndSpinVar(float v) { _endSpinVar = v; }
  float getEmissionRate() const { return _emissionRate; }
  void setEmissionRate(float rate) { _emissionRate = rate; }
  PositionType getPositionType() const { return _positionType; }
  void setPositionType(PositionType type) { _positionType = type; }

  // Retained. A texture without premultiplied alpha turns the default blend
  // function into the non-premultiplied one; another blend stays.
  virtual Texture2D* getTexture() const { return _texture; }
  virtual void setTexture(Texture2D* texture);
  const BlendFunc& getBlendFunc() const { return _blendFunc; }
  void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
  // Additive is (SRC_ALPHA, ONE); clearing it picks the texture's alpha blend.
  bool isBlendAdditive() const { return _blendFunc == BlendFunc::ADDITIVE; }
  void setBlendAdditive(bool additive);

  // The file the system was made from, resolved; empty otherwise.
  const std::string& getPlistFile() const { return _plistFile; }

 protected:
  // Every total from outside passes here.
  static int clampTotal(int total);
  // file: the resolved particle file, the cache key of its embedded texture;
  // name: the file as the game named it, for log lines.
  bool initFromDictionary(const ValueMap& dict, const std::string& dirname, const std::string& file,
                          const std::string& name);
  // The embedded texture of a particle file; false when the data is damaged.
  bool loadEmbeddedTexture(const std::string& base64, const std::string& key);
  float random11();
  void updateBlendFunc();

  std::vector<sParticle> _particles;
  int _totalParticles = 0;
  bool _isActive = true;
  bool _isAutoRemoveOnFinish = false;
  float _emitCounter = 0.0f;
  float _elapsed = 0.0f;
  uint32_t _seed = 0x2545F491u;

  struct ModeA {
    Vec2 gravity;
    float speed = 0.0f;
    float speedVar = 0.0f;
    float tangentialAccel = 0.0f;
    float tangentialAccelVar = 0.0f;
    float radialAccel = 0.0f;
    float radialAccelVar = 0.0f;
    bool rotationIsDir = false;
  } _modeA;
  struct ModeB {
    float startRadius = 0.0f;
    float startRadiusVar = 0.0f;
    float endRadius = 0.0f;
    float endRadiusVar = 0.0f;
    float rotatePerSecond = 0.0f;
    float rotatePerSecondVar = 0.0f;
  } _modeB;

  Weak<ParticleBatchNode> _batchNode;
  int _atlasIndex = 0;
  float _duration = DURATION_INFINITY;
  Vec2 _sourcePosition;
  Vec2 _posVar;
  float _life = 0.0f;
  float _lifeVar = 0.0f;
  float _angle = 0.0f;
  float _angleVar = 0.0f;
  Mode _emitterMode = Mode::GRAVITY;
  float _startSize = 0.0f;
  float _startSizeVar = 0.0f;
  float _endSize = 0.0f;
  float _endSizeVar = 0.0f;
  Color4F _startColor;
  Color4F _startColorVar;
  Color4F _endColor;
  Color4F _endColorVar;
  float _startSpin = 0.0f;
  float _startSpinVar = 0.0f;
  float _endSpin = 0.0f;
  float _endSpinVar = 0.0f;
  float _emissionRate = 0.0f;
  PositionType _positionType = PositionType::FREE;
  Texture2D* _texture = nullptr;  // retained
  BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  std::string _plistFile;
  std::string _configName;
};

// Script knows it as cc.ParticleSystem; the base keeps that name's "ctor".
// Nothing is drawn: the quad keeps the texture rectangle it would draw.
class ParticleSystemQuad : public ParticleSystem {
 public:
  static ParticleSystemQuad* create();
  // Null when the file does not load as a particle file.
  static ParticleSystemQuad* create(const std::string& filename);
  static ParticleSystemQuad* create(ValueMap& dictionary);
  static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

  // The frame's texture and rectangle.
  void setDisplayFrame(SpriteFrame* spriteFrame);
  // In points; the whole texture when a texture is set alone.
  void setTextureWithRect(Texture2D* texture, const Rect& rect);
  void setTexture(Texture2D* texture) override;
  const Rect& getTextureRect() const { return _textureRect; }
  // The renderer's buffers would be made again; nothing to do headless.
  void listenRendererRecreated(EventCustom* event) {}

 private:
  Rect _textureRect;
};

}  // namespace cocos2d
