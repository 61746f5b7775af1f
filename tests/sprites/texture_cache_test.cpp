// cc.TextureCache and cc.RenderTexture as scripts see them: images made by
// render textures, saved, and loaded again synchronously and asynchronously.
#include <gtest/gtest.h>

#include <thread>

#include "Director.h"
#include "Image.h"
#include "Scheduler.h"
#include "auto/core/register_all.h"
#include "kit/shapes.h"
#include "nodes/RenderTexture.h"
#include "support/game_run.h"
#include "support/js_fixture.h"
#include "support/shutdown_recorder.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

using namespace cocos2d;

namespace {

// Drives only the scheduler, n steps of a sixtieth of a second each, with no drawing. Async
// completions in these tests arrive during such a step, so a test first waits for the loader and
// then calls this.
void frames(int n) {
  for (int i = 0; i < n; ++i) Director::getInstance()->getScheduler()->update(1.0f / 60);
}

// A red 4 × 3 PNG at dir/red.png, made the way a script would.
class Textures : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  // The base class goes first because cx() and eval() need a running host. The globals set up here
  // (root, cache, rt, red, calls, note) are shared by the scripts of the tests below.
  void SetUp() override {
    HostTest::SetUp();
    JS::RootedValue ignored(cx());
    // root ends in a slash because scripts append bare file names to it. note records one pair per
    // call: whether this was the cache, and the texture's width or null. A good load of red.png
    // therefore leaves [true,4] and a failed one [true,null].
    eval(("var root = '" + dir.path().string() + "/'; var cache = new cc.TextureCache();"
          "var rt = cc.RenderTexture.create(4, 3); rt.clear(1, 0, 0, 1);"
          "var red = rt.newImage(); red.saveToFile(root + 'red.png', false);"
          "var calls = [];"
          "function note(t) { calls.push([this === cache, t === null ? null : t.getPixelsWide()]); }")
             .c_str(),
         &ignored);
    // Borrowed, not retained: the script object keeps it alive, so a test that ends the runtime
    // must take a reference of its own first.
    cache = nativeOf<TextureCache>("cache");
  }

  gametest::GameDir dir;
  TextureCache* cache = nullptr;
};

// The exact sizes make an added or dropped binding fail here until the number is changed with it.
// The length values are smaller than the longest accepted calls: create also takes four arguments
// and beginWithClear six.
TEST_F(Textures, TablesHaveEveryRow) {
  EXPECT_EQ((jsb::tableFor<TextureCache, false>().size()), 13u);
  EXPECT_EQ((jsb::tableFor<RenderTexture, false>().size()), 23u);  // and "ctor"
  EXPECT_EQ((jsb::tableFor<RenderTexture, true>().size()), 1u);
  expectCases({{"cc.RenderTexture.create.length + ' ' + cc.RenderTexture.prototype.beginWithClear.length", "2 4"}});
}

