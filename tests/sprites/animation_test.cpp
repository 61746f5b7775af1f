// cc.Animation, cc.AnimationFrame, cc.AnimationCache and cc.Animate as
// scripts see them: animations played step by step, and animation lists read
// from files.
#include <gtest/gtest.h>

#include <string>

#include "Animation.h"
#include "actions/Animate.h"
#include "auto/core/register_all.h"
#include "kit/shapes.h"
#include "nodes/Sprite.h"
#include "support/game_run.h"
#include "support/js_fixture.h"
#include "textures/SpriteFrame.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"

using namespace cocos2d;

namespace {

// A sheet with two 4x4 frames side by side: w1 at x 0 and w2 at x 4, which together fill the 8x4
// sheet.png that SetUp saves. The x of w2 is what a later test reads back to show that this sheet
// was really loaded.
const char* const kFrames =
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
    "<key>w1</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
    "<key>w2</key><dict><key>frame</key><string>{{4,0},{4,4}}</string></dict>"
    "</dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
    "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";

// Format 1: names and a delay. Format 2: frames with delay units, loops,
// restore flag and user info; its sprite sheet is loaded first.
const char* const kAnimations1 =
    "<plist><dict><key>animations</key><dict>"
    "<key>walk</key><dict><key>frames</key><array><string>w1</string><string>nope</string><string>w2</string>"
    "</array><key>delay</key><real>0.25</real></dict>"
    "<key>empty</key><dict><key>frames</key><array><string>nope</string></array><key>delay</key><real>1</real></dict>"
    "<key>nodelay</key><dict><key>frames</key><array><string>w1</string></array></dict>"
    "</dict></dict></plist>";
// The run list has three entries, but the last has -1 delay units and is dropped, so two frames
// with 2 + 1 = 3 units remain. Only the first carries a notification, which scripts read back as
// the frame's user info. The badloops entry has a loop count of -2 and must not reach the cache at
// all, although its one frame is valid.
const char* const kAnimations2 =
    "<plist><dict><key>properties</key><dict><key>format</key><integer>2</integer>"
    "<key>spritesheets</key><array><string>frames.plist</string></array></dict>"
    "<key>animations</key><dict>"
    "<key>run</key><dict><key>delayPerUnit</key><real>0.5</real><key>loops</key><integer>3</integer>"
    "<key>restoreOriginalFrame</key><true/><key>frames</key><array>"
    "<dict><key>spriteframe</key><string>w1</string><key>delayUnits</key><integer>2</integer>"
    "<key>notification</key><dict><key>step</key><string>left</string></dict></dict>"
    "<dict><key>spriteframe</key><string>w2</string><key>delayUnits</key><integer>1</integer></dict>"
    "<dict><key>spriteframe</key><string>w2</string><key>delayUnits</key><real>-1</real></dict>"
    "</array></dict>"
    "<key>badloops</key><dict><key>delayPerUnit</key><real>1</real><key>loops</key><integer>-2</integer>"
    "<key>frames</key><array><dict><key>spriteframe</key><string>w1</string></dict></array></dict>"
    "</dict></dict></plist>";

// Fixture for the script tests. The sprite frame cache and the animation cache are singletons that
// outlive a test, so both have to be emptied around each one. Within a test, the rows given to
// expectCases run in order on the same script globals: a row may use variables and changes left by
// the rows before it, so moving or removing one can break later ones.
class Animations : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // A w1 or w2 left over in the shared cache would let run.plist find its frames even if its own
    // sprite sheet had not been loaded.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    // The three lists go into the same directory as sheet.png, because run.plist names
    // frames.plist, and frames.plist names sheet.png, without any path.
    dir.write("frames.plist", kFrames);
    dir.write("walk.plist", kAnimations1);
    dir.write("run.plist", kAnimations2);
    JS::RootedValue ignored(cx());
    // Builds the globals the rows use. The root ends in a slash, so scripts can append a file
    // name. The three sprite frames lie at x 0, 2 and 4 of one texture, and their animation frames
    // last 1, 2 and 3 units: 6 units at 0.5 s make anim 3 s long. The helper shown gives one digit
    // per frame, so '010' means that the sprite displays the second one.
    eval(("var root = '" + dir.path().string() + "/';"
          "var rt = cc.RenderTexture.create(8, 4); rt.newImage().saveToFile(root + 'sheet.png', false);"
          "var tex = new cc.Texture2D(); tex.initWithString('abcdefgh', 'Arial', 10);"
          "var sf = [0, 1, 2].map(function (i) {"
          "  return cc.SpriteFrame.createWithTexture(tex, {x: i * 2, y: 0, width: 2, height: 2}); });"
          "var frames = sf.map(function (f, i) { return cc.AnimationFrame.create(f, i + 1, null); });"
          "var anim = cc.Animation.createWithAnimationFrames(frames, 0.5);"
          "var acache = cc.AnimationCache.getInstance(); var am = new cc.ActionManager();"
          "var shown = function (s, list) { return list.map(function (f) { return s.isFrameDisplayed(f) ? 1 : 0; })"
          "  .join(''); };")
             .c_str(),
         &ignored);
  }
  void TearDown() override {
    // The script global am is needed here, so this runs before the base class is torn down. It
    // also ends actions that a test left running, before the caches are emptied.
    evalText("am.removeAllActions();");
    // Animations stored under names such as 'walk' must not be found by the next test. A test may
    // already have destroyed the cache itself and asked for a new one, which is then the one
    // dropped here.
    AnimationCache::destroyInstance();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    HostTest::TearDown();
  }

  // The test framework makes a new fixture object for each test, and this member lives until that
  // object is destroyed, after TearDown has returned.
  gametest::GameDir dir;
};

