// A FIFO or a directory under a name the engine reads: every reader returns
// at once and answers as it does for a missing file. A loader a script
// reaches with a file name writes one line naming the file and the reader's
// reason, and keeps its "... is not a ..." line for a file it did read that
// is not of its kind. A FIFO with no writer would hold a blocking open (or
// read) for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Animation.h"
#include "Configuration.h"
#include "Director.h"
#include "FileUtils.h"
#include "GLProgram.h"
#include "Image.h"
#include "SAXParser.h"
#include "Scheduler.h"
#include "SimpleAudioEngine.h"
#include "extension/Manifest.h"
#include "nodes/Label.h"
#include "nodes/LabelBMFontConfiguration.h"
#include "nodes/Sprite.h"
#include "particles/ParticleSystem.h"
#include "engine_test_util.h"
#include "support/fifo_guard.h"
#include "support/game_run.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"
#include "tilemap/TGA.h"
#include "tilemap/TMX.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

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

TEST_F(SpecialFiles, EveryReaderAnswersAsForAMissingFileAndLoadersSayWhy) {
  dir.write("good.vsh", "attribute vec4 a_position;\n");
  struct Row {
    const char* name;
    std::function<std::string(const std::string& path)> load;
    const char* answer;
    // The loader's name in its "cannot read" line; null for the plain
    // readers, which write none.
    const char* loader = nullptr;
    // Its line for a text file that is not of its kind; null where such a
    // file is read as one, or answered otherwise.
    const char* notItsKind = nullptr;
  } rows[] = {
      {"a.txt", [&](const std::string& p) { return yes(files->isFileExist(p)); }, "false"},
      {"a.txt", [&](const std::string& p) { return std::to_string(files->getFileSize(p)); }, "-1"},
      {"a.txt", [&](const std::string& p) { return "[" + files->getStringFromFile(p) + "]"; }, "[]", "FileUtils"},
      {"a.bin", [&](const std::string& p) { return made(files->getDataFromFile(p).getBytes()); }, "null"},
      {"a.plist", [&](const std::string& p) { return std::to_string(files->getValueMapFromFile(p).size()); },
       "0", "FileUtils", "FileUtils: a.plist is not a property list of a dictionary\n"},
      {"a.plist", [&](const std::string& p) { return std::to_string(files->getValueVectorFromFile(p).size()); },
       "0", "FileUtils", "FileUtils: a.plist is not a property list of an array\n"},
      {"a.png",
       [](const std::string& p) {
         auto* image = new Image();
         bool ok = image->initWithImageFile(p);
         image->release();
         return yes(ok);
       },
       "false", "Image", "Image: a.png is not a PNG image it can read\n"},
      {"a.png",
       [](const std::string& p) {
         auto* cache = new TextureCache();
         const char* answer = made(cache->addImage(p));
         cache->release();
         return answer;
       },
       "null", "Image", "Image: a.png is not a PNG image it can read\n"},
      {"a.png", loadedAsync, "null", "Image", "Image: a.png is not a PNG image it can read\n"},
      // The sprite and the widgets load through the texture cache and the
      // image: one line, the image's.
      {"a.png", [](const std::string& p) { return made(Sprite::create(p)); }, "null", "Image",
       "Image: a.png is not a PNG image it can read\n"},
      {"a.png", [](const std::string& p) { return made(ui::Button::create(p)); }, "made", "Image",
       "Image: a.png is not a PNG image it can read\n"},
      {"a.png", [](const std::string& p) { return made(ui::ImageView::create(p)); }, "made", "Image",
       "Image: a.png is not a PNG image it can read\n"},
      {"a.xml",
       [](const std::string& p) {
         auto* parser = new SAXParser();
         bool ok = parser->parse(p);
         parser->release();
         return yes(ok);
       },
       "false"},
      {"a.tga",
       [](const std::string& p) {
         sImageTGA* tga = tgaLoad(p.c_str());
         tgaDestroy(tga);
         return made(tga);
       },
       "null"},
      {"a.tga", [](const std::string& p) { return made(TileMapAtlas::create("tiles.png", p, 8, 8)); }, "null",
       "TileMapAtlas", "TileMapAtlas: a.tga is no TGA map it can read\n"},
      {"a.vsh", [](const std::string& p) { return made(GLProgram::createWithFilenames("good.vsh", p)); }, "null",
       "GLProgram"},
      {"a.tmx", [](const std::string& p) { return made(TMXMapInfo::create(p)); }, "null", "TMX",
       "TMX: a.tmx: the map is not well-formed XML\n"},
      {"a.fnt", [](const std::string& p) { return made(BMFontConfiguration::create(p).get()); }, "null", "BMFont",
       "BMFont: a.fnt is not a bitmap font in the text format\n"},
      {"a.ttf",
       [](const std::string& p) {
         TTFConfig config;
         config.fontFilePath = p;
         return made(Label::createWithTTF(config, "x"));
       },
       "null", "Label"},
      {"a.plist", [](const std::string& p) { return made(ParticleSystemQuad::create(p)); }, "null",
       "ParticleSystem", "ParticleSystem: a.plist is not a particle file\n"},
      {"a.plist",
       [](const std::string& p) {
         SpriteFrameCache::getInstance()->addSpriteFramesWithFile(p);
         return "done";
       },
       "done", "SpriteFrameCache", "SpriteFrameCache: a.plist is not a sprite sheet\n"},
      {"a.plist",
       [](const std::string& p) {
         AnimationCache::getInstance()->addAnimationsWithFile(p);
         return "done";
       },
       "done", "AnimationCache", "AnimationCache: a.plist holds no animations\n"},
      {"a.plist",
       [](const std::string& p) {
         CharMapConfig config;
         return yes(readCharMapConfig(p, &config));
       },
       "false", "Label", "Label: a.plist is not a character map of version 1\n"},
      {"a.plist",
       [](const std::string& p) {
         Configuration::getInstance()->loadConfigFile(p);
         return "done";
       },
       "done", "Configuration", "Configuration: no \"data\" dictionary in a.plist\n"},
      {"a.manifest",
       [](const std::string& p) {
         auto* m = new extension::Manifest(p);
         bool loaded = m->isLoaded();
         m->release();
         return yes(loaded);
       },
       "false", "Manifest", "Manifest: a.manifest: the manifest is not valid: not a JSON object\n"},
      // Sounds are stored, never decoded: the file is only checked.
      {"a.ogg",
       [](const std::string& p) {
         auto* audio = CocosDenshion::SimpleAudioEngine::getInstance();
         unsigned int id = audio->playEffect(p.c_str());
         audio->stopEffect(id);
         return id != 0 ? "played" : "none";
       },
       "played", "SimpleAudioEngine"},
  };
  const fs::path root = dir.path();
  for (const Row& row : rows) {
    const fs::path path = root / row.name;
    SCOPED_TRACE(row.name);
    for (const char* kind : {"missing", "FIFO", "directory", "text"}) {
      SCOPED_TRACE(kind);
      const std::string k = kind;
      if (k == "text" && !row.notItsKind) continue;
      fs::remove_all(path);
      if (k == "FIFO") {
        ASSERT_TRUE(mvtest::makeFifo(path));
      } else if (k == "directory") {
        fs::create_directory(path);
      } else if (k == "text") {
        dir.write(row.name, "not a file of any kind\n");
      }
      files->purgeCachedEntries();
      std::string answer;
      testing::internal::CaptureStdout();
      bool returned = mvtest::returnsWithoutAWriter(path, [&] { answer = row.load(row.name); });
      std::string logged = testing::internal::GetCapturedStdout();
      EXPECT_TRUE(returned) << "blocked";
      EXPECT_EQ(answer, row.answer);
      std::string expected;
      if (k == "text") {
        expected = row.notItsKind;
      } else if (row.loader) {
        const char* reason = k == "missing" ? "No such file or directory" : "not a regular file";
        expected = std::string(row.loader) + ": cannot read " + row.name + ": " + reason + "\n";
      }
      EXPECT_EQ(logged, expected);
    }
    fs::remove_all(path);
  }
}

}  // namespace
