// cc.Label and cc.TextFieldTTF: defaults, overload orders, messages, the
// measure rule, UTF-8 and UTF-16 counts and the text field's overrides.
#include <gtest/gtest.h>

#include "Director.h"
#include "GLView.h"
#include "IMEDispatcher.h"
#include "kit/shapes.h"
#include "labels_fixture.h"
#include "nodes/Label.h"

using namespace cocos2d;

namespace {

// Checks labels and text fields from both sides: scripts call the bindings and compare result text
// or messages, and C++ then reads the native object for state that scripts cannot see. Two tests
// skip the labels and feed the measuring function and the bitmap font parser directly with edge
// cases. Rows of a table share one script scope and run in order, so later rows build on labels
// and settings left by earlier ones. The text field tests end with the keyboard dispatcher, a
// shared object whose attached field and view must be put back.
class Labels : public labeltest::LabelsTest {};

TEST_F(Labels, TablesHaveEveryRow) {
  EXPECT_EQ((jsb::tableFor<Label, false>().size()), 42u);  // and "ctor"
  EXPECT_EQ((jsb::tableFor<Label, true>().size()), 4u);
  EXPECT_EQ((jsb::tableFor<TextFieldTTF, false>().size()), 10u);
  EXPECT_EQ((jsb::tableFor<TextFieldTTF, true>().size()), 1u);
  // These lengths are the smallest argument counts accepted, so setAlignment gives 1 although a
  // vertical alignment may follow. The text field factory is reached as create and its native name
  // is absent from the constructor, yet that native name is what its error messages show.
  expectCases({
      {"var p = cc.Label.prototype; [p.enableShadow, p.enableOutline, p.setBMFontFilePath, p.setAlignment,"
       " p.setCharMap, p.disableEffect, p.setDimensions, p.getLetter].map(function (f) { return f.length; }).join()",
       "0,1,1,1,1,0,2,1"},
      {"[cc.Label.create, cc.Label.createWithBMFont, cc.Label.createWithCharMap, cc.Label.createWithSystemFont,"
       " cc.Label.createWithTTF].map(function (f) { return f.length; }).join()",
       "0,2,1,3,4"},
      {"typeof cc.TextFieldTTF.textFieldWithPlaceHolder + ',' + cc.TextFieldTTF.create.length", "undefined,3"},
      {"new cc.TextFieldTTF() instanceof cc.Label", "true"},
  });
}

TEST_F(Labels, StaticsFillDefaultsAndTryBlocksInOrder) {
  // createWithBMFont takes the font file first and the text second, the reverse of
  // cc.LabelBMFont.create. A font file that is missing or has no "common" line gives null. A
  // character map made without text has height 0, and a plain object in the texture's place raises
  // instead of being tried as a file name.
  expectCases({
      {"cc.Label.create(1)", "js_cocos2dx_Label_create : wrong number of arguments"},
      {"var s = cc.Label.createWithSystemFont('hi', 'Arial', 20);"
       "[s.getSystemFontName(), s.getSystemFontSize(), s.getHorizontalAlignment(), s.getVerticalAlignment(),"
       " s.getDimensions().width, s.getDimensions().height].join()",
       "Arial,20,0,0,0,0"},
      {"cc.Label.createWithSystemFont('hi', 'Arial', 'big')",
       "js_cocos2dx_Label_createWithSystemFont : Error processing arguments"},
      {"cc.Label.createWithSystemFont('hi', 'Arial')", "js_cocos2dx_Label_createWithSystemFont : wrong number of arguments"},
      {"var s2 = cc.Label.createWithSystemFont('hi', 'Arial', 20, {width: 5, height: 6}, 2, 1);"
       "[s2.getHorizontalAlignment(), s2.getVerticalAlignment(), s2.getWidth(), s2.getHeight()].join()",
       "2,1,5,6"},
      // bitmap font: left, 0, (0, 0) filled in; the third argument is the alignment
      {"var b = cc.Label.createWithBMFont(root + 'font.fnt', 'AB');"
       "[b.getHorizontalAlignment(), b.getMaxLineWidth(), b.getBMFontFilePath() === root + 'font.fnt'].join()",
       "0,0,true"},
      {"cc.Label.createWithBMFont(root + 'font.fnt', 'AB', 2).getHorizontalAlignment()", "2"},
      {"cc.Label.createWithBMFont(root + 'missing.fnt', 'AB')", "null"},
      {"cc.Label.createWithBMFont(root + 'nofont.fnt', 'AB')", "null"},
      {"cc.Label.createWithBMFont(root + 'font.fnt')", "js_cocos2dx_Label_createWithBMFont : wrong number of arguments"},
      // char map: texture, then file name, then property list
      {"var m1 = cc.Label.createWithCharMap(root + 'map.png', 16, 24, 48);"
       "[m1.getTexture().getPixelsWide(), m1.getContentSize().height].join()",
       "64,0"},
      {"cc.Label.createWithCharMap(tex, 16, 24, 48).getTexture() === tex", "true"},
      {"cc.Label.createWithCharMap({}, 16, 24, 48)", "Invalid Native Object"},
      {"cc.Label.createWithCharMap(root + 'map.plist').setString('0123'); 'made'", "made"},
      {"cc.Label.createWithCharMap(root + 'v2.plist')", "null"},
      {"cc.Label.createWithCharMap(root + 'map.png', 16, 24)", "js_cocos2dx_Label_createWithCharMap : wrong number of arguments"},
      {"cc.Label.createWithCharMap(root + 'map.png', 16, 'x', 48)",
       "js_cocos2dx_Label_createWithCharMap : wrong number of arguments"},
      {"new cc.Label(1, 2) instanceof cc.Label", "true"},
  });
  // A fresh label is made from the property list to show that the item size and first character
  // come from the file: 16, 24 and 48, the code of '0'.
  auto* m = nativeOf<Label>("cc.Label.createWithCharMap(root + 'map.plist')");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->getLabelType(), Label::LabelType::CHARMAP);
  EXPECT_EQ(m->getCharMapItemWidth(), 16);
  EXPECT_EQ(m->getCharMapItemHeight(), 24);
  EXPECT_EQ(m->getCharMapStartChar(), 48);
}

