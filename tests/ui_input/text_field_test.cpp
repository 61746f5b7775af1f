// ccui.TextField and ccui.UICCTextField: their tables' edge cases, text typed
// through the stand-in IME with the events the widget raises a frame later,
// and byte counts held to the text they come with.
#include <cstring>
#include <vector>

#include "Director.h"
#include "IMEDispatcher.h"
#include "Scheduler.h"
#include "input_fixture.h"
#include "ui/TextField.h"

using namespace cocos2d;

namespace {

// Drives the ccui.TextField and ccui.UICCTextField script tables and their native objects side by
// side, checking what script reads back against what the native field holds. SetUp leaves two
// script variables, tf and u, that the tests share with their evalText, run and expectCases calls.
// Text sent with type() goes through the shared dispatcher, so a field has to be attached before
// it can receive any. The widget records what happened and raises its events when frame() ticks
// the scheduler, so the event tests attach, type, call frame() and only then read the result.
class TextFieldNatives : public inputtest::InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    evalText("var tf = new ccui.TextField(); var u = ccui.UICCTextField.create('type here', 'Arial', 12);");
  }
  // The dispatcher is shared by the whole process, and some tests end with their field still
  // attached. Detaching here, before the base class tears down, keeps the next test's typing from
  // going to this test's field.
  void TearDown() override {
    if (IMEDelegate* d = IMEDispatcher::sharedDispatcher()->getAttachedDelegate()) d->detachWithIME();
    InputTest::TearDown();
  }
  // Passes the length in bytes, not characters, so a two-byte character counts as 2 here although
  // the field counts it as 1.
  static void type(const std::string& text) {
    IMEDispatcher::sharedDispatcher()->dispatchInsertText(text.data(), text.size());
  }
  static void frame() { Director::getInstance()->getScheduler()->update(1.0f / 60); }
};

TEST_F(TextFieldNatives, TableEdgeCases) {
  // Arguments are checked by count and by type. TextField.create takes none or three, and a size
  // that is not a number ('c') gives the same "wrong number of arguments" as a missing one.
  // setString converts 42 to text but rejects null. The style text reads null until it is first
  // set, which differs from the empty string set later. A colour given without "a" comes back with
  // alpha 0.
  expectCases({
      {"ccui.TextField.create('name', 'Arial', 20) instanceof ccui.TextField", "true"},
      {"var t2 = ccui.TextField.create('name', 'Arial', 20); t2.getPlaceHolder() + ' ' + t2.getFontName() + ' ' + "
       "t2.getFontSize()",
       "name Arial 20"},
      {"ccui.TextField.create() instanceof ccui.TextField", "true"},
      {"ccui.TextField.create('a', 'b')", "js_cocos2dx_ui_TextField_create : wrong number of arguments"},
      {"ccui.TextField.create('a', 'b', 'c')", "js_cocos2dx_ui_TextField_create : wrong number of arguments"},
      {"ccui.TextField.createInstance() instanceof ccui.TextField", "true"},
      {"ccui.TextField.createInstance(1)", "js_cocos2dx_ui_TextField_createInstance : wrong number of arguments"},
      {"tf.getPasswordStyleText()", "null"},
      {"tf.setPasswordStyleText('#'); tf.getPasswordStyleText()", "#"},
      {"tf.setPasswordStyleText(''); tf.getPasswordStyleText()", ""},
      {"tf.setPlaceHolderColor({r: 1, g: 2, b: 3}); JSON.stringify(tf.getPlaceHolderColor())",
       "{\"r\":1,\"g\":2,\"b\":3,\"a\":0}"},
      {"tf.setPlaceHolderColor(5)", "js_cocos2dx_ui_TextField_setPlaceHolderColor : wrong number of arguments"},
      {"tf.setPlaceHolderColor()", "js_cocos2dx_ui_TextField_setPlaceHolderColor : wrong number of arguments"},
      {"tf.setString()", "js_cocos2dx_ui_TextField_setString : wrong number of arguments: 0, was expecting 1"},
      {"tf.setString(null)", "js_cocos2dx_ui_TextField_setString : Error processing arguments"},
      {"tf.setString(42); tf.getString()", "42"},
      {"ccui.TextField.prototype.getString.call(u)", "js_cocos2dx_ui_TextField_getString : Invalid Native Object"},
      {"tf.setTouchSize({width: 30, height: 10}); JSON.stringify(tf.getTouchSize())", "{\"width\":30,\"height\":10}"},
      {"tf.setTextHorizontalAlignment(7); tf.setTextVerticalAlignment(-3); tf.setTextAreaSize({width: 5, height: 6});"
       " tf.didNotSelectSelf(); typeof tf.getAutoRenderSize().width",
       "number"},
  });
}

