// ccui text widgets, image views, rich text and the layout component as
// scripts see them: the tables' odd rows and messages, and the engine state
// behind them.
#include <gtest/gtest.h>

#include <iterator>
#include <utility>

#include "Node.h"
#include "kit/shapes.h"
#include "support/game_run.h"
#include "ui/ImageView.h"
#include "ui/LayoutComponent.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/ui_fixture.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

// Gives the tests below a directory with an 8x6 image and a small bitmap font, plus two script
// variables: dir, the path with its closing slash, and t, an empty text widget. Several expected
// sizes and positions come from that 8x6 image.
class Display : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The font has one glyph, code 65 (the letter A), 4 wide and 5 high, taken from img.png. Text
    // meant to be drawn with it has to be made of that letter. The image is written by the script
    // that follows.
    files.write("font.fnt",
                "info face=\"T\" size=8\ncommon lineHeight=6 base=5 scaleW=8 scaleH=6 pages=1\n"
                "page id=0 file=\"img.png\"\nchar id=65 x=0 y=0 width=4 height=5 xadvance=5 page=0\n");
    JS::RootedValue ignored(cx());
    eval(("var dir = '" + files.path().string() + "/';"
          "cc.RenderTexture.create(8, 6).newImage().saveToFile(dir + 'img.png', false);"
          "var t = new ccui.Text();")
             .c_str(),
         &ignored);
  }

  gametest::GameDir files;
};

TEST_F(Display, TablesHaveEveryRow) {
  using jsb::tableFor;
  // The second template argument picks the functions on the constructor, such as create (true), or
  // the instance methods (false). Adding or dropping a binding means changing its count here; the
  // row number in a failure counts these pairs from 0, left to right and then down.
  const std::pair<size_t, size_t> rows[] = {
      {tableFor<Text, false>().size(), 24},           {tableFor<Text, true>().size(), 2},
      {tableFor<TextAtlas, false>().size(), 5},       {tableFor<TextAtlas, true>().size(), 2},
      {tableFor<TextBMFont, false>().size(), 4},      {tableFor<TextBMFont, true>().size(), 2},
      {tableFor<ImageView, false>().size(), 7},       {tableFor<ImageView, true>().size(), 2},
      {tableFor<RichElement, false>().size(), 1},     {tableFor<RichElementText, true>().size(), 1},
      {tableFor<RichElementImage, true>().size(), 1}, {tableFor<RichElementCustomNode, true>().size(), 1},
      {tableFor<RichText, false>().size(), 5},        {tableFor<RichText, true>().size(), 1},
      {tableFor<LayoutComponent, false>().size(), 49}, {tableFor<LayoutComponent, true>().size(), 2},
  };
  for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].first, rows[i].second) << "row " << i;
  expectCases({{"typeof new ccui.Text().ctor + typeof new ccui.LayoutComponent().ctor", "functionfunction"}});
}

