// The stand-in engine's services: the director's stacks and state, files
// and property lists, configuration, device and the task pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "AsyncTaskPool.h"
#include "Configuration.h"
#include "Device.h"
#include "EventDispatcher.h"
#include "FileUtils.h"
#include "GLView.h"
#include "Plist.h"
#include "Scene.h"
#include "Scheduler.h"
#include "actions/ActionManager.h"
#include "textures/SpriteFrameCache.h"
#include "engine/engine_test_util.h"
#include "support/game_run.h"

using namespace cocos2d;
namespace fs = std::filesystem;

namespace {

// ---- director --------------------------------------------------------------

class DirectorState : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the director is fetched, so the pointer kept for the test is the one
    // in use after it. init() then clears settings from earlier tests, and the view gives the
    // window its 400 by 300 size.
    mvtest::resetEngine();
    director = Director::getInstance();
    director->init();
    director->setOpenGLView(GLViewImpl::createWithRect("t", Rect(0, 0, 400, 300), 1.0f));
  }
  void TearDown() override {
    // Drops the matrices, projection and scenes a test set on the shared director before the
    // engine itself is reset.
    director->init();
    mvtest::resetEngine();
  }
  // Borrowed from the singleton; the fixture does not own it.
  Director* director = nullptr;
};

// Returns where the point lands after the division by w. An orthographic matrix leaves w at 1, but
// a perspective one makes it depend on depth, so without the division the 3D case would not end at
// the unit square. The matrix must not give a w of 0.
Vec3 project(const Mat4& m, Vec3 p) {
  Vec4 clip = m * Vec4(p.x, p.y, p.z, 1.0f);
  return Vec3(clip.x / clip.w, clip.y / clip.w, clip.z / clip.w);
}

TEST_F(DirectorState, MatrixStacksKeepABaseMatrix) {
  using T = MATRIX_STACK_TYPE;
  Mat4 move;
  Mat4::createTranslation(1, 2, 3, &move);
  director->loadMatrix(T::MATRIX_STACK_MODELVIEW, move);
  // A push copies the top matrix. The multiplication below therefore starts from (1, 2, 3) and
  // gives (2, 4, 6), while the loaded matrix stays untouched underneath.
  director->pushMatrix(T::MATRIX_STACK_MODELVIEW);
  director->multiplyMatrix(T::MATRIX_STACK_MODELVIEW, move);
  EXPECT_EQ(director->getMatrix(T::MATRIX_STACK_MODELVIEW).getTranslation(), Vec3(2, 4, 6));
  EXPECT_EQ(director->getMatrixStackDepth(T::MATRIX_STACK_MODELVIEW), 2u);
  EXPECT_TRUE(director->getMatrix(T::MATRIX_STACK_TEXTURE).isIdentity()) << "stacks are separate";

  // Two pops answer one push. The first uncovers the loaded matrix, and the second finds a single
  // level and must leave it alone.
  director->popMatrix(T::MATRIX_STACK_MODELVIEW);
  director->popMatrix(T::MATRIX_STACK_MODELVIEW);  // the base stays
  EXPECT_EQ(director->getMatrixStackDepth(T::MATRIX_STACK_MODELVIEW), 1u);
  EXPECT_EQ(director->getMatrix(T::MATRIX_STACK_MODELVIEW), move);
  director->loadIdentityMatrix(T::MATRIX_STACK_MODELVIEW);
  EXPECT_TRUE(director->getMatrix(T::MATRIX_STACK_MODELVIEW).isIdentity());

  // 7 names no stack. Pushing and loading on it are ignored, reading gives an identity matrix, and
  // the depth is 0, where a real stack has at least 1.
  const auto unknown = static_cast<T>(7);
  director->pushMatrix(unknown);
  director->loadMatrix(unknown, move);
  EXPECT_TRUE(director->getMatrix(unknown).isIdentity());
  EXPECT_EQ(director->getMatrixStackDepth(unknown), 0u);

  director->pushMatrix(T::MATRIX_STACK_PROJECTION);
  // Cuts the pushed stack from two levels back to its base.
  director->resetMatrixStack();
  EXPECT_EQ(director->getMatrixStackDepth(T::MATRIX_STACK_PROJECTION), 1u);
}

