// Checks and updates against the tests' own server on 127.0.0.1: version
// files and manifests that agree, differ, fail or do not parse; an update
// with changed, unchanged, failing, refused and compressed assets; a retry
// of the failed ones; and transfers whose manager or runtime is gone.
#include <cctype>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Director.h"
#include "EventDispatcher.h"
#include "FileUtils.h"
#include "extension/AssetsManagerEx.h"
#include "extension/extension_fixture.h"
#include "network/network_fixture.h"
#include "support/fifo_guard.h"

using namespace cocos2d;
using namespace cocos2d::extension;
using State = AssetsManagerEx::State;

namespace {

const char* const kCodes[] = {"NO_LOCAL_MANIFEST", "DOWNLOAD_MANIFEST", "PARSE_MANIFEST",
                              "NEW_VERSION",       "UP_TO_DATE",        "PROGRESS",
                              "UPDATED",           "ERROR_UPDATING",    "FINISHED",
                              "FAILED",            "DECOMPRESS"};

std::string percentEncoded(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c)) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

class Update : public exttest::ExtensionTest {
 protected:
  void SetUp() override {
    ExtensionTest::SetUp();
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Per process: runs of this program side by side do not share a folder.
    base_ = FileUtils::getInstance()->getWritablePath() + "am-update-" + std::to_string(getpid()) + "/";
    root_ = base_ + test->name() + "/";
    std::filesystem::remove_all(root_);
    served_ = root_ + "served/";
    storage_ = root_ + "storage/";
    std::filesystem::create_directories(served_);
  }
  void TearDown() override {
    for (auto* l : listeners_) Director::getInstance()->getEventDispatcher()->removeEventListener(l);
    for (auto* m : managers_) m->release();
    std::filesystem::remove_all(base_);
    ExtensionTest::TearDown();
  }