TEST_F(Display, TextEffectsFillTheirDefaults) {
  auto* t = nativeOf<Text>("t");
  ASSERT_NE(t, nullptr);
  // The label is fetched once and read after each script call, which relies on effects changing
  // this label in place.
  Label* label = t->getLabelRenderer();
  expectCases({
      {"t.enableShadow()", "undefined"},
  });
  // Without arguments the shadow is black, offset by (2, -2) and not blurred. The calls below
  // supply one more argument at a time and check that the rest keep these defaults.
  EXPECT_TRUE(label->isShadowEnabled());
  EXPECT_EQ(label->getShadowColor(), Color4B::BLACK);
  EXPECT_EQ(label->getShadowOffset(), Size(2, -2));
  EXPECT_EQ(label->getShadowBlurRadius(), 0);
  expectCases({{"t.enableShadow({r: 1, g: 2, b: 3, a: 4})", "undefined"}});
  EXPECT_EQ(label->getShadowColor(), Color4B(1, 2, 3, 4));
  EXPECT_EQ(label->getShadowOffset(), Size(2, -2));
  expectCases({{"t.enableShadow({r: 1, g: 2, b: 3, a: 4}, {width: 5, height: 6})", "undefined"}});
  EXPECT_EQ(label->getShadowOffset(), Size(5, 6));
  EXPECT_EQ(label->getShadowBlurRadius(), 0);
  expectCases({{"t.enableOutline({r: 9, g: 9, b: 9, a: 9})", "undefined"}});
  EXPECT_EQ(label->getOutlineSize(), 1);
  expectCases({{"t.enableOutline({r: 9, g: 9, b: 9, a: 9}, 3)", "undefined"}});
  EXPECT_EQ(label->getOutlineSize(), 3);
  expectCases({{"t.disableEffect()", "undefined"}});
  EXPECT_FALSE(label->isShadowEnabled());

  // The expected number in a message is the smallest count accepted: enableShadow takes up to
  // three arguments yet says 0. disableEffect answers a single argument of the wrong kind with the
  // wrong-count message, because none of its forms fits. A function's length is that same smallest
  // count, hence 0 for enableShadow.
  expectCases({
      {"t.enableShadow(1, 2, 3, 4)", "js_cocos2dx_ui_Text_enableShadow : wrong number of arguments: 4, was expecting 0"},
      {"t.enableShadow(5)", "js_cocos2dx_ui_Text_enableShadow : Error processing arguments"},
      {"t.enableOutline()", "js_cocos2dx_ui_Text_enableOutline : wrong number of arguments: 0, was expecting 1"},
      {"t.disableEffect('glow')", "js_cocos2dx_ui_Text_disableEffect : wrong number of arguments"},
      {"t.disableEffect(1, 2)", "js_cocos2dx_ui_Text_disableEffect : wrong number of arguments"},
      {"t.disableEffect(2)", "undefined"},
      {"[ccui.Text.prototype.enableShadow.length, ccui.Text.prototype.init.length,"
       " ccui.Text.prototype.enableOutline.length, ccui.TextAtlas.prototype.setProperty.length].join()",
       "0,3,1,5"},
  });
}

TEST_F(Display, TextKeepsItsState) {
  // The length counts characters, not bytes: héllo gives 5 although é takes two bytes in UTF-8.
  // Numbers are accepted for both the text and the font name. One argument fits no form of create,
  // while none gives an empty text. A cc.Node as receiver has a native object, but of the wrong
  // class, so it is refused as well.
  expectCases({
      {"var a = ccui.Text.create('héllo', 'Arial', 20);"
       "[a instanceof ccui.Text, a.getString(), a.getStringLength(), a.getFontName(), a.getFontSize(), a.getType()].join()",
       "true,héllo,5,Arial,20,0"},
      {"var n = ccui.Text.create(1, 2, 3); [n.getString(), n.getFontName(), n.getFontSize()].join()", "1,2,3"},
      {"ccui.Text.create('x')", "js_cocos2dx_ui_Text_create : wrong number of arguments"},
      {"ccui.Text.create().getString()", ""},
      {"ccui.Text.createInstance() instanceof ccui.Text", "true"},
      {"ccui.Text.createInstance(1)", "js_cocos2dx_ui_Text_createInstance : wrong number of arguments"},
      {"ccui.TextAtlas.createInstance() instanceof ccui.TextAtlas", "true"},
      {"ccui.TextBMFont.createInstance() instanceof ccui.TextBMFont", "true"},
      {"t.setTextColor({r: 1, g: 2, b: 3, a: 4}); var c = t.getTextColor(); [c.r, c.g, c.b, c.a].join()", "1,2,3,4"},
      {"t.setTextHorizontalAlignment(2); t.setTextVerticalAlignment(1);"
       "[t.getTextHorizontalAlignment(), t.getTextVerticalAlignment()].join()", "2,1"},
      {"t.setTextAreaSize({width: 30, height: 40}); var s = t.getTextAreaSize(); [s.width, s.height].join()", "30,40"},
      {"t.setTouchScaleChangeEnabled(1); t.isTouchScaleChangeEnabled()", "true"},
      {"t.setString('abc'); var r = t.getAutoRenderSize(); r.width > 0 && r.height > 0", "true"},
      {"ccui.Text.prototype.getString.call(new cc.Node())", "js_cocos2dx_ui_Text_getString : Invalid Native Object"},
  });
}