// Two caches are in play, the director's (dc), which sprites use, and the fixture's own (cache).
// The same path gives one texture within a cache but different textures across the two.
TEST_F(Textures, RenderTextureImagesLoadAsSpritesAndCachedTextures) {
  // Rows run in order and share variables such as sp, t and k, so they can't be reordered freely.
  // The cache counts 2 textures because refused calls and the repeated key add none; at 48 bytes
  // each they round down to 0 KB. When unused textures are removed, holder's sprite saves t, while
  // the script variable k doesn't save 'key'. join() prints null as nothing, hence ",true".
  expectCases({
      {"[red.getWidth(), red.getHeight(), red.hasAlpha()].join()", "4,3,true"},
      {"var sp = cc.Sprite.create(root + 'red.png'); JSON.stringify(sp.getContentSize())",
       "{\"width\":4,\"height\":3}"},
      {"var dc = cc.Director.getInstance().getTextureCache();"
       " sp.getTexture() === dc.addImage(root + 'red.png') && cc.Sprite.create(root + 'red.png').getTexture() === sp.getTexture()",
       "true"},
      {"dc.getTextureForKey(root + 'red.png') === sp.getTexture()", "true"},
      {"var t = cache.addImage(root + 'red.png'); t !== sp.getTexture() && t === cache.addImage(root + 'red.png')",
       "true"},
      {"[t.getPixelsWide(), t.getPixelsHigh(), t.getPixelFormat(), t.getStringForFormat()].join()", "4,3,2,RGBA8888"},
      {"cache.addImage(red)", "js_cocos2dx_TextureCache_addImage : wrong number of arguments"},
      {"var k = cache.addImage(red, 'key'); k instanceof cc.Texture2D && k === cache.getTextureForKey('key')", "true"},
      {"k === cache.addImage(new cc.Image(), 'key')", "true"},  // the key is taken
      {"cache.addImage({}, 'key')", "Invalid Native Object"},
      {"cache.addImage(5, 'key')", "js_cocos2dx_TextureCache_addImage : wrong number of arguments"},
      {"cache.getTextureForKey('missing')", "null"},
      {"cache.getTextureForKey(null)", "js_cocos2dx_TextureCache_getTextureForKey : Error processing arguments"},
      {"cache.getDescription()", "<TextureCache | Number of textures = 2>"},
      {"cache.getCachedTextureInfo().split('\\n').slice(-2).join('|')",
       "TextureCache dumpDebugInfo: 2 textures, for 0 KB (0.00 MB)|"},
      {"cache.reloadTexture(root + 'red.png') + ' ' + cache.reloadTexture(root + 'none.png')", "true false"},
      {"cache.removeTexture(5)", "js_cocos2dx_TextureCache_removeTexture : Error processing arguments"},
      {"cache.removeTexture({})", "Invalid Native Object"},
      {"var holder = cc.Sprite.createWithTexture(t); cache.removeUnusedTextures(); [cache.getTextureForKey('key'), cache.getTextureForKey(root + 'red.png') === t].join()",
       ",true"},
      {"cache.removeTexture(t); cache.getTextureForKey(root + 'red.png')", "null"},
      {"cache.addImage(red, 'a'); cache.removeTextureForKey('a'); cache.getTextureForKey('a')", "null"},
      {"cache.addImage(red, 'b'); cache.removeAllTextures(); cache.getDescription()",
       "<TextureCache | Number of textures = 0>"},
  });
}

TEST_F(Textures, AsyncLoadsCompleteOnALaterFrameOnce) {
  // Four loads are accepted but only two can report: null and 42 are taken as callbacks without an
  // error, and nothing is called for them.
  expectCases({
      {"cache.addImageAsync(root + 'red.png', note)", "undefined"},
      {"cache.addImageAsync(root + 'missing.png', note); calls.length", "0"},
      {"cache.addImageAsync(root + 'red.png')",
       "js_cocos2dx_TextureCache_addImageAsync : wrong number of arguments: 1, was expecting 2"},
      {"cache.addImageAsync(root + 'red.png', null) + ' ' + cache.addImageAsync(root + 'red.png', 42)",
       "undefined undefined"},
  });
  // Waiting ends the loader's work but delivers nothing, so the count must still be 0 until the
  // scheduler steps.
  cache->waitForQuit();
  EXPECT_EQ(run("calls.length"), "0") << "completions wait for a frame";
  // More steps than one delivery needs, so a callback that ran twice would show as a third entry.
  // The entries are sorted before comparing, which keeps the result independent of completion
  // order.
  frames(3);
  // The missing file completes with null, each callback once.
  expectCases({
      {"JSON.stringify(calls.slice().sort())", "[[true,null],[true,4]]"},
      {"var loaded = cache.getTextureForKey(root + 'red.png'); loaded !== null", "true"},
      // A cached path completes with the cached texture.
      {"var got; cache.addImageAsync(root + 'red.png', function (t) { got = t; }); got", "undefined"},
  });
  // Even a cached path doesn't call back inside addImageAsync: got is still undefined right after
  // the call and is set by this step. The total of calls stays 2, as this callback doesn't use
  // note.
  frames(1);
  EXPECT_EQ(run("got === loaded && calls.length"), "2");
}