  std::string url(const std::string& name) const {
    return server_.url("/files/" + percentEncoded(served_) + "/" + name);
  }
  void serve(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(served_ + name).parent_path());
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, served_ + name));
  }
  static std::string read(const std::string& path) {
    return FileUtils::getInstance()->getStringFromFile(path);
  }
  // A manifest: its version, assets (name, md5, compressed) and the URLs of
  // the served package and remote manifest, plus extra fields.
  std::string manifest(const std::string& version,
                       const std::vector<std::pair<std::string, std::string>>& assets,
                       const std::string& extra = "") const {
    std::string text = "{\"version\": \"" + version + "\", \"packageUrl\": \"" + url("pkg/") +
                       "\", \"remoteManifestUrl\": \"" + url("project.manifest") + "\"" + extra +
                       ", \"assets\": {";
    for (size_t i = 0; i < assets.size(); ++i) {
      bool zipped = assets[i].second == "zip";
      text += (i ? ", \"" : "\"") + assets[i].first + "\": {\"md5\": \"" + assets[i].second + "\"" +
              (zipped ? ", \"compressed\": true" : "") + "}";
    }
    return text + "}}";
  }
  // A manager over a packaged manifest of that text, heard by the test.
  AssetsManagerEx* manager(const std::string& localText, const std::string& file = "local.manifest") {
    FileUtils::getInstance()->writeStringToFile(localText, root_ + file);
    auto* m = new AssetsManagerEx(root_ + file, storage_);
    managers_.push_back(m);
    auto* l = EventListenerAssetsManagerEx::create(m, [this](EventAssetsManagerEx* e) {
      std::string heard = kCodes[static_cast<int>(e->getEventCode())];
      if (!e->getAssetId().empty()) heard += ":" + e->getAssetId();
      if (e->getEventCode() == EventAssetsManagerEx::EventCode::UPDATE_PROGRESSION) {
        char p[32];
        snprintf(p, sizeof p, " %.0f/%.0f", e->getPercent(), e->getPercentByFile());
        heard += p;
      }
      heard_.push_back(heard);
      messages_.push_back(e->getMessage());
      curleCodes_.push_back(e->getCURLECode());
    });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    listeners_.push_back(l);
    return m;
  }
  void forget(AssetsManagerEx* m) {
    std::erase(managers_, m);
    m->release();
  }
  // Frames until an event that ends a check or an update; the events heard
  // since the from-th.
  std::string heardUntilTheEnd(size_t from) {
    auto ended = [&] {
      for (size_t i = from; i < heard_.size(); ++i) {
        const std::string& h = heard_[i];
        if (h.find("PROGRESS") == std::string::npos && h.find("UPDATED") == std::string::npos &&
            h.find("ERROR_UPDATING") == std::string::npos && h.find("DECOMPRESS") == std::string::npos &&
            h != "NEW_VERSION") {
          return true;
        }
        if (h == "NEW_VERSION" && !updating_) return true;
      }
      return false;
    };
    EXPECT_TRUE(nettest::runFramesUntil(ended, 30)) << "no end heard";
    // A few frames more: nothing may follow the end.
    for (int i = 0; i < 5; ++i) Director::getInstance()->mainLoop();
    std::string out;
    for (size_t i = from; i < heard_.size(); ++i) out += (out.empty() ? "" : ", ") + heard_[i];
    return out;
  }
  std::string check(AssetsManagerEx* m) {
    updating_ = false;
    size_t from = heard_.size();
    m->checkUpdate();
    m->checkUpdate();  // while one runs: nothing
    return heardUntilTheEnd(from);
  }
  std::string update(AssetsManagerEx* m, bool failedOnly = false) {
    updating_ = true;
    size_t from = heard_.size();
    failedOnly ? m->downloadFailedAssets() : m->update();
    m->update();  // while one runs: nothing
    return heardUntilTheEnd(from);
  }
  // Frames for a while; what was heard meanwhile.
  std::string heardWithin(double seconds) {
    size_t from = heard_.size();
    nettest::runFramesUntil([] { return false; }, seconds);
    std::string out;
    for (size_t i = from; i < heard_.size(); ++i) out += (out.empty() ? "" : ", ") + heard_[i];
    return out;
  }
  std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> files;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir)) {
      if (e.is_regular_file()) files.push_back(e.path().lexically_relative(dir).string());
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  nettest::LocalServer server_;
  std::string base_, root_, served_, storage_;
  std::vector<std::string> heard_;
  std::vector<std::string> messages_;  // of the events heard, in step
  std::vector<int> curleCodes_;        // likewise
  bool updating_ = false;
  std::vector<AssetsManagerEx*> managers_;
  std::vector<EventListener*> listeners_;
};