TEST_F(Labels, PrototypeDefaultsOverloadsAndMessages) {
  evalText("var l = cc.Label.createWithSystemFont('text', 'Arial', 10);");
  // The rows change one label step by step. The second setAlignment passes just the horizontal
  // value, so the vertical 1 of the first call stays. 'text' has letters 0 to 3, so -1 and 4 give
  // null, and asking twice for letter 3 gives the same sprite; after setString('xy') that index is
  // out of range.
  expectCases({
      {"l.enableShadow(); var sc = l.getTextColor(); 'ok'", "ok"},
      {"l.enableOutline({r: 1, g: 2, b: 3, a: 4}); 'ok'", "ok"},
      {"l.enableOutline()", "js_cocos2dx_Label_enableOutline : wrong number of arguments: 0, was expecting 1"},
      {"l.enableShadow(1, 2, 3, 4)", "js_cocos2dx_Label_enableShadow : wrong number of arguments: 4, was expecting 0"},
      {"l.enableOutline(5)", "js_cocos2dx_Label_enableOutline : Error processing arguments"},
      {"l.setBMFontFilePath()", "js_cocos2dx_Label_setBMFontFilePath : wrong number of arguments: 0, was expecting 1"},
      {"l.setBMFontFilePath(root + 'missing.fnt')", "false"},
      {"l.disableEffect(1, 2)", "js_cocos2dx_Label_disableEffect : wrong number of arguments"},
      {"l.disableEffect('x')", "js_cocos2dx_Label_disableEffect : wrong number of arguments"},
      {"l.disableEffect(77)", "undefined"},
      {"l.setAlignment(2, 1); l.setAlignment(1); [l.getHorizontalAlignment(), l.getVerticalAlignment(),"
       " l.getTextAlignment()].join()",
       "1,1,1"},
      {"l.setAlignment()", "js_cocos2dx_Label_setAlignment : wrong number of arguments"},
      {"l.setAlignment(NaN)", "js_cocos2dx_Label_setAlignment : wrong number of arguments"},
      {"l.setCharMap(root + 'map.png', 16, 24, 48)", "true"},
      {"l.setCharMap(root + 'missing.png', 16, 24, 48)", "false"},
      {"l.setCharMap({}, 16, 24, 48)", "Invalid Native Object"},
      {"l.setCharMap(1, 2)", "js_cocos2dx_Label_setCharMap : wrong number of arguments"},
      {"l.getTTFConfig()", "null"},
      {"l.getLetter(-1) + ',' + l.getLetter(4)", "null,null"},
      {"var g = l.getLetter(3); g instanceof cc.Sprite && g === l.getLetter(3)", "true"},
      {"l.setString('xy'); l.getLetter(3)", "null"},
      {"l.setTextColor({r: 1, g: 2, b: 3, a: 4}); var c = l.getTextColor(); [c.r, c.g, c.b, c.a].join()", "1,2,3,4"},
      {"l.setClipMarginEnabled(1); l.isClipMarginEnabled()", "true"},
      {"l.setLineHeight('x')", "js_cocos2dx_Label_setLineHeight : Error processing arguments"},
      {"l.getString(1)", "js_cocos2dx_Label_getString : wrong number of arguments: 1, was expecting 0"},
  });
  auto* l = nativeOf<Label>("l");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->getEffectColor(), Color4B(1, 2, 3, 4));
  // The outline from the second row is still on: the rejected calls and disableEffect(77), an
  // unknown value that raises nothing, did not clear it.
  EXPECT_EQ(l->getLabelEffectType(), LabelEffect::OUTLINE);
  // Scripts pass just a colour, so the size keeps its default of -1.
  EXPECT_EQ(l->getOutlineSize(), -1);
  // disableEffect without an argument clears the outline first, so the checks that follow see the
  // shadow alone with its default values.
  evalText("l.disableEffect(); l.enableShadow();");
  // The shadow has its own switch and does not show in the effect type, which is NORMAL while the
  // shadow is on.
  EXPECT_EQ(l->getLabelEffectType(), LabelEffect::NORMAL);
  EXPECT_TRUE(l->isShadowEnabled());
  EXPECT_EQ(l->getShadowColor(), Color4B::BLACK);
  EXPECT_EQ(l->getShadowOffset().width, 2);
  EXPECT_EQ(l->getShadowOffset().height, -2);
  EXPECT_EQ(l->getShadowBlurRadius(), 0);
  evalText("l.disableEffect(2);");  // the shadow only
  EXPECT_FALSE(l->isShadowEnabled());
}

