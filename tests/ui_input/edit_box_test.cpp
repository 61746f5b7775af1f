// ccui.EditBox: each creation form, the table's edge cases, and text typed
// through the stand-in IME with the delegate calls that follow.
#include <string>

#include "IMEDispatcher.h"
#include "input_fixture.h"
#include "ui/EditBox.h"
#include "ui/Scale9Sprite.h"

using namespace cocos2d;

namespace {

// Each test starts with fresh script globals: S, a 100x20 size; box, an edit box with no arguments
// given; and n9, p9 and d9, three separate sprites of the same image. The three look alike, so
// tests can tell them apart only by identity.
class EditBoxNatives : public inputtest::InputTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it defines wp and saves bg.png there, and the script
    // below uses both.
    InputTest::SetUp();
    evalText(
        "var S = {width: 100, height: 20}; var box = new ccui.EditBox();"
        "var n9 = ccui.Scale9Sprite.create(wp + 'bg.png'), p9 = ccui.Scale9Sprite.create(wp + 'bg.png'),"
        "    d9 = ccui.Scale9Sprite.create(wp + 'bg.png');");
  }
  void TearDown() override {
    // The dispatcher is one shared object that outlives a test. ABoundDelegateOutlivesItsNative
    // opens the keyboard and does not close it, so without this its box could still be attached
    // when the next test types.
    if (IMEDelegate* d = IMEDispatcher::sharedDispatcher()->getAttachedDelegate()) d->detachWithIME();
    InputTest::TearDown();
  }
  // The backgrounds of the box in global `name`: n, p, d for n9, p9, d9, '-' for none.
  std::string backgrounds(const char* name) {
    auto* box = nativeOf<ui::EditBox>(name);
    if (!box) return "<none>";
    auto letter = [&](ui::Scale9Sprite* s) -> char {
      if (!s) return '-';
      // Pointers are compared, not images: a box that made its own sprite from the same bg.png
      // gets 'x' here, not 'n'.
      if (s == nativeOf<ui::Scale9Sprite>("n9")) return 'n';
      if (s == nativeOf<ui::Scale9Sprite>("p9")) return 'p';
      if (s == nativeOf<ui::Scale9Sprite>("d9")) return 'd';
      return 'x';  // made by the box from a file or frame
    };
    // The three characters form the string in the order normal, pressed, disabled. A box created
    // with n9 and p9 gives "np-".
    return {letter(box->getBackgroundSprite()), letter(box->getPressedBackgroundSprite()),
            letter(box->getDisabledBackgroundSprite())};
  }
};

TEST_F(EditBoxNatives, CreateInEachForm) {
  struct Row {
    const char* src;
    const char* backgrounds;  // "" when creation fails as the result says
    const char* result;
  };
  // The rows come in three kinds. With letters in backgrounds, creation must succeed. With "null"
  // as the result, the call returns normally but b is null. Any other result is the exact text of
  // the error raised.
  const Row rows[] = {
      {"var b = ccui.EditBox.create(S, wp + 'bg.png')", "x--", ""},
      {"var b = ccui.EditBox.create(S, 'cell', 1)", "x--", ""},
      {"var b = ccui.EditBox.create(S, n9)", "n--", ""},
      {"var b = ccui.EditBox.create(S, n9, p9)", "np-", ""},
      {"var b = ccui.EditBox.create(S, n9, p9, d9)", "npd", ""},
      {"var b = ccui.EditBox.create(S, wp + 'none.png')", "", "null"},
      {"var b = ccui.EditBox.create(S, 'cell')", "", "null"},  // type 0: a file, and there is none
      {"var b = ccui.EditBox.create(S, 42)", "", "null"},      // the number as a file name
      {"var b = ccui.EditBox.create(S, {})", "", "Invalid Native Object"},
      {"var b = ccui.EditBox.create(S, n9, {})", "", "Invalid Native Object"},
      // another class: no form takes it
      {"var b = ccui.EditBox.create(S, box)", "", "js_cocos2dx_ui_EditBox_create : wrong number of arguments"},
      {"var b = ccui.EditBox.create(S, null)", "", "js_cocos2dx_ui_EditBox_create : wrong number of arguments"},
      {"var b = ccui.EditBox.create(S)", "", "js_cocos2dx_ui_EditBox_create : wrong number of arguments"},
      {"var b = ccui.EditBox.create(S, n9, p9, d9, n9)", "",
       "js_cocos2dx_ui_EditBox_create : wrong number of arguments"},
      {"var b = ccui.EditBox.create(5, 'x')", "", "js_cocos2dx_ui_EditBox_create : wrong number of arguments"},
  };
  for (const Row& row : rows) {
    // Clears the box of the row before, so that a create call which throws cannot leave an older b
    // to be checked by mistake.
    evalText("var b = undefined;");
    // A var statement has no value of its own, so out is "undefined" whenever the call does not
    // throw, even if it returned null. That is why the null rows look at b afterwards.
    std::string out = run(row.src);
    if (*row.backgrounds) {
      EXPECT_EQ(out, "undefined") << row.src;
      // The 100 is S.width, which shows that the size argument reached the new box.
      EXPECT_EQ(run("(b instanceof ccui.EditBox) + ' ' + b.getContentSize().width"), "true 100") << row.src;
      EXPECT_EQ(backgrounds("b"), row.backgrounds) << row.src;
    } else if (std::string(row.result) == "null") {
      EXPECT_EQ(run("b"), "null") << row.src;
    } else {
      EXPECT_EQ(out, row.result) << row.src;
    }
  }
}

