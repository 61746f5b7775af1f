// cc.LabelTTF, cc.LabelBMFont and cc.LabelAtlas: defaults, overload orders,
// font definitions and the files they read.
#include <gtest/gtest.h>

#include "kit/shapes.h"
#include "labels_fixture.h"
#include "nodes/Label.h"
#include "textures/TextureAtlas.h"

using namespace cocos2d;

namespace {

// Runs short scripts against three label classes and compares the text of each result, or of the
// message raised, with a fixed string. Rows of a table run from top to bottom in one script scope,
// so a variable such as t or u made by one row is used by later ones and the row order matters.
// Where the script getters do not show enough, a test fetches the native object behind the
// variable and reads its state. The paths under root and the texture tex come from the fixture's
// SetUp.
class LabelKinds : public labeltest::LabelsTest {};

// The flag of tableFor picks the table: false for methods of instances, true for functions on the
// constructor, such as create and createWithFontDefinition of cc.LabelTTF. A binding added or
// removed changes a count here.
TEST_F(LabelKinds, TablesHaveEveryRow) {
  // The outer parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((jsb::tableFor<LabelTTF, false>().size()), 25u);
  EXPECT_EQ((jsb::tableFor<LabelTTF, true>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<LabelBMFont, false>().size()), 11u);
  EXPECT_EQ((jsb::tableFor<LabelBMFont, true>().size()), 1u);
  EXPECT_EQ((jsb::tableFor<LabelAtlas, false>().size()), 3u);
  EXPECT_EQ((jsb::tableFor<LabelAtlas, true>().size()), 1u);
  // The list mixes functions and plain numbers, hence the undefined test in map. A length counts
  // the arguments that must be given: enableShadow reports 3 although it also takes a fourth, and
  // create reports 0 because it may be called with none.
  expectCases({
      {"typeof cc.LabelAtlas.create + ',' + cc.LabelAtlas._create.length", "undefined,0"},
      {"var p = cc.LabelTTF.prototype; [p.initWithString, p.enableShadow, p.enableStroke, p.setFontFillColor,"
       " p.disableShadow, cc.LabelTTF.create.length, cc.LabelBMFont.prototype.initWithString.length,"
       " cc.LabelBMFont.prototype.setFntFile.length].map(function (f) { return f.length === undefined ? f : f.length; })"
       ".join()",
       "3,3,2,1,0,0,2,1"},
  });
}

// The two ways to make a label differ in their default: create centres the text (1), while
// initWithString on a new object leaves it at the left (0). A letter is half the font size wide,
// so 'abc' at 24 measures 3 * 12 = 36.
TEST_F(LabelKinds, LabelTtfCreateAndDefaults) {
  // A native with several forms gives the same message for a bad type ('big') as for a bad count.
  // One with a single form names the count it got and the count it wanted, and reports a bad type
  // as an error in processing the arguments.
  expectCases({
      {"var e = cc.LabelTTF.create(); [e.getString(), e.getFontName()].join()", ",Helvetica"},
      {"var t = cc.LabelTTF.create('abc', 'Arial', 24); [t.getHorizontalAlignment(), t.getVerticalAlignment(),"
       " t.getDimensions().width, t.getFontSize(), t.getContentSize().width].join()",
       "1,0,0,24,36"},
      {"var u = new cc.LabelTTF(); u.initWithString('abc', 'Arial', 24) + ',' + u.getHorizontalAlignment()", "true,0"},
      {"cc.LabelTTF.create('abc', 'Arial')", "js_cocos2dx_LabelTTF_create : wrong number of arguments"},
      {"cc.LabelTTF.create('abc', 'Arial', 'big')", "js_cocos2dx_LabelTTF_create : wrong number of arguments"},
      {"cc.LabelTTF.create('a', 'b', 1, {width: 1, height: 1}, 0, 0, 7)",
       "js_cocos2dx_LabelTTF_create : wrong number of arguments"},
      {"u.initWithString('abc')", "js_cocos2dx_LabelTTF_initWithString : wrong number of arguments: 1, was expecting 3"},
      {"u.enableShadow({width: 1, height: 1}, 0.5)",
       "js_cocos2dx_LabelTTF_enableShadow : wrong number of arguments: 2, was expecting 3"},
      {"u.enableShadow({width: 1, height: 1}, 'x', 2)", "js_cocos2dx_LabelTTF_enableShadow : Error processing arguments"},
      {"cc.LabelTTF.createWithFontDefinition('x')",
       "js_cocos2dx_LabelTTF_createWithFontDefinition : wrong number of arguments"},
  });
}

// A flag left out counts as true and costs one texture update; false, or 0, which converts to
// false, costs none.
TEST_F(LabelKinds, UpdateTextureFlagIsFilledInAndPassedOn) {
  evalText("var t = cc.LabelTTF.create('abc', 'Arial', 24);");
  auto* t = nativeOf<LabelTTF>("t");
  ASSERT_NE(t, nullptr);
  struct Case {
    const char* call;
    int updates;
  } cases[] = {
      {"t.enableShadow({width: 3, height: 4}, 0.5, 2)", 1},
      {"t.enableShadow({width: 3, height: 4}, 0.5, 2, false)", 0},
      {"t.enableStroke({r: 1, g: 2, b: 3}, 2)", 1},
      {"t.enableStroke({r: 1, g: 2, b: 3}, 2, false)", 0},
      {"t.setFontFillColor({r: 4, g: 5, b: 6})", 1},
      {"t.setFontFillColor({r: 4, g: 5, b: 6}, 0)", 0},
      {"t.disableShadow()", 1},
      {"t.disableShadow(false)", 0},
      {"t.disableStroke()", 1},
      {"t.disableStroke(false)", 0},
  };
  for (const Case& c : cases) {
    // The counter runs on from call to call, so the difference is compared and updates made while
    // creating the label do not count.
    const int before = t->getTextureUpdates();
    EXPECT_EQ(run(c.call), "undefined") << c.call;
    EXPECT_EQ(t->getTextureUpdates() - before, c.updates) << c.call;
  }
  // The first rows switch the shadow on and later ones switch it off, so this end state depends on
  // the order of the table.
  EXPECT_FALSE(t->getShadow()._shadowEnabled);
  EXPECT_EQ(t->getFontFillColor(), Color3B(4, 5, 6));
}

TEST_F(LabelKinds, FontDefinitions) {
  evalText("var t = cc.LabelTTF.create('abc', 'Arial', 24);");
  // The conversion's own message is raised; the native's is only logged.
  testing::internal::CaptureStdout();
  EXPECT_EQ(run("t.setTextDefinition(null)"), "Not a valid JS object");
  // Fetching the output also ends the capture, so it is done before the next table runs.
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("js_cocos2dx_LabelTTF_setTextDefinition : Error processing arguments"), std::string::npos) << out;
  // getTextDefinition builds a new object at each call: setting d1.fontSize to 99 leaves d2 and
  // the label at 30 until d1 is handed back. Missing fields are accepted, even in {}, but
  // undefined in place of the object is not. 'hey' at size 10 measures 3 * 5 = 15.
  expectCases({
      {"cc.LabelTTF.createWithFontDefinition('x', undefined)", "Not a valid JS object"},
      {"t.setTextDefinition({}); 'ok'", "ok"},
      {"t.setTextDefinition({fontName: 'Mono', fontSize: 30, textAlign: 2, fillStyle: {r: 1, g: 2, b: 3},"
       " shadowEnabled: true, shadowOffsetX: 4, shadowOffsetY: 1}); [t.getFontName(), t.getFontSize(), t.getHorizontalAlignment()].join()",
       "Mono,30,2"},
      {"var d1 = t.getTextDefinition(), d2 = t.getTextDefinition(); d1.fontSize = 99;"
       " [d1 === d2, d2.fontSize, t.getFontSize(), d2.fillStyle.g, d2.shadowEnabled, d2.shadowOffsetX].join()",
       "false,30,30,2,true,4"},
      {"t.setTextDefinition(d1); t.getFontSize()", "99"},
      {"var w = cc.LabelTTF.createWithFontDefinition('hey', {fontName: 'Serif', fontSize: 10});"
       "[w.getString(), w.getFontName(), w.getContentSize().width].join()",
       "hey,Serif,15"},
      {"w.initWithStringAndTextDefinition('yo', {fontSize: 8}) + ',' + w.getString()", "true,yo"},
      {"w.setFlippedX(1); w.setBlendFunc({src: 1, dst: 771}); w.getBlendFunc().dst", "771"},
  });
}