TEST_F(Display, AtlasAndBitmapFontTextKeepTheirText) {
  // Text and drawing are separate: when the cell size, start character or file cannot be used, the
  // widget draws nothing but still returns its string and length. z goes through three such states
  // in turn, ending with a map that is not there, and b has two font files that do not exist. f
  // uses the letter the test font contains, so it also gets a width.
  expectCases({
      {"var a = ccui.TextAtlas.create('123', dir + 'img.png', 2, 3, '0');"
       "[a.getString(), a.getStringLength()].join()", "123,3"},
      {"ccui.TextAtlas.create('1', dir + 'img.png', 'x', 3, '0')",
       "js_cocos2dx_ui_TextAtlas_create : wrong number of arguments"},
      // Nothing to draw: zero item sizes, an empty start character, a missing map.
      {"var z = ccui.TextAtlas.create('12', dir + 'img.png', 0, 3, '0'); z.getString()", "12"},
      {"z.setProperty('34', dir + 'img.png', 2, -1, ''); z.setString('56'); z.getString()", "56"},
      {"z.setProperty('78', 'missing.png', 2, 3, '0'); z.getStringLength()", "2"},
      {"var b = ccui.TextBMFont.create('AB', 'missing.fnt'); [b.getString(), b.getStringLength()].join()", "AB,2"},
      {"b.setFntFile(dir + 'nothing.fnt'); b.setString('xyz'); b.getString()", "xyz"},
      {"var f = ccui.TextBMFont.create('AA', dir + 'font.fnt'); [f.getString(), f.getContentSize().width > 0].join()",
       "AA,true"},
  });
  EXPECT_TRUE(nativeOf<TextBMFont>("f")->hasFont());
  auto* a = nativeOf<TextAtlas>("a");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->hasCharMap());
  EXPECT_EQ(a->getCharMapFile(), files.path().string() + "/img.png");
  EXPECT_EQ(a->getItemWidth(), 2);
  EXPECT_EQ(a->getItemHeight(), 3);
  EXPECT_EQ(a->getStartCharMap(), "0");
  // z still answers for its text but has no map behind it, and b likewise has no font.
  EXPECT_FALSE(nativeOf<TextAtlas>("z")->hasCharMap());
  EXPECT_FALSE(nativeOf<TextBMFont>("b")->hasFont());
}