TEST_F(TextFieldNatives, MaxLengthCountsCharactersNotBytes) {
  expectCases({
      {"tf.setMaxLengthEnabled(true); tf.setMaxLength(4); tf.setString('h\u00e9llo w\u00f6rld');"
       "tf.getString() + ' ' + tf.getStringLength()",
       "h\u00e9ll 4"},
      {"tf.setMaxLength(2); tf.getString()", "h\u00e9"},
      {"tf.setMaxLengthEnabled(false); tf.setString('\u65e5\u672c\u8a9e\U0001F600'); tf.getStringLength()", "4"},
      {"tf.isMaxLengthEnabled() + ' ' + tf.getMaxLength()", "false 2"},
  });
}

TEST_F(TextFieldNatives, TypedTextRaisesEventsOnTheNextFrame) {
  evalText("root.addChild(tf); tf.setMaxLengthEnabled(true); tf.setMaxLength(3);");
  auto* field = nativeOf<ui::TextField>("tf");
  ASSERT_NE(field, nullptr);
  std::vector<int> events;
  // The lambda writes to the local vector by reference, so it must not be called once this test
  // body has returned.
  field->addEventListener([&](Ref* sender, ui::TextField::EventType type) {
    EXPECT_EQ(sender, field);
    events.push_back(static_cast<int>(type));
  });

  evalText("tf.attachWithIME()");
  EXPECT_EQ(run("tf.getAttachWithIME()"), "true") << "the flag waits for the frame";
  EXPECT_TRUE(events.empty());
  frame();
  EXPECT_EQ(events, std::vector<int>{0});
  // The flag lasts for one frame: the tick that raises the attach event also clears it, so script
  // polling it later sees false.
  EXPECT_EQ(run("tf.getAttachWithIME()"), "false");

  type("\u00e9t\u00e9s");  // four characters, eight bytes: the fourth does not fit
  frame();
  EXPECT_EQ(run("tf.getString() + ' ' + tf.getStringLength()"), "\u00e9t\u00e9 3");
  type("x");  // full: refused before the field hears of it
  // Deleting removes a whole character: the last one takes two bytes, and both go, leaving two
  // characters.
  IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
  frame();
  EXPECT_EQ(run("tf.getString()"), "\u00e9t");
  // The part before the break is inserted and fills the limit of 3 again; the "b" after it is
  // dropped.
  type("a\nb");  // a line break ends editing
  frame();
  EXPECT_EQ(run("tf.getString()"), "\u00e9ta");
  // Event numbers by frame: 0 for the attach, 2 for the first insert, 3 for the delete (the
  // refused "x" adds nothing), then 1 and 2 together for the last line. The detach is reported
  // before the insert although the "a" went in first, so the order within one frame is fixed by
  // kind, not by time.
  EXPECT_EQ(events, (std::vector<int>{0, 2, 3, 1, 2}));
  EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
}

// The same through a script listener: sender and event number, a frame later.
TEST_F(TextFieldNatives, ScriptListenerHearsEachEventOnce) {
  evalText(
      "var got = []; root.addChild(tf);"
      "tf.addEventListener(function (sender, type) { got.push((sender === tf) + ':' + type); });"
      "tf.attachWithIME();");
  // Typed before any frame has run, so the attach and the insert are still pending together and
  // one tick reports both, attach first.
  type("ab");
  frame();
  EXPECT_EQ(run("got.join(' ')"), "true:0 true:2");
  IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
  // Ends editing after the delete, yet the next frame reports the detach (1) ahead of the delete
  // (3).
  evalText("tf.didNotSelectSelf()");
  frame();
  // A second tick with nothing new pending: an event flag left set would show up here as a
  // repeated entry.
  frame();
  EXPECT_EQ(run("got.join(' ') + ' ' + tf.getString()"), "true:0 true:2 true:1 true:3 a");
}

TEST_F(TextFieldNatives, PasswordModeMasksWhatIsShown) {
  evalText("tf.setPasswordEnabled(true); tf.setPasswordStyleText('#'); tf.setString('s\u00e9cret');");
  auto* field = nativeOf<ui::TextField>("tf");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->getTextFieldRenderer()->getShownString(), "######");
  EXPECT_EQ(run("tf.getString() + ' ' + tf.isPasswordEnabled()"), "s\u00e9cret true");
  evalText("tf.setPasswordEnabled(false)");
  EXPECT_EQ(field->getTextFieldRenderer()->getShownString(), "s\u00e9cret");
}

// The style text is the widget's own copy, not the converted argument's.
TEST_F(TextFieldNatives, PasswordStyleTextIsCopied) {
  auto* field = nativeOf<ui::TextField>("tf");
  ASSERT_NE(field, nullptr);
  {
    std::string style = "+-";
    field->setPasswordStyleText(style.c_str());
    // Both sides are char pointers, so this compares addresses, not text.
    EXPECT_NE(field->getPasswordStyleText(), style.c_str());
    style.assign(100, 'z');
  }
  // The string is built at run time, and the loop then makes many short-lived strings, so a
  // pointer kept to the converted argument would probably no longer read "@".
  evalText("tf.setPasswordStyleText('@' + Math.random()); for (var i = 0; i < 1000; i++) String(i) + 'pad';");
  EXPECT_EQ(run("tf.getPasswordStyleText()[0]"), "@");
  // Math.random() prints at least one character, so the copy holds at least two.
  EXPECT_EQ(std::strlen(field->getPasswordStyleText()) > 1, true);
}

