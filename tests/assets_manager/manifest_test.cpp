// Manifests as read from JSON: the fields kept, what is refused (and that a
// refused text leaves the last good one in place), versions compared part by
// part, and the asset names that may be written under a storage folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "extension/Manifest.h"

using cocos2d::extension::Manifest;

namespace {

// What one parse left behind, copied out so that it outlives the manifest. The expected values in
// the refusal table are written in this field order.
struct Parsed {
  bool ok;
  bool versionLoaded;
  bool loaded;
  std::string version;
  size_t assets;
};

Parsed parse(const std::string& text) {
  auto* m = new Manifest();
  // Braces evaluate their items from left to right, so the parse runs before the getters that
  // report on it. With a call in parentheses that order would not be guaranteed.
  Parsed p{m->parseJSONString(text), m->isVersionLoaded(), m->isLoaded(), m->getVersion(),
           m->getAssets().size()};
  m->release();
  return p;
}

TEST(Manifest, ReadsItsFieldsAssetsAndSearchPaths) {
  auto* m = new Manifest();
  ASSERT_TRUE(m->parseJSONString(R"({
    "packageUrl": "http://h/p/", "remoteManifestUrl": "http://h/project.manifest",
    "remoteVersionUrl": "http://h/version.manifest", "version": "1.2.3", "engineVersion": "3.x",
    "assets": {"a.png": {"md5": "m1"}, "z/b.js": {"md5": "m2", "compressed": true, "group": "g"},
               "odd": 7},
    "searchPaths": ["res", "", "src/", 3]})"));
  EXPECT_TRUE(m->isVersionLoaded());
  EXPECT_TRUE(m->isLoaded());
  EXPECT_EQ(m->getPackageUrl(), "http://h/p/");
  EXPECT_EQ(m->getManifestFileUrl(), "http://h/project.manifest");
  EXPECT_EQ(m->getVersionFileUrl(), "http://h/version.manifest");
  EXPECT_EQ(m->getVersion(), "1.2.3");
  EXPECT_EQ(m->getEngineVersion(), "3.x");
  // Stops on a wrong count, because at() below throws for a name that is not in the map. "odd" is
  // the entry dropped here.
  ASSERT_EQ(m->getAssets().size(), 2u) << "an entry that is no object is skipped";
  EXPECT_EQ(m->getAssets().at("a.png").md5, "m1");
  EXPECT_FALSE(m->getAssets().at("a.png").compressed);
  EXPECT_TRUE(m->getAssets().at("z/b.js").compressed);
  EXPECT_EQ(m->getAssets().at("z/b.js").group, "g");
  // The number 3 is dropped, "res" gains its slash, and the empty path stays empty: a slash there
  // would turn it into the root folder.
  EXPECT_EQ(m->getSearchPaths(), (std::vector<std::string>{"res/", "", "src/"}));

  // A refused text keeps what was read before.
  EXPECT_FALSE(m->parseJSONString("{"));
  EXPECT_EQ(m->getVersion(), "1.2.3");
  EXPECT_TRUE(m->isLoaded());

  // A version file: the version fields only.
  EXPECT_TRUE(m->parseVersionString(R"({"version": "2", "assets": {"a": {}}})"));
  EXPECT_TRUE(m->isVersionLoaded());
  // Reading a version file over a full manifest takes back its loaded state and clears the assets,
  // even though this text lists an asset "a".
  EXPECT_FALSE(m->isLoaded());
  EXPECT_EQ(m->getVersion(), "2");
  EXPECT_TRUE(m->getAssets().empty());
  m->release();
}

TEST(Manifest, RefusesWhatIsNotAManifestWithoutThrowing) {
  std::string tooMany = "{\"assets\": {";
  // The bound is inclusive, so the text holds one asset more than the limit.
  for (size_t i = 0; i <= Manifest::kMaxAssets; ++i) {
    tooMany += (i ? ",\"" : "\"") + std::to_string(i) + "\":{}";
  }
  tooMany += "}}";
  // The filler alone is kMaxBytes long and the JSON around it adds 15 bytes. The text is otherwise
  // well formed, so only its size can refuse it.
  std::string tooLarge = "{\"version\": \"" + std::string(Manifest::kMaxBytes, 'x') + "\"}";
  // The brackets balance, so this is valid JSON refused for its depth; a parser that recursed once
  // per level could run out of stack.
  std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  struct Case {
    const char* what;
    std::string text;
    // Fields of the wrong type count as absent: the version 1 is a number, so the parse succeeds
    // with an empty version.
    Parsed expected;
  } cases[] = {
      {"not JSON", "not {json", {false, false, false, "", 0}},
      {"empty", "", {false, false, false, "", 0}},
      {"an array", "[1, 2]", {false, false, false, "", 0}},
      {"a string", "\"1.0\"", {false, false, false, "", 0}},
      {"truncated", "{\"version\": \"1.0\"", {false, false, false, "", 0}},
      {"too many assets", tooMany, {false, false, false, "", 0}},
      {"too large", tooLarge, {false, false, false, "", 0}},
      {"nested too deep", deep, {false, false, false, "", 0}},
      {"fields of the wrong type", R"({"version": 1, "assets": [], "searchPaths": {}})",
       {true, true, true, "", 0}},
      {"an empty object", "{}", {true, true, true, "", 0}},
  };
  for (const Case& c : cases) {
    // parse() makes a new manifest for each text, so a refused row cannot show values left by an
    // earlier one.
    Parsed p = parse(c.text);
    EXPECT_EQ(p.ok, c.expected.ok) << c.what;
    EXPECT_EQ(p.versionLoaded, c.expected.versionLoaded) << c.what;
    EXPECT_EQ(p.loaded, c.expected.loaded) << c.what;
    EXPECT_EQ(p.version, c.expected.version) << c.what;
    EXPECT_EQ(p.assets, c.expected.assets) << c.what;
  }
}

// A packaged manifest that does not parse is one log line, whatever its
// file name holds.
TEST(Manifest, ARefusedFileIsOneLineWhateverItsName) {
  // Holds a real line break, and what follows it is shaped like a log line of its own.
  const std::string name = "bad\n[XMLHttpRequest] GET forged.manifest";
  const std::string path = testing::TempDir() + name;
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // parseFile() opens it.
  std::ofstream(path) << "not json";
  auto* m = new Manifest();
  testing::internal::CaptureStdout();
  EXPECT_FALSE(m->parseFile(path));
  // Compares the whole output: the line break in the name must come out as a backslash and an n,
  // leaving the final newline as the only one.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Manifest: " + testing::TempDir() +
                "bad\\n[XMLHttpRequest] GET forged.manifest: the manifest is not valid: not a JSON object\n");
  m->release();
  std::remove(path.c_str());
}