TEST_F(Display, ImageViewsLoadWhatTheyCan) {
  // A file that is not there gives a size of 0 by 0, yet _init still answers true. The failed
  // loadTexture and _init calls leave v as it was, so the inset cases still work against the 8x6
  // texture: a width of 9 exceeds 8, which resets x and width to 0, while y 1 and height 2 fit and
  // stay.
  expectCases({
      {"var v = ccui.ImageView.create(dir + 'img.png'); var s = v.getVirtualRendererSize(); [s.width, s.height].join()",
       "8,6"},
      {"var m = ccui.ImageView.create('missing.png'); s = m.getVirtualRendererSize(); [s.width, s.height].join()", "0,0"},
      {"m._init('missing.png')", "true"},
      {"ccui.ImageView.create() instanceof ccui.ImageView", "true"},
      {"ccui.ImageView.createInstance() instanceof ccui.ImageView", "true"},
      {"ccui.ImageView.create(dir + 'img.png', 'x')", "js_cocos2dx_ui_ImageView_create : wrong number of arguments"},
      {"v.loadTexture()", "js_cocos2dx_ui_ImageView_loadTexture : wrong number of arguments: 0, was expecting 1"},
      {"v.loadTexture(1, 2, 3)", "js_cocos2dx_ui_ImageView_loadTexture : wrong number of arguments: 3, was expecting 1"},
      {"v.loadTexture('a', 'b')", "js_cocos2dx_ui_ImageView_loadTexture : Error processing arguments"},
      {"v._init('a', 'b')", "js_cocos2dx_ui_ImageView_init : Error processing arguments"},
      {"v._init()", "js_cocos2dx_ui_ImageView_init : wrong number of arguments: 0, was expecting 1"},
      {"v.setCapInsets(5)", "js_cocos2dx_ui_ImageView_setCapInsets : Error processing arguments"},
      {"v.setCapInsets({x: 1, y: 2, width: 3, height: 2}); var r = v.getCapInsets(); [r.x, r.y, r.width, r.height].join()",
       "1,2,3,2"},
      // Wider than the texture: that axis falls back to none.
      {"v.setCapInsets({x: 4, y: 1, width: 9, height: 2}); r = v.getCapInsets(); [r.x, r.y, r.width, r.height].join()",
       "0,1,0,2"},
      {"v.setScale9Enabled(true); v.isScale9Enabled()", "true"},
      {"v.setTextureRect({x: 0, y: 0, width: 4, height: 4})", "undefined"},
  });
  auto* v = nativeOf<ImageView>("v");
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->hasTexture());
  EXPECT_EQ(v->getTextureType(), Widget::TextureResType::LOCAL);
  EXPECT_EQ(v->getTextureRect(), Rect(0, 0, 4, 4));
  // The 1 selects PLIST, so the name is looked up as a sprite frame. The type changes even though
  // the lookup fails, and the earlier texture is dropped rather than kept on show.
  expectCases({{"v.loadTexture('frame-that-is-not-there', 1)", "undefined"}});
  EXPECT_EQ(v->getTextureType(), Widget::TextureResType::PLIST);
  EXPECT_FALSE(v->hasTexture());
  EXPECT_EQ(v->getVirtualRendererSize(), Size::ZERO);
}

TEST_F(Display, RichElementsTakeTheLowEightBits) {
  // A plain object and a rich element are both refused as the custom node, with different
  // messages: the first has no native object, the second has one that is not a node.
  expectCases({
      {"[255, 256, 300, -1].map(function (o) {"
       "  return ccui.RichElementText.create(1, {r: 1, g: 2, b: 3}, o, 'x', 'Arial', 12); }).length", "4"},
      {"ccui.RichElementText.create(1, {r: 1, g: 2, b: 3}, 255, 'x', 'Arial')",
       "js_cocos2dx_ui_RichElementText_create : wrong number of arguments"},
      {"ccui.RichElementText.create(1, {r: 1, g: 2, b: 3}, 255, 'x', 'Arial', 'big')",
       "js_cocos2dx_ui_RichElementText_create : Error processing arguments"},
      {"ccui.RichElementCustomNode.create(1, {r: 0, g: 0, b: 0}, 1, {})", "Invalid Native Object"},
      {"ccui.RichElementCustomNode.create(1, {r: 0, g: 0, b: 0}, 1,"
       " ccui.RichElementImage.create(1, {r: 0, g: 0, b: 0}, 1, 'a'))",
       "js_cocos2dx_ui_RichElementCustomNode_create : Error processing arguments"},
      {"new ccui.RichElement().init(3, {r: 1, g: 1, b: 1}, 1)", "true"},
  });
  const int given[] = {255, 256, 300, -1};
  // The opacity is cut to a byte: 256 becomes 0, 300 becomes 300 - 256 = 44, and -1 becomes 255.
  const int received[] = {255, 0, 44, 255};
  for (int i = 0; i < 4; ++i) {
    const std::string src = "var e = ccui.RichElementImage.create(7, {r: 1, g: 2, b: 3}, " + std::to_string(given[i]) +
                            ", 'a.png'); e";
    // The script text may hold several statements; the value of the last one, e, is the object
    // looked up.
    auto* e = nativeOf<RichElementImage>(src.c_str());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getOpacity(), received[i]) << given[i];
    EXPECT_EQ(e->getTag(), 7);
    EXPECT_EQ(e->getFilePath(), "a.png");
  }
}