TEST_F(Labels, TtfConfigIsNullEvenAfterItIsSet) {
  // The file holds the word "font" and no glyph data; the size expected below comes from the
  // configured font size, 4 * 15 = 60 wide and 30 high.
  dir.write("f.ttf", "font");
  evalText("var t = cc.Label.create(); t.setTTFConfig({fontFilePath: root + 'f.ttf', fontSize: 30, glyphs: 0,"
           " customGlyphs: '', outlineSize: 0, distanceFieldEnable: false});");
  expectCases({{"t.getTTFConfig()", "null"},
               {"t.setString('abcd'); [t.getContentSize().width, t.getContentSize().height].join()", "60,30"}});
  // The native getter does return the configuration, so the null is what the script binding gives
  // and not a sign that setting it failed.
  EXPECT_EQ(nativeOf<Label>("t")->getTTFConfig().fontSize, 30);
}

// The measure rule, one case per clause.
TEST_F(Labels, MeasureRule) {
  LabelMeasure plain;
  plain.advance = 5;
  plain.lineHeight = 10;
  // Starts at a value no text can produce, so the first case, with 0 lines, proves that the count
  // is written even for an empty text.
  int lines = -1;
  // With an advance of 5, a kerning of 2 makes 'abc' 3 * 5 + 2 * 2 = 19 wide. At a wrap width of
  // 12, seven letters break into 2, 2, 2 and 1: four lines of height 10, the widest being 10. A
  // wrap of 0 means no limit.
  struct Case {
    const char* text;
    float kerning, wrap;
    float width, height;
    int lines;
  } cases[] = {
      {"", 0, 0, 0, 0, 0},
      {"abc", 0, 0, 15, 10, 1},
      {"abc", 2, 0, 19, 10, 1},          // kerning between letters only
      {"ab\nabcd\n", 0, 0, 20, 30, 3},   // a trailing break starts an empty line
      {"abcdefg", 0, 12, 10, 40, 4},     // two letters fit a line of 12
      {"abc", 0, 1, 5, 30, 3},           // at least one letter a line
      {"\xC3\xA9\xF0\x9F\x98\x80", 0, 0, 10, 10, 1},  // code points, not bytes
      {"a\xC3", 0, 0, 0, 0, 0},          // not UTF-8
  };
  for (const Case& c : cases) {
    // One measure object serves all the cases, so both varying fields are set anew each time and
    // nothing carries over.
    plain.additionalKerning = c.kerning;
    plain.wrapWidth = c.wrap;
    Size s = measureLabelText(c.text, plain, &lines);
    EXPECT_EQ(s.width, c.width) << c.text;
    EXPECT_EQ(s.height, c.height) << c.text;
    EXPECT_EQ(lines, c.lines) << c.text;
  }
  // NaN, negative and infinite settings must not reach the size; the result is 0 by 0.
  LabelMeasure wild;
  wild.advance = std::numeric_limits<float>::quiet_NaN();
  wild.lineHeight = -4;
  wild.additionalKerning = std::numeric_limits<float>::infinity();
  Size s = measureLabelText("abc", wild, &lines);
  EXPECT_EQ(s.width, 0);
  EXPECT_EQ(s.height, 0);
}

