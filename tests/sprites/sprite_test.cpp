// cc.Sprite and cc.Texture2D as scripts see them, and the stand-in sprite.
#include <gtest/gtest.h>

#include "Director.h"
#include "auto/core/register_all.h"
#include "kit/shapes.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"
#include "support/game_run.h"
#include "support/js_fixture.h"
#include "textures/SpriteFrame.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

using namespace cocos2d;

namespace {

// Every test built on this fixture starts with three script globals: tex, a text texture of 20 by
// 10; s, a sprite showing all of it; and rect, a 3 by 4 rectangle that lies inside it.
class Sprites : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  void SetUp() override {
    // The base class comes first because cx() and eval() below depend on it.
    HostTest::SetUp();
    JS::RootedValue ignored(cx());
    eval("var tex = new cc.Texture2D(); tex.initWithString('abcd', 'Arial', 10);"
         "var s = cc.Sprite.createWithTexture(tex); var rect = {x: 1, y: 2, width: 3, height: 4};",
         &ignored);
  }
};

TEST_F(Sprites, TablesHaveEveryRow) {
  // The inner parentheses stop the preprocessor from splitting the macro's arguments at the
  // template's comma. The false tables list instance methods and the true tables static functions,
  // so a row added to or dropped from a binding changes these numbers.
  EXPECT_EQ((jsb::tableFor<Sprite, false>().size()), 32u);
  EXPECT_EQ((jsb::tableFor<Sprite, true>().size()), 4u);
  EXPECT_EQ((jsb::tableFor<Texture2D, false>().size()), 26u);
  EXPECT_EQ((jsb::tableFor<Texture2D, true>().size()), 2u);
  // Object.keys lists names in the order they were defined, so the first case fixes the
  // registration order as well as the four names. The last case joins two typeof results:
  // getShaderProgram is a function, while the engine's name for it, getGLProgram, is undefined in
  // scripts.
  expectCases({
      {"Object.keys(cc.Sprite).join()", "create,createWithTexture,createWithSpriteFrameName,createWithSpriteFrame"},
      {"cc.Sprite.prototype.setDisplayFrameWithAnimationName.length + ' ' + cc.Sprite.create.length +"
       " ' ' + cc.Texture2D.prototype.initWithString.length + ' ' + cc.Texture2D.prototype.initWithMipmaps.length",
       "2 0 2 5"},
      {"typeof cc.Texture2D.prototype.getShaderProgram + typeof cc.Texture2D.prototype.getGLProgram",
       "functionundefined"},
  });
}

TEST_F(Sprites, CountsConversionsAndEngineObjects) {
  // Arguments are converted by type before anything is called. The number 5 is accepted as a file
  // name, and '12.5' as a number, but 'abc' and NaN are refused. setTextureRect takes one or three
  // arguments, so two match no signature. A plain object has no engine object behind it and gets
  // its own message, while a sprite passed as a texture is bound to the wrong class and just fails
  // to match the overload.
  expectCases({
      {"cc.Sprite.create(1, 2, 3)", "js_cocos2dx_Sprite_create : wrong number of arguments"},
      {"cc.Sprite.create(null)", "js_cocos2dx_Sprite_create : wrong number of arguments"},
      {"cc.Sprite.create() instanceof cc.Sprite", "true"},
      {"cc.Sprite.create(5)", "null"},  // the file "5" does not exist
      {"cc.Sprite.create('missing.png', rect)", "null"},
      {"s.setSpriteFrame({})", "Invalid Native Object"},
      {"s.setSpriteFrame(true)", "js_cocos2dx_Sprite_setSpriteFrame : wrong number of arguments"},
      {"s.setSpriteFrame('no such frame')", "undefined"},
      {"s.setTexture(s)", "js_cocos2dx_Sprite_setTexture : wrong number of arguments"},
      {"s.setTextureRect(rect, true)", "js_cocos2dx_Sprite_setTextureRect : wrong number of arguments"},
      {"s.setTextureRect(rect, true, 5)", "js_cocos2dx_Sprite_setTextureRect : wrong number of arguments"},
      {"s.setBatchNode(null)", "js_cocos2dx_Sprite_setBatchNode : Error processing arguments"},
      {"s.setRotationSkewX('abc')", "js_cocos2dx_Sprite_setRotationSkewX : Error processing arguments"},
      {"s.setRotationSkewX('12.5'); s.getRotationX()", "12.5"},
      {"s.getBatchNode() + ' ' + s.getTextureAtlas()", "null null"},
      {"s.isFlippedX(1)", "js_cocos2dx_Sprite_isFlippedX : wrong number of arguments: 1, was expecting 0"},
      {"s.setDisplayFrameWithAnimationName('walk')",
       "js_cocos2dx_Sprite_setDisplayFrameWithAnimationName : wrong number of arguments: 1, was expecting 2"},
      {"s.setDisplayFrameWithAnimationName('walk', 0)", "undefined"},
      {"s.setAtlasIndex(NaN)", "js_cocos2dx_Sprite_setAtlasIndex : Error processing arguments"},
      {"s.initWithTexture(5)", "js_cocos2dx_Sprite_initWithTexture : wrong number of arguments"},
      {"s.initWithFile()", "js_cocos2dx_Sprite_initWithFile : wrong number of arguments"},
      {"cc.Sprite.createWithSpriteFrame()", "js_cocos2dx_Sprite_createWithSpriteFrame : wrong number of arguments"},
      {"cc.Sprite.createWithSpriteFrame(null)", "js_cocos2dx_Sprite_createWithSpriteFrame : Error processing arguments"},
      {"cc.Sprite.createWithSpriteFrameName('no such frame')", "null"},
      {"cc.Sprite.prototype.isDirty.call({})", "js_cocos2dx_Sprite_isDirty : Invalid Native Object"},
      // A node that is no sprite is refused like an unbound object.
      {"cc.Sprite.prototype.isDirty.call(new cc.Node())", "js_cocos2dx_Sprite_isDirty : Invalid Native Object"},
  });
}

