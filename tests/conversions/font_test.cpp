// The font definition.
#include <climits>
#include <string>

#include "conv_fixture.h"
#include "convert/conversions.h"

using cocos2d::Color3B;
using cocos2d::FontDefinition;
using cocos2d::Size;

namespace {

// Checks how script values turn into a FontDefinition and how one is turned back into a script
// object. Most tests start from fresh(), whose preset dimensions and shadow blur act as markers,
// push a source expression through convert() and then compare single fields; a marker that
// survives shows that the conversion left that field alone. Refusals are checked by return value,
// and an exception raised on the way has to be taken, because the fixture's teardown fails on one
// left pending. The last test goes the other way and feeds the result back in.
class Font : public Conv {
 protected:
  // A definition as callers pass it: freshly made, with the dimensions set
  // so that "untouched" can be told apart.
  static FontDefinition fresh() {
    FontDefinition def;
    def._dimensions = Size(11, 22);
    def._shadow._shadowBlur = 9;
    return def;
  }
  bool convert(const char* src, FontDefinition* out) {
    JS::RootedValue v(cx());
    value(src, &v);
    return jsval_to_FontDefinition(cx(), v, out);
  }
};

TEST_F(Font, DefaultsForAnEmptyObjectOrAPrimitive) {
  // A name that is empty or not a string counts as no name, so the last two sources end up with
  // the default as well.
  for (const char* src : {"({})", "12", "'text'", "({fontName: ''})", "({fontName: 12})"}) {
    SCOPED_TRACE(src);
    FontDefinition def = fresh();
    // Switched on beforehand, so the check below proves that the conversion clears the flag and
    // does not just leave it alone.
    def._shadow._shadowEnabled = true;
    ASSERT_TRUE(convert(src, &def));
    EXPECT_EQ(def._fontName, "Arial");
    EXPECT_EQ(def._fontSize, 32);
    EXPECT_EQ(static_cast<int>(def._alignment), 0);
    EXPECT_EQ(static_cast<int>(def._vertAlignment), 0);
    EXPECT_EQ(def._fontFillColor, Color3B::WHITE);
    EXPECT_FALSE(def._shadow._shadowEnabled);
    EXPECT_FALSE(def._stroke._strokeEnabled);
    EXPECT_EQ(def._dimensions, Size(11, 22));
  }
}

TEST_F(Font, NullIsNotADefinition) {
  for (const char* src : {"null", "undefined"}) {
    FontDefinition def = fresh();
    EXPECT_FALSE(convert(src, &def));
    EXPECT_EQ(takeError(), "Not a valid JS object");
  }
}

TEST_F(Font, Fields) {
  FontDefinition def = fresh();
  // Channels are cut to a whole number and wrapped to a byte: 300 - 256 = 44, -1 becomes 255 and
  // 10.7 becomes 10. The alignment '2' shows that numeric text is accepted too.
  ASSERT_TRUE(convert("({fontName: 'M\\u00fcller Sans', fontSize: 12.9, textAlign: 1, verticalAlign: '2',"
                      " fillStyle: {r: 300, g: -1, b: 10.7}, boundingWidth: 100, boundingHeight: 50})",
                      &def));
  EXPECT_EQ(def._fontName, "M\xC3\xBCller Sans");
  EXPECT_EQ(def._fontSize, 12);
  EXPECT_EQ(static_cast<int>(def._alignment), 1);
  EXPECT_EQ(static_cast<int>(def._vertAlignment), 2);
  EXPECT_EQ(def._fontFillColor, Color3B(44, 255, 10));
  EXPECT_EQ(def._dimensions, Size(100, 50));

  def = fresh();
  // Text that is no number does not fail here: the size ends as INT_MIN, where jsval_to_int would
  // refuse the same value.
  ASSERT_TRUE(convert("({fontSize: 'abc', fillStyle: {r: 1, b: 3}, boundingWidth: 100})", &def));
  EXPECT_EQ(def._fontSize, INT_MIN);
  EXPECT_EQ(def._fontFillColor, Color3B(1, 0, 3));
  EXPECT_EQ(def._dimensions, Size(11, 22));  // needs both bounds

  def = fresh();
  // No exception is taken after this refusal, so it has to be a silent one or teardown reports it.
  EXPECT_FALSE(convert("({fontSize: 10, fillStyle: null})", &def));
  EXPECT_EQ(def._fontSize, 10);  // written before the failure
}

TEST_F(Font, AFontNameHoldingANulIsKeptWhole) {
  FontDefinition def = fresh();
  ASSERT_TRUE(convert("({fontName: 'fonts/a.ttf\\u0000.png'})", &def));
  // The length is given because a plain literal would end at the NUL: 11 characters, the NUL and 4
  // more make 16.
  EXPECT_EQ(def._fontName, std::string("fonts/a.ttf\0.png", 16));
}

TEST_F(Font, ShadowAndStroke) {
  // Blur tells two cases apart: 9 is the marker from fresh(), kept while the shadow is off, and 1
  // is the default once it is on. An offset needs both coordinates, so shadowOffsetX alone still
  // gives (5, 5). With the stroke off, even a null strokeStyle is ignored.
  struct {
    const char* src;
    bool shadow;
    Size offset;
    float blur, opacity;
    bool stroke;
    Color3B strokeColor;
    float strokeSize;
  } rows[] = {
      {"({shadowEnabled: true})", true, Size(5, 5), 1, 1, false, Color3B::BLACK, 0},
      {"({shadowEnabled: 1, shadowOffsetX: 8})", true, Size(5, 5), 1, 1, false, Color3B::BLACK, 0},
      {"({shadowEnabled: true, shadowOffsetX: 8, shadowOffsetY: -2, shadowBlur: 3, shadowOpacity: 0.5})",
       true, Size(8, -2), 3, 0.5f, false, Color3B::BLACK, 0},
      {"({shadowEnabled: false, shadowBlur: 4})", false, Size(), 9, 0, false, Color3B::BLACK, 0},
      {"({strokeEnabled: true})", false, Size(), 9, 0, true, Color3B::BLUE, 1},
      {"({strokeEnabled: true, strokeStyle: {r: 1, g: 2, b: 3}, lineWidth: 2.5})", false, Size(), 9, 0,
       true, Color3B(1, 2, 3), 2.5f},
      {"({strokeEnabled: 0, strokeStyle: null, lineWidth: 7})", false, Size(), 9, 0, false, Color3B::BLACK, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.src);
    FontDefinition def = fresh();
    ASSERT_TRUE(convert(row.src, &def));
    EXPECT_EQ(def._shadow._shadowEnabled, row.shadow);
    EXPECT_EQ(def._shadow._shadowOffset, row.offset);
    EXPECT_EQ(def._shadow._shadowBlur, row.blur);
    EXPECT_EQ(def._shadow._shadowOpacity, row.opacity);
    EXPECT_EQ(def._stroke._strokeEnabled, row.stroke);
    EXPECT_EQ(def._stroke._strokeColor, row.strokeColor);
    EXPECT_EQ(def._stroke._strokeSize, row.strokeSize);
  }
  FontDefinition def = fresh();
  // A property that is present but undefined is an error, while leaving strokeStyle out gives
  // blue, as in the rows above.
  EXPECT_FALSE(convert("({strokeEnabled: true, strokeStyle: undefined})", &def));
}

TEST_F(Font, ToScriptCarriesEveryField) {
  FontDefinition def;
  def._fontName = "caf\xC3\xA9";
  def._fontSize = 18;
  def._fontFillColor = Color3B(1, 2, 3);
  JS::RootedValue v(cx(), FontDefinition_to_jsval(cx(), def));
  ASSERT_TRUE(v.isObject());
  expose("f", v);
  EXPECT_EQ(evalText("Object.keys(f).join()"),
            "fontName,fontSize,textAlign,verticalAlign,fillStyle,boundingWidth,boundingHeight,"
            "shadowEnabled,shadowOffsetX,shadowOffsetY,shadowBlur,shadowOpacity,strokeEnabled,"
            "strokeStyle,lineWidth");
  EXPECT_EQ(evalText("[f.fontName, f.fontSize, f.fillStyle.b, f.shadowEnabled, f.shadowBlur].join()"),
            "caf\xC3\xA9,18,3,false,0");

  // And back again.
  FontDefinition back;
  ASSERT_TRUE(jsval_to_FontDefinition(cx(), v, &back));
  EXPECT_EQ(back._fontName, def._fontName);
  EXPECT_EQ(back._fontSize, 18);
  EXPECT_EQ(back._fontFillColor, def._fontFillColor);
}

}  // namespace
