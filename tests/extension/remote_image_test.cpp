// jsb.loadRemoteImg: its messages, and a failed transfer reported to the
// callback on a later frame with the global object as this.
#include <chrono>
#include <thread>

#include "Director.h"
#include "Scheduler.h"
#include "extension_fixture.h"
#include "network/network_fixture.h"

namespace {

class RemoteImage : public exttest::ExtensionTest {
 protected:
  // Runs frames until src is true, for at most 10 s.
  bool frameUntil(const char* src) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      cocos2d::Director::getInstance()->getScheduler()->update(0.016f);
      if (run(src) == "true") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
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

TEST_F(RemoteImage, ARefusedPortCallsBackWithFalse) {
  std::string url = "http://127.0.0.1:" + std::to_string(nettest::LocalServer::closedPort()) + "/x.png";
  evalText(("var got = null; var obj = {};"
            "jsb.loadRemoteImg.call(obj, '" + url + "', function () {"
            "  got = [this === globalThis, arguments.length, arguments[0]].join(); });")
               .c_str());
  ASSERT_TRUE(frameUntil("got !== null"));
  EXPECT_EQ(run("got"), "true,1,false");
}

}  // namespace