// No script object is ever bound to a texture atlas: every call fails.
TEST_F(Sprites, SetTextureAtlasAlwaysFails) {
  // An unbound object is reported differently from the rest: {} gives "Invalid Native Object",
  // while null, a number and objects bound to another class all fail as arguments that cannot be
  // converted.
  expectCases({
      {"s.setTextureAtlas(5)", "js_cocos2dx_Sprite_setTextureAtlas : Error processing arguments"},
      {"s.setTextureAtlas(null)", "js_cocos2dx_Sprite_setTextureAtlas : Error processing arguments"},
      {"s.setTextureAtlas({})", "Invalid Native Object"},
      {"s.setTextureAtlas(cc.Sprite.create())", "js_cocos2dx_Sprite_setTextureAtlas : Error processing arguments"},
      {"s.setTextureAtlas(tex)", "js_cocos2dx_Sprite_setTextureAtlas : Error processing arguments"},
  });
}

TEST_F(Sprites, WholeTexturesRectanglesFlipsAndBlending) {
  // Rows share s, so each sees the state the previous ones left. The offset position centres the
  // rectangle in the untrimmed size: for a 3 by 4 rectangle in 10 by 8 it is (10 - 3) / 2 = 3.5
  // and (8 - 4) / 2 = 2. A flip marks the sprite dirty, which is why the flag is cleared first.
  // The index 7.9 is cut to 7. A missing texture file leaves the sprite with no texture, and the
  // last row gives it one again.
  expectCases({
      // 'abcd' at size 10: four half-size columns, one line.
      {"JSON.stringify([s.getTextureRect(), s.getContentSize()])",
       "[{\"x\":0,\"y\":0,\"width\":20,\"height\":10},{\"width\":20,\"height\":10}]"},
      {"s.getTexture() === tex && s.isTextureRectRotated()", "false"},
      {"var r = cc.Sprite.createWithTexture(tex, rect); r.isTextureRectRotated() + ' ' +"
       " JSON.stringify(r.getContentSize())",
       "false {\"width\":3,\"height\":4}"},
      {"cc.Sprite.createWithTexture(tex, rect, 1).isTextureRectRotated()", "true"},
      {"s.setTextureRect(rect, true, {width: 10, height: 8});"
       " JSON.stringify([s.getTextureRect(), s.getContentSize(), s.getOffsetPosition(), s.isTextureRectRotated()])",
       "[{\"x\":1,\"y\":2,\"width\":3,\"height\":4},{\"width\":10,\"height\":8},{\"x\":3.5,\"y\":2},true]"},
      {"s.setDirty(false); s.setFlippedX(1); [s.isFlippedX(), s.isFlippedY(), s.isDirty()].join()", "true,false,true"},
      {"JSON.stringify(s.getBlendFunc())", "{\"src\":1,\"dst\":771}"},
      {"s.setBlendFunc({src: 770, dst: 771}); JSON.stringify(s.getBlendFunc())", "{\"src\":770,\"dst\":771}"},
      {"s.setAtlasIndex(7.9); s.getAtlasIndex()", "7"},
      {"s.setVertexRect({x: 0, y: 0, width: 1, height: 1}); s.getTextureRect().width", "1"},
      {"var f = s.getSpriteFrame(); f instanceof cc.SpriteFrame && s.isFrameDisplayed(f)", "true"},
      {"s.setTexture('missing.png'); s.getTexture()", "null"},
      {"s.initWithTexture(tex) && s.getTexture() === tex", "true"},
  });
}

