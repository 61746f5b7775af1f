// Audio stand-in: music and effects as stored state; nothing is played. A
// file given to preload or play is checked, never decoded: one that cannot be
// read is named in the log, and stored all the same.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Ref.h"
#include "SharedInstance.h"

namespace CocosDenshion {

// A Ref like every object scripts can hold, so it can be bound.
class SimpleAudioEngine : public cocos2d::Ref, public cocos2d::SharedInstance<SimpleAudioEngine> {
 public:
  // What is kept of one playing effect.
  struct Effect {
    std::string path;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    bool paused = false;
    unsigned long long started = 0;  // play order
    unsigned long long changed = 0;  // lastChange() as it was last touched
  };
  // At most this many effects play at once: a new one ends the oldest, as a
  // mixer out of voices would (non-looping effects never finish here).
  static constexpr size_t kMaxEffects = 256;

  // Gives up the shared instance: the next getInstance makes a new one. The
  // old one dies now unless a running call or a script's retain still holds
  // it, and then when they let go; its script object turns invalid then.
  static void end() { destroyInstance(); }

  // Music: the path preloaded last (the engine keeps one track).
  void preloadBackgroundMusic(const char* filePath);
  const std::string& getPreloadedMusicPath() const { return _preloadedMusic; }
  void playBackgroundMusic(const char* filePath, bool loop = false);
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  bool willPlayBackgroundMusic();
  // Playing and not paused.
  bool isBackgroundMusicPlaying();
  const std::string& getBackgroundMusicPath() const { return _musicPath; }
  bool isBackgroundMusicPaused() const { return _musicPaused; }

  // Volumes are clamped to 0..1.
  float getBackgroundMusicVolume();
  void setBackgroundMusicVolume(float volume);
  float getEffectsVolume();
  void setEffectsVolume(float volume);

  // Returns a new effect id: never 0, never one still playing.
  unsigned int playEffect(const char* filePath, bool loop = false, float pitch = 1.0f,
                          float pan = 0.0f, float gain = 1.0f);
  void pauseEffect(unsigned int soundId);
  void pauseAllEffects();
  void resumeEffect(unsigned int soundId);
  void resumeAllEffects();
  void stopEffect(unsigned int soundId);
  void stopAllEffects();
  void preloadEffect(const char* filePath);
  // Forgets the preloaded file and stops the effects playing it.
  void unloadEffect(const char* filePath);
  bool isEffectPreloaded(const std::string& filePath) const {
    return _preloadedEffects.count(filePath) != 0;
  }
  bool isEffectPlaying(unsigned int soundId) const;
  bool isEffectPaused(unsigned int soundId) const;
  // The playing (or paused) effect with that id; null when there is none.
  const Effect* findEffect(unsigned int soundId) const;
  size_t getEffectCount() const { return _effects.size(); }
  // The effects playing now: not paused.
  std::vector<unsigned int> playingEffects() const;

  // Every call that plays, pauses, resumes, rewinds or stops a sound stamps
  // it with the next step of one count, which goes on across end(): whoever
  // noted lastChange() can tell whether anything touched the sound since. A
  // pause of a sound already paused counts too: it is the caller's choice.
  static unsigned long long lastChange() { return s_changes; }
  // 0 while the music was never touched.
  unsigned long long musicChangedAt() const { return _musicChanged; }
  // 0 for an effect that is not there.
  unsigned long long effectChangedAt(unsigned int soundId) const;

  // Where the ids go on from: ids are the engine's choice, and scripts must
  // cope with any unsigned value (0 stands for 1).
  void setNextEffectId(unsigned int id) { _nextEffectId = id ? id : 1; }

 private:
  friend class cocos2d::SharedInstance<SimpleAudioEngine>;
  // end() is the engine's name for it.
  using SharedInstance::destroyInstance;
  SimpleAudioEngine() = default;
  static unsigned long long nextChange() { return ++s_changes; }

  static inline unsigned long long s_changes = 0;

  std::string _musicPath;
  std::string _preloadedMusic;
  bool _musicPlaying = false;
  bool _musicPaused = false;
  bool _musicLoop = false;
  unsigned long long _musicChanged = 0;
  float _musicVolume = 1.0f;
  float _effectsVolume = 1.0f;
  unsigned int _nextEffectId = 1;
  unsigned long long _effectsStarted = 0;
  std::map<unsigned int, Effect> _effects;
  std::set<std::string> _preloadedEffects;
};

}  // namespace CocosDenshion
