// cc.AudioEngine: the engine's simple audio engine under its script names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SimpleAudioEngine.h"
#include "auto/core/register_all.h"
#include "kit/shapes.h"
#include "support/js_fixture.h"

using CocosDenshion::SimpleAudioEngine;

namespace {

// Drives the audio engine through JavaScript and checks both what the script sees and what the
// native singleton holds. The setup replaces the engine and binds its script object to the global
// `ae`; a test then evaluates rows of expressions in order and looks at the same engine from C++.
// Script globals outlive the row that made them, so later rows and idOf can read a sound id stored
// earlier. Since the engine is shared by the process, it is ended before and after each test.
class ScriptAudio : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // Must come before getInstance: a fresh engine hands out sound ids from 1 again and holds no
    // music or effects, which the tests on ids and counts depend on.
    SimpleAudioEngine::end();
    JS::RootedValue ignored(cx());
    eval("var ae = cc.AudioEngine.getInstance();", &ignored);
  }
  void TearDown() override { SimpleAudioEngine::end(); }

  // Makes a new engine when there is none, so it can't be used to find out whether the engine has
  // ended.
  static SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }
  // The sound id an expression gives; 0 (and a failure) when it gives none.
  unsigned idOf(const char* expr) {
    // The expression is evaluated once per call. Passing a play call starts a sound, while passing
    // a variable name just reads the id it holds.
    std::string text = run(expr);
    char* end = nullptr;
    unsigned long id = std::strtoul(text.c_str(), &end, 10);
    // `end` shows whether the whole text was a number: "12" stops at the terminator, "undefined"
    // stops at its first letter. Empty text also stops at a terminator, hence the separate check.
    // EXPECT is used because ASSERT can't return from a function that gives a value.
    EXPECT_TRUE(!text.empty() && *end == '\0') << expr << " gave " << text;
    return static_cast<unsigned>(id);
  }
};

TEST_F(ScriptAudio, ScriptNamesSayMusicAndMessagesKeepTheEngineNames) {
  // The flag picks the table: false for methods on the object, true for functions on the class.
  // The 21 are ten music and eleven effect methods, the 2 are getInstance and end.
  EXPECT_EQ((jsb::tableFor<SimpleAudioEngine, false>().size()), 21u);
  EXPECT_EQ((jsb::tableFor<SimpleAudioEngine, true>().size()), 2u);
  // A row pairs an expression with its result as text, or with the error message when it throws.
  // Messages carry the native name, so playMusic reports playBackgroundMusic. The number after
  // "was expecting" is the smallest accepted count even when too many were given: playEffect takes
  // up to five arguments, yet six still report 1.
  expectCases({
      {"ae === cc.AudioEngine.getInstance() && ae instanceof cc.AudioEngine", "true"},
      {"typeof ae.playMusic + ' ' + typeof ae.playBackgroundMusic + ' ' + typeof ae.getBackgroundMusicVolume",
       "function undefined undefined"},
      {"typeof cc.AudioEngine.end + ' ' + typeof ae.end", "function undefined"},
      {"[ae.playEffect.length, ae.playMusic.length, ae.stopMusic.length, ae.stopEffect.length].join()", "1,1,0,1"},
      {"new cc.AudioEngine()", "<uncatchable>"},
      {"cc.AudioEngine.getInstance(1)", "js_cocos2dx_SimpleAudioEngine_getInstance : wrong number of arguments"},
      {"cc.AudioEngine.end(1)", "js_cocos2dx_SimpleAudioEngine_end : wrong number of arguments"},
      {"ae.playMusic()", "js_cocos2dx_SimpleAudioEngine_playBackgroundMusic : wrong number of arguments: 0, was expecting 1"},
      {"ae.playMusic('a', true, 1)",
       "js_cocos2dx_SimpleAudioEngine_playBackgroundMusic : wrong number of arguments: 3, was expecting 1"},
      {"ae.playMusic(null)", "js_cocos2dx_SimpleAudioEngine_playBackgroundMusic : Error processing arguments"},
      {"ae.stopMusic(1, 2)", "js_cocos2dx_SimpleAudioEngine_stopBackgroundMusic : wrong number of arguments: 2, was expecting 0"},
      {"ae.setMusicVolume('loud')", "js_cocos2dx_SimpleAudioEngine_setBackgroundMusicVolume : Error processing arguments"},
      {"ae.getMusicVolume(1)", "js_cocos2dx_SimpleAudioEngine_getBackgroundMusicVolume : wrong number of arguments: 1, was expecting 0"},
      {"cc.AudioEngine.prototype.isMusicPlaying.call({})",
       "js_cocos2dx_SimpleAudioEngine_isBackgroundMusicPlaying : Invalid Native Object"},
      {"ae.playEffect()", "js_cocos2dx_SimpleAudioEngine_playEffect : wrong number of arguments: 0, was expecting 1"},
      {"ae.playEffect('a', 1, 1, 1, 1, 1)", "js_cocos2dx_SimpleAudioEngine_playEffect : wrong number of arguments: 6, was expecting 1"},
      {"ae.playEffect('a', true, 'high')", "js_cocos2dx_SimpleAudioEngine_playEffect : Error processing arguments"},
      {"ae.playEffect({})", "js_cocos2dx_SimpleAudioEngine_playEffect : Error processing arguments"},
      {"ae.stopEffect(NaN)", "js_cocos2dx_SimpleAudioEngine_stopEffect : Error processing arguments"},
      {"ae.preloadEffect(undefined)", "js_cocos2dx_SimpleAudioEngine_preloadEffect : Error processing arguments"},
      // the engine takes C text, which would end at the NUL: refused, never cut
      {"ae.playMusic('a.ogg\\0.png')", "js_cocos2dx_SimpleAudioEngine_playBackgroundMusic : Error processing arguments"},
      {"ae.playEffect('a.ogg\\0.png')", "js_cocos2dx_SimpleAudioEngine_playEffect : Error processing arguments"},
  });
  // Checked on the engine itself, because a call could throw and still have started a sound.
  EXPECT_EQ(audio()->getEffectCount(), 0u) << "a failed call plays nothing";
  EXPECT_FALSE(audio()->willPlayBackgroundMusic());
}