TEST_F(Update, CheckOutcomes) {
  const std::string closed = "http://127.0.0.1:" + std::to_string(nettest::LocalServer::closedPort()) + "/x";
  struct Case {
    const char* what;
    const char* versionFile;  // served as version.manifest; null: the local manifest names none
    const char* remoteVersion;  // of the served manifest; null: none served
    std::string manifestUrl;  // instead of the served one
    const char* heard;
    State state;
  };
  std::vector<Case> cases = {
      {"version file agrees", R"({"version": "1.0.0"})", nullptr, "", "UP_TO_DATE", State::UP_TO_DATE},
      {"version file differs", R"({"version": "1.1"})", "1.1", "", "NEW_VERSION", State::NEED_UPDATE},
      {"version file missing", "", "1.0", "", "UP_TO_DATE", State::UP_TO_DATE},
      {"version file not JSON", "{{", "2.0", "", "NEW_VERSION", State::NEED_UPDATE},
      {"no version file", nullptr, "1.1", "", "NEW_VERSION", State::NEED_UPDATE},
      {"manifest missing", nullptr, nullptr, "", "DOWNLOAD_MANIFEST", State::UNCHECKED},
      {"manifest not JSON", nullptr, "", "", "PARSE_MANIFEST", State::UNCHECKED},
      {"manifest too large", nullptr, nullptr, server_.url("/big?bytes=5000000"), "DOWNLOAD_MANIFEST",
       State::UNCHECKED},
      {"manifest cut short", nullptr, nullptr, server_.url("/drop"), "DOWNLOAD_MANIFEST", State::UNCHECKED},
      {"nobody listening", nullptr, nullptr, closed, "DOWNLOAD_MANIFEST", State::UNCHECKED},
      {"not http", nullptr, nullptr, "file:///etc/passwd", "DOWNLOAD_MANIFEST", State::UNCHECKED},
  };
  // The served manifest at its address written in another form.
  const std::string served = url("project.manifest");
  const std::string hostPort = "127.0.0.1:" + std::to_string(server_.port());
  const std::vector<nettest::AddressForm> forms = nettest::addressForms(server_);
  for (const nettest::AddressForm& form : forms) {
    std::string manifestUrl = served;
    manifestUrl.replace(manifestUrl.find(hostPort), hostPort.size(), form.written);
    cases.push_back({form.written.c_str(), nullptr, "1.1", manifestUrl, "NEW_VERSION", State::NEED_UPDATE});
  }
  int n = 0;
  for (const Case& c : cases) {
    std::filesystem::remove_all(served_);
    std::filesystem::remove_all(storage_);
    std::string extra;
    if (c.versionFile) {
      extra += ", \"remoteVersionUrl\": \"" + url("version.manifest") + "\"";
      if (*c.versionFile) serve("version.manifest", c.versionFile);
    }
    std::string local = manifest("1.0", {}, extra);
    if (!c.manifestUrl.empty()) {
      local.replace(local.find(url("project.manifest")), url("project.manifest").size(), c.manifestUrl);
    }
    if (c.remoteVersion) {
      serve("project.manifest", *c.remoteVersion ? manifest(c.remoteVersion, {{"a", "1"}}) : "not json");
    }
    AssetsManagerEx* m = manager(local, "local" + std::to_string(n++) + ".manifest");
    EXPECT_EQ(check(m), c.heard) << c.what;
    EXPECT_EQ(m->getState(), c.state) << c.what;
    if (c.state == State::NEED_UPDATE) {
      EXPECT_EQ(m->getRemoteManifest()->getVersion(), c.remoteVersion) << c.what;
      EXPECT_EQ(m->getRemoteManifest()->getAssets().size(), 1u) << c.what;
    }
    forget(m);
  }
}

// The message of a refused remote manifest names it and, for a limit, the limit.
TEST_F(Update, RefusedManifestsNameTheManifestAndTheLimit) {
  std::string tooMany = "{\"version\": \"2\", \"assets\": {";
  for (size_t i = 0; i <= Manifest::kMaxAssets; ++i) {
    tooMany += (i ? ",\"" : "\"") + std::to_string(i) + "\":{}";
  }
  tooMany += "}}";
  const std::string big = server_.url("/big?bytes=5000000");
  struct Case {
    std::string served;  // as project.manifest; empty: the manifest is the big one
    std::string query;   // of the remote manifest's URL, never shown
    const char* heard;
    std::string message;
  } cases[] = {
      {"not json", "?token=s3cret", "PARSE_MANIFEST",
       url("project.manifest") + ": the manifest is not valid: not a JSON object"},
      {tooMany, "", "PARSE_MANIFEST", url("project.manifest") + ": the manifest is not valid: more than 100000 assets"},
      {"", "", "DOWNLOAD_MANIFEST", "the file is too large: " + server_.url("/big") + ": more than 4194304 bytes"},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string local = manifest("1.0", {});
    const size_t remote = local.find(url("project.manifest"));
    if (c.served.empty()) {
      local.replace(remote, url("project.manifest").size(), big);
    } else {
      serve("project.manifest", c.served);
      local.replace(remote, url("project.manifest").size(), url("project.manifest") + c.query);
    }
    AssetsManagerEx* m = manager(local, "refused" + std::to_string(n++) + ".manifest");
    EXPECT_EQ(check(m), c.heard);
    EXPECT_EQ(messages_.back(), c.message);
    forget(m);
  }
}

