// ccui.Scale9Sprite: the overloads in their trial order, their messages, and
// nine-slice sprites made from a saved image and from frames.
#include "nodes/Sprite.h"
#include "input_fixture.h"
#include "ui/Scale9Sprite.h"

using namespace cocos2d;

namespace {

// The sizes are chosen so that a result tells which rectangle was used: the whole image is 8x4,
// the part R is 4x2 and the frame "cell" is 6x3. C serves as the cap insets, the stretchable
// middle, and is 2x1 at (2,1).
class Scale9Natives : public inputtest::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // The helpers turn sizes and rectangles into strings, so that one table row can compare
    // several values at once. ins lists left, top, right, bottom, while caps lists x, y, width,
    // height. The script needs wp and bg.png from the base set-up.
    evalText(
        "var R = {x: 1, y: 1, width: 4, height: 2}, C = {x: 2, y: 1, width: 2, height: 1};"
        "var s9 = new ccui.Scale9Sprite(); var spr = new cc.Sprite(wp + 'bg.png');"
        "function sz(s) { var o = s.getOriginalSize(); return o.width + 'x' + o.height; }"
        "function caps(s) { var c = s.getCapInsets(); return [c.x, c.y, c.width, c.height].join(','); }"
        "function ins(s) { return [s.getInsetLeft(), s.getInsetTop(), s.getInsetRight(), s.getInsetBottom()].join(','); }");
  }
};

// The order of the arguments decides what a rectangle means. After the file name, R picks the part
// of the image, giving 4x2; before it, C is the cap insets and the image stays 8x4. The insets
// follow from C: left 2, top 1, right 8-2-2=4, bottom 4-1-1=2. Without cap insets the middle third
// is taken, 8/3 by 4/3, and the long decimals are single-precision values printed as doubles.
TEST_F(Scale9Natives, CreateFormsPickTheirOverloadByCountAndType) {
  expectCases({
      {"var a = ccui.Scale9Sprite.create(); a instanceof ccui.Scale9Sprite && a.getSprite() === null && sz(a)",
       "0x0"},
      {"sz(ccui.Scale9Sprite.create(wp + 'bg.png'))", "8x4"},
      {"caps(ccui.Scale9Sprite.create(wp + 'bg.png'))", "2.6666667461395264,1.3333333730697632,2.6666667461395264,1.3333333730697632"},
      {"sz(ccui.Scale9Sprite.create(wp + 'bg.png', R))", "4x2"},
      {"var b = ccui.Scale9Sprite.create(C, wp + 'bg.png'); sz(b) + ' ' + caps(b) + ' ' + ins(b)",
       "8x4 2,1,2,1 2,1,4,2"},
      {"var c = ccui.Scale9Sprite.create(wp + 'bg.png', R, C); sz(c) + ' ' + caps(c)", "4x2 2,1,2,1"},
      {"ccui.Scale9Sprite.create(wp + 'missing.png')", "null"},
      {"ccui.Scale9Sprite.create(wp + 'missing.png', R, C)", "null"},
      {"ccui.Scale9Sprite.create('a', R, C, 1)", "js_cocos2dx_ui_Scale9Sprite_create : wrong number of arguments"},
      {"ccui.Scale9Sprite.create('a', 5, C)", "js_cocos2dx_ui_Scale9Sprite_create : wrong number of arguments"},
      {"ccui.Scale9Sprite.create(null)", "js_cocos2dx_ui_Scale9Sprite_create : wrong number of arguments"},
  });
}

