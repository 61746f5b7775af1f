/*
 * Keeps the game's audio requests as state: one music track with its flags, and a map of effects
 * keyed by id. Paths given to play or preload go through checkedSound before they are stored.
 * Music calls and effect pauses, resumes and starts take stamps from one shared counter, so
 * changes to music and effects can be ordered against each other. An effect stays in the map until
 * it is stopped, unloaded or pushed out by a newer one.
 */
#include "SimpleAudioEngine.h"

#include <algorithm>

#include "FileUtils.h"
#include "mv_env.h"

namespace CocosDenshion {

namespace {

float clampVolume(float volume) {
  // Negated because comparisons with NaN are false: a plain volume <= 0 test would let NaN
  // through, and std::min would then return it. So -0.5 and NaN give 0, and 1.7 gives 1.
  if (!(volume > 0.0f)) return 0.0f;  // also NaN
  return std::min(volume, 1.0f);
}

// Nothing is decoded, but a sound the game names is still a file the engine
// would read: one it cannot read is named in the log. What is stored stays
// the same either way.
std::string checkedSound(const char* filePath) {
  // Null becomes an empty path, since building a std::string from a null pointer is undefined.
  std::string path = filePath ? filePath : "";
  cocos2d::FileUtils::getInstance()->checkFileForLoader("SimpleAudioEngine", path);
  return path;
}

}  // namespace

void SimpleAudioEngine::preloadBackgroundMusic(const char* filePath) {
  _preloadedMusic = checkedSound(filePath);
}

void SimpleAudioEngine::playBackgroundMusic(const char* filePath, bool loop) {
  _musicPath = checkedSound(filePath);
  _musicLoop = loop;
  _musicPlaying = true;
  _musicPaused = false;
  _musicChanged = nextChange();
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
  _musicPlaying = false;
  _musicPaused = false;
  _musicChanged = nextChange();
  if (releaseData) {
    // Must run before _musicPath is cleared. A preloaded track other than the one being released
    // is kept.
    if (_preloadedMusic == _musicPath) _preloadedMusic.clear();
    _musicPath.clear();
  }
}

void SimpleAudioEngine::pauseBackgroundMusic() {
  mv::trace("audio pause-music");
  // The flag is set only while music plays, so a paused track is always also a playing one. The
  // stamp below advances either way.
  if (_musicPlaying) _musicPaused = true;
  _musicChanged = nextChange();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
  mv::trace("audio resume-music");
  // _musicPlaying is left alone, so resuming after a stop does not restart the track.
  _musicPaused = false;
  _musicChanged = nextChange();
}

void SimpleAudioEngine::rewindBackgroundMusic() {
  // A plain stop keeps the path, so rewinding afterwards starts the track again. Once the path has
  // been released there is nothing to start.
  if (!_musicPath.empty()) {
    _musicPlaying = true;
    _musicPaused = false;
  }
  _musicChanged = nextChange();
}

// The path outlives a plain stop, so this can be true while no music is playing.
bool SimpleAudioEngine::willPlayBackgroundMusic() { return !_musicPath.empty(); }

bool SimpleAudioEngine::isBackgroundMusicPlaying() { return _musicPlaying && !_musicPaused; }

float SimpleAudioEngine::getBackgroundMusicVolume() { return _musicVolume; }

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
  _musicVolume = clampVolume(volume);
}

float SimpleAudioEngine::getEffectsVolume() { return _effectsVolume; }

void SimpleAudioEngine::setEffectsVolume(float volume) { _effectsVolume = clampVolume(volume); }

