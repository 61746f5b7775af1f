// Small services: log, UTF-8, the trace lines other tests watch, the window,
// the texture key and audio state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "EventDispatcher.h"
#include "GLView.h"
#include "Log.h"
#include "SimpleAudioEngine.h"
#include "Utf8.h"
#include "Version.h"
#include "ZipUtils.h"
#include "common/mv_env.h"
#include "host/report.h"
#include "engine_test_util.h"

using namespace cocos2d;

namespace {

// Tracing is decided once per process, at the first trace: switch it on
// before any test runs.
const bool kTracing = (setenv("MARROWVALE_TRACE", "1", 1), true);

TEST(LogTest, WritesOneFlushedLineAndCutsLongMessages) {
  testing::internal::CaptureStdout();
  log("%s %d", "frame", 7);
  log("%s", std::string(20000, 'x').c_str());
  std::string out = testing::internal::GetCapturedStdout();
  // The limit counts the text alone: the line end comes on top of kMaxLogLength characters.
  EXPECT_EQ(out, "frame 7\n" + std::string(kMaxLogLength, 'x') + "\n");
}

// Every writer of a line shows a text's breaks and controls escaped, so one
// call is one line; past its limit the line ends before the first character
// or escape that does not fit whole, so it stays UTF-8 and keeps all that fits.
TEST(LogTest, ALineEndsBeforeTheCharacterAcrossItsLimit) {
  // Gives every output route one shape. line returns the shown text without prefix or line end, so
  // the same expectation serves all of them, and limit is the number of shown bytes that fit.
  struct Writer {
    const char* name;
    size_t limit;
    bool takesNul;  // a printf "%s" ends at a NUL
    std::function<std::string(const std::string&)> line;  // what it shows of a text
  };
  // Takes off the line end after checking for it, as the limits here do not count it.
  auto out = [](const std::function<void()>& write) {
    testing::internal::CaptureStdout();
    write();
    const std::string line = testing::internal::GetCapturedStdout();
    EXPECT_EQ(line.back(), '\n');
    return line.substr(0, line.size() - 1);
  };
  const Writer writers[] = {
      {"log", kMaxLogLength, false,
       [&](const std::string& t) { return out([&] { log("%s", t.c_str()); }); }},
      {"logLine", kMaxLogLength, true, [&](const std::string& t) { return out([&] { logLine(t); }); }},
      {"trace", 4095, false,
       [](const std::string& t) {
         testing::internal::CaptureStderr();
         mv::trace("%s", t.c_str());
         const std::string line = testing::internal::GetCapturedStderr();
         EXPECT_EQ(line.rfind("trace: ", 0), 0u);
         EXPECT_EQ(line.back(), '\n');
         // Drops the 7 bytes of "trace: " in front and the line end behind, 8 in all.
         return line.substr(7, line.size() - 8);
       }},
      {"the script log", jsb_log_capacity(), false,
       [](const std::string& t) {
         jsb_log_format("%s", t.c_str());
         return std::string(jsb_log_text());
       }},
      {"a script's log text", jsb_log_capacity(), true,
       [](const std::string& t) {
         jsb_log_line(t);
         return std::string(jsb_log_text());
       }},
      // The report's own line end is kept, within the limit.
      {"a script error report", jsb_log_capacity() - 1, false,
       [](const std::string& t) {
         jsb_log_format("%s\n", t.c_str());
         const std::string line = jsb_log_text();
         EXPECT_EQ(line.back(), '\n');
         return line.substr(0, line.size() - 1);
       }},
  };
  // One to four byte characters pass through whole; a break, a control or a stray byte becomes an
  // escape. The limit applies to what is shown, so the single byte \x1b needs six bytes of room.
  const struct {
    std::string text, shown;
  } characters[] = {
      {"x", "x"},
      {"\xc3\xa9", "\xc3\xa9"},
      {"\xe2\x82\xac", "\xe2\x82\xac"},
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {"\n", "\\n"},
      {"\x1b", "\\u001b"},
      {"\xe2\x80\xa8", "\\u2028"},
      {"\x9b", "\\x9b"},
      {std::string(1, '\0'), "\\u0000"},
  };
  for (const Writer& w : writers) {
    for (const auto& c : characters) {
      // These writers take the text through "%s", which would stop at the NUL and never show what
      // follows.
      if (c.text[0] == '\0' && !w.takesNul) continue;
      SCOPED_TRACE(std::string(w.name) + " of " + c.shown);
      EXPECT_EQ(w.line("a" + c.text + "b"), "a" + c.shown + "b");
      // room: what is left for the character when the line has filled up to it.
      for (size_t room = 0; room <= c.shown.size(); ++room) {
        // Fills the line up to room bytes short of the limit. For a two-byte character, rooms 0
        // and 1 drop it and room 2 keeps it.
        const std::string before(w.limit - room, 'a');
        const std::string kept = room == c.shown.size() ? before + c.shown : before;
        // The cut ends the line for good: with room 1 and a two-byte character, the later "b"
        // would fit but must not appear. At full room the first copy fits and the second is
        // dropped.
        ASSERT_EQ(w.line(before + c.text + c.text + "b"), kept) << "room " << room;
      }
    }
  }
}

TEST(Utf8Test, ConvertsToUtf16) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
  };
  // In the surrogate row, U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, added to
  // 0xD800 give 0xD83D, and its lower ten, 0x200, added to 0xDC00 give 0xDE00.
  const Case cases[] = {
      {"ascii", "abc", u"abc"},
      {"empty", "", u""},
      {"two and three bytes", "é€", u"é€"},
      {"four bytes become a surrogate pair", "\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
      {"embedded NUL with explicit length", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int length = -1;
    char16_t* out = cc_utf8_to_utf16(c.utf8.data(), static_cast<int>(c.utf8.size()), &length);
    // Stops the test on null, because the lines below read through the pointer.
    ASSERT_NE(out, nullptr);
    // length counts UTF-16 units without the terminator, so the four-byte character gives 2.
    EXPECT_EQ(std::u16string(out, static_cast<size_t>(length)), c.utf16);
    EXPECT_EQ(out[length], 0) << "terminated";
    EXPECT_EQ(cc_utf16_to_utf8(out, static_cast<size_t>(length)), c.utf8) << "round trip";
    // The result is an array the caller owns and has to free with delete[].
    delete[] out;
  }
  int length = -1;
  // The text has six bytes but five UTF-16 units, as é takes two bytes and one unit.
  char16_t* whole = cc_utf8_to_utf16("héllo", -1, &length);
  EXPECT_EQ(length, 5) << "-1 means up to the terminator";
  delete[] whole;
}

TEST(Utf8Test, MalformedInputGivesNull) {
  const char* cases[] = {
      "\xC3",              // truncated
      "a\x80z",            // stray continuation byte
      "\xC0\xAF",          // overlong
      "\xED\xA0\x80",      // UTF-16 surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xE2\x82",          // truncated three-byte sequence
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    // Preset to a value no case can produce, so reading 0 shows that the length is written on
    // failure as well.
    int length = 99;
    EXPECT_EQ(cc_utf8_to_utf16(c, -1, &length), nullptr);
    EXPECT_EQ(length, 0);
  }
  int length = 99;
  EXPECT_EQ(cc_utf8_to_utf16(nullptr, -1, &length), nullptr);
  EXPECT_EQ(length, 0);
  // A length that cuts a sequence is malformed too.
  EXPECT_EQ(cc_utf8_to_utf16("\xC3\xA9", 1, &length), nullptr);
}

TEST(Utf8Test, UnpairedSurrogateBecomesReplacementCharacter) {
  const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00};
  // 0xD800 is followed by a letter and 0xDC00 has no high surrogate before it, so each becomes
  // U+FFFD, bytes EF BF BD. The literal is split because a hex escape would otherwise take the
  // following "b" as another digit.
  EXPECT_EQ(cc_utf16_to_utf8(lone, 4), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

TEST(TraceTest, PlatformCallsTraceTheirFixedLines) {
  // The expectations below are trace lines, so they can only match while tracing is on for this
  // process.
  ASSERT_TRUE(kTracing);
  mvtest::resetEngine();
  struct Case {
    const char* name;
    std::function<void()> action;
    std::string expected;
  };
  auto* audio = CocosDenshion::SimpleAudioEngine::getInstance();
  // The rows run in order on shared singletons, and each one states the whole of its output.
  const Case cases[] = {
      {"gl attributes",
       [] {
         GLContextAttrs attrs = {8, 8, 8, 8, 24, 8};
         GLView::setGLContextAttrs(attrs);
       },
       "trace: gl-attrs 8 8 8 8 24 8\n"},
      {"window keeps the side's fraction",
       [] { GLViewImpl::createWithRect("Marrowvale", Rect(0, 0, 691.2f, 691.2f), 1.0f); },
       "trace: window-create Marrowvale 691.2x691.2 zoom 1\n"},
      {"the view's cursor (the OS cursor traces as cursor-show)",
       [] {
         GLView* view = GLViewImpl::createWithRect("v", Rect(0, 0, 10, 10), 1.0f);
         view->setCursorVisible(false);
         view->setCursorVisible(true);
       },
       "trace: window-create v 10x10 zoom 1\ntrace: view-cursor-visible 0\ntrace: view-cursor-visible 1\n"},
      {"animation interval", [] { Director::getInstance()->setAnimationInterval(1.0 / 60); },
       "trace: animation-interval 0.0166666667\n"},
      {"animation stop and start",
       [] {
         Director::getInstance()->stopAnimation();
         Director::getInstance()->startAnimation();
       },
       "trace: animation-stop\ntrace: animation-start\n"},
      {"custom event", [] { Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("game_on_hide"); },
       "trace: custom-event game_on_hide\n"},
      {"audio", [audio] {
         audio->pauseBackgroundMusic();
         audio->pauseAllEffects();
         audio->resumeBackgroundMusic();
         audio->resumeAllEffects();
       },
       "trace: audio pause-music\ntrace: audio pause-all-effects\ntrace: audio resume-music\n"
       "trace: audio resume-all-effects\n"},
      {"texture key: the index only", [] { ZipUtils::setPvrEncryptionKeyPart(2, 0xDEADBEEF); },
       "trace: texture-key-part 2\n"},
      {"script engine", [] { ScriptEngineManager::getInstance()->setScriptEngine(new mvtest::FakeEngine()); },
       "trace: script-engine-installed\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    c.action();
    // Compares the entire captured text, so an extra trace line fails a row just as a missing one
    // does.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
  }
  // The last row leaves a FakeEngine installed in the shared manager, so the engine is reset
  // before other tests run.
  mvtest::resetEngine();
}

TEST(GLViewTest, LogicalWindowState) {
  GLViewImpl* view = GLViewImpl::createWithRect("Win", Rect(0, 0, 800, 600), 2.0f);
  EXPECT_EQ(view->getViewName(), "Win");
  // The frame size is the one asked for; the zoom of 2 is kept apart and does not multiply it.
  EXPECT_EQ(view->getFrameSize(), Size(800, 600));
  EXPECT_EQ(view->getDesignResolutionSize(), Size(800, 600));
  EXPECT_EQ(view->getFrameZoomFactor(), 2.0f);
  EXPECT_NE(view->getWindowHandle(), nullptr);
  // Asking twice must give the same handle, not a new one for each call.
  EXPECT_EQ(view->getWindowHandle(), view->getWindowHandle());
  EXPECT_TRUE(view->isOpenGLReady());
  view->setCursorVisible(false);
  EXPECT_FALSE(view->isCursorVisible());

  view->setDesignResolutionSize(400, 400, static_cast<int>(ResolutionPolicy::NO_BORDER));
  // NO_BORDER takes the larger scale, max(800/400, 600/400) = 2, so the 600 high frame shows 300
  // design units. The 100 cropped are split evenly, which puts the visible origin at y = 50.
  EXPECT_EQ(view->getVisibleSize(), Size(400, 300)) << "the frame crops the design area";
  EXPECT_EQ(view->getVisibleOrigin(), Vec2(0, 50));
  view->setDesignResolutionSize(400, 400, static_cast<int>(ResolutionPolicy::SHOW_ALL));
  // SHOW_ALL takes the smaller scale, 1.5, so the whole design area stays visible.
  EXPECT_EQ(view->getVisibleSize(), Size(400, 400));

  Director::getInstance()->setOpenGLView(view);
  // The Director reports the design size here, not the 800 by 600 frame.
  EXPECT_EQ(Director::getInstance()->getWinSize(), Size(400, 400));
  view->end();
  EXPECT_FALSE(view->isOpenGLReady());
  mvtest::resetEngine();
  EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
}

TEST(ZipUtilsTest, KeyPartsOutsideTheRangeAreIgnored) {
  ZipUtils::setPvrEncryptionKeyPart(0, 0x11111111);
  // 4 and -1 lie just past the two ends: writing there is dropped and reading there gives 0.
  ZipUtils::setPvrEncryptionKeyPart(4, 0x22222222);
  ZipUtils::setPvrEncryptionKeyPart(-1, 0x33333333);
  EXPECT_EQ(ZipUtils::getPvrEncryptionKeyPart(0), 0x11111111u);
  EXPECT_EQ(ZipUtils::getPvrEncryptionKeyPart(4), 0u);
  EXPECT_EQ(ZipUtils::getPvrEncryptionKeyPart(-1), 0u);
}

TEST(AudioTest, PauseAndResumeKeepState) {
  auto* audio = CocosDenshion::SimpleAudioEngine::getInstance();
  audio->playBackgroundMusic("music.ogg", true);
  unsigned int effect = audio->playEffect("hit.wav");
  audio->pauseBackgroundMusic();
  audio->pauseAllEffects();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  // A paused effect keeps its id, which is how the same effect is found playing again after the
  // resume.
  EXPECT_TRUE(audio->isEffectPaused(effect));
  audio->resumeBackgroundMusic();
  audio->resumeAllEffects();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  EXPECT_TRUE(audio->isEffectPlaying(effect));
  // Volumes are held to the range 0 to 1, so 1.5 becomes 1 and -1 becomes 0.
  audio->setEffectsVolume(1.5f);
  audio->setBackgroundMusicVolume(-1.0f);
  EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
  // Ends the shared engine, so it comes last; audio is not used after it.
  CocosDenshion::SimpleAudioEngine::end();
}

TEST(VersionTest, NamesTheStandIn) {
  // Compares characters, not pointers, and the whole string, so a change of version has to be made
  // here too.
  EXPECT_STREQ(cocos2dVersion(), "marrowvale-standin 1.0.0");
}

}  // namespace
