/*
 * Builds frame animations and keeps a shared table of them by name, filled by hand or from
 * property lists. A list goes through one path: its sprite sheets are loaded, its format is
 * settled, then each entry is parsed into sprite frames looked up by name, wrapped as timed frames
 * and stored as an animation. Sheets have to come before parsing, because the parsers resolve
 * frame names only through the sprite frame cache. An animation keeps a running sum of its frames'
 * delay units, so whatever changes the frame list must change the sum with it.
 */
#include "Animation.h"

#include <cmath>

#include "Director.h"
#include "FileUtils.h"
#include "Log.h"
#include "NamedRetained.h"
#include "shown.h"
#include "textures/SpriteFrame.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace cocos2d {

// ---- AnimationFrame ---------------------------------------------------------------

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
  return makeAutoreleasedWith<AnimationFrame>(
      [&](AnimationFrame* f) { return f->initWithSpriteFrame(spriteFrame, delayUnits, userInfo); });
}

AnimationFrame::~AnimationFrame() {
  if (_spriteFrame) _spriteFrame->release();
}

bool AnimationFrame::initWithSpriteFrame(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
  // Failing here is what makes create() answer null, so addSpriteFrame can pass on a sprite frame
  // it has not checked.
  if (!spriteFrame) return false;
  setSpriteFrame(spriteFrame);
  _delayUnits = delayUnits;
  _userInfo = userInfo;
  return true;
}

AnimationFrame* AnimationFrame::clone() const {
  return makeAutoreleasedWith<AnimationFrame>([&](AnimationFrame* f) {
    // Bypasses initWithSpriteFrame, which refuses null, so a frame that has no sprite frame yet
    // can still be cloned.
    f->setSpriteFrame(_spriteFrame ? _spriteFrame->clone() : nullptr);
    f->_delayUnits = _delayUnits;
    f->_userInfo = _userInfo;
    return true;
  });
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) { assignRetained(_spriteFrame, frame); }

// ---- Animation ----------------------------------------------------------------------

Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops) {
  return makeAutoreleasedWith<Animation>(
      [&](Animation* a) { return a->initWithAnimationFrames(frames, delayPerUnit, loops); });
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay, unsigned int loops) {
  return makeAutoreleasedWith<Animation>([&](Animation* a) { return a->initWithSpriteFrames(frames, delay, loops); });
}

bool Animation::init() { return initWithSpriteFrames(Vector<SpriteFrame*>(), 0.0f, 1); }

bool Animation::initWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay, unsigned int loops) {
  // Frames and sum are reset together because addSpriteFrame only adds to both; calling this on an
  // animation already in use starts it over.
  _frames.clear();
  _totalDelayUnits = 0.0f;
  _delayPerUnit = delay;
  _loops = loops;
  for (SpriteFrame* frame : frames) addSpriteFrame(frame);
  return true;
}

bool Animation::initWithAnimationFrames(const Vector<AnimationFrame*>& frames, float delayPerUnit,
                                        unsigned int loops) {
  _delayPerUnit = delayPerUnit;
  _loops = loops;
  setFrames(frames);
  return true;
}