TEST_F(Textures, AsyncCallbacksAreDroppedAndFailuresCleared) {
  // Counts are compared with this baseline, so roots the host already holds don't matter.
  const size_t before = roots("JSFunctionWrapper");
  expectCases({
      {"cache.addImageAsync({}, note)", "js_cocos2dx_TextureCache_addImageAsync : Error processing arguments"},
  });
  EXPECT_EQ(roots("JSFunctionWrapper"), before) << "a refused load keeps nothing";
  // Order matters here: unbinding drops the callback already waiting on the path, while the one
  // added afterwards for the same path stays and runs. That is why "threw" is the only entry
  // later.
  expectCases({
      {"cache.addImageAsync(root + 'red.png', note); cache.unbindImageAsync(root + 'red.png')", "undefined"},
      {"cache.addImageAsync(root + 'red.png', function () { calls.push('threw'); throw new Error('from callback'); })",
       "undefined"},
      {"cache.unbindImageAsync()",
       "js_cocos2dx_TextureCache_unbindImageAsync : wrong number of arguments: 0, was expecting 1"},
  });
  cache->waitForQuit();
  frames(2);
  EXPECT_FALSE(JS_IsExceptionPending(cx())) << "the callback's failure was reported and cleared";
  EXPECT_EQ(run("calls.join()"), "threw");
  // Emptied so that the final count covers just the two loads that follow.
  expectCases({{"calls = []; calls.length", "0"}});
  // A callback that threw must give its roots back just like one that returned.
  EXPECT_EQ(roots("JSFunctionWrapper"), before);

  // What the runtime's end does: every cache drops its callbacks.
  expectCases({{"cache.addImageAsync(root + 'red.png', note); cache.addImageAsync(root + 'x.png', note)",
                "undefined"}});
  // Two pending callbacks at two roots each make the 4.
  EXPECT_EQ(roots("JSFunctionWrapper"), before + 4);
  TextureCache::unbindAllImageAsyncEverywhere();
  EXPECT_EQ(roots("JSFunctionWrapper"), before);
  // Dropping callbacks doesn't cancel loads, so the loader still has to finish before the frames
  // can show that nobody is called.
  cache->waitForQuit();
  frames(2);
  EXPECT_EQ(run("calls.length + ' ' + (cache.getTextureForKey(root + 'red.png') !== null)"), "0 true");
}

// A cache that goes with loads in flight joins its loader and calls nothing.
TEST_F(Textures, ACacheGoingWithLoadsInFlightCallsNothing) {
  auto* doomed = new TextureCache();
  int called = 0;
  const std::string path = (dir.path() / "red.png").string();
  // Several loads are queued so that work is still outstanding when the cache goes.
  for (int i = 0; i < 5; ++i) doomed->addImageAsync(path, [&](Texture2D*) { ++called; });
  // This gives up the only reference, so the destructor runs with loads queued. The frames after
  // it would expose a completion still scheduled for the dead cache.
  doomed->release();
  frames(2);
  EXPECT_EQ(called, 0);

  // Loads after the loader went idle start it again.
  auto* cache2 = new TextureCache();
  Texture2D* got = nullptr;
  cache2->addImageAsync(path, [&](Texture2D* t) { got = t; });
  // Lets the first load finish before more are queued, so the next request meets an idle loader.
  cache2->waitForQuit();
  cache2->addImageAsync((dir.path() / "none.png").string(), [&](Texture2D*) { ++called; });
  // A load without a callback is valid and must not disturb the delivery of the others.
  cache2->addImageAsync(path, nullptr);
  cache2->waitForQuit();
  frames(1);
  EXPECT_NE(got, nullptr);
  // The missing file's callback runs too, taking the count from 0 to 1.
  EXPECT_EQ(called, 1);
  // got is borrowed from the cache, so it has to be compared before the release below.
  EXPECT_EQ(got, cache2->getTextureForKey(path));
  cache2->release();
}