TEST_F(TextFieldNatives, InnerFieldTableAndByteCounts) {
  // Rows share u and run in order. The limit row starts from the "a" that deleteBackward left, so
  // a maximum of 2 has room for just "x" of "xyz". A fractional count is truncated, 2.9 to 2,
  // while NaN is refused. 4294967296 is 2^32, which would become 0 if narrowed to 32 bits. The
  // onTextField calls return false, yet each still sets its flag.
  expectCases({
      {"(u instanceof ccui.UICCTextField) + ' ' + (u instanceof cc.TextFieldTTF)", "true true"},
      {"ccui.UICCTextField.create('a', 'b', 'x')", "js_cocos2dx_ui_UICCTextField_create : Error processing arguments"},
      {"ccui.UICCTextField.create('a', 'b')", "js_cocos2dx_ui_UICCTextField_create : wrong number of arguments"},
      {"u.onTextFieldAttachWithIME({})", "Invalid Native Object"},
      {"u.onTextFieldAttachWithIME(5)",
       "js_cocos2dx_ui_UICCTextField_onTextFieldAttachWithIME : Error processing arguments"},
      {"u.onTextFieldAttachWithIME(tf)", "js_cocos2dx_ui_UICCTextField_onTextFieldAttachWithIME : Error processing arguments"},
      {"u.onTextFieldAttachWithIME(u) + ' ' + u.getAttachWithIME()", "false true"},
      {"u.insertText('ab')",
       "js_cocos2dx_ui_UICCTextField_insertText : wrong number of arguments: 1, was expecting 2"},
      {"u.insertText('h\u00e9', 3); u.getString() + ' ' + u.getCharCount()", "h\u00e9 2"},
      // Counts beyond the text, or negative, stop at its end.
      {"u.setString(''); u.insertText('abc', 4294967296); u.getString()", "abc"},
      {"u.setString(''); u.insertText('xyz', -1); u.getString()", "xyz"},
      {"u.setString(''); u.insertText('abcdef', 2.9); u.getString()", "ab"},
      {"u.insertText('abc', NaN)", "js_cocos2dx_ui_UICCTextField_insertText : Error processing arguments"},
      // A count inside a character keeps only the whole ones before it.
      {"u.setString(''); u.insertText('a\u00e9', 2); u.getString() + u.getCharCount()", "a1"},
      // The converted text is whole, a NUL included.
      {"u.setString(''); u.insertText('a\\u0000b', 3); u.getCharCount()", "3"},
      {"u.setString(''); u.insertText('\\uD800q', 100); u.getCharCount() > 0", "true"},
      {"u.onTextFieldInsertText(u, 'abc', 4294967296) + ' ' + u.getInsertText()", "false true"},
      {"u.onTextFieldDeleteBackward(u, '', -5) + ' ' + u.getDeleteBackward()", "false true"},
      {"u.onTextFieldDeleteBackward(u, 'a')",
       "js_cocos2dx_ui_UICCTextField_onTextFieldDeleteBackward : wrong number of arguments: 2, was expecting 3"},
      {"u.setString('ab'); u.deleteBackward(); u.getString()", "a"},
      {"u.setMaxLengthEnabled(true); u.setMaxLength(2); u.insertText('xyz', 3); u.getString() + ' ' + "
       "u.isMaxLengthEnabled() + ' ' + u.getMaxLength()",
       "ax true 2"},
      {"u.setPasswordEnabled(true); u.setPasswordStyleText('%'); u.setPasswordText('ax'); u.isPasswordEnabled()",
       "true"},
      {"u.openIME(); u.closeIME(); u.getDetachWithIME()", "true"},
  });
}

// "ctor" of ccui.UICCTextField is cc.TextFieldTTF's, which binds a core text field.
TEST_F(TextFieldNatives, InnerFieldCtorIsTheCoreTextFields) {
  // Since ctor is inherited, o.ctor() gives o a core text field although its prototype is the ccui
  // one. Methods of cc.TextFieldTTF then work on o, but getMaxLength needs the derived native type
  // and rejects it. Constructing with new binds the right type.
  expectCases({
      {"ccui.UICCTextField.prototype.ctor === cc.TextFieldTTF.prototype.ctor", "true"},
      {"ccui.UICCTextField.prototype.hasOwnProperty('ctor')", "false"},
      {"var o = Object.create(ccui.UICCTextField.prototype); o.ctor(); cc.TextFieldTTF.prototype.getCharCount.call(o)",
       "0"},
      {"o.getMaxLength()", "js_cocos2dx_ui_UICCTextField_getMaxLength : Invalid Native Object"},
      {"new ccui.UICCTextField().getMaxLength()", "0"},
  });
}

}  // namespace