TEST_F(Labels, ContentSizeFollowsTheFontKind) {
  expectCases({
      {"var s = cc.Label.createWithSystemFont('abc', 'Arial', 20); var z = s.getContentSize(); [z.width, z.height,"
       " s.getStringNumLines(), s.getLineHeight()].join()",
       "30,20,1,20"},
      {"s.setDimensions(25, 0); z = s.getContentSize(); [z.width, z.height, s.getStringNumLines()].join()", "25,40,2"},
      {"s.setDimensions(0, 0); s.setMaxLineWidth(20); s.getStringNumLines()", "2"},
      {"s.setMaxLineWidth(0); s.setLineHeight(7); s.setAdditionalKerning(1); z = s.getContentSize();"
       " [z.width, z.height, s.getLineHeight(), s.getAdditionalKerning()].join()",
       "32,7,7,1"},
      {"var b = cc.Label.createWithBMFont(root + 'font.fnt', 'AB\\nA\\u00e9C'); z = b.getContentSize();"
       " [z.width, z.height, b.getStringNumLines()].join()",
       "16,40,2"},
      {"var m = cc.Label.createWithCharMap(root + 'map.png', 16, 24, 48); m.setString('0123'); z = m.getContentSize();"
       " [z.width, z.height].join()",
       "64,24"},
  });
}

TEST_F(Labels, Utf8AndUtf16Counts) {
  // The text is four characters, one, two, three and four bytes long in UTF-8. The last needs a
  // surrogate pair, so getStringLength, which counts UTF-16 units like a script string, gives 5
  // and getCharCount gives 4.
  evalText("var l = cc.Label.create(); var f = cc.TextFieldTTF.create('type', 'Arial', 12);"
           "var text = 'a\\u00e9\\u4e2d\\ud83d\\ude00';");
  expectCases({
      {"l.setString(text); [l.getStringLength(), l.getString() === text].join()", "5,true"},
      {"f.setString(text); [f.getCharCount(), f.getStringLength(), f.getString() === text].join()", "4,5,true"},
      {"l.setString(''); l.getStringLength() + ',' + l.getStringNumLines()", "0,0"},
  });
  EXPECT_EQ(labelUtf16Length("\xF0\x9F\x98\x80"), 2);
  EXPECT_EQ(labelCodePointCount("\xF0\x9F\x98\x80"), 1);
  EXPECT_EQ(labelUtf16Length("\xED\xA0\x80"), -1);  // a surrogate is not UTF-8
  // Text that is not UTF-8 is kept but shows nothing.
  auto* l = nativeOf<Label>("l");
  // Set from C++ because the byte 0xFF occurs nowhere in valid UTF-8.
  l->setString("ab\xFF");
  EXPECT_EQ(l->getString(), "ab\xFF");
  // The label reports 0 here, while the helper above answers -1 for text that is not UTF-8.
  EXPECT_EQ(l->getStringLength(), 0);
  EXPECT_EQ(l->getLetter(0), nullptr);
}