// The sizes are exact, so adding or dropping a row in a binding table means changing a number
// here. The tables with true match the functions that scripts call on the constructors themselves,
// such as getInstance and destroyInstance for cc.AnimationCache.
TEST_F(Animations, TablesHaveEveryRow) {
  EXPECT_EQ((jsb::tableFor<Animation, false>().size()), 17u);
  EXPECT_EQ((jsb::tableFor<Animation, true>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<AnimationFrame, false>().size()), 8u);
  EXPECT_EQ((jsb::tableFor<AnimationFrame, true>().size()), 1u);
  EXPECT_EQ((jsb::tableFor<AnimationCache, false>().size()), 6u);
  EXPECT_EQ((jsb::tableFor<AnimationCache, true>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<Animate, false>().size()), 3u);
  EXPECT_EQ((jsb::tableFor<Animate, true>().size()), 1u);
  // The length of a bound function is the number of arguments it declares:
  // createWithAnimationFrames has 0, as it may be called with none.
  expectCases({
      {"[cc.Animation.createWithAnimationFrames.length, cc.Animation.createWithSpriteFrames.length,"
       " cc.Animation.prototype.initWithSpriteFrames.length, cc.AnimationCache.prototype.addAnimations.length,"
       " cc.Animate.create.length].join()",
       "0,1,1,1,1"},
      {"typeof cc.AnimationCache.prototype.addAnimationsWithFile", "undefined"},
  });
}