TEST_F(DirectorState, ProjectionsMapTheWindowOntoTheUnitSquare) {
  using T = MATRIX_STACK_TYPE;
  for (auto kind : {Director::Projection::_2D, Director::Projection::_3D}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The zero matrix is there to be overwritten: finding an identity after setProjection shows
    // that it resets the model view as well as the projection.
    director->loadMatrix(T::MATRIX_STACK_MODELVIEW, Mat4::ZERO);
    director->setProjection(kind);
    EXPECT_TRUE(director->getMatrix(T::MATRIX_STACK_MODELVIEW).isIdentity());
    const Mat4& p = director->getMatrix(T::MATRIX_STACK_PROJECTION);
    // The window's lower left and upper right corners, at depth 0, must land on (-1, -1) and (1,
    // 1) in both projections.
    Vec3 low = project(p, Vec3(0, 0, 0)), high = project(p, Vec3(400, 300, 0));
    EXPECT_NEAR(low.x, -1, 1e-4);
    EXPECT_NEAR(low.y, -1, 1e-4);
    EXPECT_NEAR(high.x, 1, 1e-4);
    EXPECT_NEAR(high.y, 1, 1e-4);
  }
  // The eye stands where a 60 degree view just covers the window's height: 300 / (2 * tan 30°) is
  // about 259.8.
  EXPECT_NEAR(director->getZEye(), 300 / (2 * std::tan(M_PI / 6)), 1e-3);

  // A copy and not a reference, so that it still holds the old matrix if setProjection writes to
  // the stack.
  Mat4 before = director->getMatrix(T::MATRIX_STACK_PROJECTION);
  director->setProjection(Director::Projection::CUSTOM);
  EXPECT_EQ(director->getProjection(), Director::Projection::CUSTOM);
  EXPECT_EQ(director->getMatrix(T::MATRIX_STACK_PROJECTION), before) << "custom leaves the matrices";
}

TEST_F(DirectorState, SizesAndCoordinatesFollowTheView) {
  // The factor changes the size in pixels and nothing else here. The window stays 400 by 300, and
  // converting y still counts from 300, so 20 becomes 280 and back.
  director->setContentScaleFactor(2.0f);
  EXPECT_EQ(director->getWinSize(), Size(400, 300));
  EXPECT_EQ(director->getWinSizeInPixels(), Size(800, 600));
  EXPECT_EQ(director->convertToGL(Vec2(10, 20)), Vec2(10, 280));
  EXPECT_EQ(director->convertToUI(Vec2(10, 280)), Vec2(10, 20));
  director->setViewport();
  EXPECT_EQ(director->getViewport(), Rect(0, 0, 400, 300));

  // Without a view the size is 0 by 0, and a projection computed from it would divide by zero.
  // setProjection therefore has to leave the matrix as it was.
  director->setOpenGLView(nullptr);
  EXPECT_EQ(director->getWinSizeInPixels(), Size(0, 0));
  Mat4 before = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  director->setProjection(Director::Projection::_2D);  // no window: nothing to project
  EXPECT_EQ(director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION), before);
}

TEST_F(DirectorState, PopToSceneStackLevel) {
  Scene* scenes[3] = {Scene::create(), Scene::create(), Scene::create()};
  // All three pushes happen before a frame runs, so the stack holds three scenes and the next
  // frame starts the last one directly.
  for (Scene* s : scenes) director->pushScene(s);
  director->mainLoop();
  EXPECT_EQ(director->getRunningScene(), scenes[2]);

  director->popToSceneStackLevel(3);  // at the stack's size: nothing
  EXPECT_EQ(director->getSceneStackSize(), 3u);
  // The level is the number of scenes to keep: 2 drops scenes[2] from the stack and leaves
  // scenes[1] on top.
  director->popToSceneStackLevel(2);
  EXPECT_EQ(director->getSceneStackSize(), 2u);
  EXPECT_EQ(director->getRunningScene(), scenes[2]) << "the switch waits for the next frame";
  director->mainLoop();
  EXPECT_EQ(director->getRunningScene(), scenes[1]);
  // Keeps one scene, the first that was pushed.
  director->popToRootScene();
  director->mainLoop();
  EXPECT_EQ(director->getRunningScene(), scenes[0]);
  // Keeping no scene means there is nothing left to run, so the director begins to end.
  director->popToSceneStackLevel(0);
  EXPECT_TRUE(director->isEnding());
}

TEST_F(DirectorState, NotificationNodeRunsWhileItIsSet) {
  bool destroyed = false;
  // Reports its own destruction through a flag owned by the test, which must outlive the node.
  struct TrackedNode : Node {
    bool* destroyed;
    ~TrackedNode() override { *destroyed = true; }
  };
  // Starts with one reference, held by the test. The director adds its own, so the release below
  // leaves the director as the sole owner, and replacing the node destroys it at once.
  auto* first = new TrackedNode();
  first->destroyed = &destroyed;
  director->setNotificationNode(first);
  first->release();  // the director keeps it
  EXPECT_TRUE(first->isRunning());
  EXPECT_EQ(director->getNotificationNode(), first);

  Node* second = new Node();
  // The autorelease pool takes over the test's reference, so no release is needed for this node.
  second->autorelease();
  director->setNotificationNode(second);
  EXPECT_TRUE(destroyed) << "the replaced node exits, is cleaned up and released";
  EXPECT_TRUE(second->isRunning());
  director->setNotificationNode(nullptr);
  EXPECT_EQ(director->getNotificationNode(), nullptr);
}