TEST_F(Display, RichTextKeepsAndFormatsItsElements) {
  // e3 names an image that is not there, and e4 goes in at index 99 of a list of three. formatText
  // adds the renderers to the widget, so the custom node becomes its child.
  expectCases({
      {"var rt = ccui.RichText.create(); var col = {r: 10, g: 20, b: 30};"
       "var e1 = ccui.RichElementText.create(1, col, 255, 'Hi', 'Arial', 12);"
       "var e2 = ccui.RichElementImage.create(2, col, 128, dir + 'img.png');"
       "var e3 = ccui.RichElementImage.create(3, col, 128, 'missing.png');"
       "var custom = new cc.Node(); custom.setContentSize(5, 30);"
       "var e4 = ccui.RichElementCustomNode.create(4, col, 255, custom);"
       "rt.pushBackElement(e1); rt.pushBackElement(e2); rt.pushBackElement(e3); rt.insertElement(e4, 99);"
       "rt.formatText(); custom.getParent() === rt", "true"},
      {"rt.pushBackElement(new cc.Node())", "js_cocos2dx_ui_RichText_pushBackElement : Error processing arguments"},
      {"rt.pushBackElement(5)", "js_cocos2dx_ui_RichText_pushBackElement : Error processing arguments"},
      {"rt.insertElement(1, 0)", "js_cocos2dx_ui_RichText_insertElement : Error processing arguments"},
      {"rt.removeElement('first')", "js_cocos2dx_ui_RichText_removeElement : wrong number of arguments"},
      {"rt.removeElement({})", "Invalid Native Object"},
      {"rt.removeElement()", "js_cocos2dx_ui_RichText_removeElement : wrong number of arguments"},
      {"rt.setVerticalSpace(NaN)", "js_cocos2dx_ui_RichText_setVerticalSpace : Error processing arguments"},
      {"ccui.RichText.create(1)", "js_cocos2dx_ui_RichText_create : wrong number of arguments"},
  });
  auto* rt = nativeOf<RichText>("rt");
  ASSERT_NE(rt, nullptr);
  // Four elements: the refused calls above added and removed nothing.
  ASSERT_EQ(rt->getElements().size(), 4);
  EXPECT_EQ(rt->getElements().at(3)->getTag(), 4);  // an index past the end appends
  // A label, a sprite, the custom node; the image that did not load makes nothing.
  ASSERT_EQ(rt->getRenderers().size(), 3);
  EXPECT_NE(dynamic_cast<Label*>(rt->getRenderers().at(0)), nullptr);
  EXPECT_EQ(rt->getRenderers().at(0)->getColor(), Color3B(10, 20, 30));
  EXPECT_EQ(rt->getRenderers().at(1)->getOpacity(), 128);
  Node* label = rt->getRenderers().at(0);
  Node* sprite = rt->getRenderers().at(1);
  Node* custom = rt->getRenderers().at(2);
  // On a single line the renderers stand side by side: the sprite starts where the label ends, and
  // the custom node 8 further on, the width of the image. The line is as high as its tallest
  // member, the custom node at 30.
  EXPECT_EQ(sprite->getPosition().x, label->getContentSize().width);
  EXPECT_EQ(custom->getPosition().x, label->getContentSize().width + 8);
  EXPECT_EQ(rt->getContentSize().height, 30);

  // A narrow widget wraps: each renderer on a line of its own, top to bottom.
  expectCases({{"rt.ignoreContentAdaptWithSize(false); rt.setContentSize(6, 0); rt.setVerticalSpace(2);"
                "rt.formatText(); custom.getPosition().y", "0"}});
  // Each format makes new labels and sprites.
  ASSERT_EQ(rt->getRenderers().size(), 3);
  // The earlier label and sprite pointers are stale after formatting and must be read again; the
  // custom node is the script's own and stays.
  label = rt->getRenderers().at(0);
  sprite = rt->getRenderers().at(1);
  EXPECT_EQ(label->getPosition().x, 0);
  EXPECT_EQ(sprite->getPosition().x, 0);
  EXPECT_GT(label->getPosition().y, sprite->getPosition().y);
  // The custom node's 30 plus the vertical space of 2.
  EXPECT_EQ(sprite->getPosition().y, 32);

  expectCases({
      {"rt.removeElement(e2); rt.removeElement(-1); rt.removeElement(1000); rt.removeElement(0)", "undefined"},
  });
  ASSERT_EQ(rt->getElements().size(), 2);
  EXPECT_EQ(rt->getElements().at(0)->getTag(), 3);
  expectCases({{"rt.formatText(); custom.getParent() === rt", "true"}});
  // Two elements but one renderer, since e3's image still does not load.
  EXPECT_EQ(rt->getRenderers().size(), 1);
}