TEST_F(Animations, AnimationsFromFramesCountsAndConversions) {
  // The rows build on each other. The loop count 2147483648 that the clone shows was set a few
  // rows earlier. The total of 7 units is the 6 from SetUp plus 1 for the added frame; the image
  // file then adds a fifth frame, found at index 4 with the full width of 8, and the missing file
  // adds none. Finally setFrames leaves only the 3-unit frame, which shows that the total is
  // worked out anew. Without a delay argument createWithSpriteFrames uses 0 s per unit, and each
  // frame counts as one unit.
  expectCases({
      {"[anim.getFrames().length, anim.getTotalDelayUnits(), anim.getDelayPerUnit(), anim.getDuration(),"
       " anim.getLoops()].join()",
       "3,6,0.5,3,1"},
      {"cc.Animation.createWithAnimationFrames(frames, 0.5, 4).getLoops()", "4"},
      {"var e = cc.Animation.createWithAnimationFrames(); e.getFrames().length + ' ' + e.getLoops()", "0 1"},
      {"cc.Animation.createWithAnimationFrames(frames)", "js_cocos2dx_Animation_create : wrong number of arguments"},
      {"cc.Animation.createWithAnimationFrames(5, 0.1)", "js_cocos2dx_Animation_create : wrong number of arguments"},
      {"var a2 = cc.Animation.createWithSpriteFrames(sf); [a2.getDelayPerUnit(), a2.getLoops(),"
       " a2.getTotalDelayUnits()].join()",
       "0,1,3"},
      {"cc.Animation.createWithSpriteFrames(5)",
       "js_cocos2dx_Animation_createWithSpriteFrames : Error processing arguments"},
      {"cc.Animation.createWithSpriteFrames(sf, 1, 1, 1)",
       "js_cocos2dx_Animation_createWithSpriteFrames : wrong number of arguments"},
      {"cc.Animation.createWithSpriteFrames([sf[0], {}, 5], 0.1)",
       "js_cocos2dx_Animation_createWithSpriteFrames : Invalid Native Object: element 1 of the list"},
      {"cc.Animation.createWithSpriteFrames([sf[0]], 0.1).getFrames().length", "1"},
      {"anim.initWithSpriteFrames()",
       "js_cocos2dx_Animation_initWithSpriteFrames : wrong number of arguments: 0, was expecting 1"},
      {"anim.initWithSpriteFrames(sf, 'x')",
       "js_cocos2dx_Animation_initWithSpriteFrames : Error processing arguments"},
      {"var a3 = new cc.Animation(); a3.initWithSpriteFrames(sf, 0.25) + ' ' + a3.getDuration()", "true 0.75"},
      // Loops are unsigned: above 2^31 - 1 they come back as doubles.
      {"anim.setLoops(4294967295); anim.getLoops()", "4294967295"},
      {"anim.setLoops(2147483648); anim.getLoops() === 2147483648", "true"},
      {"anim.setLoops(NaN)", "js_cocos2dx_Animation_setLoops : Error processing arguments"},
      {"anim.setRestoreOriginalFrame(''); anim.getRestoreOriginalFrame()", "false"},
      {"anim.setRestoreOriginalFrame({}); anim.getRestoreOriginalFrame()", "true"},
      // A new array each time, with the same script objects.
      {"var g1 = anim.getFrames(), g2 = anim.getFrames(); (g1 !== g2) + ' ' + (g1[1] === g2[1]) + ' ' +"
       " (g1[0] === frames[0])",
       "true true true"},
      {"var c = anim.clone(); (c !== anim) + ' ' + c.getLoops() + ' ' + c.getRestoreOriginalFrame() + ' ' +"
       " (c.getFrames()[0] === frames[0])",
       "true 2147483648 true true"},
      {"anim.addSpriteFrame({})", "Invalid Native Object"},
      {"anim.addSpriteFrameWithTexture(5, {})", "js_cocos2dx_Animation_addSpriteFrameWithTexture : Error processing arguments"},
      {"anim.addSpriteFrameWithTexture(tex, {x: 0, y: 0, width: 1, height: 1}); anim.getTotalDelayUnits()", "7"},
      {"anim.addSpriteFrameWithFile(root + 'sheet.png'); anim.getFrames()[4].getSpriteFrame().getRect().width", "8"},
      {"anim.addSpriteFrameWithFile('missing.png'); anim.getFrames().length", "5"},
      {"anim.setFrames([frames[2]]); anim.getTotalDelayUnits()", "3"},
  });
}

