// A FIFO or a directory under a name the engine reads: every reader returns
// at once and answers as it does for a missing file, with its usual log line.
// A FIFO with no writer would hold a blocking open (or read) for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Animation.h"
#include "Director.h"
#include "FileUtils.h"
#include "GLProgram.h"
#include "Image.h"
#include "SAXParser.h"
#include "Scheduler.h"
#include "extension/Manifest.h"
#include "nodes/Label.h"
#include "nodes/LabelBMFontConfiguration.h"
#include "particles/ParticleSystem.h"
#include "engine_test_util.h"
#include "support/fifo_guard.h"
#include "support/game_run.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"
#include "tilemap/TGA.h"
#include "tilemap/TMX.h"

using namespace cocos2d;

namespace {

namespace fs = std::filesystem;

class SpecialFiles : public mvtest::GameDirFiles {};

const char* yes(bool b) { return b ? "true" : "false"; }
const char* made(const void* p) { return p ? "made" : "null"; }

// An image handed to addImageAsync's callback, after the frames that deliver it.
std::string loadedAsync(const std::string& name) {
  auto* cache = new TextureCache();
  std::string answer;
  cache->addImageAsync(name, [&](Texture2D* t) { answer = made(t); });
  while (answer.empty()) Director::getInstance()->getScheduler()->update(0);
  cache->release();
  return answer;
}

TEST_F(SpecialFiles, EveryReaderAnswersAsForAMissingFileAndNeverWaits) {
  struct Row {
    const char* name;
    std::function<std::string(const std::string& path)> load;
    const char* answer;
    std::string logged;  // for a missing file, a FIFO and a directory alike
    // Where a missing file is logged otherwise: a special one is answered
    // as a damaged file, found but unreadable.
    const char* loggedWhenMissing = nullptr;
  } rows[] = {
      {"a.txt", [&](const std::string& p) { return yes(files->isFileExist(p)); }, "false", ""},
      {"a.txt", [&](const std::string& p) { return std::to_string(files->getFileSize(p)); }, "-1", ""},
      {"a.txt", [&](const std::string& p) { return "[" + files->getStringFromFile(p) + "]"; }, "[]", ""},
      {"a.bin", [&](const std::string& p) { return made(files->getDataFromFile(p).getBytes()); }, "null", ""},
      {"a.plist", [&](const std::string& p) { return std::to_string(files->getValueMapFromFile(p).size()); },
       "0", ""},
      {"a.plist", [&](const std::string& p) { return std::to_string(files->getValueVectorFromFile(p).size()); },
       "0", ""},
      {"a.png",
       [](const std::string& p) {
         auto* image = new Image();
         bool ok = image->initWithImageFile(p);
         image->release();
         return yes(ok);
       },
       "false", ""},
      {"a.png",
       [](const std::string& p) {
         auto* cache = new TextureCache();
         const char* answer = made(cache->addImage(p));
         cache->release();
         return answer;
       },
       "null", ""},
      {"a.png", loadedAsync, "null", ""},
      {"a.xml",
       [](const std::string& p) {
         auto* parser = new SAXParser();
         bool ok = parser->parse(p);
         parser->release();
         return yes(ok);
       },
       "false", ""},
      {"a.tga",
       [](const std::string& p) {
         sImageTGA* tga = tgaLoad(p.c_str());
         tgaDestroy(tga);
         return made(tga);
       },
       "null", ""},
      {"a.vsh", [](const std::string& p) { return made(GLProgram::createWithFilenames(p, p)); }, "null", ""},
      {"a.tmx", [](const std::string& p) { return made(TMXMapInfo::create(p)); }, "null",
       "TMX: cannot read map file a.tmx\n"},
      {"a.fnt", [](const std::string& p) { return made(BMFontConfiguration::create(p).get()); }, "null",
       "BMFont: could not read 'a.fnt'\n"},
      {"a.plist", [](const std::string& p) { return made(ParticleSystemQuad::create(p)); }, "null",
       "ParticleSystem: \"a.plist\" is not a particle file\n"},
      {"a.plist",
       [](const std::string& p) {
         SpriteFrameCache::getInstance()->addSpriteFramesWithFile(p);
         return "done";
       },
       "done", "SpriteFrameCache: 'a.plist' is not a sprite sheet\n", ""},
      {"a.plist",
       [](const std::string& p) {
         AnimationCache::getInstance()->addAnimationsWithFile(p);
         return "done";
       },
       "done", "AnimationCache: 'a.plist' holds no animations\n"},
      {"a.plist",
       [](const std::string& p) {
         CharMapConfig config;
         return yes(readCharMapConfig(p, &config));
       },
       "false", "Label: 'a.plist' is not a character map of version 1\n"},
      {"a.manifest",
       [](const std::string& p) {
         auto* m = new extension::Manifest(p);
         bool loaded = m->isLoaded();
         m->release();
         return yes(loaded);
       },
       "false", "Manifest: a.manifest: the manifest cannot be read\n"},
  };
  const fs::path root = dir.path();
  for (const Row& row : rows) {
    const fs::path path = root / row.name;
    SCOPED_TRACE(row.name);
    for (const char* kind : {"missing", "FIFO", "directory"}) {
      SCOPED_TRACE(kind);
      fs::remove_all(path);
      if (kind == std::string("FIFO")) {
        ASSERT_TRUE(mvtest::makeFifo(path));
      } else if (kind == std::string("directory")) {
        fs::create_directory(path);
      }
      files->purgeCachedEntries();
      std::string answer;
      testing::internal::CaptureStdout();
      bool returned = mvtest::returnsWithoutAWriter(path, [&] { answer = row.load(row.name); });
      std::string logged = testing::internal::GetCapturedStdout();
      EXPECT_TRUE(returned) << "blocked";
      EXPECT_EQ(answer, row.answer);
      EXPECT_EQ(logged, kind == std::string("missing") && row.loggedWhenMissing ? row.loggedWhenMissing
                                                                                 : row.logged);
    }
    fs::remove_all(path);
  }
}

}  // namespace
