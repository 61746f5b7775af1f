// Restart soak: the real executable restarts its script runtime 50 times
// with scenes, timers, listeners, callbacks, promises, roots, retained
// objects and actions of nodes in no running scene alive, and its resident
// memory must level off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "support/game_run.h"
#include "support/left_at_restart.h"

using namespace gametest;

// g++ names AddressSanitizer builds with a macro, clang with a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MV_CLANG_ASAN 1
#endif
#endif

namespace {

// One cycle: everything a game keeps alive across frames, then a restart
// asked for from a timer (or, without timers, a promise reaction) while it
// all still lives. Bindings that have not landed are skipped; the first line
// says which kinds were alive.
const char* kMain = R"JS(
var alive = [];
var director = cc.Director && cc.Director.getInstance ? cc.Director.getInstance() : null;

// A level's worth of nodes: a leak of one cycle's scene shows up at once.
var scene = new cc.Scene();
for (var i = 0; i < 100; i++) {
  var branch = new cc.Node();
  for (var j = 0; j < 30; j++) branch.addChild(new cc.Node(), j, i * 30 + j);
  scene.addChild(branch);
}
if (director && director.runWithScene) {
  director.runWithScene(scene);
  alive.push('scene');
}

var kept = { payload: new Array(2000).fill('kept'), node: new cc.Node() };
__jsc__.addGCRootObject(kept);
alive.push('roots');

// References a script took and never gave back: the runtime's end gives them back.
if (typeof kept.node.retain === 'function') {
  for (var k = 0; k < 200; k++) {
    var held = new cc.Node();
    for (var m = 0; m < 10; m++) held.addChild(new cc.Node());
    held.retain();
  }
  alive.push('retained');
}

var ticks = 0;
function restartSoon() {
  if (++ticks === 3) __restartVM();
}
if (typeof scene.schedule === 'function') {
  scene.schedule(restartSoon, 0);
  scene.scheduleOnce(function () { kept.late = true; }, 1000);
  alive.push('timers');
} else {
  Promise.resolve().then(function () { __restartVM(); });
}
if (director && director.getScheduler && typeof director.getScheduler().schedule === 'function') {
  // Callbacks held by native wrappers, on a plain target and on a node.
  var scheduler = director.getScheduler(), forever = 4294967295;
  scheduler.schedule(function () { ticks += 0; }, {}, 0, forever, 0, false, 'soak');
  scheduler.schedule(function () { kept.t = ticks; }, kept.node, 0.5, forever, 0, false, 'soak');
  alive.push('callbacks');
}
if (cc.EventListenerCustom && cc.EventListenerCustom.create && director &&
    director.getEventDispatcher) {
  var dispatcher = director.getEventDispatcher();
  var listener = cc.EventListenerCustom.create('soak_event', function () { kept.heard = true; });
  if (dispatcher.addEventListenerWithFixedPriority) {
    dispatcher.addEventListenerWithFixedPriority(listener, 1);
    alive.push('listeners');
  }
}

// Holds a restart lets go of wherever their node is (left_at_restart.h).
if (typeof cc.ActionManager === 'function' && cc.RotateBy) {
  leaveHoldsBehind(scene);
  alive.push('stray actions');
}

Promise.resolve(kept).then(function (k) { k.resolved = true; });
var never = new Promise(function () {});
never.then(function () { kept.never = true; });
alive.push('promises');

log('soak: alive ' + alive.join(','));
)JS";

std::vector<long long> rssLines(const std::string& err) {
  std::vector<long long> kb;
  for (const std::string& line : linesWith(err, "trace: rss-kb ")) {
    kb.push_back(std::atoll(line.c_str() + std::string("trace: rss-kb ").size()));
  }
  return kb;
}

TEST(Soak, FiftyRestartsWithEverythingAliveLevelOffInMemory) {
  GameDir game;
  game.write("script/jsb_boot.js", "");
  game.write("main.js", std::string(kLeaveHoldsBehind) + kMain);
  // A cycle takes five frames; the frame bound leaves room for more than 50.
  RunResult r = runProgram(gameBinary(), {}, game.path(),
                           {{"MARROWVALE_FRAMES", "320"},
                            {"MARROWVALE_TRACE_RSS", "1"},
                            {"MARROWVALE_SCRIPT_LOG", "1"},
                            {"MARROWVALE_WRITABLE_PATH", (game.path() / "writable").string()},
                            {"MARROWVALE_STEAM", "off"}},
                           600);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

  std::vector<long long> kb = rssLines(r.err);
  // The launch, then one line per restart.
  ASSERT_GE(kb.size(), 51u) << r.err;
  auto cycles = linesWith(r.err, "script: soak: alive ");
  ASSERT_EQ(cycles.size(), kb.size()) << r.err;
  std::cout << cycles.front() << "; rss-kb after restart 5: " << kb[5]
            << ", after restart 50: " << kb[50] << "\n";
  EXPECT_TRUE(linesWith(r.err, "Error").empty()) << r.err;
  EXPECT_TRUE(linesWith(r.out, "jsb: ERROR").empty()) << r.out;

#if defined(__SANITIZE_ADDRESS__) || defined(MV_CLANG_ASAN)
  // The sanitizer's allocator keeps freed memory in quarantine, so resident
  // memory says nothing here; LeakSanitizer checks the process at exit.
  GTEST_SKIP() << "resident memory is not comparable under AddressSanitizer";
#endif
  // The first cycles still grow the allocator's and the engine's caches
  // (a few percent); a leak of one cycle's scene is more than 10% in all.
  EXPECT_LE(kb[50], kb[5] + kb[5] / 10) << "resident memory grew by more than 10%";
}

}  // namespace