TEST_F(Animations, AnimationFramesCarryUserInfo) {
  // The frame fr is the second one from SetUp, hence 2 units, and its null user info reads back as
  // an empty object. A clone has its own sprite frame but carries the user info along. Delay units
  // are held as a float, so 0.1 comes back as 0.10000000149011612. Initializing again with
  // undefined user info clears what the clone had.
  expectCases({
      {"var fr = frames[1]; fr.getDelayUnits() + ' ' + (fr.getSpriteFrame() === sf[1]) + ' ' +"
       " Object.keys(fr.getUserInfo()).length",
       "2 true 0"},
      {"fr.setUserInfo({a: 1, b: 'x'}); var u = fr.getUserInfo(); u.a + u.b", "1x"},
      {"fr.getUserInfo(1)", "js_cocos2dx_AnimationFrame_getUserInfo : wrong number of arguments"},
      {"cc.AnimationFrame.create(sf[0], 1)", "js_cocos2dx_AnimationFrame_create : wrong number of arguments"},
      {"cc.AnimationFrame.create({}, 1, null)", "Invalid Native Object"},
      {"cc.AnimationFrame.create(5, NaN, null)", "js_cocos2dx_AnimationFrame_create : Error processing arguments"},
      {"var fc = fr.clone(); (fc !== fr) + ' ' + (fc.getSpriteFrame() !== sf[1]) + ' ' + fc.getUserInfo().b",
       "true true x"},
      {"fc.setDelayUnits(0.1); fc.getDelayUnits()", "0.10000000149011612"},
      {"fc.initWithSpriteFrame(sf[2], 4, undefined) + ' ' + Object.keys(fc.getUserInfo()).length", "true 0"},
  });
}

TEST_F(Animations, TheCacheKeepsAnimationsByNameAndStaysOneObject) {
  // The destroying row has to come after those that use acache: from then on the script object
  // remains but has no native cache behind it, so its methods fail. The next getInstance makes a
  // different object, which in turn stays the same from call to call.
  expectCases({
      {"acache === cc.AnimationCache.getInstance()", "true"},
      {"acache.getAnimation('missing')", "null"},
      {"acache.addAnimation(anim, 'walk'); acache.getAnimation('walk') === anim", "true"},
      {"acache.addAnimation(5, 'walk')", "js_cocos2dx_AnimationCache_addAnimation : Error processing arguments"},
      {"acache.addAnimation({}, 'walk')", "Invalid Native Object"},
      {"acache.removeAnimation('walk'); acache.getAnimation('walk')", "null"},
      {"acache.init()", "true"},
      {"cc.AnimationCache.getInstance(1)", "js_cocos2dx_AnimationCache_getInstance : wrong number of arguments"},
      // A cache of one's own is not the shared one.
      {"new cc.AnimationCache() === acache", "false"},
      {"cc.AnimationCache.destroyInstance()", "undefined"},
      {"acache.getAnimation('walk')", "js_cocos2dx_AnimationCache_getAnimation : Invalid Native Object"},
      {"var again = cc.AnimationCache.getInstance(); again !== acache && again === cc.AnimationCache.getInstance()",
       "true"},
  });
}

TEST_F(Animations, AnimationListsFromFilesInBothFormats) {
  // The order matters: walk.plist names no sprite sheet, so its w1 and w2 are found only because
  // run.plist loaded frames.plist before it. The same holds for the dictionary row. Of walk's
  // three names 'nope' is skipped, which leaves 2 frames. The list 'empty' has no known frame and
  // 'nodelay' has no delay, so neither is stored. A missing file raises no script error.
  expectCases({
      // Format 2 loads its sprite sheet first, relative to the list.
      {"acache.addAnimations(root + 'run.plist'); var run = acache.getAnimation('run');"
       "[run.getFrames().length, run.getTotalDelayUnits(), run.getDelayPerUnit(), run.getLoops(),"
       " run.getRestoreOriginalFrame(), run.getFrames()[0].getUserInfo().step].join()",
       "2,3,0.5,3,true,left"},
      {"acache.getAnimation('badloops')", "null"},
      {"cc.SpriteFrameCache.getInstance().getSpriteFrame('w2').getRect().x", "4"},
      // Format 1: names through the frame cache, unknown ones skipped.
      {"acache.addAnimations(root + 'walk.plist'); var walk = acache.getAnimation('walk');"
       "walk.getFrames().length + ' ' + walk.getDelayPerUnit() + ' ' + walk.getLoops()",
       "2 0.25 1"},
      {"acache.getAnimation('empty') + ' ' + acache.getAnimation('nodelay')", "null null"},
      {"acache.addAnimations(root + 'missing.plist')", "undefined"},
      {"acache.addAnimationsWithDictionary({animations: {d: {frames: ['w1', 'w2'], delay: 1}}}, '');"
       "acache.getAnimation('d').getFrames().length",
       "2"},
      {"acache.addAnimationsWithDictionary(5, '')",
       "js_cocos2dx_AnimationCache_addAnimationsWithDictionary : Error processing arguments"},
  });
}

