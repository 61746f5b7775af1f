/*
 * Emits, moves and retires particles, and loads emitter settings from property lists. Every init
 * path goes through initWithTotalParticles(), which resets the run state before a file or caller
 * sets values. Entering the scene schedules update(), which emits by elapsed time through
 * addParticle() and initParticle(), then ages and moves each live particle, and may finally remove
 * the node from its parent. Live particles fill _particles without gaps, and each one's atlasIndex
 * equals its position there. The quad variant adds only a texture rectangle kept in step with the
 * texture.
 */
#include "particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Director.h"
#include "FileUtils.h"
#include "Image.h"
#include "Log.h"
#include "Scheduler.h"
#include "ZipUtils.h"
#include "shown.h"
#include "particles/ParticleBatchNode.h"
#include "textures/SpriteFrame.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace cocos2d {

namespace {

constexpr float kPi = 3.14159265358979323846f;
float degToRad(float d) { return d * kPi / 180.0f; }
float radToDeg(float r) { return r * 180.0f / kPi; }
// NaN becomes 0, so a bad number in a file cannot reach a starting colour.
float clamp01(float v) { return std::isnan(v) ? 0.0f : std::min(1.0f, std::max(0.0f, v)); }

// The pointer refers into dict, so it must not outlive it. Null lets callers tell a missing key
// from a zero value.
const Value* find(const ValueMap& dict, const char* key) {
  auto it = dict.find(key);
  return it == dict.end() ? nullptr : &it->second;
}
// A missing key reads as 0, so a sparse particle file still loads.
float numberOf(const ValueMap& dict, const char* key) {
  const Value* v = find(dict, key);
  return v ? v->asFloat() : 0.0f;
}
int intOf(const ValueMap& dict, const char* key) {
  const Value* v = find(dict, key);
  return v ? v->asInt() : 0;
}
std::string textOf(const ValueMap& dict, const char* key) {
  const Value* v = find(dict, key);
  return v ? v->asString() : std::string();
}
// Joins the prefix with each channel name: "startColor" reads startColorRed, startColorGreen,
// startColorBlue and startColorAlpha. A missing alpha is 0, not opaque.
Color4F colorOf(const ValueMap& dict, const std::string& prefix) {
  return Color4F(numberOf(dict, (prefix + "Red").c_str()), numberOf(dict, (prefix + "Green").c_str()),
                 numberOf(dict, (prefix + "Blue").c_str()), numberOf(dict, (prefix + "Alpha").c_str()));
}

// May be null; callers then skip the texture file, or build the embedded texture without caching
// it.
TextureCache* textureCache() {
  Director* director = Director::getInstance();
  return director ? director->getTextureCache() : nullptr;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  return makeAutoreleasedWith<ParticleSystem>([&](ParticleSystem* p) { return p->initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
  return makeAutoreleasedWith<ParticleSystem>(
      [&](ParticleSystem* p) { return p->initWithTotalParticles(numberOfParticles); });
}

// The scheduler must drop its entry before the object goes, or it would call update() on a dead
// system. The release matches the reference setTexture() took.
ParticleSystem::~ParticleSystem() {
  _scheduler->unscheduleUpdate(this);
  if (_texture) _texture->release();
}

// -5 becomes 0 and 250000 becomes 100000.
int ParticleSystem::clampTotal(int total) { return std::min(std::max(total, 0), MAX_PARTICLES); }

bool ParticleSystem::init() { return initWithTotalParticles(150); }

// Resets only the run state and the modes. Life, speed, colours and emission rate keep their
// values, and since the rate starts at 0, a new system emits nothing until a rate is set.
bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
  _totalParticles = clampTotal(numberOfParticles);
  // Swapping with an empty vector also gives back the memory, which clear() would keep.
  std::vector<sParticle>().swap(_particles);
  _isActive = true;
  _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  _positionType = PositionType::FREE;
  _emitterMode = Mode::GRAVITY;
  _isAutoRemoveOnFinish = false;
  _emitCounter = 0.0f;
  _elapsed = 0.0f;
  return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
  FileUtils* files = FileUtils::getInstance();
  std::optional<ValueMap> read = files->readValueMapForLoader("ParticleSystem", plistFile);
  if (!read) return false;
  const ValueMap& dict = *read;
  // The file was read but holds no settings; without this test it would load as a silent system
  // with a total of 0.
  if (dict.empty()) {
    logLine("ParticleSystem: " + plistFile + " is not a particle file");
    return false;
  }
  std::string fullPath = files->fullPathForFilename(plistFile);
  // Texture names in the file are relative to the file's folder.
  size_t slash = plistFile.rfind('/');
  // Keeps the trailing slash: "fx/fire.plist" gives "fx/", and "fire.plist" gives an empty folder.
  // The texture name handling compares and joins with the slash included.
  std::string dirname = slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1);
  return initFromDictionary(dict, dirname, fullPath, plistFile);
}

// With an empty folder, texture names are used exactly as the dictionary gives them.
bool ParticleSystem::initWithDictionary(ValueMap& dictionary) { return initWithDictionary(dictionary, ""); }

bool ParticleSystem::initWithDictionary(ValueMap& dictionary, const std::string& dirname) {
  // A dictionary has no file name: its folder tells it apart.
  return initFromDictionary(dictionary, dirname, "",
                            dirname.empty() ? "<dictionary>" : "<dictionary in " + dirname + ">");
}

// Fills every setting from the dictionary, then finds a texture by file name or, failing that,
// from embedded data. A false return can come after many fields were already overwritten, so a
// failed system should not be used.
bool ParticleSystem::initFromDictionary(const ValueMap& dict, const std::string& dirname,
                                        const std::string& file, const std::string& name) {
  _plistFile = file;
  // Must come before the other settings, as it resets the blend function and emitter mode read
  // below. The call is virtual, so a preset class applies its own values here first and the file
  // then overwrites them.
  if (!initWithTotalParticles(intOf(dict, "maxParticles"))) return false;
  _configName = textOf(dict, "configName");
  _angle = numberOf(dict, "angle");
  _angleVar = numberOf(dict, "angleVariance");
  _duration = numberOf(dict, "duration");
  const Value* src = find(dict, "blendFuncSource");
  const Value* dst = find(dict, "blendFuncDestination");
  // Set before the texture is loaded, because setTexture() may switch a premultiplied blend to the
  // non-premultiplied one.
  _blendFunc.src = src ? src->asUnsignedInt() : 0;
  _blendFunc.dst = dst ? dst->asUnsignedInt() : 0;
  _startColor = colorOf(dict, "startColor");
  _startColorVar = colorOf(dict, "startColorVariance");
  _endColor = colorOf(dict, "finishColor");
  _endColorVar = colorOf(dict, "finishColorVariance");
  _startSize = numberOf(dict, "startParticleSize");
  _startSizeVar = numberOf(dict, "startParticleSizeVariance");
  _endSize = numberOf(dict, "finishParticleSize");
  _endSizeVar = numberOf(dict, "finishParticleSizeVariance");
  // The engine places the node itself at the file's source position.
  setPosition(Vec2(numberOf(dict, "sourcePositionx"), numberOf(dict, "sourcePositiony")));
  _posVar = Vec2(numberOf(dict, "sourcePositionVariancex"), numberOf(dict, "sourcePositionVariancey"));
  _startSpin = numberOf(dict, "rotationStart");
  _startSpinVar = numberOf(dict, "rotationStartVariance");
  _endSpin = numberOf(dict, "rotationEnd");
  _endSpinVar = numberOf(dict, "rotationEndVariance");

  int type = intOf(dict, "emitterType");
  // Checked before the cast, so _emitterMode only receives a declared mode. A missing key reads as
  // 0, which is gravity mode.
  if (type != static_cast<int>(Mode::GRAVITY) && type != static_cast<int>(Mode::RADIUS)) {
    logLine("ParticleSystem: " + name + ": unknown emitter type " + std::to_string(type));
    return false;
  }
  _emitterMode = static_cast<Mode>(type);
  // Both modes' values are kept, whichever mode the file picks.
  _modeA.gravity = Vec2(numberOf(dict, "gravityx"), numberOf(dict, "gravityy"));
  _modeA.speed = numberOf(dict, "speed");
  _modeA.speedVar = numberOf(dict, "speedVariance");
  _modeA.radialAccel = numberOf(dict, "radialAcceleration");
  _modeA.radialAccelVar = numberOf(dict, "radialAccelVariance");
  _modeA.tangentialAccel = numberOf(dict, "tangentialAcceleration");
  _modeA.tangentialAccelVar = numberOf(dict, "tangentialAccelVariance");
  const Value* dir = find(dict, "rotationIsDir");
  _modeA.rotationIsDir = dir && dir->asBool();
  _modeB.startRadius = numberOf(dict, "maxRadius");
  _modeB.startRadiusVar = numberOf(dict, "maxRadiusVariance");
  _modeB.endRadius = numberOf(dict, "minRadius");
  _modeB.endRadiusVar = numberOf(dict, "minRadiusVariance");
  _modeB.rotatePerSecond = numberOf(dict, "rotatePerSecond");
  _modeB.rotatePerSecondVar = numberOf(dict, "rotatePerSecondVariance");

  _life = numberOf(dict, "particleLifespan");
  _lifeVar = numberOf(dict, "particleLifespanVariance");
  // A total of 200 with a life of 4 gives 50 a second. A life of 0 or less gives a rate of 0,
  // which avoids the division and emits nothing.
  _emissionRate = _life > 0.0f ? static_cast<float>(_totalParticles) / _life : 0.0f;

  // A system in a batch node draws with the batch node's texture.
  if (_batchNode) return true;
  std::string textureName = textOf(dict, "textureFileName");
  size_t slash = textureName.rfind('/');
  if (slash != std::string::npos) {
    // The particle file's folder wins over the one in the texture name: with "fx/", both
    // "fire.png" and "old/fire.png" become "fx/fire.png", while "fx/fire.png" stays as it is.
    if (!dirname.empty() && textureName.substr(0, slash + 1) != dirname) {
      textureName = dirname + textureName.substr(slash + 1);
    }
  } else if (!dirname.empty() && !textureName.empty()) {
    textureName = dirname + textureName;
  }
  TextureCache* cache = textureCache();
  Texture2D* texture = nullptr;
  const Value* data = find(dict, "textureImageData");
  if (!textureName.empty() && cache) {
    // With the image embedded to fall back on, a texture file that cannot
    // be read is no fault: it is tried quietly.
    FileUtils* files = FileUtils::getInstance();
    // The previous setting is put back after the load whether it worked or not, since FileUtils is
    // shared by the whole program.
    bool notify = files->isPopupNotify();
    if (data) files->setPopupNotify(false);
    texture = cache->addImage(textureName);
    files->setPopupNotify(notify);
  }
  // The texture file is preferred over embedded data. With neither available the system still
  // initialises, just without a texture.
  if (texture) {
    setTexture(texture);
  } else if (data) {
    // Cached under the file and texture name; a dictionary given directly
    // has no file, so its texture is its own.
    std::string key = file.empty() ? std::string() : file + textureName;
    if (!loadEmbeddedTexture(data->asString(), key)) {
      logLine("ParticleSystem: " + name + ": damaged textureImageData");
      return false;
    }
  }
  return true;
}

// Decodes base64, inflates the result, decodes the image and makes a texture, stopping at the
// first step that fails. An empty key means the texture is not put in the cache.
bool ParticleSystem::loadEmbeddedTexture(const std::string& base64, const std::string& key) {
  std::vector<unsigned char> packed;
  std::vector<unsigned char> png;
  if (!ZipUtils::base64Decode(base64, packed, MAX_EMBEDDED_TEXTURE_BYTES)) return false;
  if (!ZipUtils::inflateMemory(packed.data(), packed.size(), png, MAX_EMBEDDED_TEXTURE_BYTES)) return false;
  // Frees the compressed bytes before the image is decoded, to lower the peak memory use.
  std::vector<unsigned char>().swap(packed);
  Image* image = new (std::nothrow) Image();
  if (!image) return false;
  Texture2D* texture = nullptr;
  if (image->initWithImageData(png.data(), static_cast<ssize_t>(png.size()))) {
    TextureCache* cache = textureCache();
    if (!key.empty() && cache) {
      texture = cache->addImage(image, key);
    } else {
      texture = makeAutoreleasedWith<Texture2D>([&](Texture2D* t) { return t->initWithImage(image); });
    }
  }
  // Gives up the reference from new on success and failure alike, so it has to stay ahead of the
  // return below.
  image->release();
  if (!texture) return false;
  setTexture(texture);
  return true;
}

// Returns a value from -1 to 1, which callers multiply by a variance. The seed must never be 0,
// since xorshift would then stay at 0; from any other seed it never gets there. Each system starts
// with the same seed.
float ParticleSystem::random11() {
  // xorshift32: cheap and the same sequence for every run.
  _seed ^= _seed << 13;
  _seed ^= _seed >> 17;
  _seed ^= _seed << 5;
  return static_cast<float>(_seed) / 2147483648.0f - 1.0f;
}

// Draws one particle's starting values and turns each end value into a change per second, so
// update() only has to add delta times dt. It writes to the particle alone and does not store it.
void ParticleSystem::initParticle(sParticle* p) {
  if (!p) return;
  // A variance larger than the life could give a negative time, which becomes 0. Such a particle
  // gets no per-second changes and is removed by the next pass of update().
  p->timeToLive = std::max(0.0f, _life + _lifeVar * random11());
  const float perLife = p->timeToLive > 0.0f ? 1.0f / p->timeToLive : 0.0f;

  p->pos = Vec2(_sourcePosition.x + _posVar.x * random11(), _sourcePosition.y + _posVar.y * random11());

  Color4F start(clamp01(_startColor.r + _startColorVar.r * random11()),
                clamp01(_startColor.g + _startColorVar.g * random11()),
                clamp01(_startColor.b + _startColorVar.b * random11()),
                clamp01(_startColor.a + _startColorVar.a * random11()));
  Color4F end(clamp01(_endColor.r + _endColorVar.r * random11()), clamp01(_endColor.g + _endColorVar.g * random11()),
              clamp01(_endColor.b + _endColorVar.b * random11()), clamp01(_endColor.a + _endColorVar.a * random11()));
  p->color = start;
  // Alpha going from 1 to 0 over 4 seconds changes by -0.25 a second.
  p->deltaColor = Color4F((end.r - start.r) * perLife, (end.g - start.g) * perLife, (end.b - start.b) * perLife,
                          (end.a - start.a) * perLife);

  float startSize = std::max(0.0f, _startSize + _startSizeVar * random11());
  p->size = startSize;
  // Tests the configured value, not one with variance added, because -1 is a marker here and not a
  // size.
  if (_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
    p->deltaSize = 0.0f;
  } else {
    float endSize = std::max(0.0f, _endSize + _endSizeVar * random11());
    p->deltaSize = (endSize - startSize) * perLife;
  }

  float startSpin = _startSpin + _startSpinVar * random11();
  float endSpin = _endSpin + _endSpinVar * random11();
  p->rotation = startSpin;
  p->deltaRotation = (endSpin - startSpin) * perLife;

  // Records where the emitter was at birth: in world space for FREE, in the parent's space for
  // RELATIVE, and zero for GROUPED. The motion in update() does not read it.
  switch (_positionType) {
    case PositionType::FREE: p->startPos = convertToWorldSpace(Vec2()); break;
    case PositionType::RELATIVE: p->startPos = getPosition(); break;
    default: p->startPos = Vec2(); break;
  }

  float a = degToRad(_angle + _angleVar * random11());
  if (_emitterMode == Mode::RADIUS) {
    float startRadius = _modeB.startRadius + _modeB.startRadiusVar * random11();
    float endRadius = _modeB.endRadius + _modeB.endRadiusVar * random11();
    p->radius = startRadius;
    // The marker is compared before variance is applied, as with the size above.
    p->deltaRadius = _modeB.endRadius == START_RADIUS_EQUAL_TO_END_RADIUS ? 0.0f : (endRadius - startRadius) * perLife;
    p->angle = a;
    // Holds radians per second despite its name, matching p->angle, so update() can add it without
    // converting.
    p->degreesPerSecond = degToRad(_modeB.rotatePerSecond + _modeB.rotatePerSecondVar * random11());
  } else {
    float speed = _modeA.speed + _modeA.speedVar * random11();
    p->dir = Vec2(std::cos(a) * speed, std::sin(a) * speed);
    p->radialAccel = _modeA.radialAccel + _modeA.radialAccelVar * random11();
    p->tangentialAccel = _modeA.tangentialAccel + _modeA.tangentialAccelVar * random11();
    // Negated because node rotation runs clockwise while atan2 counts counter-clockwise: a
    // particle flying straight up gets -90. This replaces the start spin and is done once at
    // birth, so later turns of the path do not change it.
    if (_modeA.rotationIsDir) p->rotation = -radToDeg(std::atan2(p->dir.y, p->dir.x));
  }
}

// Works whether or not the system is active. Returns false when full or out of memory, leaving the
// stored particles as they were.
bool ParticleSystem::addParticle() {
  if (isFull()) return false;
  try {
    _particles.emplace_back();
  } catch (const std::bad_alloc&) {
    return false;
  }
  sParticle& p = _particles.back();
  initParticle(&p);
  // Set after initParticle(), which does not touch it, and keeps the index equal to the particle's
  // position in the vector.
  p.atlasIndex = static_cast<unsigned int>(_particles.size() - 1);
  return true;
}

// Ends emission only: live particles run out their lives. Clearing the counter keeps leftover time
// from causing a burst after a restart.
void ParticleSystem::stopSystem() {
  _isActive = false;
  _elapsed = _duration;
  _emitCounter = 0.0f;
}

void ParticleSystem::resetSystem() {
  _isActive = true;
  _elapsed = 0.0f;
  // Particles are only marked here. They still count towards isFull() until update() removes them,
  // and update() emits before it removes, so a full system gets its first new particles one update
  // later.
  for (sParticle& p : _particles) p.timeToLive = 0.0f;
}

// Drops particles from the end, so the remaining indices stay right. The emission rate is not
// recalculated for the new total.
void ParticleSystem::setTotalParticles(int totalParticles) {
  _totalParticles = clampTotal(totalParticles);
  if (_particles.size() > static_cast<size_t>(_totalParticles)) _particles.resize(_totalParticles);
}

void ParticleSystem::update(float dt) {
  if (_isActive && _emissionRate != 0.0f) {
    // Seconds per particle. At 50 a second this is 0.02, so a dt of 0.05 emits two particles and
    // carries 0.01 over to the next update.
    float rate = 1.0f / _emissionRate;
    // Time is not added while full, or it would pile up and be released as a burst once places
    // come free.
    if (!isFull()) _emitCounter += dt;
    // At most the free places: bounded whatever dt and the rate are.
    while (!isFull() && _emitCounter > rate) {
      if (!addParticle()) break;
      _emitCounter -= rate;
    }
    _elapsed += dt;
    if (_duration != DURATION_INFINITY && _duration < _elapsed) stopSystem();
  }

  for (size_t i = 0; i < _particles.size();) {
    sParticle& p = _particles[i];
    p.timeToLive -= dt;
    // Written as a negation so that a NaN lifetime also ends the particle instead of keeping it
    // forever.
    if (!(p.timeToLive > 0.0f)) {
      // The last particle takes the dead one's place.
      unsigned int atlasIndex = p.atlasIndex;
      p = _particles.back();
      p.atlasIndex = atlasIndex;
      _particles.pop_back();
      // The index does not advance, because the particle just moved into this place has not been
      // stepped yet. When the dead one was itself last, p no longer refers to a live element, so
      // nothing may use it after the pop.
      continue;
    }
    if (_emitterMode == Mode::RADIUS) {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      // The position comes from angle and radius alone, so the starting position and its variance
      // have no effect in radius mode.
      p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    } else {
      Vec2 radial;
      // Exactly at the origin there is no outward direction; the vector stays zero and only
      // gravity acts in this step.
      if (p.pos.x != 0.0f || p.pos.y != 0.0f) radial = p.pos.getNormalized();
      // The outward direction turned a quarter counter-clockwise, so a positive value pushes that
      // way round the emitter.
      Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
      float ax = radial.x * p.radialAccel + tangential.x + _modeA.gravity.x;
      float ay = radial.y * p.radialAccel + tangential.y + _modeA.gravity.y;
      // Velocity changes first and the move uses the new value: 180 upwards under gravity -90 with
      // a dt of 0.1 becomes 171 and moves 17.1.
      p.dir = Vec2(p.dir.x + ax * dt, p.dir.y + ay * dt);
      p.pos = Vec2(p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt);
    }
    p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                      p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
    // Held at 0 because a long dt can carry a shrinking particle past its end size.
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    updateQuadWithParticle(&p, p.pos);
    ++i;
  }
  postStep();

  // Finished: stopped and every particle gone.
  if (!_isActive && _particles.empty() && _isAutoRemoveOnFinish && getParent()) {
    _scheduler->unscheduleUpdate(this);
    // Kept until the frame ends: the scheduler is still inside this update.
    retain();
    autorelease();
    // Kept as the last step, since the node has left its parent and the scheduler once this
    // returns.
    getParent()->removeChild(this, true);
  }
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // Runs after the base call so that isRunning() reflects its result. Priority 1 places this
  // update after those scheduled at 0.
  if (isRunning()) _scheduler->scheduleUpdate(this, 1, false);
}

void ParticleSystem::onExit() {
  Node::onExit();
  // Mirrors onEnter(): off the scene a system neither ages nor emits, and its particles stay as
  // they are until it enters again.
  if (!isRunning()) _scheduler->unscheduleUpdate(this);
}

// Held weakly, so the system does not keep the batch node alive. A new node finds the particles
// numbered from 0; passing null leaves the numbers alone.
void ParticleSystem::setBatchNode(ParticleBatchNode* batchNode) {
  if (_batchNode.get() == batchNode) return;
  _batchNode = batchNode;
  if (batchNode) {
    for (size_t i = 0; i < _particles.size(); ++i) _particles[i].atlasIndex = static_cast<unsigned int>(i);
  }
}

void ParticleSystem::setTexture(Texture2D* texture) {
  // Setting the same texture again leaves the blend function untouched too, so a blend chosen by
  // the caller survives.
  if (texture == _texture) return;
  assignRetained(_texture, texture);
  updateBlendFunc();
}

// An additive or custom blend is left alone, so a preset may choose its blend before it has a
// texture.
void ParticleSystem::updateBlendFunc() {
  // Only the default blend follows the texture's alpha.
  if (_texture && !_texture->hasPremultipliedAlpha() && _blendFunc == BlendFunc::ALPHA_PREMULTIPLIED) {
    _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  }
}

// Unlike updateBlendFunc(), this replaces whatever blend was set, custom ones included.
void ParticleSystem::setBlendAdditive(bool additive) {
  if (additive) {
    _blendFunc = BlendFunc::ADDITIVE;
  } else if (_texture && !_texture->hasPremultipliedAlpha()) {
    _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  } else {
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
  }
}

// ---- ParticleSystemQuad ---------------------------------------------------------

ParticleSystemQuad* ParticleSystemQuad::create() {
  return makeAutoreleasedWith<ParticleSystemQuad>([](ParticleSystemQuad* p) { return p->init(); });
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& filename) {
  return makeAutoreleasedWith<ParticleSystemQuad>([&](ParticleSystemQuad* p) { return p->initWithFile(filename); });
}

// Passes no folder, so a texture name in the dictionary is not prefixed.
ParticleSystemQuad* ParticleSystemQuad::create(ValueMap& dictionary) {
  return makeAutoreleasedWith<ParticleSystemQuad>(
      [&](ParticleSystemQuad* p) { return p->initWithDictionary(dictionary); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
  return makeAutoreleasedWith<ParticleSystemQuad>(
      [&](ParticleSystemQuad* p) { return p->initWithTotalParticles(numberOfParticles); });
}

void ParticleSystemQuad::setDisplayFrame(SpriteFrame* spriteFrame) {
  Texture2D* texture = spriteFrame ? spriteFrame->getTexture() : nullptr;
  // A null frame lands here as well; the current texture and rectangle stay in place.
  if (!texture) {
    log("ParticleSystemQuad: a display frame without a texture is ignored");
    return;
  }
  setTextureWithRect(texture, spriteFrame->getRect());
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect) {
  // The qualified call is required: plain setTexture() would reach the override below, which calls
  // back into this method without end. The rectangle is stored even when the texture is unchanged,
  // so a new frame of the same sheet takes effect.
  ParticleSystem::setTexture(texture);
  _textureRect = rect;
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
  // A null texture gives an empty rectangle, so no area of the previous texture is left behind.
  Size size = texture ? texture->getContentSize() : Size();
  setTextureWithRect(texture, Rect(0.0f, 0.0f, size.width, size.height));
}

}  // namespace cocos2d