// The rows initialise the same box again and again. A trailing 1 is accepted after a string, which
// then names a sprite frame, but refused after a sprite. The last row borrows the method for n9,
// and the receiver's class is checked before anything is set.
TEST_F(EditBoxNatives, InitWithSizeAndBackgroundSprite) {
  expectCases({
      {"box.initWithSizeAndBackgroundSprite(S, n9)", "true"},
      {"box.initWithSizeAndBackgroundSprite(S, wp + 'bg.png')", "true"},
      {"box.initWithSizeAndBackgroundSprite(S, 'cell', 1)", "true"},
      {"box.initWithSizeAndBackgroundSprite(S, 'nope', 1)", "false"},
      {"box.initWithSizeAndBackgroundSprite(S, n9, 1)",
       "js_cocos2dx_ui_EditBox_initWithSizeAndBackgroundSprite : wrong number of arguments"},
      {"box.initWithSizeAndBackgroundSprite(S, {})", "Invalid Native Object"},
      {"box.initWithSizeAndBackgroundSprite(S)",
       "js_cocos2dx_ui_EditBox_initWithSizeAndBackgroundSprite : wrong number of arguments"},
      {"ccui.EditBox.prototype.initWithSizeAndBackgroundSprite.call(n9, S, n9)",
       "js_cocos2dx_ui_EditBox_initWithSizeAndBackgroundSprite : Invalid Native Object"},
  });
}

