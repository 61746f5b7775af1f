// cc.AudioEngine: the engine's CocosDenshion::SimpleAudioEngine. Script names
// say "Music" where the engine says "BackgroundMusic"; the natives
// (js_cocos2dx_SimpleAudioEngine_<method>) keep the engine's names.
#include "SimpleAudioEngine.h"
#include "kit/shapes.h"

using CocosDenshion::SimpleAudioEngine;

#define AUDIO(script, method) \
  JSB_METHOD_T(js_cocos2dx_, SimpleAudioEngine, SimpleAudioEngine, script, method)
#define AUDIO_DEFAULTS(script, method, Sig, ...) \
  JSB_DEFAULTS_T(js_cocos2dx_, SimpleAudioEngine, SimpleAudioEngine, script, method, Sig, __VA_ARGS__)

// cc.AudioEngine — prototype table
AUDIO          ("getEffectsVolume", getEffectsVolume);
AUDIO          ("getMusicVolume",   getBackgroundMusicVolume);
AUDIO          ("isMusicPlaying",   isBackgroundMusicPlaying);
AUDIO          ("pauseAllEffects",  pauseAllEffects);
AUDIO          ("pauseEffect",      pauseEffect);
AUDIO          ("pauseMusic",       pauseBackgroundMusic);
// Float defaults as lambdas: clang takes no float template arguments.
AUDIO_DEFAULTS ("playEffect",       playEffect, unsigned int(const char*, bool, float, float, float),
                /*loop*/ false, /*pitch*/ [] { return 1.0f; }, /*pan*/ [] { return 0.0f; },
                /*gain*/ [] { return 1.0f; });
AUDIO_DEFAULTS ("playMusic",        playBackgroundMusic, void(const char*, bool), /*loop*/ false);
AUDIO          ("preloadEffect",    preloadEffect);
AUDIO          ("preloadMusic",     preloadBackgroundMusic);
AUDIO          ("resumeAllEffects", resumeAllEffects);
AUDIO          ("resumeEffect",     resumeEffect);
AUDIO          ("resumeMusic",      resumeBackgroundMusic);
AUDIO          ("rewindMusic",      rewindBackgroundMusic);
AUDIO          ("setEffectsVolume", setEffectsVolume);
AUDIO          ("setMusicVolume",   setBackgroundMusicVolume);
AUDIO          ("stopAllEffects",   stopAllEffects);
AUDIO          ("stopEffect",       stopEffect);
AUDIO_DEFAULTS ("stopMusic",        stopBackgroundMusic, void(bool), /*releaseData*/ false);
AUDIO          ("unloadEffect",     unloadEffect);
AUDIO          ("willPlayMusic",    willPlayBackgroundMusic);

// cc.AudioEngine — static table
AUDIO          ("end",              end);
AUDIO          ("getInstance",      getInstance);
