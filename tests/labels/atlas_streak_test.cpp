// cc.AtlasNode and cc.MotionStreak.
#include <gtest/gtest.h>

#include "kit/shapes.h"
#include "labels_fixture.h"
#include "nodes/AtlasNode.h"
#include "nodes/MotionStreak.h"
#include "textures/Texture2D.h"

using namespace cocos2d;

namespace {

// Checks the script natives of cc.AtlasNode and cc.MotionStreak, then reads some results from the
// C++ objects behind them. Script rows run in order and share globals: a row that declares a, n, s
// or t must come before those that use it, and root and tex are used without being declared here.
// The method tables are compared as text, the natives through expectCases, and the item arithmetic
// directly in C++.
class AtlasAndStreak : public labeltest::LabelsTest {};

TEST_F(AtlasAndStreak, TablesInOrder) {
  // Lists a prototype's own methods as name plus declared length, so initWithTileFile4 is a method
  // of length 4. Property names come back in the order they were defined, so moving an entry in a
  // table fails the comparison as surely as dropping one.
  auto names = [&](const char* cls) {
    return run((std::string("var p = ") + cls +
                ".prototype; Object.getOwnPropertyNames(p).filter(function (k) {"
                " return k !== 'constructor' && typeof p[k] === 'function'; }).map(function (k) {"
                " return k + p[k].length; }).join()")
                   .c_str());
  };
  EXPECT_EQ(names("cc.AtlasNode"),
            "updateAtlasValues0,initWithTileFile4,getTexture0,setTextureAtlas1,setBlendFunc1,getTextureAtlas0,"
            "getBlendFunc0,getQuadsToDraw0,setTexture1,initWithTexture4,setQuadsToDraw1");
  EXPECT_EQ(names("cc.MotionStreak"),
            "reset0,setTexture1,getTexture0,tintWithColor1,setBlendFunc1,setStartingPositionInitialized1,"
            "getBlendFunc0,isStartingPositionInitialized0,isFastMode0,getStroke0,initWithFade5,setFastMode1,"
            "setStroke1,ctor0");
  // create sits on the constructor, out of reach of the prototype listing, so its lengths are
  // checked apart.
  expectCases({{"cc.AtlasNode.create.length + ',' + cc.MotionStreak.create.length", "4,5"},
               {"cc.AtlasNode.prototype.hasOwnProperty('ctor')", "false"}});
}

TEST_F(AtlasAndStreak, AtlasNode) {
  // Two refusals are told apart for setTextureAtlas: {} has no native object, while a and tex have
  // one of the wrong type and fail as a conversion. setQuadsToDraw truncates and then keeps the
  // number in range: 3.7 gives 3, -4 gives 0 and 1e6 gives 16384. A missing image makes create
  // return null, but initWithTileFile on an existing node returns false.
  expectCases({
      {"var a = cc.AtlasNode.create(root + 'map.png', 16, 24, 5); [a.getQuadsToDraw(), a.getTexture().getPixelsWide()].join()",
       "5,64"},
      {"cc.AtlasNode.create(root + 'map.png', 16, 24)", "js_cocos2dx_AtlasNode_create : wrong number of arguments"},
      {"cc.AtlasNode.create(root + 'missing.png', 16, 24, 5)", "null"},
      {"cc.AtlasNode.create(root + 'map.png', 'w', 24, 5)", "js_cocos2dx_AtlasNode_create : Error processing arguments"},
      {"a.getTextureAtlas()", "null"},
      {"new cc.AtlasNode().getTextureAtlas()", "null"},
      {"a.setTextureAtlas(5)", "js_cocos2dx_AtlasNode_setTextureAtlas : Error processing arguments"},
      {"a.setTextureAtlas({})", "Invalid Native Object"},
      {"a.setTextureAtlas(a)", "js_cocos2dx_AtlasNode_setTextureAtlas : Error processing arguments"},
      {"a.setTextureAtlas(tex)", "js_cocos2dx_AtlasNode_setTextureAtlas : Error processing arguments"},
      {"a.setQuadsToDraw(3.7); a.getQuadsToDraw()", "3"},
      {"a.setQuadsToDraw(-4); a.getQuadsToDraw()", "0"},
      {"a.setQuadsToDraw(1e6); a.getQuadsToDraw()", "16384"},
      {"a.setQuadsToDraw()", "js_cocos2dx_AtlasNode_setQuadsToDraw : wrong number of arguments: 0, was expecting 1"},
      {"a.setBlendFunc({src: 1, dst: 771}); var f = a.getBlendFunc(); f.src + ',' + f.dst", "1,771"},
      {"a.setBlendFunc(3)", "js_cocos2dx_AtlasNode_setBlendFunc : Error processing arguments"},
      {"a.setTexture(null)", "js_cocos2dx_AtlasNode_setTexture : Error processing arguments"},
      {"a.setTexture(tex); a.getTexture() === tex", "true"},
      {"var n = new cc.AtlasNode(); n.initWithTexture(tex, 16, 24, 2) + ',' + n.getQuadsToDraw()", "true,2"},
      {"n.initWithTexture(null, 16, 24, 2)", "js_cocos2dx_AtlasNode_initWithTexture : Error processing arguments"},
      {"n.initWithTileFile(root + 'missing.png', 16, 24, 2)", "false"},
      {"n.updateAtlasValues()", "undefined"},
  });
}

TEST_F(AtlasAndStreak, AtlasNodeItemsFromTheTexture) {
  // The texture is 64 x 32 points.
  struct Case {
    // Item size in points and the number of items asked for.
    int width, height, items;
    // Whole items that fit, by integer division: 64 / 16 = 4 per row and 32 / 24 = 1 per column.
    // If either side is zero, negative or larger than the texture, both become 0: for 65 x 24 the
    // height alone would give 1, yet 0 is expected.
    int perRow, perColumn;
    // The number asked for, not the number of cells: 5 quads are kept although 4 x 1 items fit. It
    // is 0 when no item fits or the request is negative, and 1 << 30 is cut to kMaxQuads.
    ssize_t quads;
  } cases[] = {
      {16, 24, 5, 4, 1, 5},    {0, 24, 5, 0, 0, 0},     {16, 0, 5, 0, 0, 0},
      {-1, -1, 5, 0, 0, 0},    {65, 24, 5, 0, 0, 0},    {16, 33, 5, 0, 0, 0},
      {64, 32, -3, 1, 1, 0},   {1, 1, 1 << 30, 64, 32, AtlasNode::kMaxQuads},
  };
  // This is the C++ object behind the script's tex. The assertion ends the test before a null
  // texture could reach the loop.
  auto* texture = nativeOf<Texture2D>("tex");
  ASSERT_NE(texture, nullptr);
  for (const Case& c : cases) {
    AtlasNode* a = AtlasNode::create();
    // Initialising succeeds even for sizes that fit no item. Such a node simply has nothing to
    // draw.
    ASSERT_TRUE(a->initWithTexture(texture, c.width, c.height, c.items));
    EXPECT_EQ(a->getItemsPerRow(), c.perRow) << c.width << "x" << c.height;
    EXPECT_EQ(a->getItemsPerColumn(), c.perColumn) << c.width << "x" << c.height;
    EXPECT_EQ(a->getQuadsToDraw(), c.quads) << c.width << "x" << c.height;
  }
}

TEST_F(AtlasAndStreak, MotionStreak) {
  // Only the first batch is captured. The second one provokes conversion errors on purpose and
  // plays no part in the logging check.
  testing::internal::CaptureStdout();
  // The last argument may be a path or a texture, and the choice shows in getTexture. {} ends with
  // the native object error, while a NaN fade or a colour of 5 suits no signature and gives the
  // count message. An image that can't be loaded is no failure: the streak is still made, with a
  // null texture. Passing 7 likewise returns true and replaces the earlier texture with null.
  expectCases({
      {"var s = cc.MotionStreak.create(1, 2, 3, {r: 1, g: 2, b: 3}, root + 'map.png');"
       "[s.getStroke(), s.getTexture().getPixelsWide(), s.getColor().g].join()",
       "3,64,2"},
      {"var t = cc.MotionStreak.create(1, -1, 10, {r: 1, g: 2, b: 3}, tex); t.getTexture() === tex", "true"},
      {"cc.MotionStreak.create(1, 2, 3, {r: 1, g: 2, b: 3}, {})", "Invalid Native Object"},
      {"cc.MotionStreak.create(NaN, 2, 3, {r: 1, g: 2, b: 3}, 'x.png')",
       "js_cocos2dx_MotionStreak_create : wrong number of arguments"},
      {"cc.MotionStreak.create(1, 2, 3, {r: 1, g: 2, b: 3})", "js_cocos2dx_MotionStreak_create : wrong number of arguments"},
      {"cc.MotionStreak.create(1, 2, 3, {r: 1, g: 2, b: 3}, root + 'missing.png').getTexture()", "null"},
      {"s.initWithFade(2, 3, 4, {r: 0, g: 0, b: 0}, tex) + ',' + (s.getTexture() === tex)", "true,true"},
      {"s.initWithFade(2, 3, 4, {r: 0, g: 0, b: 0}, 7) + ',' + (s.getTexture() === null)", "true,true"},
      {"s.initWithFade(2, 3, 4, 5, tex)", "js_cocos2dx_MotionStreak_initWithFade : wrong number of arguments"},
  });
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("wrong number"), std::string::npos) << out;  // count reports are not logged
  // These rows go on with the s left by the first batch. setFastMode takes numbers as booleans, so
  // 1 reads back as true and 0 as false.
  expectCases({
      {"s.setStroke(2.5); s.getStroke()", "2.5"},
      {"s.setStroke('a')", "js_cocos2dx_MotionStreak_setStroke : Error processing arguments"},
      {"s.setFastMode(1); var on = s.isFastMode(); s.setFastMode(0); on + ',' + s.isFastMode()", "true,false"},
      {"s.setStartingPositionInitialized(true); s.isStartingPositionInitialized()", "true"},
      {"s.tintWithColor({r: 9, g: 8, b: 7}); s.getColor().r", "9"},
      {"s.reset()", "undefined"},
      {"s.setTexture(null)", "js_cocos2dx_MotionStreak_setTexture : Error processing arguments"},
      {"s.setBlendFunc({src: 770, dst: 1}); s.getBlendFunc().src", "770"},
      {"new cc.MotionStreak() instanceof cc.Node", "true"},
  });
  // t was created above with a minimum segment of -1 and a stroke of 10, so the value expected is
  // 10 / 5 = 2. The getter is called on the native object, which needs t to be still a global of
  // the script.
  auto* t = nativeOf<MotionStreak>("t");
  EXPECT_EQ(t->getMinSeg(), 2.0f);  // -1: a fifth of the stroke
  // A huge fade sizes nothing.
  EXPECT_EQ(run("cc.MotionStreak.create(1e30, 1, 1, {r: 0, g: 0, b: 0}, tex) instanceof cc.MotionStreak"), "true");
}

}  // namespace