// The two kinds of bad frame give different errors: a plain {} has no native object and gives
// "Invalid Native Object", while spr has one of another class and falls through to the overload
// message. An unknown frame name is no error in script: the create form returns null and the init
// form false.
TEST_F(Scale9Natives, FramesAndFrameNames) {
  expectCases({
      {"sz(ccui.Scale9Sprite.createWithSpriteFrame(cell))", "6x3"},
      {"caps(ccui.Scale9Sprite.createWithSpriteFrame(cell, C))", "2,1,2,1"},
      {"sz(ccui.Scale9Sprite.createWithSpriteFrameName('cell'))", "6x3"},
      {"caps(ccui.Scale9Sprite.createWithSpriteFrameName('cell', C))", "2,1,2,1"},
      {"ccui.Scale9Sprite.createWithSpriteFrameName('nope')", "null"},
      {"ccui.Scale9Sprite.createWithSpriteFrame(5)",
       "js_cocos2dx_ui_Scale9Sprite_createWithSpriteFrame : wrong number of arguments"},
      {"ccui.Scale9Sprite.createWithSpriteFrame({})", "Invalid Native Object"},
      // Bound, but to another class: refused like an unbound object.
      {"ccui.Scale9Sprite.createWithSpriteFrame(spr)", "js_cocos2dx_ui_Scale9Sprite_createWithSpriteFrame : wrong number of arguments"},
      {"ccui.Scale9Sprite.createWithSpriteFrame(spr, C)", "js_cocos2dx_ui_Scale9Sprite_createWithSpriteFrame : wrong number of arguments"},
      {"s9.initWithSpriteFrame(cell) + ' ' + sz(s9)", "true 6x3"},
      {"s9.initWithSpriteFrameName('nope')", "false"},
      {"s9.initWithSpriteFrameName('cell', C) + ' ' + caps(s9)", "true 2,1,2,1"},
      {"s9.initWithSpriteFrame(new cc.Node())", "js_cocos2dx_ui_Scale9Sprite_initWithSpriteFrame : wrong number of arguments"},
      {"s9.initWithSpriteFrame(cell, C, 1)",
       "js_cocos2dx_ui_Scale9Sprite_initWithSpriteFrame : wrong number of arguments"},
  });
}

// init takes three, four or six arguments. The six-argument form adds an offset and an original
// size, and that size wins over R's: 10x6, not 4x2. Five arguments match no form. A plain {} as
// the sprite is reported as such even when the later arguments are wrong too. The last two rows
// check the receiver, which must itself be a nine-slice sprite.
TEST_F(Scale9Natives, InitAndUpdateWithSprite) {
  expectCases({
      {"s9.init(spr, R, C) + ' ' + sz(s9) + ' ' + caps(s9) + ' ' + (s9.getSprite() === spr)", "true 4x2 2,1,2,1 true"},
      {"s9.init(spr, R, true, C) && sz(s9)", "4x2"},
      {"s9.init(spr, R, false, {x: 0, y: 0}, {width: 10, height: 6}, C) && sz(s9)", "10x6"},
      {"s9.init(spr, R, 1, C, 5)", "js_cocos2dx_ui_Scale9Sprite_init : wrong number of arguments"},
      {"s9.init({}, R, C)", "Invalid Native Object"},
      {"s9.init({}, 1, 2, 3)", "Invalid Native Object"},
      {"s9.init({}, R, false, 1, 2, C)", "Invalid Native Object"},
      {"s9.init(new cc.Node(), R, C)", "js_cocos2dx_ui_Scale9Sprite_init : wrong number of arguments"},
      {"s9.init(5, R, C)", "js_cocos2dx_ui_Scale9Sprite_init : wrong number of arguments"},
      {"s9.updateWithSprite(spr, R, false, 5, {width: 1, height: 1}, C)",
       "js_cocos2dx_ui_Scale9Sprite_updateWithSprite : wrong number of arguments"},
      {"s9.updateWithSprite(spr, R, false, C) && sz(s9)", "4x2"},
      {"ccui.Scale9Sprite.prototype.init.call({}, spr, R, C)",
       "js_cocos2dx_ui_Scale9Sprite_init : Invalid Native Object"},
      {"ccui.Scale9Sprite.prototype.init.call(spr, spr, R, C)",
       "js_cocos2dx_ui_Scale9Sprite_init : Invalid Native Object"},
  });
}