TEST_F(Sprites, FramesByNameComeFromTheFrameCache) {
  auto* texture = make<Texture2D>();
  // Five letters at size 8 make a texture of 20 by 8, with half the size for each column, so the
  // frame's rectangle, which spans x from 2 to 8, lies inside it.
  ASSERT_TRUE(texture->initWithString("hello", "Arial", 8));
  // The frame is trimmed: 6 by 8 pixels out of an original 10 by 8, moved by 1. The sprite's
  // offset position is therefore 1 + (10 - 6) / 2 = 3 across and 0 + (8 - 8) / 2 = 0 up, the
  // values expected below.
  SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(2, 0, 6, 8), false, Vec2(1, 0), Size(10, 8));
  SpriteFrameCache::getInstance()->addSpriteFrame(frame, "hero");
  // The frame is added from C++ and looked up from script, which shows that both sides use the
  // same cache. Asking h for its frame twice must give the same script object, and so must s once
  // it shows the same frame; the === comparisons depend on that.
  expectCases({
      {"var h = cc.Sprite.createWithSpriteFrameName('hero'); JSON.stringify([h.getTextureRect(),"
       " h.getContentSize(), h.getOffsetPosition()])",
       "[{\"x\":2,\"y\":0,\"width\":6,\"height\":8},{\"width\":10,\"height\":8},{\"x\":3,\"y\":0}]"},
      {"var hf = h.getSpriteFrame(); hf === h.getSpriteFrame() && h.isFrameDisplayed(hf)", "true"},
      {"s.setSpriteFrame('hero'); s.getSpriteFrame() === hf && s.getTexture() !== tex", "true"},
      {"s.initWithSpriteFrameName('nope')", "false"},
  });
  SpriteFrameCache::getInstance()->addSpriteFrame(nullptr, "hero");
}

// The batch node is not retained; once destroyed it reads as null.
TEST(SpriteEngine, BatchNodeReadsNullOnceDestroyed) {
  // Both objects are made with new and have a single reference, owned by this test. The release of
  // the batch node below is therefore the one that destroys it.
  auto* sprite = new Sprite();
  auto* batch = new SpriteBatchNode();
  sprite->setBatchNode(batch);
  // A real index is set now so that the reset at the end of the test can be seen.
  sprite->setAtlasIndex(3);
  EXPECT_EQ(sprite->getBatchNode(), batch);
  // The sprite took no reference of its own, so the node is destroyed here while the sprite is
  // still attached to it. The getter has to notice this and must not return the old pointer.
  batch->release();
  EXPECT_EQ(sprite->getBatchNode(), nullptr);
  // Detaching also resets the atlas index, because an index has a meaning only within a batch. The
  // 3 set above must be gone.
  sprite->setBatchNode(nullptr);
  EXPECT_EQ(sprite->getAtlasIndex(), Sprite::INDEX_NOT_INITIALIZED);
  sprite->release();
}

// ---- cc.Texture2D ------------------------------------------------------------------

