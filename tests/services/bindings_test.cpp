// cc.Director, cc.FileUtils, cc.Application, cc.Device, cc.Configuration and
// cc.AsyncTaskPool as script sees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Application.h"
#include "AsyncTaskPool.h"
#include "Configuration.h"
#include "Device.h"
#include "app/jsb_cu.h"
#include "FileUtils.h"
#include "GLView.h"
#include "auto/core/register_all.h"
#include "common/shown.h"
#include "engine/engine_test_util.h"
#include "kit/shapes.h"
#include "support/game_run.h"
#include "support/js_fixture.h"

// Runs script expressions against the bound engine singletons and compares each result, or the
// text of the error it raises, with an expected string. The rows given to expectCases run from top
// to bottom in one script global, so a variable or setting made by an early row is used by later
// ones, and reordering rows can break a test. Where a value has a C++ side, the test reads the
// same singleton directly after the rows. Those singletons live longer than a test, so settings
// are put back at the end of tests or in TearDown.
bool js_cocos2dx_FileUtils_getSearchPaths(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_FileUtils_setSearchPaths(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_FileUtils_getSearchResolutionsOrder(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_FileUtils_setSearchResolutionsOrder(JSContext* cx, unsigned argc, JS::Value* vp);

using namespace cocos2d;
namespace fs = std::filesystem;

namespace {

// Registers the generated core classes and nothing else. A test that needs more, such as the cu
// object or the four search-path natives, defines it on the global by itself.
class Services : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The reset follows the host's own set-up and is repeated in TearDown, so a test starts
    // without the engine state that an earlier one left in the process.
    mvtest::resetEngine();
  }
  void TearDown() override { mvtest::resetEngine(); }
};

// ---- director -----------------------------------------------------------------

TEST_F(Services, DirectorCountsConversionsAndMessages) {
  // The 400 by 300 view gives the rows known numbers: convertToGL turns y 20 into 300 - 20 = 280,
  // and a content scale factor of 2 makes the size in pixels 800 by 600.
  Director::getInstance()->setOpenGLView(GLViewImpl::createWithRect("t", Rect(0, 0, 400, 300), 1));
  // Both names are globals that the rows below use. The object plain has no native object behind
  // it, which is what the Invalid Native Object rows need.
  evalText("var d = cc.Director.getInstance(); var plain = {};");
  // Rows share state here. The row that loads 1 to 16 leaves that matrix on stack 0 and leaves m
  // for the later loadMatrix('x', m) row. The push, identity, pop row then reads element 15 as 16,
  // where the identity would give 1, so the pop brought the loaded matrix back.
  expectCases({
      {"d === cc.Director.getInstance() && d instanceof cc.Director", "true"},
      {"cc.Director.getInstance(1)", "js_cocos2dx_Director_getInstance : wrong number of arguments"},
      {"new cc.Director()", "<uncatchable>"},
      {"d.getWinSize(1)", "js_cocos2dx_Director_getWinSize : wrong number of arguments: 1, was expecting 0"},
      {"cc.Director.prototype.getWinSize.call(plain)", "js_cocos2dx_Director_getWinSize : Invalid Native Object"},
      {"JSON.stringify(d.getWinSize())", "{\"width\":400,\"height\":300}"},
      {"JSON.stringify(d.getVisibleOrigin())", "{\"x\":0,\"y\":0}"},
      // engine-object arguments
      {"d.runWithScene(null)", "js_cocos2dx_Director_runWithScene : Error processing arguments"},
      {"d.pushScene(undefined)", "js_cocos2dx_Director_pushScene : Error processing arguments"},
      {"d.replaceScene(5)", "js_cocos2dx_Director_replaceScene : Error processing arguments"},
      {"d.replaceScene(plain)", "Invalid Native Object"},
      {"d.setScheduler(d)", "js_cocos2dx_Director_setScheduler : Error processing arguments"},
      {"d.getScheduler() === d.getScheduler() && d.getScheduler() instanceof cc.Scheduler", "true"},
      {"d.getActionManager() instanceof cc.ActionManager", "true"},
      {"d.getOpenGLView() instanceof cc.GLView", "true"},
      {"d.getRunningScene()", "null"},
      {"d.getNotificationNode()", "null"},
      // numbers: NaN refused, numeric strings accepted
      {"d.setAnimationInterval('abc')", "js_cocos2dx_Director_setAnimationInterval : Error processing arguments"},
      {"d.setAnimationInterval(undefined)", "js_cocos2dx_Director_setAnimationInterval : Error processing arguments"},
      {"d.setAnimationInterval('0.25'); d.getAnimationInterval()", "0.25"},
      {"d.setContentScaleFactor(2); JSON.stringify(d.getWinSizeInPixels())", "{\"width\":800,\"height\":600}"},
      {"d.popToSceneStackLevel('a')", "js_cocos2dx_Director_popToSceneStackLevel : Error processing arguments"},
      // booleans: the script engine's truthiness
      {"d.setDisplayStats({}); d.isDisplayStats()", "true"},
      {"d.setDisplayStats('false'); d.isDisplayStats()", "true"},
      {"d.setDisplayStats(0); d.isDisplayStats()", "false"},
      {"d.setDisplayStats()", "js_cocos2dx_Director_setDisplayStats : wrong number of arguments: 0, was expecting 1"},
      // matrices
      {"d.getMatrix('x')", "js_cocos2dx_Director_getMatrix : Error processing arguments"},
      {"var m = []; for (var i = 1; i <= 16; ++i) m.push(i); d.loadMatrix(0, m); d.getMatrix(0).join()",
       "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
      {"d.getMatrix(2).join()", "1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1"},
      {"d.loadMatrix(0, {})", "js_cocos2dx_Director_loadMatrix : Error processing arguments"},
      {"d.loadMatrix(0, [1, 2])", "array length error: 2, was expecting 16"},
      {"d.loadMatrix('x', m)", "js_cocos2dx_Director_loadMatrix : Error processing arguments"},
      {"d.multiplyMatrix(0)", "js_cocos2dx_Director_multiplyMatrix : wrong number of arguments: 1, was expecting 2"},
      {"d.pushMatrix(0); d.loadIdentityMatrix(0); d.popMatrix(0); d.getMatrix(0)[15]", "16"},
      // coordinates and colours
      {"JSON.stringify(d.convertToGL({x: 10, y: 20}))", "{\"x\":10,\"y\":280}"},
      {"JSON.stringify(d.convertToUI({x: 10, y: 280}))", "{\"x\":10,\"y\":20}"},
      {"d.setClearColor({r: 255, g: 0, b: 0, a: 255})", "undefined"},
      {"d.setProjection(0); d.getZEye() > 0", "true"},
  });
  // Script gives colours as bytes and the engine keeps them as floats, so 255 arrives as 1.0.
  EXPECT_EQ(Director::getInstance()->getClearColor().r, 1.0f);
  EXPECT_EQ(Director::getInstance()->getProjection(), Director::Projection::_2D);
  // The rows changed the shared director's matrices, scale factor, clear colour and projection, so
  // it is initialised again before the fixture's reset.
  Director::getInstance()->init();
}

TEST_F(Services, DirectorSceneStackTakesEffectOnTheNextFrame) {
  // A scene change is held until mainLoop: the running scene is still null after runWithScene, and
  // still b after popScene. The frame counter tells pausing from stopping. A paused mainLoop
  // counts its frame, giving a difference of 1, while a mainLoop after stopAnimation does not, so
  // the difference stays 1.
  expectCases({
      {"var d = cc.Director.getInstance(); var a = new cc.Scene(); d.runWithScene(a);"
       "String(d.getRunningScene())",
       "null"},
      {"d.mainLoop(); d.getRunningScene() === a", "true"},
      // b is autoreleased: only the director's push keeps it past the frame
      {"var b = new cc.Scene(); d.pushScene(b); d.mainLoop(); d.getRunningScene() === b && !d.isSendCleanupToScene()", "true"},
      {"d.popScene(); d.getRunningScene() === b", "true"},
      {"d.mainLoop(); d.getRunningScene() === a", "true"},
      {"var frames = d.getTotalFrames(); d.pause(); d.isPaused()", "true"},
      {"d.mainLoop(); d.resume(); d.getTotalFrames() - frames", "1"},
      {"d.stopAnimation(); d.mainLoop(); d.startAnimation(); d.getTotalFrames() - frames", "1"},
      {"d.end(); d.mainLoop(); d.getRunningScene()", "null"},
  });
}

// ---- file utilities ---------------------------------------------------------------

class ScriptFiles : public Services {
 protected:
  // Makes the temporary directory the sole search path, then hands it to script. The path is
  // pasted between single quotes, so it must hold neither a quote nor a backslash.
  void SetUp() override {
    Services::SetUp();
    files = FileUtils::getInstance();
    files->setSearchPaths({root});
    JS::RootedValue ignored(cx());
    eval(("var fu = cc.FileUtils.getInstance(); var root = '" + root + "';").c_str(), &ignored);
  }
  void TearDown() override {
    // The list belongs to the shared file utilities, so it goes back to the single empty path, and
    // the test's directory is no longer searched.
    files->setSearchPaths({""});
    Services::TearDown();
  }

  // Must stay above root: members are initialised in the order of their declaration, and root is
  // read from dir.
  gametest::GameDir dir;
  const std::string root = dir.path().string();
  // Borrowed from the singleton in SetUp; the fixture does not own it.
  FileUtils* files = nullptr;
};

TEST_F(ScriptFiles, TableShapeAndMessages) {
  // The number in an argument-count message is the smallest accepted count, which is also the
  // function's length. addSearchPath takes one or two arguments, so three are refused with "was
  // expecting 1". renameFile is bound with three arguments alone, so two are refused.
  expectCases({
      {"fu === cc.FileUtils.getInstance() && fu instanceof cc.FileUtils", "true"},
      {"fu.addSearchPath('a', true, 3)",
       "js_cocos2dx_FileUtils_addSearchPath : wrong number of arguments: 3, was expecting 1"},
      {"fu.addSearchPath()", "js_cocos2dx_FileUtils_addSearchPath : wrong number of arguments: 0, was expecting 1"},
      {"fu.renameFile('a', 'b')", "js_cocos2dx_FileUtils_renameFile : wrong number of arguments: 2, was expecting 3"},
      {"typeof fu.loadFilenameLookup + ' ' + typeof fu.loadFilenameLookupDictionaryFromFile", "function undefined"},
      {"cc.FileUtils.prototype.addSearchPath.length + ' ' + cc.FileUtils.prototype.renameFile.length", "1 3"},
      {"fu.getStringFromFile(null)", "js_cocos2dx_FileUtils_getStringFromFile : Error processing arguments"},
      {"cc.FileUtils.setDelegate(null)", "js_cocos2dx_FileUtils_setDelegate : Error processing arguments"},
      {"cc.FileUtils.setDelegate({})", "Invalid Native Object"},
      {"cc.FileUtils.getInstance(1)", "js_cocos2dx_FileUtils_getInstance : wrong number of arguments"},
      {"new cc.FileUtils()", "<uncatchable>"},
  });
  const jsb::Table& table = jsb::tableFor<FileUtils, false>();
  // Pins the number of rows, so a function added to or dropped from the table fails here until the
  // number is changed with it.
  EXPECT_EQ(table.size(), 24u);
  for (const char* name : {"getSearchPaths", "setSearchPaths", "getSearchResolutionsOrder",
                           "setSearchResolutionsOrder"}) {
    EXPECT_FALSE(table.contains(name)) << name << " is left to the hand-written registrar";
  }
}

TEST_F(ScriptFiles, SetDelegateWithTheCurrentInstanceChangesNothing) {
  // The second row calls a method on the old script object. Had the exchange destroyed the
  // instance, that call would report an invalid native object instead of true.
  expectCases({
      {"cc.FileUtils.setDelegate(fu)", "undefined"},
      {"fu === cc.FileUtils.getInstance() && fu.isAbsolutePath('/x')", "true"},
  });
  EXPECT_EQ(FileUtils::getInstance(), files);
}

TEST_F(ScriptFiles, SearchPathOrderAndAddSearchPathDefaults) {
  // a.txt exists in two directories with different text, so its content tells which search path
  // won. b.txt exists in mid alone.
  dir.write("low/a.txt", "low");
  dir.write("high/a.txt", "high");
  dir.write("mid/b.txt", "mid");
  // The second argument chooses the front of the list and is read by truthiness: 1 puts high
  // first, while '' appends mid as if nothing had been passed. The second row also shows that
  // adding a path drops the earlier result for a.txt, which had been found in low.
  expectCases({
      {"fu.addSearchPath(root + '/low'); fu.getStringFromFile('a.txt')", "low"},
      {"fu.addSearchPath(root + '/high', 1); fu.getStringFromFile('a.txt')", "high"},
      {"fu.addSearchPath(root + '/mid', ''); fu.getStringFromFile('b.txt')", "mid"},
  });
  // Traced through the rows: root/, then root/ low/, then high/ root/ low/, then mid/ at the end.
  // Each entry has gained a closing slash.
  EXPECT_EQ(files->getSearchPaths(),
            (std::vector<std::string>{root + "/high/", root + "/", root + "/low/", root + "/mid/"}));
  expectCases({
      {"fu.addSearchResolutionsOrder('hd'); fu.addSearchResolutionsOrder('sd', true)", "undefined"},
  });
  // The list starts with the empty entry. 'hd' is appended after it, and 'sd' with true goes in
  // front, giving sd/, the empty entry and hd/.
  EXPECT_EQ(files->getSearchResolutionsOrder(), (std::vector<std::string>{"sd/", "", "hd/"}));
  // Needed here because the fixture's TearDown puts back the search paths but not the resolution
  // order.
  files->setSearchResolutionsOrder({""});
}

TEST_F(ScriptFiles, RealFilesWithOddNames) {
  // The text is five bytes but four characters, since the last letter takes two bytes in UTF-8.
  // The getFileSize row expects 5, so sizes are in bytes.
  dir.write("with space \xC3\xA9t\xC3\xA9.txt", "caf\xC3\xA9");
  dir.write("\xE6\x97\xA5\xE6\x9C\xAC/f.txt", "jp");
  // Later rows depend on earlier ones: the rename must come before b*.txt is removed, and the
  // second removal in that row must return false because the file is already gone. The same holds
  // for odd, which is created, found, removed, and then refused a second time.
  expectCases({
      {"fu.getStringFromFile('with space \xC3\xA9t\xC3\xA9.txt')", "caf\xC3\xA9"},
      {"fu.getFileSize('with space \xC3\xA9t\xC3\xA9.txt')", "5"},
      {"fu.isFileExist('\xE6\x97\xA5\xE6\x9C\xAC/f.txt') && fu.isDirectoryExist('\xE6\x97\xA5\xE6\x9C\xAC')", "true"},
      {"fu.fullPathForFilename('\xE6\x97\xA5\xE6\x9C\xAC/f.txt') === root + '/\xE6\x97\xA5\xE6\x9C\xAC/f.txt'", "true"},
      // files that do not exist are no binding failure
      {"fu.getStringFromFile('nope.txt')", ""},
      {"fu.getFileSize('nope.txt')", "-1"},
      {"fu.fullPathForFilename('nope.txt')", ""},
      {"fu.isFileExist('nope.txt')", "false"},
      {"Object.keys(fu.getValueMapFromFile('nope.plist')).length", "0"},
      {"fu.getValueVectorFromFile('nope.plist').length", "0"},
      // directories and renames with shell characters arrive as given
      {"var odd = root + '/a $(touch pwned); `x` & \"q\" \xC3\xA9'; fu.createDirectory(odd + '/sub')", "true"},
      {"fu.isDirectoryExist(odd + '/sub')", "true"},
      {"fu.renameFile(root, 'with space \xC3\xA9t\xC3\xA9.txt', 'b*.txt') && fu.getStringFromFile('b*.txt')",
       "caf\xC3\xA9"},
      {"fu.removeFile(root + '/b*.txt') && !fu.removeFile(root + '/b*.txt')", "true"},
      {"fu.removeDirectory(odd) && !fu.isDirectoryExist(odd)", "true"},
      {"fu.removeDirectory(odd)", "false"},
      {"fu.isAbsolutePath(root) + ' ' + fu.isAbsolutePath('rel/x')", "true false"},
  });
  // If a shell had read the directory name, its $(touch pwned) part would have made this file. It
  // would land in the current directory of that shell, so both the test's directory and the
  // process's own are looked at.
  EXPECT_FALSE(fs::exists(fs::path(root) / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ScriptFiles, PlistRoundTripAndValueMapFromData) {
  // writeToFile makes no parent directories, so the missing/dir row gives false and not an error,
  // while a value that is not an object is an argument error. In the data rows, a size of 12 cuts
  // the text after "<plist><dict", 7 + 5 characters, which is malformed and reads as an empty map.
  expectCases({
      {"fu.writeToFile({a: 1, b: 'x <&> \xC3\xA9', c: [1, 'two'], d: {e: true}}, root + '/s.plist')", "true"},
      {"var m = fu.getValueMapFromFile(root + '/s.plist'); JSON.stringify([m.a, m.b, m.c, m.d.e])",
       "[1,\"x <&> \xC3\xA9\",[1,\"two\"],true]"},
      {"fu.writeToFile({a: 1}, root + '/missing/dir/s.plist')", "false"},
      {"fu.writeToFile(5, root + '/n.plist')", "js_cocos2dx_FileUtils_writeToFile : Error processing arguments"},
      {"fu.getValueVectorFromFile(root + '/s.plist').length", "0"},
      // the size may say more than the text holds: the text's end still ends the read
      {"var t = '<plist><dict><key>k</key><string>v</string></dict></plist>';"
       "fu.getValueMapFromData(t, t.length + 100000).k",
       "v"},
      {"fu.getValueMapFromData(t, t.length).k", "v"},
      {"Object.keys(fu.getValueMapFromData(t, 12)).length", "0"},
      {"fu.getValueMapFromData(t, 'x')", "js_cocos2dx_FileUtils_getValueMapFromData : Error processing arguments"},
  });
  // An array at the top is what getValueVectorFromFile wants; a dictionary there, as in s.plist
  // above, gives an empty list.
  dir.write("list.plist", "<plist><array><string>a</string><integer>2</integer></array></plist>");
  // The lookup table is the dictionary under the key "filenames". No alias.txt is written, so
  // reading that name can succeed through the table alone.
  dir.write("lookup.plist",
        "<plist><dict><key>filenames</key><dict><key>alias.txt</key><string>real.txt</string></dict>"
        "</dict></plist>");
  dir.write("real.txt", "real");
  expectCases({
      {"JSON.stringify(fu.getValueVectorFromFile('list.plist'))", "[\"a\",2]"},
      {"fu.loadFilenameLookup('lookup.plist'); fu.getStringFromFile('alias.txt')", "real"},
  });
  // The table stays in the shared instance and TearDown does not clear it, so alias.txt would go
  // on resolving in later tests.
  files->setFilenameLookupDictionary({});
}

// The four search-path natives exist without rows; script reaches them here
// through functions made for the test.
TEST_F(ScriptFiles, SearchPathNativesWithoutRows) {
  // The engine requires a current realm before functions are defined, and the functions belong to
  // that realm.
  JSAutoRealm realm(cx(), global());
  // Rooted because defining a function can trigger a garbage collection, which may move or free
  // what an unrooted pointer names.
  JS::RootedObject g(cx(), global());
  // Defined on the global and not on the class, so the rows pass the object with call(fu, ...);
  // the native takes its file utilities from that.
  ASSERT_TRUE(JS_DefineFunction(cx(), g, "__getSearchPaths", js_cocos2dx_FileUtils_getSearchPaths, 0, 0));
  ASSERT_TRUE(JS_DefineFunction(cx(), g, "__setSearchPaths", js_cocos2dx_FileUtils_setSearchPaths, 1, 0));
  ASSERT_TRUE(JS_DefineFunction(cx(), g, "__getOrders", js_cocos2dx_FileUtils_getSearchResolutionsOrder, 0, 0));
  ASSERT_TRUE(JS_DefineFunction(cx(), g, "__setOrders", js_cocos2dx_FileUtils_setSearchResolutionsOrder, 1, 0));
  // The setters replace the whole list. After ['hd'] the order reads "hd/" and no empty entry is
  // added, or the joined text would have a comma. A relative search path stays relative, so 'x'
  // becomes 'x/'.
  expectCases({
      {"__setSearchPaths.call(fu, ['x', root]); __getSearchPaths.call(fu).join() === 'x/,' + root + '/'", "true"},
      {"__setOrders.call(fu, ['hd']); __getOrders.call(fu).join()", "hd/"},
      {"__getSearchPaths.call(fu, 1)",
       "js_cocos2dx_FileUtils_getSearchPaths : wrong number of arguments: 1, was expecting 0"},
      {"__setSearchPaths.call(fu, 5)", "js_cocos2dx_FileUtils_setSearchPaths : Error processing arguments"},
      {"__getOrders.call({})", "js_cocos2dx_FileUtils_getSearchResolutionsOrder : Invalid Native Object"},
  });
  // The row above left 'hd' as the sole resolution, without the empty entry that finds plain
  // files, so the default goes back.
  files->setSearchResolutionsOrder({""});
}

// ---- application, device, configuration, task pool -----------------------------------

class RecordingApp : public Application {
 public:
  bool finishLaunching() override { return true; }
  void enterBackground() override {}
  void enterForeground() override {}
  bool openURL(const std::string& url) override {
    urls.push_back(url);
    return true;
  }
  std::vector<std::string> urls;
};

TEST_F(Services, ApplicationIsTheRunningDelegate) {
  // No application object exists yet, and getInstance gives script null instead of making one.
  expectCases({{"cc.Application.getInstance()", "null"}});
  {
    // Both are looked at before LANG, so a value inherited from the caller's environment would
    // hide the German locale set on the next line.
    mvtest::ScopedEnv all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt);
    mvtest::ScopedEnv lang("LANG", "de_DE.UTF-8");
    // Lives until the end of this block, which ends the application while script still holds its
    // object. The rows after the block rely on that.
    RecordingApp app;
    expectCases({
        {"var app = cc.Application.getInstance(); app === cc.Application.getInstance()", "true"},
        {"app instanceof cc.Application", "true"},
        {"app.getTargetPlatform()", "1"},
        {"app.getCurrentLanguage()", "4"},
        {"app.openURL('https://example.invalid/a b?x=1&y=$(touch pwned);')", "true"},
        {"app.openURL()", "js_cocos2dx_Application_openURL : wrong number of arguments: 0, was expecting 1"},
        {"app.openURL(null)", "js_cocos2dx_Application_openURL : Error processing arguments"},
        {"new cc.Application()", "<uncatchable>"},
    });
    // Exactly one entry: the calls with no argument and with null were refused before they reached
    // the application, and the space and shell characters came through unchanged.
    EXPECT_EQ(app.urls, std::vector<std::string>{"https://example.invalid/a b?x=1&y=$(touch pwned);"});
  }
  // The script variable outlives the native application, so the call must report an invalid object
  // and not reach the destroyed one.
  expectCases({
      {"app.getTargetPlatform()", "js_cocos2dx_Application_getTargetPlatform : Invalid Native Object"},
      {"cc.Application.getInstance()", "null"},
  });
}

// The country and the language are read from one locale: the switch first,
// then LC_ALL, LC_MESSAGES and LANG, each a tag or a POSIX name.
TEST_F(Services, CountryAndLanguageFollowTheOneLocale) {
  {
    JSAutoRealm realm(cx(), global());
    JS::RootedObject g(cx(), global());
    // Adds the cu object whose getLocalCountryCode the loop calls; the fixture does not register
    // it.
    js_cu_register(cx(), g);
  }
  // Must exist for the whole loop, because cc.Application.getInstance() is null without a live
  // application.
  RecordingApp app;
  struct Case {
    const char* forced;  // MARROWVALE_LOCALE
    // In the three inputs a null pointer leaves the variable unset, while "" sets it to an empty
    // text. The rows tell these two apart.
    const char* lcAll;
    const char* lang;
    // Empty when the name gives no country. A damaged name does not fall through to the next
    // variable: "fr_FR.UTF-8 " with its closing space gives no country and English, although LANG
    // says de_DE.
    const char* country;
    // The rows also use 1 and 5, which go with the codes zh and es.
    const char* language;  // cc.LANGUAGE_*: 0 English, 2 French, 4 German, 11 Portuguese
    const char* code;
  } cases[] = {
      {"fr-FR", nullptr, "en_GB.UTF-8", "FR", "2", "fr"},
      {"de_DE.UTF-8", "fr_FR.UTF-8", nullptr, "DE", "4", "de"},
      {"pt-BR", nullptr, nullptr, "BR", "11", "pt"},
      // The switch wins even naming no locale; set empty, it is not set.
      {"C", "fr_FR.UTF-8", nullptr, "", "0", "en"},
      {"", "de_DE.UTF-8", "fr_FR", "DE", "4", "de"},
      {nullptr, nullptr, "pt_BR.UTF-8", "BR", "11", "pt"},
      {nullptr, nullptr, "C", "", "0", "en"},
      {nullptr, nullptr, nullptr, "", "0", "en"},
      // A language the engine does not know reads as English.
      {"xx-YY", nullptr, "fr_FR", "YY", "0", "en"},
      {"!", nullptr, "fr_FR", "", "0", "en"},
      // A script or an area before or instead of the region.
      {"zh-Hans-CN", nullptr, nullptr, "CN", "1", "zh"},
      {"es-419", nullptr, nullptr, "", "5", "es"},
      // A damaged name gives neither: both read it the same way.
      {" fr-FR", nullptr, "de_DE", "", "0", "en"},
      {"fr\x01-FR", nullptr, nullptr, "", "0", "en"},
      {"fr_FR.UTF-8 ", nullptr, "de_DE", "", "0", "en"},
      {nullptr, "fr_FR@\xff", "de_DE", "", "0", "en"},
      {nullptr, nullptr, "de_DE.\x1b[31m", "", "0", "en"},
      {nullptr, nullptr, "fr_FR.UTF-8\x01", "", "0", "en"},
      {nullptr, nullptr, "en_US.UTF-8", "US", "0", "en"},
  };
  for (const Case& c : cases) {
    // Some names hold control bytes or a byte that is not UTF-8, so the label is passed through
    // shownText before it is printed.
    SCOPED_TRACE(mv::shownText(std::string(c.forced ? c.forced : "unset") + " / " +
                               (c.lcAll ? c.lcAll : "unset") + " / " + (c.lang ? c.lang : "unset")));
    // Made anew in each turn, so one row's variables are undone before the next row sets its own.
    mvtest::ScopedEnv env;
    env.set("MARROWVALE_LOCALE", c.forced).set("LC_ALL", c.lcAll).set("LC_MESSAGES", nullptr).set("LANG", c.lang);
    EXPECT_EQ(evalText("cu.getLocalCountryCode()"), c.country);
    EXPECT_EQ(evalText("cc.Application.getInstance().getCurrentLanguage()"), c.language);
    // Read from the application directly, so the two-letter code and the number given to script
    // are checked to come from the same locale.
    EXPECT_STREQ(app.getCurrentLanguageCode(), c.code);
  }
}

TEST_F(Services, DeviceHasOnlyStaticFunctions) {
  // Switches go by truthiness and the interval by number conversion: {} and 'yes' turn a setting
  // on, '0.5' is taken as 0.5, and NaN is refused. The last row adds the two function lengths, 1 +
  // 0.
  expectCases({
      {"Object.getOwnPropertyNames(cc.Device.prototype).filter(function (n) {"
       "  return n !== 'constructor' && typeof cc.Device.prototype[n] === 'function'; }).length",
       "0"},
      {"new cc.Device()",
       "Constructor for the requested class is not available, please refer to the API reference."},
      {"cc.Device.getDPI()", "96"},
      {"cc.Device.getDPI(1)", "js_cocos2dx_Device_getDPI : wrong number of arguments"},
      {"cc.Device.setAccelerometerEnabled()", "js_cocos2dx_Device_setAccelerometerEnabled : wrong number of arguments"},
      {"cc.Device.setAccelerometerEnabled({})", "undefined"},
      {"cc.Device.setAccelerometerInterval(NaN)",
       "js_cocos2dx_Device_setAccelerometerInterval : Error processing arguments"},
      {"cc.Device.setAccelerometerInterval('0.5')", "undefined"},
      {"cc.Device.setKeepScreenOn('yes')", "undefined"},
      {"cc.Device.setAccelerometerEnabled.length + cc.Device.getDPI.length", "1"},
  });
  // These read back what the rows set through script: {} counted as true, and the text '0.5'
  // became the number.
  EXPECT_TRUE(Device::isAccelerometerEnabled());
  EXPECT_EQ(Device::getAccelerometerInterval(), 0.5f);
  EXPECT_TRUE(Device::isKeepScreenOn());
  // The device keeps its settings in static state, so the two switches are turned off again for
  // later tests.
  Device::setAccelerometerEnabled(false);
  Device::setKeepScreenOn(false);
}

TEST_F(Services, ConfigurationValuesAndNames) {
  // getValue takes a key and an optional default, so three arguments are refused with the smaller
  // count in the message. Setting undefined removes the key: the following getValue returns its
  // default 'gone', not the earlier 'three'.
  expectCases({
      {"var c = cc.Configuration.getInstance(); c === cc.Configuration.getInstance()", "true"},
      {"typeof c.dumpInfo + ' ' + typeof c.getInfo", "function undefined"},
      {"c.dumpInfo().indexOf('gl.max_texture_size: 4096') >= 0", "true"},
      {"c.getMaxTextureSize() + ' ' + c.getMaxTextureUnits() + ' ' + c.getAnimate3DQuality()", "4096 16 1"},
      {"c.supportsNPOT() + ' ' + c.supportsETC() + ' ' + c.checkForGLExtension('GL_EXT_bgra')", "true false true"},
      {"c.getValue('none')", "null"},
      {"c.getValue('none', 5)", "5"},
      {"JSON.stringify(c.getValue('none', [1, 'a']))", "[1,\"a\"]"},
      {"c.getValue('none', {k: 2}).k", "2"},
      {"c.getValue()", "js_cocos2dx_Configuration_getValue : wrong number of arguments: 0, was expecting 1"},
      {"c.getValue('a', 'b', 'c')", "js_cocos2dx_Configuration_getValue : wrong number of arguments: 3, was expecting 1"},
      {"cc.Configuration.prototype.getValue.length", "1"},
      {"c.setValue('game.x', 'three'); c.getValue('game.x')", "three"},
      {"c.setValue('game.x', undefined); c.getValue('game.x', 'gone')", "gone"},
      {"c.setValue('game.x')", "js_cocos2dx_Configuration_setValue : wrong number of arguments: 1, was expecting 2"},
      {"c.gatherGPUInfo(); c.init()", "true"},
  });
}

TEST_F(Services, DestroyedSingletonsLeaveInvalidObjectsAndComeBackNew) {
  // Destroying a singleton does not destroy the script object that stood for it. The old object
  // stays usable as a value but its calls fail, and the next getInstance gives a different object
  // with none of the old settings, so 'k' reads as null. The odd spelling destoryInstance is the
  // bound name, and the usual spelling is undefined.
  expectCases({
      {"var old = cc.Configuration.getInstance(); old.setValue('k', 1); cc.Configuration.destroyInstance();"
       "var fresh = cc.Configuration.getInstance(); fresh !== old",
       "true"},
      {"old.getMaxTextureSize()", "js_cocos2dx_Configuration_getMaxTextureSize : Invalid Native Object"},
      {"fresh.getValue('k')", "null"},
      {"cc.Configuration.destroyInstance(1)", "js_cocos2dx_Configuration_destroyInstance : wrong number of arguments"},
      {"typeof cc.AsyncTaskPool.destoryInstance + ' ' + typeof cc.AsyncTaskPool.destroyInstance",
       "function undefined"},
      {"var pool = cc.AsyncTaskPool.getInstance(); pool === cc.AsyncTaskPool.getInstance()", "true"},
      {"pool.stopTasks(0)", "undefined"},
      {"pool.stopTasks('io')", "js_cocos2dx_AsyncTaskPool_stopTasks : Error processing arguments"},
      {"cc.AsyncTaskPool.destoryInstance(); pool.stopTasks(0)", "js_cocos2dx_AsyncTaskPool_stopTasks : Invalid Native Object"},
      {"cc.AsyncTaskPool.getInstance() !== pool", "true"},
      {"new cc.Configuration()", "<uncatchable>"},
  });
}

}  // namespace