TEST_F(DirectorState, DrawSceneNeverNestsAndCountsFrames) {
  mvtest::ScopedEnv frames("MARROWVALE_FRAMES", "1");  // fixed 1/60 steps
  int ticks = 0;
  // An interval of 0 calls the function once in each frame. The target and the key "nest" identify
  // the entry for the scheduler.
  director->getScheduler()->schedule(
      [&](float) {
        ++ticks;
        director->drawScene();  // from inside a frame: ignored
      },
      this, 0.0f, false, "nest");
  unsigned before = director->getTotalFrames();
  // 31 calls must give 31 ticks and 31 counted frames. If the call made inside a tick drew as
  // well, it would tick again and go on calling itself.
  for (int i = 0; i < 31; ++i) director->drawScene();
  EXPECT_EQ(ticks, 31);
  EXPECT_EQ(director->getTotalFrames(), before + 31);
  // With the step fixed at 1/60 of a second the rate comes out as 60 however fast the loop really
  // ran.
  EXPECT_NEAR(director->getFrameRate(), 60.0f, 0.01f);
  EXPECT_GE(director->getSecondsPerFrame(), 0.0f);
  // The scheduled function refers to local variables, so it must be removed before they go out of
  // scope.
  director->getScheduler()->unscheduleAllForTarget(this);
}

TEST_F(DirectorState, SharedObjectsAreRetainedAndNeverNull) {
  auto* scheduler = new Scheduler();
  Scheduler* old = director->getScheduler();
  // An extra reference keeps the old scheduler alive after the director drops it, so that its
  // count can be read below.
  old->retain();
  director->setScheduler(scheduler);
  // One reference from new and one from the director.
  EXPECT_EQ(scheduler->getReferenceCount(), 2u);
  EXPECT_EQ(old->getReferenceCount(), 1u) << "the director let go of the old one";
  // Null is ignored and the present scheduler stays, so callers can use the getter without
  // checking for null.
  director->setScheduler(nullptr);
  EXPECT_EQ(director->getScheduler(), scheduler);
  // Puts the original back before the test gives up its references. The old scheduler is then held
  // by the director again, and the release of the new one is its last.
  director->setScheduler(old);
  old->release();
  scheduler->release();

  ActionManager* manager = director->getActionManager();
  director->setActionManager(nullptr);
  director->setEventDispatcher(nullptr);
  EXPECT_EQ(director->getActionManager(), manager);
  EXPECT_NE(director->getEventDispatcher(), nullptr);
  EXPECT_NE(director->getTextureCache(), nullptr);
}

TEST_F(DirectorState, DefaultValuesComeFromTheConfiguration) {
  Configuration* config = Configuration::getInstance();
  // A frame rate in the configuration becomes an interval in the director: 30 gives 1/30 of a
  // second.
  config->setValue("cocos2d.x.fps", Value(30));
  config->setValue("cocos2d.x.display_fps", Value(true));
  config->setValue("cocos2d.x.gl.projection", Value("2d"));
  director->setDefaultValues();
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30);
  EXPECT_TRUE(director->isDisplayStats());
  EXPECT_EQ(director->getProjection(), Director::Projection::_2D);
  // The next getInstance makes a configuration without these three keys, so the second call has to
  // fall back to 60 frames a second, no statistics and the default projection.
  Configuration::destroyInstance();

  director->setDefaultValues();
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
  EXPECT_FALSE(director->isDisplayStats());
  EXPECT_EQ(director->getProjection(), Director::Projection::DEFAULT);

  // Each of the three differs from its default, so the checks below fail if setGLDefaultValues
  // leaves one of them alone.
  director->setAlphaBlending(false);
  director->setDepthTest(true);
  director->setClearColor(Color4F(1, 0, 0, 1));
  director->setGLDefaultValues();
  EXPECT_TRUE(director->isAlphaBlending());
  EXPECT_FALSE(director->isDepthTest());
  EXPECT_EQ(director->getClearColor().r, 0.0f);
}

// ---- files and property lists -------------------------------------------------

class Files : public ::testing::Test {
 protected:
  void TearDown() override {
    // The file utilities are shared by the whole process, so the four settings these tests change
    // go back to their empty defaults.
    files->setSearchPaths({""});
    files->setSearchResolutionsOrder({""});
    files->setDefaultResourceRootPath("");
    files->setFilenameLookupDictionary({});
  }
  void write(const std::string& relative, const std::string& content) { dir.write(relative, content); }

  gametest::WorkingDir dir;  // the working directory while the test runs
  // Read from dir, which must stay declared above it because members are initialised in that
  // order.
  const std::string root = dir.root();
  FileUtils* files = FileUtils::getInstance();
};

// Holds one value of each kind a property list can carry, with a negative number, markup
// characters, non-ASCII text, nesting and an empty map. The fractions 2.5 and 0.125 are exact in
// binary, so they compare equal after being written as text and read back.
ValueMap sampleMap() {
  ValueMap inner{{"n", Value(-3)}, {"flag", Value(false)}};
  ValueVector list{Value(1), Value("two & <three>"), Value(2.5), Value(inner)};
  return ValueMap{{"name", Value("Marrowvale \xC3\xA9t\xC3\xA9")},
                  {"count", Value(42)},
                  {"ratio", Value(0.125)},
                  {"on", Value(true)},
                  {"list", Value(list)},
                  {"nested", Value(inner)},
                  {"empty", Value(ValueMap())}};
}

