// A damaged file is refused with a log line that names it as the game did,
// so a game with many maps, effects and sheets can tell which one is broken.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Animation.h"
#include "FileUtils.h"
#include "extension/Manifest.h"
#include "nodes/Label.h"
#include "nodes/LabelBMFontConfiguration.h"
#include "particles/ParticleSystem.h"
#include "engine_test_util.h"
#include "support/game_run.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "tilemap/TMX.h"

using namespace cocos2d;

namespace {

// Feeds broken maps, particle files, sheets, animations, fonts and manifests to the engine's
// loaders inside the test process and compares what they log. The tests first write the files they
// need into the fixture's game folder, dictionaries through writeMap and plain text directly, then
// run each load as a function under logOf. The captured text must equal the expected line or lines
// exactly, so an extra message fails as surely as a missing one. Manifest texts are also parsed
// without a file, where the reason comes back through a string instead of the log.
class DamagedFiles : public mvtest::GameDirFiles {
 protected:
  void writeMap(const std::string& name, const ValueMap& map) {
    // Writing an empty file first puts the folder in place for names such as "fx/fire.plist";
    // writeToFile then fills the same path.
    dir.write(name, "");
    ASSERT_TRUE(files->writeToFile(map, (dir.path() / name).string())) << name;
  }

  // What the engine logged while load ran.
  static std::string logOf(const std::function<void()>& load) {
    // googletest allows one stdout capture at a time, so load must not start another. Only stdout
    // is taken; anything written to stderr is not part of the comparison.
    testing::internal::CaptureStdout();
    load();
    return testing::internal::GetCapturedStdout();
  }
};

// The layer claims 2 x 1 = 2 cells but its data holds one. The same text serves both as a file and
// as a map given in memory, which shows how the name in the log changes.
const char kMismatchedLayer[] =
    "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
    "<layer name=\"ground\" width=\"2\" height=\"1\"><data encoding=\"csv\">1</data></layer></map>";

TEST_F(DamagedFiles, EveryLoaderNamesTheFileItRefuses) {
  dir.write("maps/level1.tmx", kMismatchedLayer);
  // A tile width of "x" is no number. level2.tmx refers to this file, so the log must name the
  // tileset; level3.tmx holds the same fault inline, so there the map is named. The source
  // "sets/bad.tsx" is resolved against the map's folder, giving "maps/sets/bad.tsx".
  dir.write("maps/sets/bad.tsx", "<tileset name=\"bad\" tilewidth=\"x\"/>");
  dir.write("maps/level2.tmx",
            "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
            "<tileset firstgid=\"1\" source=\"sets/bad.tsx\"/></map>");
  dir.write("maps/level3.tmx",
            "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">"
            "<tileset firstgid=\"1\" name=\"bad\" tilewidth=\"x\"/></map>");
  writeMap("fx/fire.plist", {{"maxParticles", Value(10)}, {"textureImageData", Value("!!not base64!!")}});
  // The frame list is present though empty, so the format number is what gets the sheet refused.
  writeMap("sheets/hero.plist",
           {{"frames", Value(ValueMap{})}, {"metadata", Value(ValueMap{{"format", Value(7)}})}});
  writeMap("anims/walk.plist", {{"animations", Value(ValueMap{{"walk", Value(ValueMap{})}})}});
  dir.write("fonts/title.fnt", "common lineHeight=x\n");
  writeMap("fonts/digits.plist", {{"version", Value(2)}});
  writeMap("fonts/tab\tdigits.plist", {{"version", Value(2)}});
  std::string manifest = "{\"assets\": {";
  // The loop includes kMaxAssets itself and so writes one entry too many: with the limit of 100000
  // shown in the log, keys 0 to 100000 make 100001 assets. A comma goes before each entry but the
  // first.
  for (size_t i = 0; i <= extension::Manifest::kMaxAssets; ++i) {
    manifest += (i ? ",\"" : "\"") + std::to_string(i) + "\":{}";
  }
  dir.write("res/project.manifest", manifest + "}}");
  // One byte over the limit, and nothing but spaces. The text is no JSON either, so the expected
  // message also shows that the size is judged first.
  dir.write("res/huge.manifest", std::string(extension::Manifest::kMaxBytes + 1, ' '));

  struct Row {
    const char* loader;
    std::function<void()> load;
    const char* logged;
  } rows[] = {
      {"map file", [] { TMXMapInfo::create("maps/level1.tmx"); },
       "TMX: maps/level1.tmx: layer data does not match the layer's size\n"},
      {"missing map file", [] { TMXMapInfo::create("maps/none.tmx"); },
       "TMX: cannot read maps/none.tmx: No such file or directory\n"},
      {"map text", [] { TMXMapInfo::createWithXML(kMismatchedLayer, "maps"); },
       "TMX: <map text in maps/>: layer data does not match the layer's size\n"},
      {"tileset file", [] { TMXMapInfo::create("maps/level2.tmx"); }, "TMX: maps/sets/bad.tsx: bad tileset\n"},
      {"tileset in the map", [] { TMXMapInfo::create("maps/level3.tmx"); }, "TMX: maps/level3.tmx: bad tileset\n"},
      {"particle file", [] { ParticleSystemQuad::create("fx/fire.plist"); },
       "ParticleSystem: fx/fire.plist: damaged textureImageData\n"},
      {"particle dictionary",
       [] {
         ValueMap dict{{"emitterType", Value(5)}};
         auto* p = new ParticleSystemQuad();
         // No file is involved here, only a folder for relative names, so the log can offer just
         // that folder, in angle brackets.
         p->initWithDictionary(dict, "fx/");
         p->release();
       },
       "ParticleSystem: <dictionary in fx/>: unknown emitter type 5\n"},
      {"sprite sheet",
       [] {
         // The caller supplies the texture because this sheet names no image of its own. new hands
         // the test one reference, and release gives it back after the load.
         auto* texture = new Texture2D();
         SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheets/hero.plist", texture);
         texture->release();
       },
       "SpriteFrameCache: sheets/hero.plist: a sheet of a format we do not read\n"},
      {"animation list", [] { AnimationCache::getInstance()->addAnimationsWithFile("anims/walk.plist"); },
       "AnimationCache: anims/walk.plist: animation 'walk' skipped: no usable frames or values\n"},
      {"bitmap font", [] { BMFontConfiguration::create("fonts/title.fnt"); },
       "BMFont: fonts/title.fnt: line 1: no usable lineHeight\n"
       "BMFont: fonts/title.fnt is not a bitmap font in the text format\n"},
      {"character map",
       [] {
         CharMapConfig config;
         readCharMapConfig("fonts/digits.plist", &config);
       },
       "Label: fonts/digits.plist is not a character map of version 1\n"},
      // a control byte in a name is shown escaped, as everywhere in a line
      {"character map with a tab in its name",
       [] {
         CharMapConfig config;
         readCharMapConfig("fonts/tab\tdigits.plist", &config);
       },
       "Label: fonts/tab\\tdigits.plist is not a character map of version 1\n"},
      {"manifest over the asset limit",
       [] {
         // Constructing the object with a file name already loads it, so nothing more needs to be
         // called before the release.
         auto* m = new extension::Manifest("res/project.manifest");
         m->release();
       },
       "Manifest: res/project.manifest: the manifest is not valid: more than 100000 assets\n"},
      {"manifest over the size limit",
       [] {
         auto* m = new extension::Manifest("res/huge.manifest");
         m->release();
       },
       "Manifest: res/huge.manifest: the manifest is not valid: more than 4194304 bytes\n"},
  };
  // Both sides are complete logs including the final newline; the bitmap font row expects two
  // lines, the others one.
  for (const Row& row : rows) EXPECT_EQ(logOf(row.load), row.logged) << row.loader;
}

// An image named inside another file is loaded by the image loader, which
// names it: the loader that named it writes nothing more, so a failed load
// is one line. A particle file with its image embedded as well loads that
// one without a word about the file.
TEST_F(DamagedFiles, AnImageNamedInsideAnotherFileIsNamedOnce) {
  writeMap("sheets/lost.plist",
           {{"frames", Value(ValueMap{})}, {"metadata", Value(ValueMap{{"textureFileName", Value("lost.png")}})}});
  writeMap("fx/spark.plist", {{"maxParticles", Value(10)}, {"textureFileName", Value("gone.png")}});
  // The named image does not exist here either, yet the expected log speaks only of the embedded
  // data. A line about gone.png would mean that the file was tried as well.
  writeMap("fx/embedded.plist", {{"maxParticles", Value(10)},
                                 {"textureFileName", Value("gone.png")},
                                 {"textureImageData", Value("!!not base64!!")}});
  // Version and sizes are filled in so that the character map itself is accepted and the missing
  // image is the only thing left to fail.
  writeMap("fonts/map.plist", {{"version", Value(1)},
                               {"textureFilename", Value("gone.png")},
                               {"itemWidth", Value(8)},
                               {"itemHeight", Value(8)},
                               {"firstChar", Value(32)}});
  // The sheet and the character map report their image under its full path, so those lines are
  // built from the temporary folder; the particle file's image keeps its relative name.
  const std::string root = dir.path().string();
  struct Row {
    const char* loader;
    std::function<void()> load;
    std::string logged;
  } rows[] = {
      {"sprite sheet", [] { SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheets/lost.plist"); },
       "Image: cannot read " + root + "/sheets/lost.png: No such file or directory\n"},
      {"particle file", [] { ParticleSystemQuad::create("fx/spark.plist"); },
       "Image: cannot read fx/gone.png: No such file or directory\n"},
      {"particle file with its image embedded", [] { ParticleSystemQuad::create("fx/embedded.plist"); },
       "ParticleSystem: fx/embedded.plist: damaged textureImageData\n"},
      {"character map", [] { Label::createWithCharMap("fonts/map.plist"); },
       "Image: cannot read " + root + "/fonts/gone.png: No such file or directory\n"},
  };
  for (const Row& row : rows) EXPECT_EQ(logOf(row.load), row.logged) << row.loader;
}

// The reason a manifest text is refused, limits first.
TEST_F(DamagedFiles, ManifestRefusalsSayWhy) {
  // Forty arrays inside one object make a depth of 41, above the limit of 32. The brackets are
  // balanced, so the text is valid JSON and depth is the only ground for refusal.
  const std::string deep = "{\"a\": " + std::string(40, '[') + std::string(40, ']') + "}";
  // The first text holds kMaxBytes letters plus 15 bytes of JSON around them, 4194319 in all, and
  // is otherwise well formed. "[1, 2]" parses but is an array, while the last text breaks off
  // after the colon; both get the same reason.
  struct Case {
    std::string text;
    const char* why;
  } cases[] = {
      {"{\"version\": \"" + std::string(extension::Manifest::kMaxBytes, 'x') + "\"}", "more than 4194304 bytes"},
      {deep, "nested more than 32 deep"},
      {"[1, 2]", "not a JSON object"},
      {"{\"version\": ", "not a JSON object"},
  };
  for (const Case& c : cases) {
    // A new manifest for each text keeps one refusal from affecting the next.
    auto* m = new extension::Manifest();
    std::string why;
    EXPECT_FALSE(m->parseJSONString(c.text, &why));
    // The message shows only the first 40 characters, as the first text is over four million long.
    EXPECT_EQ(why, c.why) << c.text.substr(0, 40);
    m->release();
  }
}

}  // namespace