TEST_F(Labels, LongTextIsMeasuredWithoutLetters) {
  // Font size 2 makes a letter 1 wide, so the width equals the 10000 letters that joining 10001
  // empty slots produces.
  evalText("var l = cc.Label.createWithSystemFont('', 'Arial', 2); l.setString(new Array(10001).join('x'));");
  EXPECT_EQ(run("[l.getStringLength(), l.getContentSize().width].join()"), "10000,10000");
  // The last valid index still gives a sprite, however long the text is.
  EXPECT_EQ(run("l.getLetter(9999) instanceof cc.Sprite"), "true");
}

TEST_F(Labels, BitmapFontFileIsReadDefensively) {
  auto font = BMFontConfiguration::create(root + "font.fnt");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->getCommonHeight(), 20);
  EXPECT_EQ(font->getScaleW(), 64);
  // The "common" line declares one page, so page 0 is kept and the page with id 7 is dropped.
  ASSERT_EQ(font->getPages().size(), 1u);
  // The name in the file is relative and is joined to the folder of the .fnt file.
  EXPECT_EQ(font->getPages()[0], root + "font.png");
  // Three remain of ten "char" lines. Besides the ids looked up below, 1114112, one past the last
  // Unicode code point, and -3 are refused.
  ASSERT_EQ(font->getCharacters().size(), 3u);
  const BMFontDef* b = font->find(66);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->rect.origin.x, 8);
  EXPECT_EQ(b->rect.size.width, 8);
  EXPECT_EQ(b->xAdvance, 7);
  // This line has extra spaces, lacks the offset fields and ends in a carriage return, and is
  // still read.
  EXPECT_NE(font->find(233), nullptr);
  // 67 ends at 60 + 8 = 68, past the width of 64; 68 names page 3 of one; 69 starts at -1; 70 has
  // an x that is no number; 71 has a y too large for an int.
  for (int skipped : {67, 68, 69, 70, 71}) EXPECT_EQ(font->find(skipped), nullptr) << skipped;

  // The flag tells whether a font results at all, which needs a valid "common" line; a bad "char"
  // line costs just that character. An x of 2147483647 plus a width of 1 would overflow an int, so
  // the bounds test has to cope with that. A missing page means page 0, while -1 is refused. "BMF"
  // opens the binary form of the format, which gives no font.
  struct Case {
    const char* text;
    bool font;
    size_t chars;
  } cases[] = {
      {"", false, 0},
      {"char id=65 x=0 y=0 width=1 height=1 page=0\n", false, 0},               // no "common"
      {"common lineHeight=x\n", false, 0},
      {"common lineHeight=10 pages=100000\nchar id=65 x=0 y=0 width=1 height=1 page=0\n", true, 0},
      {"common lineHeight=10\nchar id=65 x=0 y=0 width=1 height=1 page=0\n", true, 1},  // one page by default
      {"common lineHeight=10 scaleW=4 scaleH=4\nchar id=65 x=2147483647 y=0 width=1 height=1 page=0\n", true, 0},
      {"common lineHeight=10\nchar id=65 x=0 y=0 width=1 height=1 page=-1\n", true, 0},
      {"common lineHeight=10\nchar id=65 x=0 y=0 width=1 height=1\n", true, 1},
      {"BMF\x03\x01\x02", false, 0},
  };
  for (const Case& c : cases) {
    auto parsed = BMFontConfiguration::parse(c.text, "", "test.fnt");
    EXPECT_EQ(static_cast<bool>(parsed), c.font) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->getCharacters().size(), c.chars) << c.text;
    }
  }
}