// The runtime's end drops the pending callbacks while its context lives;
// the loads still finish, and nothing of the old runtime is called.
TEST_F(Textures, RestartDropsPendingCallbacksBeforeTheContextGoes) {
  cache->retain();  // as an engine holder that outlives the runtime
  expectCases({{"cache.addImageAsync(root + 'red.png', function () { console.log('old runtime called'); })",
                "undefined"}});
  // Has to be registered before the restart, since it takes its count while the old runtime shuts
  // down.
  const jstest::LeftAtShutdown& seen = jstest::recordAtShutdown({"JSFunctionWrapper"}, [] { return size_t{0}; });
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  // Without this check, a recorder that never ran could pass for one that saw zero roots.
  ASSERT_TRUE(seen.ran);
  EXPECT_EQ(seen.roots, 0u) << "the callback's roots went with the runtime's holders";
  cache->waitForQuit();
  // Capturing starts before the frames because that is when a surviving callback would print.
  testing::internal::CaptureStdout();
  frames(2);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("old runtime called"), std::string::npos) << out;
  // The load was the first for this path in this cache, so finding the texture proves it finished
  // without its callback.
  EXPECT_NE(cache->getTextureForKey((dir.path() / "red.png").string()), nullptr);
  cache->release();
}

TEST(TextureCacheEngine, PurgeCachedDataDropsUnusedTextures) {
  Director* director = Director::getInstance();
  Image image;
  // One pixel of four 8-bit channels, matching the length 4 and the 1 × 1 size passed below.
  const unsigned char pixels[4] = {1, 2, 3, 4};
  ASSERT_TRUE(image.initWithRawData(pixels, 4, 1, 1, 8));
  TextureCache* cache = director->getTextureCache();
  Texture2D* kept = cache->addImage(&image, "kept");
  ASSERT_NE(cache->addImage(&image, "unused"), nullptr);
  // A reference besides the cache's own is what marks a texture as used; "unused" has none and
  // goes in the purge.
  kept->retain();
  director->purgeCachedData();
  EXPECT_EQ(cache->getTextureForKey("unused"), nullptr);
  EXPECT_EQ(cache->getTextureForKey("kept"), kept);
  // The director's cache outlives this test, so the entry is removed before the test's own
  // reference is dropped.
  cache->removeTexture(kept);
  kept->release();
}

// ---- cc.RenderTexture ----------------------------------------------------------------