TEST_F(Display, LayoutComponentsBindOncePerNode) {
  // A second bind returns the component already on the node. Margins accept numeric strings, while
  // text that is not a number is refused; an edge of 2.7 is cut to 2. getPosition hands out a
  // copy, so changing its x does not move the node.
  expectCases({
      {"var n = new cc.Node(); var lc = ccui.LayoutComponent.bindLayoutComponent(n);"
       "[lc instanceof ccui.LayoutComponent, lc === ccui.LayoutComponent.bindLayoutComponent(n),"
       " lc.getName(), lc.getOwner() === n].join()",
       "true,true,__ui_layout,true"},
      {"ccui.LayoutComponent.bindLayoutComponent(null)",
       "js_cocos2dx_ui_LayoutComponent_bindLayoutComponent : Error processing arguments"},
      {"ccui.LayoutComponent.bindLayoutComponent({})", "Invalid Native Object"},
      {"ccui.LayoutComponent.bindLayoutComponent()",
       "js_cocos2dx_ui_LayoutComponent_bindLayoutComponent : wrong number of arguments"},
      {"ccui.LayoutComponent.create(1)", "js_cocos2dx_ui_LayoutComponent_create : wrong number of arguments"},
      // Another class under the name is not taken for a layout component.
      {"var o = new cc.Node(); var other = new cc.Component(); other.setName('__ui_layout'); o.addComponent(other);"
       "ccui.LayoutComponent.bindLayoutComponent(o)", "null"},
      {"lc.setLeftMargin('12'); lc.getLeftMargin()", "12"},
      {"lc.setLeftMargin('left')", "js_cocos2dx_ui_LayoutComponent_setLeftMargin : Error processing arguments"},
      {"lc.setStretchWidthEnabled()",
       "js_cocos2dx_ui_LayoutComponent_setStretchWidthEnabled : wrong number of arguments: 0, was expecting 1"},
      {"lc.setStretchWidthEnabled(0); lc.isStretchWidthEnabled()", "false"},
      {"lc.setHorizontalEdge(2.7); lc.getHorizontalEdge()", "2"},
      {"lc.refreshLayout(1)", "js_cocos2dx_ui_LayoutComponent_refreshLayout : wrong number of arguments: 1, was expecting 0"},
      {"var p = lc.getPosition(); p.x = 99; lc.getPosition().x", "0"},
  });
}