// A frame name the frame cache lacks leaves the animation one frame short,
// with one line naming the list, the animation and the frame, all escaped.
TEST_F(Animations, AFrameTheCacheLacksWritesOneLineWithItsNames) {
  // The names hold real line breaks here, while the expected text has a backslash and an n.
  // Written out raw, they would split the message over several lines.
  dir.write("odd.plist",
            "<plist><dict><key>animations</key><dict><key>a\nb</key><dict><key>frames</key><array>"
            "<string>w1</string><string>c\nd</string></array><key>delay</key><real>1</real></dict>"
            "</dict></dict></plist>");
  // The list odd.plist names no sprite sheet, so w1 must be in the cache beforehand; otherwise it
  // would be reported missing as well.
  evalText("cc.SpriteFrameCache.getInstance().addSpriteFrames(root + 'frames.plist');");
  const std::string root = dir.path().string() + "/";
  // The line is a std::string because the first row's text contains the directory, known only at
  // run time.
  struct Row {
    const char* src;
    std::string line;
  } rows[] = {
      {"acache.addAnimations(root + 'odd.plist'); acache.getAnimation('a\\nb').getFrames().length",
       "AnimationCache: " + root + "odd.plist: animation 'a\\nb': no sprite frame 'c\\nd', skipped\n"},
      {"acache.addAnimationsWithDictionary({animations: {'x\\ty': {frames: ['w1', 'gone'], delay: 1}}}, '');"
       "acache.getAnimation('x\\ty').getFrames().length",
       "AnimationCache: <dictionary>: animation 'x\\ty': no sprite frame 'gone', skipped\n"},
  };
  // Each row ends with one frame, w1, hence the value "1". The whole log text is compared, so a
  // second message would fail the row too.
  for (const Row& row : rows) {
    EXPECT_EQ(runAndLog(row.src), std::make_pair(std::string("1"), std::string(row.line))) << row.src;
  }
}

