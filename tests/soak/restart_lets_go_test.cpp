// A restart lets go of everything the scripts set going, wherever its target
// is: each object below outlived the script world before, held by an action,
// a timer or a listener of a node in no running scene.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "AutoreleasePool.h"
#include "Director.h"
#include "Weak.h"
#include "app/registrars.h"
#include "network/HttpClient.h"
#include "support/game_host.h"

namespace {

using cocos2d::Ref;

class RestartLetsGo : public jstest::GameHostTest {
 protected:
  // The restart as the game makes it: the director's teardown at the next
  // frame, then a new runtime.
  static void restart() {
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->restart();
    director->mainLoop();
    ASSERT_TRUE(jstest::restartHost(mv_app_registrars()));
    director->mainLoop();
  }
};

TEST_F(RestartLetsGo, EveryHoldTheScriptsStartedGoesWhereverItsTargetIs) {
  struct Row {
    const char* what;
    const char* script;  // sets objs to the engine objects that must go
  };
  const Row rows[] = {
      {"an action on a node in no tree",
       "var n = new cc.Sprite(); n.setName(new Array(1 << 16).join('x')); objs = [n];"
       "n.runAction(cc.RotateBy.create(5, 90));"},
      {"a node removed without its cleanup, running an action",
       "var scene = new cc.Scene(); cc.Director.getInstance().runWithScene(scene);"
       "var p = new cc.Node(), c = new cc.Node(); scene.addChild(p); p.addChild(c);"
       "c.runAction(cc.MoveBy.create(5, {x: 1, y: 0})); p.removeChild(c, false); objs = [c];"},
      {"a scene prepared and never shown, its sprite running an action",
       "var s = new cc.Scene(), k = new cc.Sprite(); s.addChild(k); s.retain(); objs = [s, k];"
       "k.runAction(cc.Sequence.create(cc.DelayTime.create(1), cc.FadeOut.create(1)));"},
      {"a timer and an update on a node in no tree",
       "var t = new cc.Node(); t.retain(); objs = [t]; t.update = function () {};"
       "t.schedule(function () {}, 0.1); t.scheduleUpdate();"},
      {"a listener of a node outside the scene",
       "var l = new cc.Node(); l.retain(); objs = [l];"
       "cc.eventManager.addListener(cc.EventListener.create({event: cc.EventListener.TOUCH_ONE_BY_ONE,"
       "  onTouchBegan: function () { return true; }}), l);"},
      {"an action on a manager a script made",
       "var am = new cc.ActionManager(), m = new cc.Node(); objs = [am, m]; m.setActionManager(am);"
       "m.runAction(cc.RotateBy.create(5, 90));"},
      {"a manager a script made, ticking on a scheduler a script made",
       "var sc = new cc.Scheduler(), am2 = new cc.ActionManager(), q = new cc.Node(); objs = [sc, am2, q];"
       "q.setScheduler(sc); q.setActionManager(am2); q.runAction(cc.RotateBy.create(5, 90));"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    evalText((std::string("var objs = []; ") + r.script).c_str());
    const unsigned length = static_cast<unsigned>(std::stoul(evalText("objs.length")));
    std::vector<cocos2d::Weak<Ref>> held;
    for (unsigned i = 0; i < length; ++i) {
      held.emplace_back(nativeOf<Ref>(("objs[" + std::to_string(i) + "]").c_str()));
      ASSERT_NE(held.back().get(), nullptr) << i;
    }
    cocos2d::Director::getInstance()->mainLoop();
    // Alive after a frame: what the scripts started holds them.
    for (unsigned i = 0; i < length; ++i) EXPECT_NE(held[i].get(), nullptr) << i;
    restart();
    for (unsigned i = 0; i < length; ++i) EXPECT_EQ(held[i].get(), nullptr) << i;
  }
}

// A request whose server never answers is let go of at the restart, and
// with it the script's request object; its transfer's end is dropped.
TEST_F(RestartLetsGo, ARequestInFlightIsLetGo) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 4), 0);  // never accepted: the request waits
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

  auto* client = cocos2d::network::HttpClient::getInstance();
  const size_t before = client->getPendingCount();
  evalText(("var x = new XMLHttpRequest(); x.open('GET', '" + url + "'); x.send();").c_str());
  cocos2d::Director::getInstance()->mainLoop();
  EXPECT_EQ(client->getPendingCount(), before + 1);
  restart();
  EXPECT_EQ(client->getPendingCount(), 0u);
  close(listener);
}

}  // namespace