// Both two-argument forms hold one string and one rectangle, so only their order tells them apart.
// With C first the whole 8x4 image is used and C becomes the cap insets; with R second only the
// 4x2 part is used. Two strings fit neither form.
TEST_F(Scale9Natives, InitWithFileTriesStringRectBeforeRectString) {
  expectCases({
      {"s9.initWithFile(C, wp + 'bg.png') + ' ' + sz(s9) + ' ' + caps(s9)", "true 8x4 2,1,2,1"},
      {"s9.initWithFile(wp + 'bg.png', R) && sz(s9)", "4x2"},
      {"s9.initWithFile(wp + 'bg.png', R, C) && caps(s9)", "2,1,2,1"},
      {"s9.initWithFile(wp + 'bg.png') && sz(s9)", "8x4"},
      {"s9.initWithFile(wp + 'none.png')", "false"},
      {"s9.initWithFile('a', 'b')", "js_cocos2dx_ui_Scale9Sprite_initWithFile : wrong number of arguments"},
      {"s9.initWithFile()", "js_cocos2dx_ui_Scale9Sprite_initWithFile : wrong number of arguments"},
  });
}

// For the 6x3 frame the middle third is 6/3=2 wide and 3/3=1 high, starting at (2,1). Given the
// rectangle 1,0,3,2 instead, the right inset is 6-1-3=2 and the bottom one 3-0-2=1. The second
// argument is optional, yet the count message speaks of 1.
TEST_F(Scale9Natives, SetSpriteFrameFillsInTheZeroRectangle) {
  expectCases({
      // No cap insets: the middle third each way.
      {"s9.setSpriteFrame(cell); sz(s9) + ' ' + caps(s9)", "6x3 2,1,2,1"},
      {"s9.setSpriteFrame(cell, {x: 1, y: 0, width: 3, height: 2}); caps(s9) + ' ' + ins(s9)", "1,0,3,2 1,0,2,1"},
      {"s9.setSpriteFrame(cell, C, 1)",
       "js_cocos2dx_ui_Scale9Sprite_setSpriteFrame : wrong number of arguments: 3, was expecting 1"},
      {"s9.setSpriteFrame()",
       "js_cocos2dx_ui_Scale9Sprite_setSpriteFrame : wrong number of arguments: 0, was expecting 1"},
      {"s9.setSpriteFrame(5)", "js_cocos2dx_ui_Scale9Sprite_setSpriteFrame : Error processing arguments"},
      {"s9.setSpriteFrame(cell, 5)", "js_cocos2dx_ui_Scale9Sprite_setSpriteFrame : Error processing arguments"},
      {"s9.setSpriteFrame({})", "Invalid Native Object"},
      {"s9.setSpriteFrame(spr)", "js_cocos2dx_ui_Scale9Sprite_setSpriteFrame : Error processing arguments"},
  });
}

