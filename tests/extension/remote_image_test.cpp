// jsb.loadRemoteImg against the test's own server: its messages, images,
// bytes that are not one, failures, the texture cache, and restarts with a
// load under way.
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Director.h"
#include "Image.h"
#include "Scheduler.h"
#include "extension/Downloader.h"
#include "extension_fixture.h"
#include "host/report.h"
#include "network/network_fixture.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace {

class RemoteImage : public exttest::ExtensionTest {
 protected:
  // Runs frames until src is true, for at most 20 s.
  bool frameUntil(const char* src) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      cocos2d::Director::getInstance()->getScheduler()->update(0.016f);
      if (run(src) == "true") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  void frameFor(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      cocos2d::Director::getInstance()->getScheduler()->update(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Starts a load of url recording what its callback got in `got`, as
  // "<this is global>,<argument count>,<first>,<second described>".
  void load(const std::string& url) {
    std::string literal;  // the URL in a script string literal
    for (char c : url) literal += c == '\n' ? std::string("\\n") : std::string(1, c);
    evalText(("var got = null, lastTexture = null;"
              "jsb.loadRemoteImg.call({}, '" + literal + "', function (ok, tex) {"
              "  var what = arguments.length < 2 ? '-' : tex === null ? 'null'"
              "      : tex instanceof cc.Texture2D ? tex.getPixelsWide() + 'x' + tex.getPixelsHigh()"
              "      : typeof tex;"
              "  got = [this === globalThis, arguments.length, ok, what].join();"
              "  lastTexture = tex; });")
                 .c_str());
  }

  // How many requests the server has had for path, asked without the loader.
  static long hits(const nettest::LocalServer& server, const std::string& path) {
    std::string url = server.url("/hits?path=" + path);
    cocos2d::extension::Downloader d;
    long size = d.getContentSize(url);
    if (size <= 0) return -1;
    std::vector<unsigned char> body(static_cast<size_t>(size));
    bool ok = false;
    d.setSuccessCallback([&](const std::string&, const std::string&, const std::string&) { ok = true; });
    d.downloadToBufferSync(url, body.data(), size, "");
    return ok ? std::stol(std::string(body.begin(), body.end())) : -1;
  }
};

TEST_F(RemoteImage, Messages) {
  defineShape();
  expectCases({
      {"shape(jsb, 'loadRemoteImg')", "---2"},  // read-only, permanent
      {"jsb.loadRemoteImg('http://127.0.0.1:1/x')", "js_load_remote_image : wrong number of arguments"},
      {"jsb.loadRemoteImg(null, function () {})", "js_load_remote_image : Error processing arguments"},
  });
}

// Each outcome reaches the callback; each failure is one log line with the
// URL as every line shows it (no user name, password or query, escaped) and
// the reason (any reason where the network library words it).
TEST_F(RemoteImage, OutcomesReachTheCallbackWithTheGlobalAsThis) {
  nettest::LocalServer server;
  std::string closed = "127.0.0.1:" + std::to_string(nettest::LocalServer::closedPort());
  struct Case {
    std::string url;
    std::string shown;
    const char* expected;
    std::optional<std::string> reason;  // of the log line; none: no line, "": any
  };
  std::vector<Case> cases = {
      {server.url("/png?w=5&h=7"), "", "true,2,true,5x7", std::nullopt},
      {server.url("/text?body=not%20an%20image"), server.url("/text"), "true,2,false,null",
       "the bytes are not an image"},
      // above the cap: nothing fetched
      {server.url("/length?n=40000000"), server.url("/length"), "true,1,false,-",
       "the length is more than 33554432 bytes"},
      {server.url("/status/404?body=gone"), server.url("/status/404"), "true,1,false,-",
       "the server refused (HTTP 404)"},
      {"http://" + closed + "/x.png", "http://" + closed + "/x.png", "true,1,false,-", ""},
      {"http://user:s3cret@" + closed + "/x.png?token=s3cret#s3cret", "http://" + closed + "/x.png",
       "true,1,false,-", ""},
      {"http://u:s3cret@" + closed + "/a\u0085b\u202e", "http://" + closed + "/a\\u0085b\\u202e",
       "true,1,false,-", ""},
  };
  for (const nettest::UnfetchedUrl& u : nettest::unfetchedUrls(closed)) {
    cases.push_back({u.literal, u.shown, "true,1,false,-", u.why});
  }
  for (const nettest::AddressForm& form : nettest::addressForms(server)) {
    cases.push_back(
        {"http://" + form.written + "/png?w=3&h=2", "", "true,2,true,3x2", std::nullopt});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    testing::internal::CaptureStdout();
    load(c.url);
    bool answered = frameUntil("got !== null");
    std::string logged = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(answered);
    EXPECT_EQ(run("got"), c.expected);
    EXPECT_EQ(logged.find("s3cret"), std::string::npos) << logged;
    const std::string line = "jsb.loadRemoteImg: cannot load " + c.shown + ": ";
    if (!c.reason) {
      EXPECT_EQ(logged, "");
    } else if (c.reason->empty()) {
      EXPECT_EQ(logged.rfind(line, 0), 0u) << logged;
      EXPECT_GT(logged.size(), line.size() + 1) << "a reason";
      EXPECT_EQ(logged.find('\n'), logged.size() - 1) << "one line";
    } else {
      ASSERT_EQ(logged.rfind(line, 0), 0u) << logged;
      ASSERT_EQ(logged.back(), '\n') << logged;
      const std::string why = logged.substr(line.size(), logged.size() - line.size() - 1);
      EXPECT_TRUE(nettest::saysWhy(why, *c.reason)) << why;
    }
  }
  EXPECT_EQ(hits(server, "/length"), 1) << "only the HEAD request";
}

TEST_F(RemoteImage, ASecondLoadComesFromTheCacheWithoutTheServer) {
  nettest::LocalServer server;
  std::string url = server.url("/png");
  load(url);
  ASSERT_TRUE(frameUntil("got !== null"));
  ASSERT_EQ(run("got"), "true,2,true,2x3");
  evalText("var first = lastTexture;");
  long before = hits(server, "/png");
  EXPECT_EQ(before, 2) << "HEAD, then GET";

  load(url);
  EXPECT_EQ(run("got"), "null") << "answered on a later frame, not during the call";
  ASSERT_TRUE(frameUntil("got !== null"));
  EXPECT_EQ(run("got"), "true,2,true,2x3");
  EXPECT_EQ(run("lastTexture === first"), "true");
  EXPECT_EQ(hits(server, "/png"), before);
}

// A texture the cache holds that no script has seen yet is handed over as a
// new script object, not as null: success always comes with its texture.
TEST_F(RemoteImage, ACachedTextureWithoutAScriptObjectGetsOne) {
  const std::string url = "http://127.0.0.1:1/made-by-the-engine.png";
  static const unsigned char kRgba[4 * 4 * 4] = {};
  auto* image = new cocos2d::Image();
  ASSERT_TRUE(image->initWithRawData(kRgba, sizeof kRgba, 4, 4, 8, false));
  ASSERT_NE(cocos2d::Director::getInstance()->getTextureCache()->addImage(image, url), nullptr);
  image->release();

  load(url);  // nothing listens there: only the cache can answer
  ASSERT_TRUE(frameUntil("got !== null"));
  EXPECT_EQ(run("got"), "true,2,true,4x4");
  cocos2d::Director::getInstance()->getTextureCache()->removeTextureForKey(url);
}

// A load under way when the runtime restarts calls nothing afterwards, in
// either runtime; the new runtime's loads work.
TEST_F(RemoteImage, ARestartDropsLoadsUnderWay) {
  nettest::LocalServer server;
  evalText("sys.localStorage.removeItem('late load'); sys.localStorage.removeItem('late cached');");
  evalText(("jsb.loadRemoteImg('" + server.url("/delay?ms=300") +
            "', function () { sys.localStorage.setItem('late load', 'called'); });")
               .c_str());
  const std::string cached = "http://127.0.0.1:1/restart.png";
  static const unsigned char kRgba[4] = {};
  auto* image = new cocos2d::Image();
  ASSERT_TRUE(image->initWithRawData(kRgba, sizeof kRgba, 1, 1, 8, false));
  cocos2d::Director::getInstance()->getTextureCache()->addImage(image, cached);
  image->release();
  evalText(("jsb.loadRemoteImg('" + cached +
            "', function () { sys.localStorage.setItem('late cached', 'called'); });")
               .c_str());

  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  expose("root", root);
  frameFor(800);
  EXPECT_EQ(run("sys.localStorage.getItem('late load')"), "null");
  EXPECT_EQ(run("sys.localStorage.getItem('late cached')"), "null");

  load(server.url("/png"));
  ASSERT_TRUE(frameUntil("got !== null"));
  EXPECT_EQ(run("got"), "true,2,true,2x3");
  cocos2d::Director::getInstance()->getTextureCache()->removeTextureForKey(cached);
}

// A worker posts to the scheduler that was the director's when it started,
// even after a script has replaced that one (and nothing else holds it);
// loads started later post to the new one.
TEST_F(RemoteImage, ALoadOutlivesTheDirectorsScheduler) {
  nettest::LocalServer server;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  cocos2d::Scheduler* original = director->getScheduler();
  original->retain();
  auto* mine = new cocos2d::Scheduler();
  director->setScheduler(mine);
  mine->release();
  load(server.url("/delay?ms=100"));
  evalText("cc.Director.getInstance().setScheduler(new cc.Scheduler());");
  ASSERT_NE(director->getScheduler(), mine);
  drainPool();
  frameFor(600);
  EXPECT_EQ(run("got"), "null") << "its hand-over waits on the scheduler it was given";
  load(server.url("/png"));
  ASSERT_TRUE(frameUntil("got !== null"));
  EXPECT_EQ(run("got"), "true,2,true,2x3");
  director->setScheduler(original);
  original->release();
}

// A callback that throws, or is no function, is reported and cleared before
// the frame goes on; the next load is answered as usual.
TEST_F(RemoteImage, AFailingCallbackIsReportedAndCleared) {
  const std::string url = "http://127.0.0.1:1/failing-callback.png";
  static const unsigned char kRgba[4] = {};
  auto* image = new cocos2d::Image();
  ASSERT_TRUE(image->initWithRawData(kRgba, sizeof kRgba, 1, 1, 8, false));
  cocos2d::Director::getInstance()->getTextureCache()->addImage(image, url);
  image->release();

  // No script frame names where a callback that is no function failed:
  // the report names the loader.
  struct Case {
    const char* callback;
    const char* report;
  } cases[] = {
      {"5", "jsb.loadRemoteImg: TypeError: 5 is not a function\n"},
      {"undefined", "jsb.loadRemoteImg: TypeError: undefined is not a function\n"},
      {"({a: 1})", "jsb.loadRemoteImg: TypeError: ({a:1}) is not a function\n"},
      {"function () { throw new Error('boom'); }", "test.js:1:Error: boom\n"},
  };
  for (const Case& c : cases) {
    evalText(("jsb.loadRemoteImg('" + url + "', " + c.callback + ");").c_str());
    frameFor(50);
    EXPECT_EQ(std::string(jsb_log_text()), c.report) << c.callback;
    EXPECT_FALSE(JS_IsExceptionPending(cx()));
  }
  load(url);
  ASSERT_TRUE(frameUntil("got !== null"));
  EXPECT_EQ(run("got"), "true,2,true,1x1");
  cocos2d::Director::getInstance()->getTextureCache()->removeTextureForKey(url);
}

}  // namespace