// A file that cannot be had says why in its event, as the log would: the
// manifest of a check, an asset of an update. The URL is shown as every line
// shows it: no user name, password or query, and no line of its own.
TEST_F(Update, FailedTransfersSayWhyInTheEvent) {
  const std::string closed = "127.0.0.1:" + std::to_string(nettest::LocalServer::closedPort());
  const std::string prefix = "the file cannot be downloaded: ";
  struct Case {
    std::string manifestUrl;  // as the manifest's JSON writes it
    std::string shown;
    std::string why;  // "": any, as the network library words it
  };
  std::vector<Case> cases = {
      {url("none.manifest"), url("none.manifest"), "the server refused (HTTP 404)"},
      {"http://" + closed + "/x", "http://" + closed + "/x", ""},
      {"http://user:s3cret@" + closed + "/x?token=s3cret#s3cret", "http://" + closed + "/x", ""},
  };
  for (const nettest::UnfetchedUrl& u : nettest::unfetchedUrls(closed)) {
    cases.push_back({u.literal, u.shown, u.why});
  }
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.manifestUrl);
    std::string local = manifest("1.0", {});
    local.replace(local.find(url("project.manifest")), url("project.manifest").size(), c.manifestUrl);
    AssetsManagerEx* m = manager(local, "why" + std::to_string(n++) + ".manifest");
    EXPECT_EQ(check(m), "DOWNLOAD_MANIFEST");
    const std::string& message = messages_.back();
    EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos) << message;
    EXPECT_EQ(message.find("s3cret"), std::string::npos) << message;
    if (c.why.empty()) {
      EXPECT_EQ(message.rfind(prefix + c.shown + ": ", 0), 0u) << message;
      EXPECT_GT(message.size(), (prefix + c.shown + ": ").size()) << "a reason";
      EXPECT_NE(curleCodes_.back(), 0) << "the network library's code, as a download's";
    } else {
      ASSERT_EQ(message.rfind(prefix + c.shown + ": ", 0), 0u) << message;
      const std::string why = message.substr((prefix + c.shown + ": ").size());
      EXPECT_TRUE(nettest::saysWhy(why, c.why)) << why;
    }
    forget(m);
  }

  serve("project.manifest", manifest("2.0", {{"missing.txt", "x"}}));
  AssetsManagerEx* m = manager(manifest("1.0", {}));
  EXPECT_EQ(update(m), "NEW_VERSION, ERROR_UPDATING:missing.txt, PROGRESS:missing.txt 100/100, FAILED");
  EXPECT_EQ(messages_[messages_.size() - 3], prefix + url("pkg/") + "missing.txt: the server refused (HTTP 404)");
}

TEST_F(Update, ChangedUnchangedFailingRefusedAndCompressedAssets) {
  serve("pkg/a.txt", "0123456789");
  serve("pkg/new/b.txt", std::string(30, 'b'));
  serve("pkg/zip.zip", "PK");
  serve("evil.txt", "outside");
  serve("pkg/same.txt", "not fetched");
  std::string remote = manifest("2.0", {{"a.txt", "m2"}, {"same.txt", "s"}, {"new/b.txt", "n"},
                                        {"missing.txt", "x"}, {"../evil.txt", "e"}, {"zip.zip", "zip"}});
  serve("project.manifest", remote);
  AssetsManagerEx* m = manager(manifest("1.0", {{"a.txt", "m1"}, {"same.txt", "s"}, {"gone.txt", "g"}}));

  // Checked first, then updated in name order; bytes count only what can be fetched.
  EXPECT_EQ(update(m),
            "NEW_VERSION, "
            "ERROR_UPDATING:../evil.txt, PROGRESS:../evil.txt 0/20, "
            "UPDATED:a.txt, PROGRESS:a.txt 25/40, "
            "ERROR_UPDATING:missing.txt, PROGRESS:missing.txt 25/60, "
            "UPDATED:new/b.txt, PROGRESS:new/b.txt 100/80, "
            "DECOMPRESS:zip.zip, PROGRESS:zip.zip 100/100, "
            "FAILED");
  EXPECT_EQ(m->getState(), State::FAIL_TO_UPDATE);
  EXPECT_EQ(filesIn(storage_), (std::vector<std::string>{"a.txt", "new/b.txt"}))
      << "nothing outside, no partial files, no manifest before the end";
  EXPECT_EQ(read(storage_ + "a.txt"), "0123456789");
  EXPECT_FALSE(std::filesystem::exists(root_ + "evil.txt"));
  EXPECT_EQ(m->getLocalManifest()->getVersion(), "1.0");

  // Only the failed ones again.
  EXPECT_EQ(update(m, /*failedOnly*/ true),
            "ERROR_UPDATING:../evil.txt, PROGRESS:../evil.txt 33/33, "
            "ERROR_UPDATING:missing.txt, PROGRESS:missing.txt 67/67, "
            "DECOMPRESS:zip.zip, PROGRESS:zip.zip 100/100, FAILED")
      << "without bytes to fetch, progress goes by file";
}