TEST_F(Files, PlistRoundTripKeepsEveryKind) {
  ValueMap original = sampleMap();
  // Saved under an absolute path and read back by its bare name, which is found because root is
  // the working directory.
  ASSERT_TRUE(files->writeToFile(original, root + "/saved.plist"));
  // Both sides are wrapped in Value so that one comparison covers kinds and contents at every
  // level.
  EXPECT_EQ(Value(files->getValueMapFromFile("saved.plist")), Value(original));

  ValueVector vector{Value("a"), Value(7), Value(sampleMap())};
  ASSERT_TRUE(files->writeValueVectorToFile(vector, root + "/list.plist"));
  EXPECT_EQ(Value(files->getValueVectorFromFile("list.plist")), Value(vector));
  EXPECT_TRUE(files->getValueMapFromFile("list.plist").empty()) << "an array is no map";
  EXPECT_TRUE(files->getValueVectorFromFile("saved.plist").empty()) << "a dict is no array";

  std::string text = plistWrite(Value(original));
  EXPECT_EQ(text, plistWrite(Value(original))) << "keys are sorted";
  EXPECT_NE(text.find("<plist version=\"1.0\">"), std::string::npos);
  EXPECT_NE(text.find("two &amp; &lt;three&gt;"), std::string::npos);
}

TEST_F(Files, PlistReading) {
  struct Case {
    const char* name;
    std::string xml;
    // A null Value means that the document was refused. An empty map means that it was read and
    // held nothing usable, as with the key that has no value.
    Value expected;
  };
  // 5000000000 is more than the 2147483647 that a 32-bit integer can hold, so the parser has to
  // change kind to keep the number.
  const Case cases[] = {
      {"bare dict", "<dict><key>a</key><integer>1</integer></dict>", Value(ValueMap{{"a", Value(1)}})},
      {"big integer becomes a double", "<plist><dict><key>a</key><integer>5000000000</integer></dict></plist>",
       Value(ValueMap{{"a", Value(5000000000.0)}})},
      {"date and data keep their text",
       "<plist><array><date>2020-01-01T00:00:00Z</date><data>AAE=</data></array></plist>",
       Value(ValueVector{Value("2020-01-01T00:00:00Z"), Value("AAE=")})},
      {"unknown elements are skipped", "<plist><array><blob/><true/></array></plist>",
       Value(ValueVector{Value(true)})},
      {"key without value", "<plist><dict><key>a</key></dict></plist>", Value(ValueMap())},
      {"malformed", "<plist><dict>", Value()},
      {"empty", "", Value()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plistParse(c.xml.data(), c.xml.size()), c.expected);
  }
  EXPECT_EQ(plistWrite(Value(3)), "") << "only containers make a document";
}

// n dicts, or arrays, one in another, with `leaf` in the innermost; inside
// <plist> or bare.
std::string nestedPlist(int n, bool dicts, const std::string& leaf, bool inPlist) {
  // With n = 2, dicts and an empty leaf, the bare result is
  // <dict><key>k</key><dict><key>k</key></dict></dict>. The innermost dictionary therefore has a
  // key k with no value, in front of whatever the leaf adds.
  std::string xml = inPlist ? "<plist version=\"1.0\">" : "";
  for (int i = 0; i < n; ++i) xml += dicts ? "<dict><key>k</key>" : "<array>";
  xml += leaf;
  for (int i = 0; i < n; ++i) xml += dicts ? "</dict>" : "</array>";
  return xml + (inPlist ? "</plist>" : "");
}

// Counts the containers on the deepest path. A map inside a map gives 2, an empty container 1, and
// a plain or null value 0, so a refused document reads as depth 0.
int depthOf(const Value& v) {
  if (v.getType() == Value::Type::MAP) {
    int deepest = 0;
    for (const auto& [key, item] : v.asValueMap()) deepest = std::max(deepest, depthOf(item));
    return deepest + 1;
  }
  if (v.getType() == Value::Type::VECTOR) {
    int deepest = 0;
    for (const Value& item : v.asValueVector()) deepest = std::max(deepest, depthOf(item));
    return deepest + 1;
  }
  return 0;
}