TEST_F(LabelKinds, BitmapFontLabel) {
  // Widths add up the xadvance values in font.fnt: A is 9 and B is 7, so 'AB' is 16 and the file's
  // kerning pair of -1 is not applied. With a width of 15, two B's take 14 and the third moves to
  // a second line, giving 2 * 20 = 40. A setFntFile that finds no file keeps the font already
  // loaded.
  expectCases({
      {"var e = cc.LabelBMFont.create(); e.getString()", ""},
      {"cc.LabelBMFont.create('AB')", "js_cocos2dx_LabelBMFont_create : wrong number of arguments"},
      {"cc.LabelBMFont.create('AB', root + 'font.fnt', 'wide')", "js_cocos2dx_LabelBMFont_create : wrong number of arguments"},
      {"cc.LabelBMFont.create('AB', root + 'missing.fnt')", "null"},
      {"var b = cc.LabelBMFont.create('AB', root + 'font.fnt'); [b.getString(), b.getContentSize().width,"
       " b.getContentSize().height, b.getFntFile() === root + 'font.fnt'].join()",
       "AB,16,20,true"},
      {"b.getLetter(5) + ',' + (b.getLetter(1) instanceof cc.Sprite)", "null,true"},
      {"b.setString('BBB'); b.getContentSize().width", "21"},
      {"b.setWidth(15); b.getContentSize().height", "40"},
      {"b.setFntFile()", "js_cocos2dx_LabelBMFont_setFntFile : wrong number of arguments: 0, was expecting 1"},
      {"b.setFntFile(root + 'font.fnt', 3)", "js_cocos2dx_LabelBMFont_setFntFile : Error processing arguments"},
      {"b.setFntFile(root + 'missing.fnt'); b.getFntFile() === root + 'font.fnt'", "true"},
      {"b.initWithString('A')", "js_cocos2dx_LabelBMFont_initWithString : wrong number of arguments: 1, was expecting 2"},
      {"b.initWithString('A', root + 'font.fnt', 'x')", "js_cocos2dx_LabelBMFont_initWithString : Error processing arguments"},
      {"b.initWithString('A', root + 'font.fnt', 10, 1, {x: 2, y: 3})", "true"},
  });
  // Fetched after the table, because its last row sets the values read here: width 10, alignment 1
  // and an offset of (2, 3).
  auto* b = nativeOf<LabelBMFont>("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getAlignment(), TextHAlignment::CENTER);
  EXPECT_EQ(b->getImageOffset().x, 2);
  EXPECT_EQ(b->getWidth(), 10);
  // With just a text and a font the label gets no width limit, left alignment and a zero offset,
  // unlike cc.LabelTTF.create, which centres. Calling setFntFile without an offset leaves it at
  // zero.
  evalText("var d = cc.LabelBMFont.create('AB', root + 'font.fnt'); d.setFntFile(root + 'font.fnt');");
  auto* d = nativeOf<LabelBMFont>("d");
  EXPECT_EQ(d->getWidth(), 0);
  EXPECT_EQ(d->getAlignment(), TextHAlignment::LEFT);
  EXPECT_EQ(d->getImageOffset().x, 0);
  EXPECT_EQ(d->getImageOffset().y, 0);
}

TEST_F(LabelKinds, AtlasLabel) {
  // Each character makes one quad, so '0123' is 4 * 16 wide and 24 high. A property list with
  // version 2, a zero or huge item size or a negative first character gives null, not an
  // exception. In initWithString the second argument decides how a bad call ends: a plain object
  // raises, a number returns false and null matches no form.
  expectCases({
      {"var a = cc.LabelAtlas._create('0123', root + 'map.png', 16, 24, 48); [a.getString(), a.getQuadsToDraw(),"
       " a.getContentSize().width, a.getContentSize().height].join()",
       "0123,4,64,24"},
      {"var p = cc.LabelAtlas._create('01', root + 'map.plist'); [p.getString(), p.getQuadsToDraw()].join()", "01,2"},
      {"cc.LabelAtlas._create('01', root + 'v2.plist')", "null"},
      {"cc.LabelAtlas._create('01', root + 'huge.plist')", "null"},
      {"cc.LabelAtlas._create('01', root + 'badchar.plist')", "null"},
      {"cc.LabelAtlas._create('01', root + 'zero.plist')", "null"},
      {"cc.LabelAtlas._create().getString()", ""},
      {"cc.LabelAtlas._create('01')", "js_cocos2dx_LabelAtlas_create : wrong number of arguments"},
      {"cc.LabelAtlas._create('01', root + 'map.png', 16, 'x', 48)", "js_cocos2dx_LabelAtlas_create : wrong number of arguments"},
      {"var n = new cc.LabelAtlas(); n.initWithString('12', tex, 16, 24, 48) + ',' + (n.getTexture() === tex)", "true,true"},
      {"n.initWithString('12', {}, 16, 24, 48)", "Invalid Native Object"},
      {"n.initWithString('12', 5, 16, 24, 48)", "false"},
      {"n.initWithString('12', null, 16, 24, 48)", "js_cocos2dx_LabelAtlas_initWithString : wrong number of arguments"},
      {"n.initWithString('12')", "js_cocos2dx_LabelAtlas_initWithString : wrong number of arguments"},
      {"n.initWithString('345', root + 'map.plist') + ',' + n.getQuadsToDraw()", "true,3"},
      {"n.setString(''); n.getQuadsToDraw() + ',' + n.getContentSize().width", "0,0"},
  });
}

// Item sizes that cut no whole item make no quads; counts stay capped.
TEST_F(LabelKinds, AtlasLabelWithoutItemsMakesNoQuads) {
  // Whole items are counted in the 64 x 48 image: 16 x 24 gives 4 columns of 2 rows and 64 x 48
  // exactly one item, while a width of 65 fits no column and a height of 49 no row. INT32_MIN is
  // the int whose negation overflows. The letters 'abc' lie beyond the 8 items that start at
  // character 48 and still make 3 quads.
  struct Case {
    int width, height;
    ssize_t quads;
  } cases[] = {{16, 24, 3}, {0, 24, 0}, {16, 0, 0}, {-16, 24, 0}, {16, -24, 0}, {65, 24, 0}, {16, 49, 0},
               {64, 48, 3}, {INT32_MIN, INT32_MIN, 0}};
  for (const Case& c : cases) {
    std::string src = "cc.LabelAtlas._create('abc', root + 'map.png', " + std::to_string(c.width) + ", " +
                      std::to_string(c.height) + ", 48)";
    auto* a = nativeOf<LabelAtlas>(src.c_str());
    // Sizes passed as arguments still make a label when they cut no item, whereas a property list
    // with a zero width gives null.
    ASSERT_NE(a, nullptr) << src;
    EXPECT_EQ(a->getQuadsToDraw(), c.quads) << src;
    // The atlas is checked as well, so the quads must be absent from it and not just left undrawn.
    EXPECT_EQ(a->getTextureAtlas()->getTotalQuads(), c.quads) << src;
  }
  // Joining 20001 empty slots gives 20000 zeros. The cap holds for the quads and not for the text,
  // which keeps its full length.
  auto* big = nativeOf<LabelAtlas>("cc.LabelAtlas._create(new Array(20001).join('0'), root + 'map.png', 16, 24, 48)");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->getQuadsToDraw(), AtlasNode::kMaxQuads);
  EXPECT_EQ(big->getTextureAtlas()->getTotalQuads(), AtlasNode::kMaxQuads);
  EXPECT_EQ(big->getString().size(), 20000u);
}

}  // namespace