TEST_F(Textures, RenderTextureOverloadsAndState) {
  // Rows build on each other's state. A NaN depth matches no overload and is reported as a wrong
  // argument count. Five nulls joined give four commas. setAutoDraw goes by truthiness, so 'yes'
  // is true and 0 false. The clear depth is stored as a float, so 0.1 reads back as
  // 0.10000000149011612.
  expectCases({
      {"rt.beginWithClear(1, 0, 0)", "js_cocos2dx_RenderTexture_beginWithClear : wrong number of arguments"},
      {"rt.beginWithClear(1, 0, 0, 1, NaN)", "js_cocos2dx_RenderTexture_beginWithClear : wrong number of arguments"},
      {"rt.beginWithClear(0, 1, 0, 1, 0.5, 3); rt.end();"
       " JSON.stringify(rt.getClearColor())",
       "{\"r\":0,\"g\":255,\"b\":0,\"a\":255}"},
      {"cc.RenderTexture.create(256)", "js_cocos2dx_RenderTexture_create : wrong number of arguments"},
      {"cc.RenderTexture.create(256, 256) instanceof cc.RenderTexture", "true"},
      {"cc.RenderTexture.create(256, 256, 2, 0x88F0).getSprite().getTexture().getPixelsWide()", "256"},
      // Sizes that cannot be made give null, before anything is allocated.
      {"[cc.RenderTexture.create(65535, 65535), cc.RenderTexture.create(-1, 5), cc.RenderTexture.create(0, 0),"
       " cc.RenderTexture.create(4294967295, 4294967295, 2), cc.RenderTexture.create(16384, 16384)].join()",
       ",,,,"},
      {"rt.initWithWidthAndHeight(65535, 1, 2)", "false"},
      {"rt.initWithWidthAndHeight(1, 2)", "js_cocos2dx_RenderTexture_initWithWidthAndHeight : wrong number of arguments"},
      {"var before = rt.getSprite(); before === rt.getSprite() && before.isFlippedY()", "true"},
      {"rt.newImage(true, 1)", "js_cocos2dx_RenderTexture_newImage : wrong number of arguments: 2, was expecting 0"},
      {"rt.setClearColor({r: 255, g: 0, b: 0, a: 255}); JSON.stringify(rt.getClearColor())",
       "{\"r\":255,\"g\":0,\"b\":0,\"a\":255}"},
      {"rt.setClearColor(5)", "js_cocos2dx_RenderTexture_setClearColor : Error processing arguments"},
      {"rt.setSprite(null)", "js_cocos2dx_RenderTexture_setSprite : Error processing arguments"},
      {"rt.setSprite({})", "Invalid Native Object"},
      {"var other = cc.Sprite.create(); rt.setSprite(other); rt.getSprite() === other", "true"},
      {"rt.setAutoDraw('yes'); var a = rt.isAutoDraw(); rt.setAutoDraw(0); a + ' ' + rt.isAutoDraw()", "true false"},
      {"rt.setClearDepth(0.1); rt.getClearDepth()", "0.10000000149011612"},
      {"rt.setClearFlags(4294967295); rt.getClearFlags()", "4294967295"},
      {"rt.setClearStencil(-2); rt.getClearStencil()", "-2"},
      {"rt.setVirtualViewport({x: 0, y: 0}, {x: 0, y: 0, width: 1, height: 1}, 5)",
       "js_cocos2dx_RenderTexture_setVirtualViewport : Error processing arguments"},
      {"rt.clearDepth('x')", "js_cocos2dx_RenderTexture_clearDepth : Error processing arguments"},
      {"rt.begin(); rt.endToLua(); rt.setKeepMatrix(1); rt.clearStencil(1); rt.clearDepth(1)", "undefined"},
  });
  RenderTexture* rt = nativeOf<RenderTexture>("rt");
  ASSERT_NE(rt, nullptr);
  EXPECT_TRUE(rt->isKeepMatrix());
  // endToLua must close what begin opened in the last row, or the texture would still count as
  // drawing.
  EXPECT_FALSE(rt->isDrawing());
  EXPECT_EQ(rt->getVirtualFullRect().size.width, 0.0f) << "the failed call set nothing";
}

// The colour numbers reach the engine unchanged, and the image holds them.
TEST_F(Textures, NewImageHoldsTheClearedColour) {
  // 4 × 3 pixels at 4 bytes each give the 48.
  expectCases({
      {"rt.clear(0, 0, 1, 0.5); var img = rt.newImage(0); [img.getWidth(), img.getHeight(), img.getDataLen()].join()",
       "4,3,48"},
      {"img.saveToFile(root + 'blue.png', false)", "true"},
  });
  Image blue;
  ASSERT_TRUE(blue.initWithImageFile((dir.path() / "blue.png").string()));
  const unsigned char* p = blue.getData();
  // Alpha 0.5 × 255 = 127.5 is stored as 128. Blue stays 255, so the colour isn't multiplied by
  // alpha on its way through the image and the file.
  EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{0, 0, 255, 128}));
  RenderTexture* rt = nativeOf<RenderTexture>("rt");
  // The clear colour is kept as a float: a trip through a byte would give 128 / 255, about 0.502.
  EXPECT_FLOAT_EQ(rt->getClearColor().a, 0.5f);
}

}  // namespace