TEST_F(ScriptAudio, PlayEffectDefaultsAndConversions) {
  // The native values expected after the call. Arguments left out must show up as loop false,
  // pitch 1, pan 0 and gain 1.
  struct Case {
    const char* call;
    bool loop;
    float pitch, pan, gain;
  };
  // Loop follows JavaScript truthiness, so the non-empty text 'false' and an empty object both
  // mean true, while 0 and null mean false. The numbers convert like Number(), so '2' is pitch 2.
  // All fractions used are exact in binary, which lets the floats be compared with EXPECT_EQ.
  const Case cases[] = {
      {"ae.playEffect('hit.wav')", false, 1.0f, 0.0f, 1.0f},
      {"ae.playEffect('hit.wav', 'false')", true, 1.0f, 0.0f, 1.0f},
      {"ae.playEffect('hit.wav', 0, 0.5)", false, 0.5f, 0.0f, 1.0f},
      {"ae.playEffect('hit.wav', {}, '2', -1)", true, 2.0f, -1.0f, 1.0f},
      {"ae.playEffect('hit.wav', null, 1, 0.25, 0.125)", false, 1.0f, 0.25f, 0.125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // idOf plays the sound, and the id it returns finds the stored effect.
    const SimpleAudioEngine::Effect* effect = audio()->findEffect(idOf(c.call));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->path, "hit.wav");
    EXPECT_EQ(effect->loop, c.loop);
    EXPECT_EQ(effect->pitch, c.pitch);
    EXPECT_EQ(effect->pan, c.pan);
    EXPECT_EQ(effect->gain, c.gain);
  }
  // A number path is its text.
  expectCases({{"var n = ae.playEffect(12); n > 0", "true"}});
  // Reads the global `n` left by the row above, so no second sound is played.
  ASSERT_NE(audio()->findEffect(idOf("n")), nullptr);
  EXPECT_EQ(audio()->findEffect(idOf("n"))->path, "12");
}

TEST_F(ScriptAudio, SoundIdsAboveTheSignedRangeRoundTrip) {
  // 3000000000 is above 2147483647. Passed through a signed 32-bit integer it would turn into
  // -1294967296, and the text or the lookup below would no longer match.
  audio()->setNextEffectId(3000000000u);
  expectCases({
      {"var big = ae.playEffect('a.wav'); big", "3000000000"},
      {"ae.playEffect('b.wav')", "3000000001"},
      {"ae.pauseEffect(big)", "undefined"},
  });
  EXPECT_TRUE(audio()->isEffectPaused(3000000000u));
  expectCases({{"ae.resumeEffect(big); ae.stopEffect(big)", "undefined"}});
  // Stopping one id removes that effect alone; its neighbour 3000000001 must survive.
  EXPECT_EQ(audio()->findEffect(3000000000u), nullptr);
  EXPECT_NE(audio()->findEffect(3000000001u), nullptr);
  // Past the top the ids wrap, skipping 0.
  audio()->setNextEffectId(0xFFFFFFFFu);
  // Operands are evaluated left to right, so 'c' gets the top id and 'd' the one after the wrap.
  expectCases({{"ae.playEffect('c') + ' ' + ae.playEffect('d')", "4294967295 1"}});
}