// Frames of 1, 2 and 3 delay units at 0.5 s per unit start at 0, 0.5 and 1.5 s.
TEST_F(Animations, AnimatePlaysFramesStepByStepAndRestores) {
  // The rows add up on one clock. The first update counts as 0, then the time is 0.4, 0.6, 1.4 and
  // 1.6 s, which gives frames 1, 2, 2 and 3; the last update passes the end at 3 s and the
  // original frame returns. For two loops of frames with 1 and 2 units, one loop lasts 1.5 s: at
  // 0.6 s the second frame shows, and at 1.6 s, 0.1 s into the second loop, the first one again.
  expectCases({
      {"var s = cc.Sprite.createWithTexture(tex); var before = s.getSpriteFrame();"
       "anim.setRestoreOriginalFrame(true); var act = cc.Animate.create(anim);"
       "act.getDuration() + ' ' + (act.getAnimation() === anim)",
       "3 true"},
      {"am.addAction(act, s, false); am.update(0.1); shown(s, sf)", "100"},  // the first step counts no time
      {"am.update(0.4); shown(s, sf)", "100"},
      {"am.update(0.2); shown(s, sf)", "010"},
      {"am.update(0.8); shown(s, sf)", "010"},
      {"am.update(0.2); shown(s, sf)", "001"},
      {"am.update(5); shown(s, sf) + ' ' + s.isFrameDisplayed(before)", "000 true"},
      {"act.getAnimation(1)", "js_cocos2dx_Animate_getAnimation : wrong number of arguments"},
      {"cc.Animate.create(null)", "js_cocos2dx_Animate_create : Error processing arguments"},
      {"cc.Animate.create({})", "Invalid Native Object"},
      {"cc.Animate.create(anim, 1)", "js_cocos2dx_Animate_create : wrong number of arguments"},
      // Two loops: the frames start again at the half.
      {"var twice = cc.Animation.createWithAnimationFrames(frames.slice(0, 2), 0.5, 2);"
       "var s2 = cc.Sprite.createWithTexture(tex); am.addAction(cc.Animate.create(twice), s2, false);"
       "am.update(0); am.update(0.6); var a = shown(s2, sf); am.update(1); a + ' ' + shown(s2, sf)",
       "010 100"},
      {"var a4 = new cc.Animate(); a4.initWithAnimation(twice) + ' ' + a4.getDuration()", "true 3"},
      {"a4.setAnimation(anim); a4.getAnimation() === anim", "true"},
      // Not a sprite: the target is left alone.
      {"var n = new cc.Node(); am.addAction(cc.Animate.create(anim), n, false); am.update(0); am.update(1);"
       "am.getNumberOfRunningActionsInTarget(n)",
       "1"},
  });
}

// Loops near 2^32 neither stall nor wrap: the frames keep cycling.
TEST(AnimateEngine, HugeLoopCountsKeepCycling) {
  // Made with new, so the test owns this reference and gives it up in its last line.
  auto* texture = new Texture2D();
  Vector<SpriteFrame*> frames;
  // The two rectangles differ in x, so that isFrameDisplayed can tell the frames apart.
  frames.pushBack(SpriteFrame::createWithTexture(texture, Rect(0, 0, 1, 1)));
  frames.pushBack(SpriteFrame::createWithTexture(texture, Rect(1, 0, 1, 1)));
  // The count is the largest 32-bit unsigned value, so adding one to it in that type would wrap to
  // 0. Two frames of one unit at 1 s make a loop of 2 s, with the second frame starting at half
  // the loop.
  Animation* animation = Animation::createWithSpriteFrames(frames, 1.0f, 4294967295u);
  Animate* animate = Animate::create(animation);
  ASSERT_NE(animate, nullptr);
  // As a float 4294967295 rounds to 4294967296, so the duration is compared with a tolerance and
  // not exactly.
  EXPECT_FLOAT_EQ(animate->getDuration(), 2.0f * 4294967295.0f);
  animate->update(0.0f);  // no target: nothing happens
  // An index of -1 means that no frame has been shown yet.
  EXPECT_EQ(animate->getCurrentFrameIndex(), -1);
  Sprite* sprite = Sprite::createWithTexture(texture);
  // This reference keeps the sprite alive until after stop(), so the action never works on a
  // destroyed target.
  sprite->retain();
  animate->startWithTarget(sprite);
  // 0.5 * 4294967295 is 2147483647.5: half a loop on top of the whole ones, just where the second
  // frame starts. In float the count would round to 4294967296, the product would be a whole
  // number, and the first frame would show instead.
  animate->update(0.5f);  // half of loop 2147483647
  EXPECT_EQ(animate->getCurrentFrameIndex(), 1);
  // 0.75 * 4294967295 is 3221225471.25, and a quarter of a loop still belongs to the first frame.
  // The index going back from 1 to 0 shows that the frames cycle.
  animate->update(0.75f);  // a quarter into a later loop
  EXPECT_EQ(animate->getCurrentFrameIndex(), 0);
  // Checks the sprite as well, since the index alone would not show that the frame was applied to
  // it.
  EXPECT_TRUE(sprite->isFrameDisplayed(frames.at(0)));
  animate->stop();
  sprite->release();
  EXPECT_EQ(Animate::create(nullptr), nullptr);
  texture->release();
}

}  // namespace