TEST(Manifest, ComparesVersionsPartByPart) {
  struct Case {
    const char* a;
    const char* b;
    // Missing parts count as 0, so 1.0 equals 1.0.0, and a part that is no number does too, so 1.a
    // equals 1.0. The twenty-digit part does not fit in 64 bits and must still compare as greater
    // than 1.
    int sign;
  } cases[] = {
      {"1.0", "1.0", 0},   {"1.0", "1.0.0", 0}, {"1.2", "1.10", -1}, {"2", "1.9.9", 1},
      {"1.0.1", "1.0", 1}, {"", "0", 0},         {"", "0.1", -1},    {"10.0", "9.99", 1},
      {"1.a", "1.0", 0},   {"99999999999999999999", "1", 1},
  };
  for (const Case& c : cases) {
    int got = Manifest::compareVersions(c.a, c.b);
    // Only the sign of the result matters, so it is reduced to -1, 0 or 1 first.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
    // Swapping the arguments must turn the sign round, or the answer would depend on which version
    // is named first.
    int back = Manifest::compareVersions(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
  }
}

TEST(Manifest, AssetNamesThatStayInsideTheStorageFolder) {
  struct Case {
    // A std::string, because a plain C string would end at the zero byte and test the harmless
    // name "a" instead of the three characters.
    std::string name;
    bool safe;
  } cases[] = {
      {"a.png", true},         {"res/ui/a.png", true},      {"..a/b..", true},
      {"", false},             {"/etc/passwd", false},      {"../up.txt", false},
      {"a/../../b", false},    {"a/..", false},             {"..", false},
      {"a\\..\\b", false},     {"C:/x", false},             {"c:x", false},
      {"http://h/x", false},   {"file:x", false},           {std::string("a\0b", 3), false},
  };
  // Only a whole part equal to ".." is refused, so "..a/b.." passes, while "a/.." fails although
  // it climbs no higher than the storage folder. A backslash or a colon is refused too, which
  // covers drive letters and URLs.
  for (const Case& c : cases) EXPECT_EQ(Manifest::isSafeAssetName(c.name), c.safe) << c.name;
}

}  // namespace
