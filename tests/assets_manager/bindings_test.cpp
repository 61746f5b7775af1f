// The four tables as scripts see them: managers, their manifests read from
// files, events made by script, the listener's forms and the `this` and
// argument of its function, and a function that throws.
#include <string>

#include "Director.h"
#include "EventDispatcher.h"
#include "FileUtils.h"
#include "extension/AssetsManagerEx.h"
#include "extension/extension_fixture.h"
#include "host/report.h"

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

// The fixture for the script tests. listen() puts listeners on the director's shared dispatcher
// and remembers them, so that TearDown can take them off again and no later test hears through
// them.
class Bindings : public exttest::ExtensionTest {
 protected:
  void TearDown() override {
    // Must come before the base class's teardown, while the fixture's set-up still stands and the
    // plain pointers in added_ are still good.
    for (EventListener* l : added_) Director::getInstance()->getEventDispatcher()->removeEventListener(l);
    ExtensionTest::TearDown();
  }
  // Adds the listener of expr to the director's dispatcher until the test ends.
  void listen(const char* expr) {
    auto* listener = nativeOf<EventListener>(expr);
    // ASSERT_NE leaves only this helper, not the calling test. A bad expression therefore adds
    // nothing to the dispatcher or to added_, and the test goes on with its failure recorded.
    ASSERT_NE(listener, nullptr) << expr;
    // Every listener gets the same priority, so they hear an event in the order they were added.
    // The order of entries expected in `seen` depends on that.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    added_.push_back(listener);
  }
  // A file under the writable path; its full path.
  static std::string write(const std::string& name, const std::string& text) {
    // The name is appended directly, so it may hold a folder: for "am-cached/project.manifest" the
    // text up to the last slash is the am-cached folder, which is created before the file is
    // written.
    std::string path = FileUtils::getInstance()->getWritablePath() + name;
    FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function returns a string.
    EXPECT_TRUE(FileUtils::getInstance()->writeStringToFile(text, path));
    return path;
  }

 private:
  // Not retained here. Each pointer must stay valid until TearDown, so pass listen() a listener
  // that script still holds, as the globals thrower, made and inited do.
  std::vector<EventListener*> added_;
};

TEST_F(Bindings, ManagerTable) {
  std::string writable = FileUtils::getInstance()->getWritablePath();
  // The retain is paired with the release at the end of the test and keeps the native manager for
  // all the rows and checks between them.
  evalText("var am = new cc.AssetsManager('no.manifest', 'am-table'); am.retain();");
  // Rows run in order and share script globals: l and r, set by the second and third rows, are
  // read by the fourth. There the empty version shows as nothing between two commas, giving
  // "false,false,false,,0".
  expectCases({
      {"am.getState()", "0"},
      {"var l = am.getLocalManifest(); l instanceof cc.Manifest && l === am.getLocalManifest()", "true"},
      {"var r = am.getRemoteManifest(); r instanceof cc.Manifest && r === am.getRemoteManifest() && r !== l",
       "true"},
      {"[l.isLoaded(), l.isVersionLoaded(), r.isLoaded(), l.getVersion(), l.getSearchPaths().length].join()",
       "false,false,false,,0"},
      {"cc.AssetsManager.create('a', 7) instanceof cc.AssetsManager", "true"},
      {"cc.AssetsManager.create('a')", "js_cocos2dx_extension_AssetsManagerEx_create : wrong number of arguments"},
      {"cc.AssetsManager.create('a', 'b', 'c')",
       "js_cocos2dx_extension_AssetsManagerEx_create : wrong number of arguments"},
      {"cc.AssetsManager.create(null, 'b')",
       "js_cocos2dx_extension_AssetsManagerEx_create : Error processing arguments"},
      {"am.getState(1)",
       "js_cocos2dx_extension_AssetsManagerEx_getState : wrong number of arguments: 1, was expecting 0"},
      {"cc.AssetsManager.prototype.update.call({})",
       "js_cocos2dx_extension_AssetsManagerEx_update : Invalid Native Object"},
      {"cc.Manifest.prototype.isLoaded.call(3)", "js_cocos2dx_extension_Manifest_isLoaded : Invalid Native Object"},
      // A manager with nothing to check stays as it was.
      {"am.update(); am.downloadFailedAssets(); am.getState()", "0"},
  });
  EXPECT_EQ(run("am.getStoragePath()"), writable + "am-table/");
  // The storage argument is turned into a string, so the number 7 names the folder "7/" under the
  // writable path.
  EXPECT_EQ(run("cc.AssetsManager.create('a', 7).getStoragePath()"), writable + "7/");
  // The folder is there although nothing was downloaded, so it does not wait for a first asset.
  EXPECT_TRUE(FileUtils::getInstance()->isDirectoryExist(writable + "am-table/"));
  evalText("am.release();");
}