TEST_F(EditBoxNatives, PropertiesAndMessages) {
  // The text of a refusal depends on the native. setFontColor and setPlaceholderFontColor answer
  // "wrong number of arguments" even when one argument of the wrong type is given, while
  // setInputMode answers "Error processing arguments". The setters in the table return nothing, so
  // their effect is read from the native object below.
  expectCases({
      {"box.getString() + '|' + box.getPlaceHolder()", "|"},
      {"box.setString('h\u00e9llo'); box.getString()", "h\u00e9llo"},
      {"box.setString(12.5); box.getString()", "12.5"},
      {"box.setString()", "js_cocos2dx_ui_EditBox_setText : wrong number of arguments: 0, was expecting 1"},
      {"box.setString(null)", "js_cocos2dx_ui_EditBox_setText : Error processing arguments"},
      {"ccui.EditBox.prototype.getString.call({})", "js_cocos2dx_ui_EditBox_getText : Invalid Native Object"},
      {"box.setPlaceHolder('name'); box.getPlaceHolder()", "name"},
      {"box.setMaxLength(7); box.getMaxLength()", "7"},
      {"box.setFont('Arial', 12); box.setPlaceholderFont('Serif', 9); box.setFontName('Mono');"
       "box.setFontSize(14); box.setPlaceholderFontName('Sans'); box.setPlaceholderFontSize(8)",
       "undefined"},
      {"box.setPlaceholderFont('Serif')",
       "js_cocos2dx_ui_EditBox_setPlaceholderFont : wrong number of arguments: 1, was expecting 2"},
      {"box.setFontColor({r: 10, g: 20, b: 30}); box.setPlaceholderFontColor({r: 1, g: 2, b: 3, a: 4})",
       "undefined"},
      {"box.setFontColor(5)", "js_cocos2dx_ui_EditBox_setFontColor : wrong number of arguments"},
      {"box.setPlaceholderFontColor('red')",
       "js_cocos2dx_ui_EditBox_setPlaceholderFontColor : wrong number of arguments"},
      {"box.setInputMode(42); box.setInputFlag(-1); box.setReturnType(3)", "undefined"},
      {"box.setInputMode('x')", "js_cocos2dx_ui_EditBox_setInputMode : Error processing arguments"},
  });
  auto* box = nativeOf<ui::EditBox>("box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getFontColor(), Color4B(10, 20, 30, 0)) << "an {r, g, b} object takes the Color4B form";
  EXPECT_EQ(box->getPlaceholderFontColor(), Color4B(1, 2, 3, 4));
  // The later, narrower setters win: setFont gave Arial at 12, then setFontName and setFontSize
  // replaced them with Mono and 14. The placeholder font goes from Serif 9 to Sans 8 in the same
  // way.
  EXPECT_EQ(box->getFontName(), "Mono");
  EXPECT_EQ(box->getFontSize(), 14);
  EXPECT_EQ(box->getPlaceholderFontName(), "Sans");
  EXPECT_EQ(box->getPlaceholderFontSize(), 8);
  // Numbers pass into the enums without a range check, so 42 and -1 come back as given. The
  // refused setInputMode('x') that ran later left the 42 in place.
  EXPECT_EQ(static_cast<int>(box->getInputMode()), 42);
  EXPECT_EQ(static_cast<int>(box->getInputFlag()), -1);
  EXPECT_EQ(box->getReturnType(), ui::EditBox::KeyboardReturnType::SEARCH);
}

// Typed text is cut to the maximum length at a character boundary, and the
// delegate hears the text as it is.
TEST_F(EditBoxNatives, TypedTextReachesTheDelegate) {
  // Each callback adds one entry to heard, so the joined list shows the order of the calls as well
  // as their number. A change is written as the text, a colon and the length the box itself
  // reports at that moment, which shows that the box is already updated when the delegate is told.
  evalText(
      "var heard = [];"
      "box.setDelegate({"
      "  editBoxEditingDidBegin: function (b) { heard.push('begin'); },"
      "  editBoxTextChanged: function (b, t) { heard.push(t + ':' + b.getString().length); },"
      "  editBoxReturn: function (b) { heard.push('return'); },"
      "  editBoxEditingDidEnd: function (b) { heard.push('end'); } });"
      "box.setMaxLength(4); root.addChild(box);");
  auto* box = nativeOf<ui::EditBox>("box");
  ASSERT_NE(box, nullptr);
  box->openKeyboard();
  auto type = [](const std::string& text) {
    // The length is passed in bytes, so the input may end in the middle of a UTF-8 character, as
    // the lone \xC3 below does.
    IMEDispatcher::sharedDispatcher()->dispatchInsertText(text.data(), text.size());
  };
  type("\u65e5\u672c");             // two characters, six bytes
  type("\u00e9\u00e9\u00e9");       // two fit
  type("z");                        // full: nothing changes
  IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
  type(std::string("\xC3", 1));     // a partial character is dropped
  // The q fills the fourth place and is reported as a change. The newline does not become part of
  // the text: it ends the editing, with editBoxReturn heard before editBoxEditingDidEnd.
  type("q\n");
  // Seven entries are expected: begin, changes of length 2, 4, 3 and 4, return and end. The z
  // typed into the full box and the partial character add none.
  EXPECT_EQ(run("heard.join(' ')"),
            "begin \u65e5\u672c:2 \u65e5\u672c\u00e9\u00e9:4 \u65e5\u672c\u00e9:3 \u65e5\u672c\u00e9q:4 return end");
  EXPECT_EQ(std::string(box->getText()), "\u65e5\u672c\u00e9q");
}

// A delegate bound to an engine object is kept alive by its binding, not
// rooted by name, and still hears the box after its native has gone.
TEST_F(EditBoxNatives, ABoundDelegateOutlivesItsNative) {
  // Counted before the delegate is set, so the check below measures only what setDelegate adds.
  size_t named = roots("TableViewDelegate");
  // Setting layer to null drops the script's own reference, which leaves the delegate binding to
  // keep the object alive.
  evalText(
      "var heard = []; var layer = new cc.Layer();"
      "layer.editBoxEditingDidBegin = function (b) { heard.push(b === box); };"
      "box.setDelegate(layer); layer = null; root.addChild(box);");
  EXPECT_EQ(roots("TableViewDelegate"), named);
  // Both steps must come between setDelegate and openKeyboard. Without them the layer might still
  // answer only because nothing had been released or collected yet.
  drainPool();
  churnAndCollect();
  auto* box = nativeOf<ui::EditBox>("box");
  ASSERT_NE(box, nullptr);
  box->openKeyboard();
  // One "true" means that the callback ran exactly once and was handed the same script object as
  // the global box, not a second wrapper for it.
  EXPECT_EQ(run("heard.join()"), "true");
}

}  // namespace
