// The audio stand-in decodes nothing, but a sound the game names is a file the
// engine would read: one that cannot be read is named in the log, and the
// engine keeps the same state as for a sound that is there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "SimpleAudioEngine.h"
#include "support/game_run.h"

using CocosDenshion::SimpleAudioEngine;

namespace {

TEST(MissingSounds, EachCallNamesASoundItCannotReadAndKeepsWhatItKeepsForAnyOther) {
  gametest::GameDir dir;
  dir.write("hit.ogg", "not decoded");
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::vector<std::string> saved = files->getSearchPaths();
  files->addSearchPath(dir.path().string(), /*front*/ true);
  SimpleAudioEngine::end();
  SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();

  struct Call {
    const char* name;
    std::function<std::string(const char* file)> run;  // what the engine keeps
  } calls[] = {
      {"preloadBackgroundMusic",
       [&](const char* f) {
         audio->preloadBackgroundMusic(f);
         return audio->getPreloadedMusicPath();
       }},
      {"playBackgroundMusic",
       [&](const char* f) {
         audio->playBackgroundMusic(f, true);
         return audio->getBackgroundMusicPath() + (audio->isBackgroundMusicPlaying() ? " playing" : "");
       }},
      {"preloadEffect",
       [&](const char* f) {
         audio->preloadEffect(f);
         return std::string(audio->isEffectPreloaded(f) ? "preloaded" : "no");
       }},
      {"playEffect",
       [&](const char* f) {
         const SimpleAudioEngine::Effect* effect = audio->findEffect(audio->playEffect(f));
         return effect ? effect->path : std::string("none");
       }},
  };
  // The state with the file's name taken out, to set one name beside the other.
  const auto unnamed = [](std::string state, const std::string& file) {
    size_t at = state.find(file);
    return at == std::string::npos ? state : state.replace(at, file.size(), "<file>");
  };
  for (const Call& call : calls) {
    SCOPED_TRACE(call.name);
    testing::internal::CaptureStdout();
    std::string there = call.run("hit.ogg");
    std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_EQ(logged, "");

    testing::internal::CaptureStdout();
    std::string gone = call.run("gone.ogg");
    logged = testing::internal::GetCapturedStdout();
    EXPECT_EQ(logged, "SimpleAudioEngine: cannot read gone.ogg: No such file or directory\n");
    EXPECT_EQ(unnamed(gone, "gone.ogg"), unnamed(there, "hit.ogg"));
  }
  SimpleAudioEngine::end();
  files->setSearchPaths(saved);
  files->purgeCachedEntries();
}

}  // namespace