// One nesting limit for every property list: the parser reads each document
// nested up to kPlistMaxDepth, whatever its innermost holds, and refuses a
// deeper one whole, saying so; what the writer writes of the deepest reads
// back. The loaders read a deeper file as one they cannot read, with a line
// naming it and the limit.
TEST_F(Files, PropertyListsNestUpToOneLimit) {
  for (bool dicts : {true, false}) {
    // The innermost container is tried empty and with one text in it. In a dictionary the text
    // needs a key of its own.
    for (const std::string& leaf : {std::string(), std::string(dicts ? "<key>a</key>" : "") + "<string>x</string>"}) {
      for (bool inPlist : {true, false}) {
        // The label shows the shape at one level, since the real documents are too long to print.
        SCOPED_TRACE(nestedPlist(1, dicts, leaf, inPlist));
        // The limit itself must be read, and both one level more and far more must be refused.
        for (int n : {kPlistMaxDepth, kPlistMaxDepth + 1, kPlistMaxDepth + 100}) {
          const std::string xml = nestedPlist(n, dicts, leaf, inPlist);
          // Starts out true, so the parser has to write false for the documents it accepts;
          // leaving the flag alone would fail the check.
          bool tooDeep = true;
          const Value read = plistParse(xml.data(), xml.size(), &tooDeep);
          EXPECT_EQ(tooDeep, n > kPlistMaxDepth) << n;
          EXPECT_EQ(depthOf(read), n > kPlistMaxDepth ? 0 : n) << n;
        }
      }
    }
  }
  // 13 is the full length of the text, 7 + 6 characters, so it is malformed because nothing is
  // closed and not because it was cut.
  bool tooDeep = true;
  EXPECT_TRUE(plistParse("<plist><dict>", 13, &tooDeep).isNull());
  EXPECT_FALSE(tooDeep) << "malformed is not too deep";

  Value deepest(ValueMap{{"leaf", Value("x")}});
  // Starts from one map and wraps it kPlistMaxDepth - 1 times, in turn with an array and a map, so
  // the result is exactly as deep as the limit allows with both kinds mixed.
  for (int i = 1; i < kPlistMaxDepth; ++i) deepest = i % 2 ? Value(ValueVector{deepest}) : Value(ValueMap{{"k", deepest}});
  const std::string written = plistWrite(deepest);
  EXPECT_EQ(plistParse(written.data(), written.size()), deepest);

  const std::string tooDeepMap = nestedPlist(kPlistMaxDepth + 1, true, "", true);
  write("deep.plist", tooDeepMap);
  write("deep-list.plist", nestedPlist(kPlistMaxDepth + 1, false, "", true));
  // The limit is written out as a number here, so changing kPlistMaxDepth means changing this text
  // too.
  const std::string tail = " nests deeper than 96 levels, the most a property list may\n";
  const struct {
    const char* name;
    std::function<bool()> load;  // true when it read nothing
    std::string line;
  } loaders[] = {
      {"getValueMapFromFile", [&] { return files->getValueMapFromFile("deep.plist").empty(); },
       "FileUtils: deep.plist" + tail},
      {"getValueVectorFromFile", [&] { return files->getValueVectorFromFile("deep-list.plist").empty(); },
       "FileUtils: deep-list.plist" + tail},
      {"getValueMapFromData",
       [&] { return files->getValueMapFromData(tooDeepMap.data(), int(tooDeepMap.size())).empty(); },
       "FileUtils: the data given to getValueMapFromData" + tail},
      {"sprite frames",
       [&] {
         // Loading sprite frames gives back nothing to look at, so this entry reports true and is
         // judged by the printed line alone.
         SpriteFrameCache::getInstance()->addSpriteFramesWithFile("deep.plist");
         return true;
       },
       "SpriteFrameCache: deep.plist" + tail},
  };
  for (const auto& loader : loaders) {
    // The captured output is compared whole, so a loader that prints the line twice, or adds
    // another, fails as well.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(loader.load()) << loader.name;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), loader.line) << loader.name;
  }
}

TEST_F(Files, ValueMapFromDataReadsNoFurtherThanTheText) {
  const std::string xml = "<plist><dict><key>k</key><string>v</string></dict></plist>";
  const ValueMap expected{{"k", Value("v")}};
  EXPECT_EQ(files->getValueMapFromData(xml.c_str(), static_cast<int>(xml.size())), expected);
  // The size is an upper bound: the text's terminating zero ends the read, however much larger the
  // number is.
  EXPECT_EQ(files->getValueMapFromData(xml.c_str(), static_cast<int>(xml.size()) + 100000), expected);
  // 10 characters end inside the opening dict tag, at "<plist><di".
  EXPECT_TRUE(files->getValueMapFromData(xml.c_str(), 10).empty()) << "a cut document is malformed";
  EXPECT_TRUE(files->getValueMapFromData(xml.c_str(), -1).empty());
  EXPECT_TRUE(files->getValueMapFromData(nullptr, 10).empty());
}