// A character the bitmap font lacks is dropped, and said once per font and
// character: a label set every frame does not flood the log.
TEST_F(Labels, ACharacterTheBitmapFontLacksIsSaidOnce) {
  const std::string font = "BMFont: " + root + "font.fnt: ";
  evalText("var q = cc.Label.createWithBMFont(root + 'font.fnt', 'A');"
           "var lb = cc.LabelBMFont.create('A', root + 'font.fnt');");
  struct Row {
    const char* src;
    const char* value;
    std::string lines;
  } rows[] = {
      {"q.setString('AxB'); q.getContentSize().width", "16", font + "no character U+0078 'x', not shown\n"},
      {"for (var i = 0; i < 5; i++) q.setString('xAx'); q.getString()", "xAx", ""},
      {"q.setString('x\\u00e9\\u4e2d'); q.getContentSize().width", "6",
       font + "no character U+4E2D '\u4e2d', not shown\n"},
      // A line break is no character; a tab is, escaped.
      {"q.setString('A\\nB\\t'); q.getStringNumLines()", "2", font + "no character U+0009 '\\t', not shown\n"},
      {"lb.setString('AqB'); lb.getContentSize().width", "16", font + "no character U+0071 'q', not shown\n"},
  };
  for (const Row& row : rows) {
    // Value and log are compared as a pair, so a row with an empty log also fails when something
    // extra is printed.
    EXPECT_EQ(runAndLog(row.src), std::make_pair(std::string(row.value), std::string(row.lines))) << row.src;
  }
}

TEST_F(Labels, TextFieldCreatesAndOverrides) {
  // f keeps its state through the table: initWithPlaceHolder changes the placeholder to q, and the
  // last row leaves the text 'xy' with secure entry still on. That row calls the setter of
  // cc.Label on a text field, and the changed character count shows that the call is dispatched
  // virtually.
  expectCases({
      {"var f = cc.TextFieldTTF.create('name', 'Arial', 20); [f.getPlaceHolder(), f.getString(), f.getCharCount(),"
       " f.getSystemFontName()].join()",
       "name,,0,Arial"},
      {"var g = cc.TextFieldTTF.create('p', {width: 50, height: 10}, 2, 'Arial', 20);"
       "[g.getPlaceHolder(), g.getDimensions().width, g.getHorizontalAlignment()].join()",
       "p,50,2"},
      {"cc.TextFieldTTF.create('p', 'Arial')", "js_cocos2dx_TextFieldTTF_textFieldWithPlaceHolder : wrong number of arguments"},
      {"cc.TextFieldTTF.create('p', 'Arial', 'big')",
       "js_cocos2dx_TextFieldTTF_textFieldWithPlaceHolder : wrong number of arguments"},
      {"f.initWithPlaceHolder('q', 'Arial', 12) + ',' + f.getPlaceHolder()", "true,q"},
      {"f.initWithPlaceHolder('q', 'Arial')", "js_cocos2dx_TextFieldTTF_initWithPlaceHolder : wrong number of arguments"},
      {"f.setColorSpaceHolder({r: 1, g: 2, b: 3, a: 4}); var c = f.getColorSpaceHolder(); [c.r, c.g, c.b, c.a].join()",
       "1,2,3,4"},
      // the Color4B form takes an {r, g, b} object too
      {"f.setColorSpaceHolder({r: 5, g: 6, b: 7}); c = f.getColorSpaceHolder(); [c.r, c.g, c.b, c.a].join()",
       "5,6,7,0"},
      {"f.setColorSpaceHolder(3)", "js_cocos2dx_TextFieldTTF_setColorSpaceHolder : wrong number of arguments"},
      {"f.setSecureTextEntry(1); f.isSecureTextEntry()", "true"},
      {"f.setString('pw\\u00e9'); f.getString() + ',' + f.getCharCount()", "pw\u00e9,3"},
      // the Label natives reach the text field's overrides
      {"cc.Label.prototype.getString.call(f)", "pw\u00e9"},
      {"cc.Label.prototype.setString.call(f, 'xy'); f.getCharCount()", "2"},
  });
  auto* f = nativeOf<TextFieldTTF>("f");
  ASSERT_NE(f, nullptr);
  // One bullet stands for each character of 'xy', while getString goes on returning the real text.
  EXPECT_EQ(f->getShownString(), "\u25CF\u25CF");  // secure entry shows bullets
  evalText("f.setSecureTextEntry(false); f.setTextColor({r: 9, g: 8, b: 7, a: 6});");
  EXPECT_EQ(f->getShownString(), "xy");
  EXPECT_EQ(f->getTextColor(), Color4B(9, 8, 7, 6));
  // Emptying the text brings back the placeholder q; getString and getShownString differ in that
  // state.
  evalText("f.setString('');");
  EXPECT_EQ(f->getShownString(), "q");  // the placeholder, in its colour
  EXPECT_EQ(f->getTextColor(), Color4B(5, 6, 7, 0));
  evalText("f.setString('again');");
  // The text colour set before the field was emptied returns, so showing the placeholder's colour
  // must not overwrite it.
  EXPECT_EQ(f->getTextColor(), Color4B(9, 8, 7, 6));
}

