// Audio stand-in: music and effects as stored state; nothing is played.
#pragma once

#include <map>
#include <string>

#include "Ref.h"
#include "SharedInstance.h"

namespace CocosDenshion {

// A Ref like every object scripts can hold, so it can be bound.
class SimpleAudioEngine : public cocos2d::Ref, public cocos2d::SharedInstance<SimpleAudioEngine> {
 public:
  // Destroys the instance outright, whatever references script still holds.
  static void end() { delete peekInstance(); }

  void preloadBackgroundMusic(const char* filePath);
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

  // Returns a new effect id (never 0).
  unsigned int playEffect(const char* filePath, bool loop = false, float pitch = 1.0f,
                          float pan = 0.0f, float gain = 1.0f);
  void pauseEffect(unsigned int soundId);
  void pauseAllEffects();
  void resumeEffect(unsigned int soundId);
  void resumeAllEffects();
  void stopEffect(unsigned int soundId);
  void stopAllEffects();
  void preloadEffect(const char* filePath);
  void unloadEffect(const char* filePath);
  bool isEffectPlaying(unsigned int soundId) const;
  bool isEffectPaused(unsigned int soundId) const;

 private:
  friend class cocos2d::SharedInstance<SimpleAudioEngine>;
  // end() is the engine's name for it, and it deletes rather than releases.
  using SharedInstance::destroyInstance;
  SimpleAudioEngine() = default;

  struct Effect {
    std::string path;
    bool loop = false;
    bool paused = false;
  };

  std::string _musicPath;
  bool _musicPlaying = false;
  bool _musicPaused = false;
  bool _musicLoop = false;
  float _musicVolume = 1.0f;
  float _effectsVolume = 1.0f;
  unsigned int _nextEffectId = 1;
  std::map<unsigned int, Effect> _effects;
};

}  // namespace CocosDenshion
