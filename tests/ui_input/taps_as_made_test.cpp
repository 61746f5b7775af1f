// Buttons and text fields answer taps as made; the widgets that hold others
// (plain widgets, layouts, image views, texts) leave taps to their children.
// A text field is as large as what it shows, and a tap attaches it to the IME.
#include <cstring>

#include "Director.h"
#include "IMEDispatcher.h"
#include "Scheduler.h"
#include "input_fixture.h"
#include "ui/TextField.h"

using namespace cocos2d;

namespace {

class TapsAsMade : public inputtest::InputTest {
 protected:
  void TearDown() override {
    if (IMEDelegate* d = IMEDispatcher::sharedDispatcher()->getAttachedDelegate()) d->detachWithIME();
    InputTest::TearDown();
  }
  static void frame() { Director::getInstance()->getScheduler()->update(1.0f / 60); }
  static void type(const char* text) { IMEDispatcher::sharedDispatcher()->dispatchInsertText(text, std::strlen(text)); }
  static IMEDelegate* attached() { return IMEDispatcher::sharedDispatcher()->getAttachedDelegate(); }
};

TEST_F(TapsAsMade, OnlyButtonsTextFieldsAndControlsAreTouchEnabled) {
  expectCases({
      {"ccui.Button.create().isTouchEnabled()", "true"},
      {"ccui.Button.create(wp + 'bg.png').isTouchEnabled()", "true"},
      {"new ccui.Button().isTouchEnabled()", "true"},
      {"ccui.Button.create().clone().isTouchEnabled()", "true"},
      {"ccui.TextField.create('Your name', 'Arial', 30).isTouchEnabled()", "true"},
      {"new ccui.TextField().isTouchEnabled()", "true"},
      {"ccui.CheckBox.create().isTouchEnabled()", "true"},
      {"ccui.Slider.create().isTouchEnabled()", "true"},
      // Containers and pictures stay off: they would take their children's taps.
      {"new ccui.Widget().isTouchEnabled()", "false"},
      {"ccui.Layout.create().isTouchEnabled()", "false"},
      {"ccui.ImageView.create(wp + 'bg.png').isTouchEnabled()", "false"},
      {"ccui.Text.create('hi', 'Arial', 12).isTouchEnabled()", "false"},
      // Turned off, a button stays off in its copy.
      {"var off = ccui.Button.create(); off.setTouchEnabled(false); off.clone().isTouchEnabled()", "false"},
  });
}

TEST_F(TapsAsMade, AButtonMadeByCreateAnswersATap) {
  // The 8x4 picture sizes the button: x 196..204, y 98..102.
  evalText(
      "var seen = []; var b = ccui.Button.create(wp + 'bg.png'); b.setPosition(200, 100); root.addChild(b);"
      "b.addTouchEventListener(function (s, type) { seen.push((s === b) + ':' + type); });"
      "b.addClickEventListener(function (s) { seen.push('click:' + (s === b)); });");
  expectCases({
      {"tap(1, 200, 100); seen.join()", "true:0,true:2,click:true"},
      {"seen = []; tap(2, 195, 100); seen.join()", ""},
  });
}

TEST_F(TapsAsMade, ATapAttachesATextFieldAndATapElsewhereDetachesIt) {
  // "Your name" at 30: 135x30 about (200, 100), x 132.5..267.5, y 85..115.
  evalText(
      "var got = []; var tf = ccui.TextField.create('Your name', 'Arial', 30); tf.setPosition(200, 100);"
      "root.addChild(tf); tf.addEventListener(function (s, type) { got.push((s === tf) + ':' + type); });"
      "tf.addClickEventListener(function () { got.push('click'); });");
  auto* field = nativeOf<ui::TextField>("tf");
  ASSERT_NE(field, nullptr);

  evalText("tap(1, 260, 110)");
  EXPECT_EQ(attached(), field->getTextFieldRenderer());
  EXPECT_EQ(run("got.join()"), "click") << "the field hears of it on the next frame";
  frame();
  EXPECT_EQ(run("got.join()"), "click,true:0");

  // Tapped again: still attached, no second attach; typing reaches it.
  evalText("got = []; tap(2, 200, 100)");
  type("Al");
  frame();
  EXPECT_EQ(run("got.join() + ' ' + tf.getString()"), "click,true:2 Al");

  evalText("got = []; tap(3, 400, 300)");
  EXPECT_EQ(attached(), nullptr);
  frame();
  EXPECT_EQ(run("got.join()"), "true:1");

  // Outside a field that is not attached: nothing.
  evalText("got = []; tap(4, 400, 300)");
  frame();
  EXPECT_EQ(run("got.join()"), "");
}

// The field measures as its renderer does (half the font size per
// character, the font size per line), from its text or, when that is empty,
// its placeholder.
TEST_F(TapsAsMade, ATextFieldIsAsLargeAsWhatItShows) {
  evalText("var t = ccui.TextField.create('Your name', 'Arial', 30);"
           "function size() { var s = t.getContentSize(), r = t.getVirtualRendererSize();"
           "  return s.width + 'x' + s.height + (s.width === r.width && s.height === r.height ? '' : ' !='); }");
  expectCases({
      {"size()", "135x30"},
      {"t.setString('Bob'); size()", "45x30"},
      {"t.setPlaceHolder('A longer hint'); size()", "45x30"},
      {"t.setString(''); size()", "195x30"},
      {"t.setFontSize(20); size()", "130x20"},
      {"t.setString('ab\\ncde'); size()", "30x40"},
      {"t.setTextAreaSize({width: 50, height: 25}); size()", "50x25"},
      {"t.setTextAreaSize({width: 0, height: 0}); t.setString(''); t.setPlaceHolder(''); size()", "0x0"},
      {"ccui.TextField.create('', 'Arial', 30).getContentSize().width", "0"},
  });

  // Typed text too, as it arrives.
  evalText("t.attachWithIME()");
  type("h\u00e9");
  EXPECT_EQ(run("size()"), "20x20");

  // A size the script set holds while the field does not adapt.
  expectCases({
      {"t.ignoreContentAdaptWithSize(false); t.setContentSize(70, 40); t.setString('much longer'); size()",
       "70x40 !="},
      {"t.ignoreContentAdaptWithSize(true); size()", "110x20"},
  });
}

}  // namespace