TEST_F(Files, ResolutionOrderLookupDictionaryAndResourceRoot) {
  // Each file's text names the place it was written to, so the content read tells which directory
  // won.
  write("sp1/hd/a.png", "sp1 hd");
  write("sp1/a.png", "sp1");
  write("sp2/hd/b.png", "sp2 hd");
  write("sp2/b.png", "sp2");
  files->setSearchPaths({"sp1", "sp2"});
  // The empty entry has to be listed for files that lie directly in a search path to be found.
  files->setSearchResolutionsOrder({"hd", ""});
  EXPECT_EQ(files->getSearchResolutionsOrder(), (std::vector<std::string>{"hd/", ""}));
  // The lookup goes sp1/hd, sp1, sp2/hd, sp2. a.png is met at the first step, while b.png is in
  // neither sp1 directory and is met at the third.
  EXPECT_EQ(files->getStringFromFile("a.png"), "sp1 hd") << "resolutions inside each search path";
  EXPECT_EQ(files->getStringFromFile("b.png"), "sp2 hd");
  // Asking for the front does not move an entry that is already in the list; it stays last.
  files->addSearchResolutionsOrder("", true);  // already listed
  files->addSearchResolutionsOrder("sd", true);
  EXPECT_EQ(files->getSearchResolutionsOrder(), (std::vector<std::string>{"sd/", "hd/", ""}));
  EXPECT_TRUE(files->isDirectoryExist("hd")) << "directories resolve the same way";

  // The name is replaced first and then looked up as usual, so old.png ends at sp2/hd/b.png.
  files->setFilenameLookupDictionary({{"old.png", Value("b.png")}});
  EXPECT_EQ(files->getStringFromFile("old.png"), "sp2 hd");
  write("lookup.plist",
        "<plist><dict><key>filenames</key><dict><key>x.png</key><string>a.png</string></dict>"
        "</dict></plist>");
  files->loadFilenameLookupDictionaryFromFile(root + "/lookup.plist");
  EXPECT_EQ(files->getStringFromFile("x.png"), "sp1 hd");
  EXPECT_EQ(files->getStringFromFile("old.png"), "") << "the file's dictionary replaced the old one";
  files->loadFilenameLookupDictionaryFromFile("missing.plist");
  EXPECT_EQ(files->getStringFromFile("x.png"), "sp1 hd") << "a file without one changes nothing";

  write("res/only/here.txt", "root");
  files->setSearchPaths({"only"});
  // Set after the search paths on purpose: the relative entry "only" must be taken from the new
  // root even though it was listed earlier.
  files->setDefaultResourceRootPath(root + "/res");
  EXPECT_EQ(files->fullPathForFilename("here.txt"), root + "/res/only/here.txt");
  files->setSearchPaths({root + "/sp1"});
  EXPECT_EQ(files->getStringFromFile("a.png"), "sp1 hd") << "absolute search paths ignore the root";

  // This is work on the names alone: the directory part of the second path is put before the
  // first, with no file needing to exist. A second path without a directory adds nothing, and an
  // absolute first path is returned as it is.
  EXPECT_EQ(files->fullPathFromRelativeFile("c.png", "maps/level.tmx"), "maps/c.png");
  EXPECT_EQ(files->fullPathFromRelativeFile("c.png", "level.tmx"), "c.png");
  EXPECT_EQ(files->fullPathFromRelativeFile("/abs/c.png", "maps/level.tmx"), "/abs/c.png");
}

TEST_F(Files, FoundPathsAreCachedUntilPurged) {
  write("low/a.txt", "low");
  // The directory high does not exist yet, so the first read goes on to low and remembers that
  // path.
  files->setSearchPaths({"high", "low"});
  EXPECT_EQ(files->getStringFromFile("a.txt"), "low");
  write("high/a.txt", "high");
  EXPECT_EQ(files->getStringFromFile("a.txt"), "low") << "cached";
  // Forgets the remembered path, so the search runs again and meets high first.
  files->purgeCachedEntries();
  EXPECT_EQ(files->getStringFromFile("a.txt"), "high");
  // A remembered path is used while its file still exists. Once the file is gone the search starts
  // over and falls back to low.
  fs::remove(fs::path(root) / "high/a.txt");
  EXPECT_EQ(files->getStringFromFile("a.txt"), "low") << "a removed file is looked for again";
}

TEST_F(Files, PathsReachTheFileSystemAsGiven) {
  const std::string odd = "dir with $(touch pwned); `touch pwned2` & ~ \xC3\xA9";
  // Neither the odd directory nor sub exists yet, so the call has to make both levels.
  EXPECT_TRUE(files->createDirectory(odd + "/sub"));
  EXPECT_TRUE(fs::is_directory(fs::path(root) / odd / "sub"));
  EXPECT_TRUE(files->writeStringToFile("x", odd + "/it's a \"file\".txt"));
  // The star is an ordinary character in the new name. It must not be matched against the files in
  // the directory.
  EXPECT_TRUE(files->renameFile(odd, "it's a \"file\".txt", "*.txt"));
  EXPECT_TRUE(fs::exists(fs::path(root) / odd / "*.txt"));
  EXPECT_TRUE(files->createDirectory("~"));
  EXPECT_TRUE(fs::is_directory(fs::path(root) / "~")) << "no home expansion";
  EXPECT_TRUE(files->removeDirectory(odd));
  EXPECT_FALSE(fs::exists(fs::path(root) / odd));
  // A shell reading the directory name would have made these two files, one for each way of
  // nesting a command in it.
  EXPECT_FALSE(fs::exists(fs::path(root) / "pwned"));
  EXPECT_FALSE(fs::exists(fs::path(root) / "pwned2"));
}