TEST_F(Bindings, ManifestsReadFromFiles) {
  std::string packaged = write("am-packaged.manifest", R"({
    "packageUrl": "http://127.0.0.1/p/", "remoteManifestUrl": "http://127.0.0.1/project.manifest",
    "remoteVersionUrl": "http://127.0.0.1/version.manifest", "version": "1.4",
    "assets": {"a.png": {"md5": "1"}}, "searchPaths": ["res", "src/"]})");
  // The path is pasted into a script string in single quotes, so it must hold no quote or
  // backslash.
  evalText(("var am = new cc.AssetsManager('" + packaged + "', 'am-files'); var m = am.getLocalManifest();").c_str());
  // "res" comes back as "res/" while "src/" gets no second slash. Each getSearchPaths() call
  // builds a new array, so pushing 'x' onto one result leaves the manifest's own list alone.
  expectCases({
      {"[m.isLoaded(), m.isVersionLoaded(), m.getVersion()].join()", "true,true,1.4"},
      {"m.getPackageUrl()", "http://127.0.0.1/p/"},
      {"m.getManifestFileUrl()", "http://127.0.0.1/project.manifest"},
      {"m.getVersionFileUrl()", "http://127.0.0.1/version.manifest"},
      {"var p = m.getSearchPaths(); p.push('x'); p.join() + '|' + m.getSearchPaths().join()",
       "res/,src/,x|res/,src/"},
      {"m.getSearchPaths() !== m.getSearchPaths()", "true"},
  });

  // A finished update's manifest in the storage folder wins unless it is older.
  struct Case {
    // The text written as the cached manifest, set against a packaged version 1.4. 1.10 wins
    // because 10 is more than 4 as a number, 1.4.0 is equal and the cached one wins a tie, 1.3.9
    // is older, and text that does not parse falls back to the packaged manifest.
    const char* cached;
    const char* version;
  } cases[] = {
      {R"({"version": "1.10"})", "1.10"},
      {R"({"version": "1.4.0"})", "1.4.0"},
      {R"({"version": "1.3.9"})", "1.4"},
      {"not json", "1.4"},
  };
  for (const Case& c : cases) {
    // Each round overwrites the same file and then makes a new manager, so the choice between
    // cached and packaged is made afresh.
    write("am-cached/project.manifest", c.cached);
    EXPECT_EQ(run(("new cc.AssetsManager('" + packaged + "', 'am-cached').getLocalManifest().getVersion()").c_str()),
              c.version)
        << c.cached;
  }
  // Written again because the loop's last case left "not json" in this file.
  write("am-cached/project.manifest", R"({"version": "1.10"})");
  EXPECT_EQ(run("new cc.AssetsManager('none', 'am-cached').getLocalManifest().getVersion()"), "1.10")
      << "a cached manifest serves without a packaged one";
}

TEST_F(Bindings, EventsMadeByScript) {
  // The percentages, id and message are passed on purpose: the first row expects the getters to
  // give 0 and empty strings, so of the arguments only the name, manager and code show. The
  // brackets in that row make an empty string visible as [].
  evalText("var am = new cc.AssetsManager('a', 'am-events');"
           "var e = new cc.EventAssetsManager('name', am, 7, 50, 60, 'id', 'msg');");
  expectCases({
      {"[e.getEventCode(), e.getPercent(), e.getPercentByFile(), '[' + e.getAssetId() + ']',"
       " '[' + e.getMessage() + ']', e.getCURLECode(), e.getCURLMCode()].join()",
       "7,0,0,[],[],0,0"},
      {"e.getAssetsManagerEx() === am && e.getEventName()", "name"},
      {"e instanceof cc.EventCustom", "true"},
      {"e.getPercent(1)",
       "js_cocos2dx_extension_EventAssetsManagerEx_getPercent : wrong number of arguments: 1, was expecting 0"},
  });
}