unsigned int SimpleAudioEngine::playEffect(const char* filePath, bool loop, float pitch,
                                           float pan, float gain) {
  if (_effects.size() >= kMaxEffects) {
    // Age goes by the start count, not the id, because ids wrap and can be set from outside.
    // Paused effects count towards the limit and can be the one ended.
    auto oldest = std::min_element(_effects.begin(), _effects.end(), [](const auto& a, const auto& b) {
      return a.second.started < b.second.started;
    });
    _effects.erase(oldest);
  }
  // Past the wrap, ids still playing are skipped (at most kMaxEffects).
  unsigned int id;
  // With 32-bit ids and _nextEffectId at 4294967295, that id is handed out and the counter wraps
  // to 0, which is replaced by 1. The loop ends because the map holds fewer than kMaxEffects
  // entries by now.
  do {
    id = _nextEffectId++;
    if (_nextEffectId == 0) _nextEffectId = 1;
  } while (_effects.count(id) != 0);
  Effect& effect = _effects[id];
  effect.path = checkedSound(filePath);
  effect.loop = loop;
  effect.pitch = pitch;
  effect.pan = pan;
  effect.gain = gain;
  effect.started = ++_effectsStarted;
  effect.changed = nextChange();
  return id;
}

void SimpleAudioEngine::pauseEffect(unsigned int soundId) {
  mv::trace("audio pause-effect %u", soundId);
  auto it = _effects.find(soundId);
  if (it == _effects.end()) return;
  it->second.paused = true;
  it->second.changed = nextChange();
}

void SimpleAudioEngine::pauseAllEffects() {
  mv::trace("audio pause-all-effects");
  for (auto& [id, effect] : _effects) {
    effect.paused = true;
    // Each effect gets its own stamp, in id order, including those that were already paused.
    effect.changed = nextChange();
  }
}

void SimpleAudioEngine::resumeEffect(unsigned int soundId) {
  mv::trace("audio resume-effect %u", soundId);
  auto it = _effects.find(soundId);
  if (it == _effects.end()) return;
  it->second.paused = false;
  it->second.changed = nextChange();
}

void SimpleAudioEngine::resumeAllEffects() {
  mv::trace("audio resume-all-effects");
  for (auto& [id, effect] : _effects) {
    effect.paused = false;
    effect.changed = nextChange();
  }
}

// There is no stopped state: the entry goes, and the lookups then treat the id as unknown. An
// unknown id is ignored.
void SimpleAudioEngine::stopEffect(unsigned int soundId) { _effects.erase(soundId); }

void SimpleAudioEngine::stopAllEffects() { _effects.clear(); }

void SimpleAudioEngine::preloadEffect(const char* filePath) {
  _preloadedEffects.insert(checkedSound(filePath));
}

void SimpleAudioEngine::unloadEffect(const char* filePath) {
  std::string path = filePath ? filePath : "";
  _preloadedEffects.erase(path);
  for (auto it = _effects.begin(); it != _effects.end();) {
    // erase returns the next iterator, so the walk survives removing the current entry. Paths
    // match as exact text, so another spelling of the same file is not found.
    it = it->second.path == path ? _effects.erase(it) : std::next(it);
  }
}

bool SimpleAudioEngine::isEffectPlaying(unsigned int soundId) const {
  auto it = _effects.find(soundId);
  return it != _effects.end() && !it->second.paused;
}

// The pointer leads into the map. It stays valid while other effects come and go, but not once
// this one is erased, which a later playEffect can also do.
const SimpleAudioEngine::Effect* SimpleAudioEngine::findEffect(unsigned int soundId) const {
  auto it = _effects.find(soundId);
  return it == _effects.end() ? nullptr : &it->second;
}

bool SimpleAudioEngine::isEffectPaused(unsigned int soundId) const {
  auto it = _effects.find(soundId);
  return it != _effects.end() && it->second.paused;
}

// Ids come out in ascending order, as the map is sorted by them, which need not be the play order.
std::vector<unsigned int> SimpleAudioEngine::playingEffects() const {
  std::vector<unsigned int> playing;
  for (const auto& [id, effect] : _effects) {
    if (!effect.paused) playing.push_back(id);
  }
  return playing;
}

unsigned long long SimpleAudioEngine::effectChangedAt(unsigned int soundId) const {
  auto it = _effects.find(soundId);
  return it == _effects.end() ? 0 : it->second.changed;
}

}  // namespace CocosDenshion