TEST_F(Files, RemovingADirectoryDoesNotFollowLinks) {
  write("keep/precious.txt", "x");
  fs::create_directories(fs::path(root) / "gone");
  // The link lies inside the directory to be removed and points to one beside it. Removal must
  // delete the link itself and leave what it points to.
  fs::create_directory_symlink(fs::path(root) / "keep", fs::path(root) / "gone/link");
  EXPECT_TRUE(files->removeDirectory("gone"));
  EXPECT_TRUE(fs::exists(fs::path(root) / "keep/precious.txt"));
}

// Raises the test's flag when it is destroyed, which shows when setDelegate lets go of a replaced
// instance. The flag must outlive the object.
struct TrackedFiles : FileUtils {
  explicit TrackedFiles(bool* destroyed) : destroyed(destroyed) {}
  ~TrackedFiles() override { *destroyed = true; }
  bool* destroyed;
};

TEST(FileUtilsDelegate, TheCurrentInstanceIsANoOpAnotherReplacesIt) {
  FileUtils* current = FileUtils::getInstance();
  // Taken beforehand because the call must neither add a reference nor drop one; dropping one
  // could destroy the instance that is in use.
  unsigned count = current->getReferenceCount();
  FileUtils::setDelegate(current);
  EXPECT_EQ(FileUtils::getInstance(), current);
  EXPECT_EQ(current->getReferenceCount(), count);

  bool destroyed = false;
  auto* mine = new TrackedFiles(&destroyed);
  // Ownership passes to the file utilities here, and the test does not release mine itself. The
  // pointer current is not used after this, since its instance has been replaced.
  FileUtils::setDelegate(mine);
  EXPECT_EQ(FileUtils::getInstance(), mine);
  // Removes the delegate while the local flag it writes to still exists.
  FileUtils::setDelegate(nullptr);
  EXPECT_TRUE(destroyed);
  EXPECT_NE(FileUtils::getInstance(), nullptr) << "a new one is made on demand";
}

// ---- configuration and device ---------------------------------------------------

TEST(ConfigurationTest, ValuesCapabilitiesAndConfigFile) {
  // Values set by earlier tests go away with the old instance.
  Configuration::destroyInstance();
  Configuration* config = Configuration::getInstance();
  EXPECT_EQ(config->getMaxTextureSize(), Configuration::kMaxTextureSize);
  EXPECT_EQ(config->getValue("gl.max_texture_size"), Value(Configuration::kMaxTextureSize));
  EXPECT_TRUE(config->supportsNPOT());
  EXPECT_FALSE(config->supportsPVRTC());
  EXPECT_TRUE(config->checkForGLExtension("GL_EXT_bgra"));
  // "GL_EXT" is the beginning of a listed name, so a plain search for the text inside the
  // extension list would wrongly find it.
  EXPECT_FALSE(config->checkForGLExtension("GL_EXT")) << "whole names only";
  EXPECT_FALSE(config->checkForGLExtension(""));
  EXPECT_EQ(config->getAnimate3DQuality(), Animate3DQuality::QUALITY_LOW);
  EXPECT_EQ(config->getMaxSupportPointLightInShader(), 1);

  EXPECT_TRUE(config->getValue("nothing").isNull());
  EXPECT_EQ(config->getValue("nothing", Value(5)), Value(5));
  config->setValue("cocos2d.x.3d.animate_quality", Value(2));
  EXPECT_EQ(config->getAnimate3DQuality(), Animate3DQuality::QUALITY_HIGH);
  // 9 names no quality, so the getter answers with the lowest one instead of a value outside the
  // enumeration.
  config->setValue("cocos2d.x.3d.animate_quality", Value(9));
  EXPECT_EQ(config->getAnimate3DQuality(), Animate3DQuality::QUALITY_LOW);
  config->setValue("cocos2d.x.3d.animate_quality", Value());
  EXPECT_TRUE(config->getValue("cocos2d.x.3d.animate_quality").isNull()) << "null removes";
  EXPECT_NE(config->getInfo().find("gl.max_texture_size: 4096\n"), std::string::npos);

  gametest::GameDir dir;
  std::string good = (dir.path() / "config.plist").string(), bad = (dir.path() / "bad.plist").string();
  // Entries are taken from the dictionary under "data". The second file has game.name at the top
  // level, so it is reported and its "other" does not replace "mv".
  dir.write("config.plist", "<plist><dict><key>data</key><dict><key>cocos2d.x.3d.max_dir_light_in_shader"
                            "</key><integer>4</integer><key>game.name</key><string>mv</string></dict>"
                            "</dict></plist>");
  dir.write("bad.plist", "<plist><dict><key>game.name</key><string>other</string></dict></plist>");
  config->loadConfigFile(good);
  EXPECT_EQ(config->getMaxSupportDirLightInShader(), 4);
  EXPECT_EQ(config->getValue("game.name"), Value("mv"));
  testing::internal::CaptureStdout();
  config->loadConfigFile(bad);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("no \"data\" dictionary"), std::string::npos);
  EXPECT_EQ(config->getValue("game.name"), Value("mv"));

  Configuration::destroyInstance();
  EXPECT_TRUE(Configuration::getInstance()->getValue("game.name").isNull()) << "a fresh instance";
}