TEST_F(Labels, TextFieldAttachesThroughTheDispatcher) {
  Director* director = Director::getInstance();
  GLView* view = GLViewImpl::createWithRect("labels", Rect(0, 0, 100, 100));
  // The keyboard is opened and closed on the director's view, so the view is set before a field
  // attaches.
  director->setOpenGLView(view);
  evalText("var a = cc.TextFieldTTF.create('a', 'Arial', 12), b = cc.TextFieldTTF.create('b', 'Arial', 12);");
  IMEDispatcher* ime = IMEDispatcher::sharedDispatcher();
  // b was never attached, so its detach returns false and leaves a attached.
  expectCases({{"a.attachWithIME()", "true"}, {"b.detachWithIME()", "false"}});
  EXPECT_TRUE(view->isIMEKeyboardOpen());
  // The cast gives the address of the IMEDelegate part, the type the dispatcher hands back.
  EXPECT_EQ(ime->getAttachedDelegate(), static_cast<IMEDelegate*>(nativeOf<TextFieldTTF>("a")));
  ime->dispatchInsertText("h\xC3\xA9", 3);
  ime->dispatchDeleteBackward();
  ime->dispatchInsertText("y\nignored", 9);  // a line break ends the input
  // From "y\nignored" just the y arrives, giving 'hy'; the same line break has detached the field
  // and closed the keyboard.
  EXPECT_EQ(run("a.getString() + ',' + a.getCharCount()"), "hy,2");
  EXPECT_EQ(ime->getAttachedDelegate(), nullptr);
  EXPECT_FALSE(view->isIMEKeyboardOpen());
  // a can attach while b is still attached and takes over from it; the final detach leaves the
  // dispatcher free for the next step.
  expectCases({{"b.attachWithIME() + ',' + a.attachWithIME() + ',' + a.detachWithIME()", "true,true,true"}});
  // A field that goes while attached detaches and closes the keyboard.
  auto* gone = new TextFieldTTF();
  ASSERT_TRUE(gone->attachWithIME());
  EXPECT_TRUE(view->isIMEKeyboardOpen());
  // The object starts with one reference, so this release destroys it. The dispatcher must drop
  // its pointer by then, or it would deliver the next key to freed memory.
  gone->release();
  EXPECT_EQ(ime->getAttachedDelegate(), nullptr);
  EXPECT_FALSE(view->isIMEKeyboardOpen());
  // The director is a shared instance that outlives the test, so the view is taken off it again.
  director->setOpenGLView(nullptr);
}

}  // namespace