Animation* Animation::clone() const {
  return makeAutoreleasedWith<Animation>([&](Animation* a) {
    a->initWithAnimationFrames(_frames, _delayPerUnit, _loops);
    // The init methods do not take this flag, so it has to be carried over separately.
    a->_restoreOriginalFrame = _restoreOriginalFrame;
    return true;
  });
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  AnimationFrame* animFrame = AnimationFrame::create(frame, 1.0f, ValueMap());
  // A null sprite frame is dropped before the sum is touched, so the sum counts only frames that
  // were stored.
  if (!animFrame) return;
  _frames.pushBack(animFrame);
  // Each frame added this way weighs one unit: three frames at a delay per unit of 0.1 make 3
  // units and a duration of 0.3 seconds.
  _totalDelayUnits += 1.0f;
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
  Director* director = Director::getInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  // With no director, no texture cache or an empty name this stays null, and the return below
  // comes before the texture's size is read.
  Texture2D* texture = cache && !filename.empty() ? cache->addImage(filename) : nullptr;
  if (!texture) return;
  addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
  addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

void Animation::setFrames(const Vector<AnimationFrame*>& frames) {
  Vector<AnimationFrame*> kept = frames;  // frames may be our own vector
  _frames = kept;
  _totalDelayUnits = 0.0f;
  // The sum is rebuilt from the units the frames hold at this moment: 1, 2 and 0.5 give 3.5.
  for (AnimationFrame* frame : _frames) _totalDelayUnits += frame->getDelayUnits();
}

// ---- AnimationCache -------------------------------------------------------------------

namespace {

const Value* valueAt(const ValueMap& dict, const char* key) {
  // The pointer returned refers into the map itself, so it is good only while the map lives and
  // the entry stays in it.
  auto found = dict.find(key);
  return found == dict.end() ? nullptr : &found->second;
}

bool isNumber(const Value* v) {
  if (!v) return false;
  switch (v->getType()) {
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
    case Value::Type::UNSIGNED:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
    // Text passes too if it converts to a finite number. Infinity and NaN are turned away here
    // because callers rely on plain range comparisons, and NaN would slip through those: both d <
    // 0 and d > 1e9 are false for it.
    case Value::Type::STRING: return std::isfinite(v->asDouble());
    default: return false;
  }
}

// A delay or delay-unit count: finite and not negative, else none.
bool delayAt(const ValueMap& dict, const char* key, float& out) {
  const Value* v = valueAt(dict, key);
  if (!isNumber(v)) return false;
  double d = v->asDouble();
  // On failure out keeps the value the caller gave it.
  if (d < 0 || d > 1e9) return false;
  out = static_cast<float>(d);
  return true;
}

// Where the animations come from and which one is read, for log lines: both
// raw, as the line writer shows them.
struct Source {
  // These are references, so the strings must outlive the Source; addAnimations makes one per
  // entry, on strings that last through the loop.
  const std::string& file;
  const std::string& animation;
};

SpriteFrame* frameNamed(const Value& name, const Source& at) {
  if (name.getType() != Value::Type::STRING) {
    logLine("AnimationCache: " + at.file + ": animation '" + at.animation + "': a frame name that is not text, skipped");
    return nullptr;
  }
  // Our own line names the animation too, so the cache's lookup stays quiet.
  SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name.asString(), nullptr);
  if (!frame) {
    logLine("AnimationCache: " + at.file + ": animation '" + at.animation + "': no sprite frame '" +
            name.asString() + "', skipped");
  }
  return frame;
}

const ValueVector* framesOf(const ValueMap& anim) {
  const Value* frames = valueAt(anim, "frames");
  return frames && frames->getType() == Value::Type::VECTOR ? &frames->asValueVector() : nullptr;
}

Animation* parseVersion1(const Source& at, const ValueMap& anim) {
  const ValueVector* names = framesOf(anim);
  float delay = 0;
  if (!names || !delayAt(anim, "delay", delay)) return nullptr;
  Vector<AnimationFrame*> frames;
  for (const Value& frameName : *names) {
    // An unresolved name costs only its own frame: three names with one unknown, at a delay of
    // 0.2, give two frames and 0.4 seconds.
    if (SpriteFrame* sprite = frameNamed(frameName, at)) {
      frames.pushBack(AnimationFrame::create(sprite, 1.0f, ValueMap()));
    }
  }
  if (frames.empty()) return nullptr;
  return Animation::create(frames, delay, 1);
}

Animation* parseVersion2(const Source& at, const ValueMap& anim) {
  const ValueVector* entries = framesOf(anim);
  float delayPerUnit = 0;
  if (!entries || !delayAt(anim, "delayPerUnit", delayPerUnit)) return nullptr;
  unsigned int loops = 1;
  if (const Value* v = valueAt(anim, "loops")) {
    // A value that is no number becomes -1 and so fails the same range check. The upper limit is
    // the largest 32-bit unsigned value, since converting a larger double would be undefined.
    // Fractions are cut off, so 2.9 loops become 2; a missing key keeps 1.
    double d = isNumber(v) ? v->asDouble() : -1;
    if (d < 0 || d > 4294967295.0) return nullptr;
    loops = static_cast<unsigned int>(d);
  }
  const Value* restore = valueAt(anim, "restoreOriginalFrame");
  Vector<AnimationFrame*> frames;
  for (const Value& entry : *entries) {
    if (entry.getType() != Value::Type::MAP) continue;
    const ValueMap& e = entry.asValueMap();
    const Value* spriteName = valueAt(e, "spriteframe");
    SpriteFrame* sprite = spriteName ? frameNamed(*spriteName, at) : nullptr;
    float delayUnits = 1;
    // A missing delayUnits keeps the default of 1, while one that is present but unusable drops
    // the whole frame.
    if (!sprite || (e.count("delayUnits") && !delayAt(e, "delayUnits", delayUnits))) continue;
    const Value* info = valueAt(e, "notification");
    ValueMap userInfo = info && info->getType() == Value::Type::MAP ? info->asValueMap() : ValueMap();
    frames.pushBack(AnimationFrame::create(sprite, delayUnits, userInfo));
  }
  if (frames.empty()) return nullptr;
  // Entries of 1 and 2 units at 0.5 per unit give a total of 3 and a run of 1.5 seconds.
  Animation* animation = Animation::create(frames, delayPerUnit, loops);
  if (animation && restore) animation->setRestoreOriginalFrame(restore->asBool());
  return animation;
}

}  // namespace