TEST_F(ScriptAudio, MusicAndEffectsAsStoredState) {
  // The rows form one sequence, each starting from the state the previous one left. A truthy
  // argument to stopMusic also drops the track, after which willPlayMusic is false. Volumes are
  // clamped to the range 0 to 1, so 3 reads back as 1 and -1 as 0.
  expectCases({
      {"ae.willPlayMusic() + ' ' + ae.isMusicPlaying()", "false false"},
      {"ae.preloadMusic('theme.ogg'); ae.playMusic('theme.ogg'); ae.isMusicPlaying()", "true"},
      {"ae.pauseMusic(); ae.isMusicPlaying()", "false"},
      {"ae.resumeMusic(); ae.isMusicPlaying()", "true"},
      // stopMusic without an argument keeps the track
      {"ae.stopMusic(); ae.isMusicPlaying() + ' ' + ae.willPlayMusic()", "false true"},
      {"ae.rewindMusic(); ae.isMusicPlaying()", "true"},
      {"ae.stopMusic('yes'); ae.willPlayMusic()", "false"},
      {"ae.playMusic('loop.ogg', 1); ae.isMusicPlaying()", "true"},
      {"ae.setMusicVolume('0.5'); ae.setEffectsVolume(0.25); ae.getMusicVolume() + ' ' + ae.getEffectsVolume()",
       "0.5 0.25"},
      {"ae.setMusicVolume(3); ae.setEffectsVolume(-1); ae.getMusicVolume() + ' ' + ae.getEffectsVolume()", "1 0"},
      {"ae.preloadEffect('a.wav'); ae.preloadEffect('b.wav');"
       "var a = ae.playEffect('a.wav', true), b = ae.playEffect('b.wav'); ae.pauseAllEffects()", "undefined"},
  });
  EXPECT_EQ(audio()->getBackgroundMusicPath(), "loop.ogg");
  EXPECT_EQ(audio()->getPreloadedMusicPath(), "");  // released with the data of theme.ogg
  unsigned a = idOf("a"), b = idOf("b");
  // Pausing all reaches the looping sound and the single one alike.
  EXPECT_TRUE(audio()->isEffectPaused(a) && audio()->isEffectPaused(b));
  expectCases({{"ae.resumeAllEffects(); ae.unloadEffect('a.wav')", "undefined"}});
  EXPECT_EQ(audio()->findEffect(a), nullptr) << "unloading stops what plays the file";
  // `b` was resumed and plays another file, so unloading a.wav must leave it running.
  EXPECT_TRUE(audio()->isEffectPlaying(b));
  EXPECT_FALSE(audio()->isEffectPreloaded("a.wav"));
  EXPECT_TRUE(audio()->isEffectPreloaded("b.wav"));
  expectCases({{"ae.stopAllEffects()", "undefined"}});
  EXPECT_EQ(audio()->getEffectCount(), 0u);
}

TEST_F(ScriptAudio, EffectsThatNeverFinishAreBounded) {
  // One looping sound, 1000 more and a last one make 1002 plays, so the last id is 1002 on an
  // engine that counts from 1.
  expectCases({{"var first = ae.playEffect('loop.wav', true);"
                "for (var i = 0; i < 1000; i++) ae.playEffect('x.wav'); ae.playEffect('y.wav')",
                "1002"}});
  EXPECT_EQ(audio()->getEffectCount(), SimpleAudioEngine::kMaxEffects);
  // Id 1 is the looping sound: looping does not protect an effect from being dropped for a newer
  // one.
  EXPECT_EQ(audio()->findEffect(1), nullptr) << "the oldest effect made room";
  EXPECT_NE(audio()->findEffect(1002), nullptr);
}

// end() gives up the instance: the old script object turns invalid and the
// next getInstance makes a new engine with a new script object.
TEST_F(ScriptAudio, EndInvalidatesTheOldObject) {
  // The new engine starts empty, so the music played on the old one doesn't carry over. The last
  // row ends the engine twice in a row: ending when there is none must not throw.
  expectCases({
      {"ae.playMusic('a.ogg'); cc.AudioEngine.end()", "undefined"},
      {"ae.isMusicPlaying()", "js_cocos2dx_SimpleAudioEngine_isBackgroundMusicPlaying : Invalid Native Object"},
      {"var ae2 = cc.AudioEngine.getInstance(); ae2 !== ae && ae2 instanceof cc.AudioEngine", "true"},
      {"ae2.isMusicPlaying() + ' ' + ae2.willPlayMusic()", "false false"},
      {"cc.AudioEngine.end(); cc.AudioEngine.end(); ae2.stopMusic()",
       "js_cocos2dx_SimpleAudioEngine_stopBackgroundMusic : Invalid Native Object"},
  });
}

// The engine a call is working on lives until the call ends, even when
// converting an argument ends it.
TEST_F(ScriptAudio, EndWhileACallConvertsItsArguments) {
  // valueOf runs in the middle of the call and ends the engine. The call still completes, giving
  // an id above 0 or undefined, and the next call on the same object is the one that fails.
  expectCases({
      {"ae.playEffect('x.wav', false, {valueOf: function () { cc.AudioEngine.end(); return 1; }}) > 0", "true"},
      {"ae.getEffectsVolume()", "js_cocos2dx_SimpleAudioEngine_getEffectsVolume : Invalid Native Object"},
      {"var e2 = cc.AudioEngine.getInstance();"
       "e2.setMusicVolume({valueOf: function () { cc.AudioEngine.end(); return 0.5; }})",
       "undefined"},
      {"e2.getMusicVolume()", "js_cocos2dx_SimpleAudioEngine_getBackgroundMusicVolume : Invalid Native Object"},
  });
  // peekInstance looks without creating. audio() would make a new engine here and hide the answer.
  EXPECT_EQ(SimpleAudioEngine::peekInstance(), nullptr);
}

}  // namespace