TEST_F(Sprites, TextureStubsOverloadsAndNumbers) {
  // The cases share t, which stays empty until late: the failed mipmap call leaves its width at 0.
  // Overloaded natives answer NaN with the count message, since no signature fits, while natives
  // with one signature report the argument instead. Without an argument the bit count is that of
  // the texture's own format. The default alpha format is static and outlives t, so it is set back
  // to 0 right after the check.
  expectCases({
      {"var t = new cc.Texture2D(); t.initWithMipmaps(null, 1, 2, 64, 64)",
       "js_cocos2dx_Texture2D_initWithMipmaps : Error processing arguments"},
      {"t.getPixelsWide()", "0"},
      {"t.initWithMipmaps(1, 2)", "js_cocos2dx_Texture2D_initWithMipmaps : wrong number of arguments: 2, was expecting 5"},
      {"t.initWithString('Hi')", "js_cocos2dx_Texture2D_initWithString : wrong number of arguments"},
      {"t.initWithString('Hi', 'Arial', NaN)", "js_cocos2dx_Texture2D_initWithString : wrong number of arguments"},
      {"t.initWithImage({})", "Invalid Native Object"},
      {"t.initWithImage(5)", "js_cocos2dx_Texture2D_initWithImage : wrong number of arguments"},
      {"t.initWithImage(new cc.Image())", "false"},  // no pixels
      {"t.getBitsPerPixelForFormat(1, 2)", "js_cocos2dx_Texture2D_getBitsPerPixelForFormat : wrong number of arguments"},
      {"t.getBitsPerPixelForFormat(NaN)", "js_cocos2dx_Texture2D_getBitsPerPixelForFormat : wrong number of arguments"},
      {"[0, 2, 3, 4, 9, 12, 20, 21, -1].map(function (f) { return t.getBitsPerPixelForFormat(f); }).join()",
       "0,32,24,16,16,2,8,0,0"},
      {"t.getShaderProgram() + ' ' + t.getStringForFormat() + ' ' + t.getBitsPerPixelForFormat()", "null null 0"},
      {"var p = new cc.GLProgram(); t.setShaderProgram(p); t.getShaderProgram() === p", "true"},
      {"t.setShaderProgram(1)", "js_cocos2dx_Texture2D_setGLProgram : Error processing arguments"},
      {"cc.Texture2D.getDefaultAlphaPixelFormat(1)",
       "js_cocos2dx_Texture2D_getDefaultAlphaPixelFormat : wrong number of arguments"},
      {"cc.Texture2D.setDefaultAlphaPixelFormat(NaN)",
       "js_cocos2dx_Texture2D_setDefaultAlphaPixelFormat : Error processing arguments"},
      {"cc.Texture2D.setDefaultAlphaPixelFormat(4); cc.Texture2D.getDefaultAlphaPixelFormat()", "4"},
      {"cc.Texture2D.setDefaultAlphaPixelFormat(0); t.setMaxS('abc')", "js_cocos2dx_Texture2D_setMaxS : Error processing arguments"},
      {"t.setMaxS('0.5'); t.getMaxS()", "0.5"},
      {"t.setMaxS(0.1); t.setMaxT(0.1); t.getMaxS() + ' ' + t.getMaxT()", "0.10000000149011612 0.10000000149011612"},
      {"t.drawAtPoint({x: 1, y: 2}) + ' ' + t.drawInRect(rect)", "undefined undefined"},
      {"t.drawInRect(5)", "js_cocos2dx_Texture2D_drawInRect : Error processing arguments"},
      {"cc.Texture2D.prototype.getMaxS.call(cc.Texture2D.prototype)",
       "js_cocos2dx_Texture2D_getMaxS : Invalid Native Object"},
      {"cc.Texture2D.prototype.getShaderProgram.call(5)", "js_cocos2dx_Texture2D_getGLProgram : Invalid Native Object"},
  });
}

// Formats are any int32 a script gives (a number outside the int32 range
// converts to -2147483648): outside the table they have no bits.
TEST_F(Sprites, PixelFormatsAtTheLimitsOfInt32) {
  // The first case cannot show what the numbers turned into, because all of them lie outside the
  // format table and give 0. The second stores each one and reads it back: 4294967295 gives
  // -2147483648, where the script language's own integer conversion would wrap it to -1. NaN never
  // gets that far and is refused. The static default is put back to 0 at the end.
  expectCases({
      {"var limits = [2147483648, -2147483648, 4294967295, -1, 2147483647, 4294967296];"
       " var lt = new cc.Texture2D(); limits.map(function (f) { return lt.getBitsPerPixelForFormat(f); }).join()",
       "0,0,0,0,0,0"},
      {"limits.map(function (f) { cc.Texture2D.setDefaultAlphaPixelFormat(f);"
       " return cc.Texture2D.getDefaultAlphaPixelFormat(); }).join()",
       "-2147483648,-2147483648,-2147483648,-1,2147483647,-2147483648"},
      {"cc.Texture2D.setDefaultAlphaPixelFormat(0); lt.getBitsPerPixelForFormat(NaN)",
       "js_cocos2dx_Texture2D_getBitsPerPixelForFormat : wrong number of arguments"},
  });
}