TEST_F(Display, LayoutComponentsPlaceTheirOwners) {
  // The parent is 200x100 and the child 20x10, anchored at its centre. Edge 2 measures from the
  // right and top: 200 - 10 - 10 = 180 and 100 - 5 - 5 = 90. Edge 1 measures from the left and
  // bottom: 4 + 10 = 14 and 6 + 5 = 11. Stretching between margins 4 and 6 gives a width of 190
  // centred at 4 + 95 = 99. A percent position of 0.25 puts it at 50, where it stays once the
  // component is inactive.
  expectCases({
      // Without an owner: the component's own values, and refreshLayout does nothing.
      {"var free = ccui.LayoutComponent.create(); free.setPosition({x: 3, y: 4}); free.setSize({width: 5, height: 6});"
       "free.setAnchorPosition({x: 0.25, y: 1}); free.refreshLayout();"
       "[free.getPosition().x, free.getPosition().y, free.getSizeWidth(), free.getSizeHeight(),"
       " free.getAnchorPosition().x].join()", "3,4,5,6,0.25"},
      {"var parent = new cc.Node(); parent.setContentSize(200, 100);"
       "var child = new cc.Node(); child.setContentSize(20, 10); child.setAnchorPoint(0.5, 0.5); parent.addChild(child);"
       "var lc = ccui.LayoutComponent.bindLayoutComponent(child);"
       "lc.setHorizontalEdge(2); lc.setRightMargin(10); lc.setVerticalEdge(2); lc.setTopMargin(5); lc.refreshLayout();"
       "[child.getPositionX(), child.getPositionY()].join()", "180,90"},
      {"lc.setHorizontalEdge(1); lc.setLeftMargin(4); lc.setVerticalEdge(1); lc.setBottomMargin(6); lc.refreshLayout();"
       "[child.getPositionX(), child.getPositionY()].join()", "14,11"},
      {"lc.setStretchWidthEnabled(true); lc.setRightMargin(6); lc.refreshLayout(); [lc.getSizeWidth(), child.getPositionX()].join()",
       "190,99"},
      {"lc.setPositionPercentXEnabled(true); lc.setPositionPercentX(0.25); lc.refreshLayout(); child.getPositionX()", "50"},
      {"lc.setActiveEnabled(false); lc.setPositionPercentX(0.5); lc.refreshLayout(); child.getPositionX()", "50"},
  });
}

// setOwner can point a component at a node that does not hold it; once that
// node dies the component must read as owner-less, not reach into freed memory.
TEST_F(Display, LayoutComponentsOutliveAnOwnerTheyWereGiven) {
  // setOwner redirects the layout without attaching anything: doomed moves to x 3, yet its own
  // component lookup gives null, which join prints as nothing. The retain keeps holder, and with
  // it the component, alive through the drain below.
  expectCases({
      {"var holder = new cc.Node(); holder.retain(); var keep = ccui.LayoutComponent.bindLayoutComponent(holder);"
       "var host = new cc.Node(); host.setContentSize(100, 50); var doomed = new cc.Node(); host.addChild(doomed);"
       "keep.setOwner(doomed); keep.setHorizontalEdge(1); keep.setLeftMargin(3); keep.refreshLayout();"
       "[keep.getOwner() === doomed, doomed.getPositionX(), doomed.getComponent('__ui_layout')].join()",
       "true,3,"},
  });
  // host and doomed were only the pool's.
  evalText("host = doomed = null;");
  drainPool();
  JS_GC(cx());
  // With its owner gone the component reports null, refreshLayout does nothing, and positions,
  // sizes and anchors are kept in the component itself, as for one that had no owner to begin
  // with.
  expectCases({
      {"keep.refreshLayout(); String(keep.getOwner())", "null"},
      {"keep.setPosition({x: 7, y: 8}); keep.setSize({width: 5, height: 6}); keep.setAnchorPosition({x: 1, y: 0});"
       "[keep.getPosition().x, keep.getPosition().y, keep.getSizeWidth(), keep.getAnchorPosition().x].join()",
       "7,8,5,1"},
      // What the holder added stays as it was.
      {"holder.getComponent('__ui_layout') === keep", "true"},
  });
  // Balances the retain in the first case.
  evalText("holder.release();");
}

}  // namespace