TEST(DeviceTest, HeadlessAnswersAndKeptSettings) {
  EXPECT_EQ(Device::getDPI(), 96);
  Device::setAccelerometerEnabled(true);
  Device::setAccelerometerInterval(0.5f);
  Device::setKeepScreenOn(true);
  EXPECT_TRUE(Device::isAccelerometerEnabled());
  EXPECT_EQ(Device::getAccelerometerInterval(), 0.5f);
  EXPECT_TRUE(Device::isKeepScreenOn());
  // The settings are static and would carry over into later tests.
  Device::setAccelerometerEnabled(false);
  Device::setKeepScreenOn(false);
}

// ---- task pool -------------------------------------------------------------------

// Ticks the director's scheduler until done() or a deadline.
template <class F>
bool tickUntil(F done) {
  // Bounds the wait at ten seconds, so a callback that does not come fails the test instead of
  // hanging it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Callbacks are delivered by the scheduler's update, so this must be called on the main
    // thread. A time step of 0 lets them run without advancing timers.
    Director::getInstance()->getScheduler()->update(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(AsyncTaskPoolTest, TasksOnWorkersCallbacksOnTheMainThread) {
  mvtest::resetEngine();
  AsyncTaskPool* pool = AsyncTaskPool::getInstance();
  const auto mainThread = std::this_thread::get_id();
  std::vector<int> order;  // written by the IO worker only
  std::thread::id taskThread, callbackThread;
  int param = 7;
  void* seenParam = nullptr;
  std::atomic<bool> called{false};
  // The number is captured by value, since the task may run after the loop has moved on.
  for (int i = 0; i < 3; ++i) pool->enqueue(AsyncTaskPool::TaskType::TASK_IO, [&order, i] { order.push_back(i); });
  // Queued on the same worker behind the three tasks above. When its callback has run, those tasks
  // are finished too, so order and taskThread can be read without a lock.
  pool->enqueue(
      AsyncTaskPool::TaskType::TASK_IO,
      [&](void* p) {
        callbackThread = std::this_thread::get_id();
        seenParam = p;
        called = true;
      },
      &param, [&] { taskThread = std::this_thread::get_id(); });
  ASSERT_TRUE(tickUntil([&] { return called.load(); }));
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2})) << "one type runs its tasks in order";
  EXPECT_NE(taskThread, mainThread);
  EXPECT_EQ(callbackThread, mainThread);
  EXPECT_EQ(seenParam, &param);

  pool->stopTasks(static_cast<AsyncTaskPool::TaskType>(42));  // ignored
  // A type outside the enumeration has no worker, so the task must be dropped; running it would
  // fail the test.
  pool->enqueue(static_cast<AsyncTaskPool::TaskType>(-1), [] { FAIL() << "refused type ran"; });
  // Ends the pool while the local variables its tasks refer to still exist.
  AsyncTaskPool::destoryInstance();
}

TEST(AsyncTaskPoolTest, StopDropsWaitingTasksAndPendingCallbacks) {
  mvtest::resetEngine();
  AsyncTaskPool* pool = AsyncTaskPool::getInstance();
  // One promise tells the test that the first task is running; the other holds that task until the
  // test lets it go.
  std::promise<void> started, release;
  // Shared so that the task can keep its own copy. A plain future cannot be copied, and a
  // std::function needs a function that can be.
  std::shared_future<void> go = release.get_future().share();
  std::atomic<int> ran{0}, callbacks{0};
  auto count = [&](void*) { ++callbacks; };
  pool->enqueue(AsyncTaskPool::TaskType::TASK_NETWORK, count, nullptr, [&, go] {
    started.set_value();
    go.wait();
    ++ran;
  });
  pool->enqueue(AsyncTaskPool::TaskType::TASK_NETWORK, count, nullptr, [&] { ++ran; });
  // Without this wait the stop could come before the first task begins, dropping it as well, and
  // ran would be 0.
  started.get_future().wait();
  // Comes before the release, so one task is certainly running and the other certainly waiting
  // when the stop takes effect.
  pool->stopTasks(AsyncTaskPool::TaskType::TASK_NETWORK);
  release.set_value();
  AsyncTaskPool::destoryInstance();  // waits for the running task
  // Gives a callback that was still queued the chance to run, so that the count of 0 below means
  // something.
  for (int i = 0; i < 3; ++i) Director::getInstance()->getScheduler()->update(0);
  EXPECT_EQ(ran, 1) << "the running task finished, the waiting one was dropped";
  EXPECT_EQ(callbacks, 0);

  // A pool goes on working after a stop.
  pool = AsyncTaskPool::getInstance();
  pool->stopTasks(AsyncTaskPool::TaskType::TASK_OTHER);
  // A task may be null: there is no work to do, but its callback is still delivered.
  pool->enqueue(AsyncTaskPool::TaskType::TASK_OTHER, count, nullptr, nullptr);
  EXPECT_TRUE(tickUntil([&] { return callbacks.load() == 1; }));
  AsyncTaskPool::destoryInstance();
}

}  // namespace