TEST_F(Bindings, ListenerFormsAndTheirFunctions) {
  evalText("var am = new cc.AssetsManager('no.manifest', 'am-listen'); var seen = [];");
  // A null function still makes a listener, and 3 makes one that is not available. The manager is
  // stricter: null or 7 is an argument error, while {} is an object with no native behind it and
  // fails as such.
  expectCases({
      {"cc.EventListenerAssetsManager.create(am, null) instanceof cc.EventListenerAssetsManager", "true"},
      {"cc.EventListenerAssetsManager.create(am, 3).checkAvailable()", "false"},
      {"cc.EventListenerAssetsManager.create(null, function () {})",
       "js_cocos2dx_extension_EventListenerAssetsManagerEx_create : Error processing arguments"},
      {"cc.EventListenerAssetsManager.create({}, function () {})", "Invalid Native Object"},
      {"cc.EventListenerAssetsManager.create(am)",
       "js_cocos2dx_extension_EventListenerAssetsManagerEx_create : wrong number of arguments"},
      {"new cc.EventListenerAssetsManager().init(am, function () {})", "true"},
      {"new cc.EventListenerAssetsManager().init(am)",
       "js_cocos2dx_extension_EventListenerAssetsManagerEx_init : wrong number of arguments: 1, was expecting 2"},
      {"new cc.EventListenerAssetsManager().init(7, function () {})",
       "js_cocos2dx_extension_EventListenerAssetsManagerEx_init : Error processing arguments"},
      {"cc.EventListenerAssetsManager.prototype.init.call({}, am, null)",
       "js_cocos2dx_extension_EventListenerAssetsManagerEx_init : Invalid Native Object"},
  });

  // The first listener throws; the others still hear the event, and each
  // function sees its own `this` and the event.
  evalText("var thrower = cc.EventListenerAssetsManager.create(am, function () { throw new Error('boom'); });"
           "var made = cc.EventListenerAssetsManager.create(am, function (e) {"
           "  seen.push('create:' + (this === cc.EventListenerAssetsManager) + ':' + e.getEventCode() +"
           "            ':' + (e.getAssetsManagerEx() === am) + ':' + (e instanceof cc.EventAssetsManager));"
           "});"
           "var inited = new cc.EventListenerAssetsManager();"
           "inited.init(am, function (e) { seen.push('init:' + (this === inited)); });");
  // Added first so that its exception comes before the other two are called; added last, it would
  // not show that they still hear the event.
  listen("thrower");
  listen("made");
  listen("inited");
  // With no local manifest the event, code 0, is dispatched inside checkUpdate(), so `seen` is
  // already filled when the same expression joins it. A function given to create() has the
  // constructor as `this`; one given to init() has its listener.
  EXPECT_EQ(run("am.checkUpdate(); seen.join()"), "create:true:0:true:true,init:true");
  std::string log = jsb_log_text();
  EXPECT_NE(log.find("boom"), std::string::npos) << log;
  // The exception must be reported and cleared by the call that ran the function, or it would
  // surface in the next script evaluated.
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
  // Each call dispatches again; the manager stays unchecked.
  EXPECT_EQ(run("seen = []; am.update(); seen.length + ':' + am.getState()"), "2:0");
}

TEST_F(Bindings, EventNamesAreOwnIdsNotAddresses) {
  // Both managers get the same arguments, so only an id of their own can make their event names
  // differ.
  evalText("var a = new cc.AssetsManager('x', 'am-ids'), b = new cc.AssetsManager('x', 'am-ids');");
  std::string first = nativeOf<AssetsManagerEx>("a")->getEventName();
  std::string second = nativeOf<AssetsManagerEx>("b")->getEventName();
  EXPECT_NE(first, second);
  char address[32];
  snprintf(address, sizeof address, "%p", static_cast<void*>(nativeOf<AssetsManagerEx>("a")));
  // Skips the leading "0x" of the printed pointer, so the bare digits are found even if the name
  // held them without it.
  EXPECT_EQ(first.find(address + 2), std::string::npos) << first;
  // rfind with position 0 can match only at the start, so this is a test for the prefix.
  EXPECT_EQ(first.rfind("__cocos2d_assets_manager_", 0), 0u) << first;
}

}  // namespace