// What stands under the names an update writes: a FIFO under the old
// partial names held the game for ever, and a link there was written
// through. Each asset and the manifest are now replaced whole, and a folder
// under an asset's name fails it with the reason.
TEST_F(Update, WhatStandsUnderTheWrittenNamesIsReplacedOrRefusedWithTheReason) {
  namespace fs = std::filesystem;
  serve("pkg/a.txt", "new a");
  serve("pkg/b.txt", "new b");
  serve("pkg/c.txt", "new c");
  serve("project.manifest", manifest("2.0", {{"a.txt", "2"}, {"b.txt", "2"}}));
  fs::create_directories(storage_);
  const std::string outside = root_ + "outside.txt";
  ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("the player's other file", outside));
  const std::vector<fs::path> fifos = {storage_ + "a.txt.part", storage_ + "project.manifest.part"};
  for (const fs::path& fifo : fifos) ASSERT_TRUE(mvtest::makeFifo(fifo));
  fs::create_symlink("../outside.txt", storage_ + "b.txt.part");
  fs::create_symlink("../outside.txt", storage_ + "b.txt");

  AssetsManagerEx* m = manager(manifest("1.0", {}));
  {
    mvtest::FifoReaderGuard guard(fifos);
    EXPECT_EQ(update(m), "NEW_VERSION, UPDATED:a.txt, PROGRESS:a.txt 50/50, UPDATED:b.txt, "
                         "PROGRESS:b.txt 100/100, FINISHED");
    EXPECT_FALSE(guard.letGo()) << "the update waited for a reader";
  }
  EXPECT_EQ(read(storage_ + "a.txt"), "new a");
  EXPECT_EQ(read(storage_ + "b.txt"), "new b");
  EXPECT_EQ(fs::symlink_status(storage_ + "b.txt").type(), fs::file_type::regular);
  EXPECT_EQ(read(outside), "the player's other file") << "a link's target is never written";
  EXPECT_EQ(m->getLocalManifest()->getVersion(), "2.0");

  // The path in the message stays on its line and in its order.
  serve("project.manifest", manifest("3.0", {{"c.txt", "3"}}));
  const std::string storage = storage_;
  storage_ = root_ + "line\n\u202estorage/";
  fs::create_directories(storage_ + "c.txt");
  AssetsManagerEx* next = manager(manifest("1.0", {}), "next.manifest");
  EXPECT_EQ(update(next), "NEW_VERSION, ERROR_UPDATING:c.txt, PROGRESS:c.txt 0/100, FAILED");
  EXPECT_EQ(messages_[messages_.size() - 3],
            "the file cannot be written: " + root_ + "line\\n\\u202estorage/c.txt: Is a directory");
  storage_ = storage;
}

