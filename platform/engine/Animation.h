// Frame animations and the shared cache of named animations.
#pragma once

#include <map>
#include <string>

#include "Autoreleased.h"
#include "Geometry.h"
#include "Ref.h"
#include "SharedInstance.h"
#include "Value.h"
#include "Vector.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

// One frame of an animation: a sprite frame, its delay units and user info.
class AnimationFrame : public Ref {
 public:
  // Null for a null sprite frame.
  static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo);

  AnimationFrame() = default;
  ~AnimationFrame() override;
  AnimationFrame(const AnimationFrame&) = delete;
  AnimationFrame& operator=(const AnimationFrame&) = delete;

  bool initWithSpriteFrame(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo);
  // A copy of the sprite frame, the same delay units and user info.
  AnimationFrame* clone() const;

  SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
  void setSpriteFrame(SpriteFrame* frame);
  float getDelayUnits() const { return _delayUnits; }
  void setDelayUnits(float delayUnits) { _delayUnits = delayUnits; }
  const ValueMap& getUserInfo() const { return _userInfo; }
  ValueMap& getUserInfo() { return _userInfo; }
  void setUserInfo(const ValueMap& userInfo) { _userInfo = userInfo; }

 private:
  SpriteFrame* _spriteFrame = nullptr;  // retained
  float _delayUnits = 0.0f;
  ValueMap _userInfo;
};

// Frames shown one after the other: each for its delay units times the delay
// per unit, the whole run repeated `loops` times.
class Animation : public Ref {
 public:
  // An empty animation.
  static Animation* create() { return makeAutoreleasedWith<Animation>([](Animation* a) { return a->init(); }); }
  static Animation* create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops = 1);
  // One animation frame of one delay unit per sprite frame.
  static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay = 0.0f,
                                           unsigned int loops = 1);

  Animation() = default;

  bool init();
  bool initWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay = 0.0f, unsigned int loops = 1);
  bool initWithAnimationFrames(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops);
  // The same frames (shared, not copied) and settings.
  Animation* clone() const;

  void addSpriteFrame(SpriteFrame* frame);
  // The texture is loaded now; a file that does not load adds nothing.
  void addSpriteFrameWithFile(const std::string& filename);
  void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

  float getTotalDelayUnits() const { return _totalDelayUnits; }
  void setDelayPerUnit(float delayPerUnit) { _delayPerUnit = delayPerUnit; }
  float getDelayPerUnit() const { return _delayPerUnit; }
  // One run: the total delay units times the delay per unit.
  float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
  const Vector<AnimationFrame*>& getFrames() const { return _frames; }
  void setFrames(const Vector<AnimationFrame*>& frames);
  bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
  void setRestoreOriginalFrame(bool restoreOriginalFrame) { _restoreOriginalFrame = restoreOriginalFrame; }
  unsigned int getLoops() const { return _loops; }
  void setLoops(unsigned int loops) { _loops = loops; }

 private:
  float _totalDelayUnits = 0.0f;
  float _delayPerUnit = 0.0f;
  Vector<AnimationFrame*> _frames;
  bool _restoreOriginalFrame = false;
  unsigned int _loops = 1;
};

// Animations by name. A property list of animations is a dictionary with an
// "animations" dictionary and optional "properties" ("format": 1 or 2;
// format 2's "spritesheets" are loaded into the sprite frame cache first).
// Format 1: name to {"frames": [frame names], "delay"}. Format 2: name to
// {"frames": [{"spriteframe", "delayUnits", "notification"}], "delayPerUnit",
// "loops", "restoreOriginalFrame"}. Frame names are looked up in the sprite
// frame cache. The lists are untrusted: an unknown frame name, a malformed
// entry or a number out of range skips that frame or animation with a log line.
class AnimationCache : public Ref, public SharedInstance<AnimationCache> {
 public:
  AnimationCache() = default;
  ~AnimationCache() override;
  AnimationCache(const AnimationCache&) = delete;
  AnimationCache& operator=(const AnimationCache&) = delete;

  bool init() { return true; }
  // Retained under name, replacing the animation there; null removes it.
  void addAnimation(Animation* animation, const std::string& name);
  void removeAnimation(const std::string& name);
  // Null for an unknown name.
  Animation* getAnimation(const std::string& name) const;
  size_t getAnimationCount() const { return _animations.size(); }

  // plist is the file the dictionary came from: sprite sheets are relative to it.
  void addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist);
  void addAnimationsWithFile(const std::string& plist);

 private:
  // name: the file as the game named it, for log lines.
  void addAnimations(const ValueMap& dictionary, const std::string& plist, const std::string& name);

  std::map<std::string, Animation*> _animations;  // retained
};

}  // namespace cocos2d