AnimationCache::~AnimationCache() { releaseAll(_animations); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  // Null is passed on as it is, and removeAnimation relies on that to clear the name.
  putRetained(_animations, name, animation);
}

void AnimationCache::removeAnimation(const std::string& name) { addAnimation(nullptr, name); }

Animation* AnimationCache::getAnimation(const std::string& name) const { return findNamed(_animations, name); }

void AnimationCache::addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist) {
  // A dictionary names no file unless the game says where it came from.
  addAnimations(dictionary, plist, plist.empty() ? "<dictionary>" : plist);
}

// Both public loaders end here. plist serves only to resolve sheet paths, name only to label log
// lines.
void AnimationCache::addAnimations(const ValueMap& dictionary, const std::string& plist, const std::string& name) {
  const Value* animations = valueAt(dictionary, "animations");
  if (!animations || animations->getType() != Value::Type::MAP) {
    logLine("AnimationCache: " + name + ": no \"animations\" dictionary");
    return;
  }
  int version = 1;
  if (const Value* properties = valueAt(dictionary, "properties");
      properties && properties->getType() == Value::Type::MAP) {
    const ValueMap& props = properties->asValueMap();
    const Value* format = valueAt(props, "format");
    // Clamped before the cast so that a huge number cannot overflow int: 99 becomes 3 and -5
    // becomes 0, both refused below, as is a format that is no number. 2.7 reads as 2.
    if (format) version = isNumber(format) ? static_cast<int>(std::fmin(std::fmax(format->asDouble(), 0), 3)) : 0;
    const Value* sheets = valueAt(props, "spritesheets");
    if (sheets && sheets->getType() == Value::Type::VECTOR) {
      FileUtils* files = FileUtils::getInstance();
      for (const Value& sheet : sheets->asValueVector()) {
        if (sheet.getType() != Value::Type::STRING || sheet.asString().empty()) continue;
        // Without a plist there is nothing to resolve against, so the sheet's name is used as
        // written.
        std::string path = plist.empty() ? sheet.asString() : files->fullPathFromRelativeFile(sheet.asString(), plist);
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
      }
    }
  }
  if (version != 1 && version != 2) {
    logLine("AnimationCache: " + name + ": animations of a format we do not read");
    return;
  }
  // Entries stand alone: one that fails is logged and the rest are still added. A name already in
  // the cache gets the new animation.
  for (const auto& entry : animations->asValueMap()) {
    Animation* animation = nullptr;
    const Source at{name, entry.first};
    if (entry.second.getType() == Value::Type::MAP) {
      animation = version == 1 ? parseVersion1(at, entry.second.asValueMap())
                               : parseVersion2(at, entry.second.asValueMap());
    }
    if (animation) {
      addAnimation(animation, entry.first);
    } else {
      logLine("AnimationCache: " + name + ": animation '" + entry.first + "' skipped: no usable frames or values");
    }
  }
}

void AnimationCache::addAnimationsWithFile(const std::string& plist) {
  if (plist.empty()) return;
  FileUtils* files = FileUtils::getInstance();
  std::optional<ValueMap> dictionary = files->readValueMapForLoader("AnimationCache", plist);
  // A failed read ends here without a line from this method; a list that was read but is empty
  // gets its own line below.
  if (!dictionary) return;
  if (dictionary->empty()) {
    logLine("AnimationCache: " + plist + " holds no animations");
    return;
  }
  // The full path lets sheets be found beside the list, while log lines keep the name the caller
  // used.
  addAnimations(*dictionary, files->fullPathForFilename(plist), plist);
}

}  // namespace cocos2d