TEST_F(Update, RetryOfTheFailedOnesFinishesAndIsKept) {
  serve("pkg/a.txt", "first");
  std::string remote = manifest("2.0", {{"a.txt", "m2"}, {"later.txt", "l"}});
  serve("project.manifest", remote);
  AssetsManagerEx* m = manager(manifest("1.0", {{"a.txt", "m1"}}));
  EXPECT_EQ(check(m), "NEW_VERSION");
  EXPECT_EQ(update(m), "UPDATED:a.txt, PROGRESS:a.txt 100/50, ERROR_UPDATING:later.txt, "
                       "PROGRESS:later.txt 100/100, FAILED");
  serve("pkg/later.txt", "now");
  serve("pkg/a.txt", "second");
  EXPECT_EQ(update(m, /*failedOnly*/ true), "UPDATED:later.txt, PROGRESS:later.txt 100/100, FINISHED");
  EXPECT_EQ(m->getState(), State::UP_TO_DATE);
  EXPECT_EQ(read(storage_ + "a.txt"), "first") << "the retry fetched only the failed asset";
  EXPECT_EQ(read(storage_ + "later.txt"), "now");
  EXPECT_EQ(read(storage_ + AssetsManagerEx::kCachedManifest), remote);
  EXPECT_EQ(m->getLocalManifest()->getVersion(), "2.0");
  m->downloadFailedAssets();
  EXPECT_EQ(heardWithin(0.3), "") << "nothing failed, nothing to retry";
  EXPECT_EQ(update(m), "UP_TO_DATE, UP_TO_DATE") << "each call answers at once";

  // A new manager starts from the kept manifest and finds nothing to do.
  AssetsManagerEx* again = manager(manifest("1.0", {{"a.txt", "m1"}}));
  EXPECT_EQ(again->getLocalManifest()->getVersion(), "2.0");
  EXPECT_EQ(check(again), "UP_TO_DATE");
}

TEST_F(Update, ResultsOfAGoneManagerOrRuntimeAreDropped) {
  // The package answers late: each asset is still in flight when the manager goes.
  std::string late = manifest("2.0", {{"a.txt", "1"}});
  late.replace(late.find(url("pkg/")), url("pkg/").size(), server_.url("/delay?ms=300&f="));
  serve("project.manifest", late);
  AssetsManagerEx* m = manager(manifest("1.0", {}));
  EXPECT_EQ(check(m), "NEW_VERSION");
  m->update();
  EXPECT_EQ(m->getState(), State::UPDATING);
  forget(m);
  EXPECT_EQ(heardWithin(1.5), "");
  EXPECT_FALSE(std::filesystem::exists(storage_ + "a.txt"));

  // Abandoned, as at a runtime's end: no event, and the manager can check again.
  std::string slow = manifest("1.0", {});
  slow.replace(slow.find(url("project.manifest")), url("project.manifest").size(),
               server_.url("/delay?ms=300"));
  AssetsManagerEx* abandoned = manager(slow);
  abandoned->checkUpdate();
  EXPECT_EQ(abandoned->getState(), State::DOWNLOADING_MANIFEST);
  AssetsManagerEx::abandonTransfers();
  EXPECT_EQ(abandoned->getState(), State::UNCHECKED);
  EXPECT_EQ(heardWithin(1.0), "");
  EXPECT_EQ(check(abandoned), "PARSE_MANIFEST") << "the late route's body is no manifest";
}

TEST_F(Update, ARuntimeRestartDropsTheTransferAndCallsNoOldFunction) {
  std::string slow = manifest("1.0", {});
  slow.replace(slow.find(url("project.manifest")), url("project.manifest").size(),
               server_.url("/delay?ms=300"));
  AssetsManagerEx* m = manager(slow);
  expose("am", m);
  evalText("var calls = 0;"
           "var l = cc.EventListenerAssetsManager.create(am, function () { calls++; });");
  auto* scripted = nativeOf<EventListener>("l");
  Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(scripted, 2);
  listeners_.push_back(scripted);
  m->checkUpdate();

  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  expose("root", root);
  EXPECT_EQ(heardWithin(1.0), "");
  EXPECT_EQ(m->getState(), State::UNCHECKED);
  // The old runtime's function is never called; the engine's listener still hears.
  EXPECT_EQ(check(m), "PARSE_MANIFEST");
}

}  // namespace