TEST_F(Sprites, TextTexturesAreSizedByTheMeasureRuleAndCapped) {
  // Width is the longest line times half the font size, and height is the number of lines times
  // the size, rounded up. For 'Hi\nthere' at 12.5 that is 5 * 6.25 = 31.25, so 32, and 2 * 12.5 =
  // 25. Dimensions given by the caller replace the measured ones. The refused 65535 by 65535
  // texture would need about 17 GB at 32 bits a pixel. A failed call must leave the old texture as
  // it was, and releasing the name keeps the recorded size of 20 by 20.
  expectCases({
      {"var t = new cc.Texture2D(); t.initWithString('Hi', 'Arial', 12)", "true"},
      {"[t.getPixelsWide(), t.getPixelsHigh(), t.getPixelFormat(), t.getStringForFormat(),"
       " t.hasPremultipliedAlpha(), t.getMaxS(), t.hasMipmaps()].join()",
       "12,12,2,RGBA8888,true,1,false"},
      {"t.initWithString('Hi\\nthere', 'Arial', 12.5) && [t.getPixelsWide(), t.getPixelsHigh()].join()", "32,25"},
      {"t.initWithString('Hi', 'Arial', 12, {width: 100, height: 20}, 2) &&"
       " JSON.stringify([t.getContentSize(), t.getContentSizeInPixels()])",
       "[{\"width\":100,\"height\":20},{\"width\":100,\"height\":20}]"},
      {"t.initWithString('Hi', {fontSize: 20}) && t.getPixelsWide()", "20"},
      // The conversion's own report comes first; the count message is what stays.
      {"t.initWithString('Hi', null)", "js_cocos2dx_Texture2D_initWithString : wrong number of arguments"},
      // Sizes that cannot be made fail without allocating.
      {"t.initWithString('x', 'Arial', 1e9)", "false"},
      {"t.initWithString('x', 'Arial', -3)", "false"},
      {"t.initWithString('', 'Arial', 12)", "false"},
      {"t.initWithString('x', 'Arial', 12, {width: 65535, height: 65535})", "false"},
      {"t.initWithString('x', 'Arial', 12, {width: 4294967295, height: 1})", "false"},
      {"t.initWithString(new Array(40000).join('w'), 'Arial', 12)", "false"},
      {"t.getPixelsWide()", "20"},  // unchanged by the failures
      {"var n = t.getName(); n > 0 && new cc.Texture2D().initWithString('a', 'b', 1) !== null", "true"},
      {"t.releaseGLTexture(); t.getName()", "0"},
      {"t.generateMipmap(); t.setAliasTexParameters(); t.setAntiAliasTexParameters(); t.hasMipmaps()", "true"},
      {"/^<Texture2D \\| Name = 0 \\| Dimensions = 20 x 20 \\| Coordinates = \\(1.00, 1.00\\)>$/.test(t.getDescription())",
       "true"},
  });
}

TEST_F(Sprites, ErrorReportsAreLoggedCountReportsAreNot) {
  // The capture covers one call that fails in converting its argument and two that fail on their
  // count. The first makes the test meaningful: without a line that is known to appear, an empty
  // log would also pass the search for count messages.
  testing::internal::CaptureStdout();
  evalError("tex.setMaxS('abc')");
  evalError("cc.Texture2D.getDefaultAlphaPixelFormat(1)");
  evalError("s.isFlippedX(1)");
  // Fetching the text also ends the capture, so this must come before the expectations for their
  // failure output to reach the console.
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("js_cocos2dx_Texture2D_setMaxS : Error processing arguments\n"), std::string::npos) << out;
  // The short search text matches both forms of the count message, the plain one from the static
  // function and the one from isFlippedX that adds the expected number.
  EXPECT_EQ(out.find("wrong number"), std::string::npos) << out;
}

}  // namespace