TEST_F(Scale9Natives, PropertiesInsetsAndResults) {
  // Gives the first row its starting point: an 8x4 sprite with insets 2,1,4,2.
  evalText("s9.initWithFile(C, wp + 'bg.png');");
  // The rows share s9, so their order matters. Setting left to 1 and bottom to 0.5 makes the
  // middle 8-1-4=3 wide and 4-1-0.5=2.5 high. Setting the cap insets to R then recomputes the
  // insets: right 8-1-4=3, bottom 4-1-2=1. The preferred size changes the content size but not the
  // original size. A blend factor of 1.9 is cut to 1. The resizable copy is a new object that
  // shares the inner sprite of s9.
  expectCases({
      {"s9.setInsetLeft(1); s9.setInsetBottom(0.5); caps(s9) + ' ' + ins(s9)", "1,1,3,2.5 1,1,4,0.5"},
      {"s9.setCapInsets(R); ins(s9)", "1,1,3,1"},
      {"s9.setInsetTop(NaN)", "js_cocos2dx_ui_Scale9Sprite_setInsetTop : Error processing arguments"},
      {"s9.setPreferredSize({width: 20, height: 9}); var p = s9.getPreferredSize(); p.width + 'x' + p.height + ' ' + "
       "s9.getContentSize().width + ' ' + sz(s9)",
       "20x9 20 8x4"},
      // The inner sprite's blend function.
      {"JSON.stringify(s9.getBlendFunc())", "{\"src\":770,\"dst\":771}"},
      {"s9.setBlendFunc({src: 770, dst: 1.9}); JSON.stringify(s9.getBlendFunc())", "{\"src\":770,\"dst\":1}"},
      {"s9.setBlendFunc(5)", "js_cocos2dx_ui_Scale9Sprite_setBlendFunc : Error processing arguments"},
      {"s9.setFlippedX(1); s9.setFlippedY(0); s9.isFlippedX() + ' ' + s9.isFlippedY()", "true false"},
      {"s9.setScale9Enabled(false); s9.isScale9Enabled()", "false"},
      {"var g = s9.getSprite(); (g instanceof cc.Sprite) + ' ' + (g === s9.getSprite())", "true true"},
      {"var r9 = s9.resizableSpriteWithCapInsets(C); (r9 instanceof ccui.Scale9Sprite) + ' ' + caps(r9) + ' ' + "
       "(r9.getSprite() === s9.getSprite()) + ' ' + (r9 === s9)",
       "true 2,1,2,1 true false"},
      {"s9.setState(99); s9.disableCascadeColor(); s9.disableCascadeOpacity(); s9.isCascadeColorEnabled()", "false"},
      {"s9.setState()", "js_cocos2dx_ui_Scale9Sprite_setState : wrong number of arguments: 0, was expecting 1"},
  });
  // The row with setState(99) ends in another call's result, so it shows only that the number was
  // accepted. The value kept is read from the native object here.
  auto* s9 = nativeOf<ui::Scale9Sprite>("s9");
  ASSERT_NE(s9, nullptr);
  EXPECT_EQ(static_cast<int>(s9->getState()), 99) << "an unknown state passes unchanged";
}

TEST_F(Scale9Natives, CountMessagesAreNotLoggedAndConversionFailuresAre) {
  // Four numbers match no overload. The script gets the error, and the log must stay empty.
  auto [error, log] = errorAndLog("ccui.Scale9Sprite.create(1, 2, 3, 4)");
  EXPECT_EQ(error, "js_cocos2dx_ui_Scale9Sprite_create : wrong number of arguments");
  EXPECT_EQ(log, "");
  // The error text does not say which native refused the object, but the log does. The log is
  // searched rather than compared whole, so other text around the name is allowed.
  std::tie(error, log) = errorAndLog("s9.init({}, R, C)");
  EXPECT_EQ(error, "Invalid Native Object");
  EXPECT_NE(log.find("js_cocos2dx_ui_Scale9Sprite_init"), std::string::npos) << log;
  // Only the log is checked for this failed conversion; the new error text is stored but not
  // compared.
  std::tie(error, log) = errorAndLog("s9.setInsetLeft('x')");
  EXPECT_NE(log.find("Error processing arguments"), std::string::npos) << log;
}

// A subclass made in script through "ctor" gets its own nine-slice sprite.
TEST_F(Scale9Natives, ScriptSubclassGetsAnEngineObject) {
  // Calling ctor on the new object ties an engine sprite to it, and Object.create lets it inherit
  // the methods that initWithFile and sz need. The 8x4 shows that the natives accept the subclass
  // instance as their receiver.
  expectCases({
      {"var Sub = function () { ccui.Scale9Sprite.prototype.ctor.call(this); };"
       "Sub.prototype = Object.create(ccui.Scale9Sprite.prototype);"
       "var sub = new Sub(); sub.initWithFile(wp + 'bg.png') && sz(sub)",
       "8x4"},
  });
}

}  // namespace
