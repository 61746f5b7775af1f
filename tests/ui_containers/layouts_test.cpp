// ccui.Layout, the boxes and ccui.Helper: the tables' argument lists and
// messages, where the layouts place children, and the helper's searches.
#include "ui/Helper.h"
#include "ui/Layout.h"
#include "ui/LayoutParameter.h"
#include "ui/registrar.h"
#include "ui/ui_fixture.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

// One set of registrars per program: the runtime outlives each test.
using Layouts = uitest::UiTestWith<js_cocos2dx_ui_manual_registerAll>;

// Checks ccui.Layout, the box classes and ccui.Helper from two sides: tables of script calls
// compare results and messages, and C++ code compares child positions and search results. For the
// placing tests, makeLayout builds a box with two children parked at (-1, -1), parameters are
// attached to them, and a forced layout, a visit or Helper's doLayout moves them. A child still at
// (-1, -1) was therefore not placed. Objects made in C++ become visible to scripts through expose.
// Script variables live on from row to row, so the order within a table counts.
TEST_F(Layouts, BackgroundAndFlags) {
  // The opacity rows in numbers: 300 is 256 + 44, so 44 remains; -1 is read as 65535, whose low
  // byte is 255; 256.9 is cut to 256, whose low byte is 0. Functions with several forms, such as
  // setBackGroundColor, answer "wrong number of arguments" when the count fits but no form accepts
  // the types, as with a single 5. setLayoutType keeps 7 as given, without checking it against the
  // known types.
  expectCases({
      {"var l = new ccui.Layout(); [l instanceof ccui.Widget, l.getBackGroundColorType(),"
       " l.getBackGroundColorOpacity(), l.getLayoutType(), l.isPassFocusToChild(), l.isLoopFocus()].join()",
       "true,0,255,0,true,false"},
      // Opacity: 16 bits read, the low 8 kept.
      {"l.setBackGroundColorOpacity(300); l.getBackGroundColorOpacity()", "44"},
      {"l.setBackGroundColorOpacity(-1); l.getBackGroundColorOpacity()", "255"},
      {"l.setBackGroundImageOpacity(256.9); l.getBackGroundImageOpacity()", "0"},
      {"l.setBackGroundColorOpacity('x')",
       "js_cocos2dx_ui_Layout_setBackGroundColorOpacity : Error processing arguments"},
      // One colour, then two: each form keeps its own.
      {"l.setBackGroundColor({r: 1, g: 2, b: 3}); l.setBackGroundColor({r: 4, g: 5, b: 6}, {r: 7, g: 8, b: 9});"
       " var c = l.getBackGroundColor(), s = l.getBackGroundStartColor(), e = l.getBackGroundEndColor();"
       " [c.r, c.g, c.b, s.r, e.b].join()",
       "1,2,3,4,9"},
      {"l.setBackGroundColor(5)", "js_cocos2dx_ui_Layout_setBackGroundColor : wrong number of arguments"},
      {"l.setBackGroundColor({}, 5)", "js_cocos2dx_ui_Layout_setBackGroundColor : wrong number of arguments"},
      {"l.setBackGroundColor()", "js_cocos2dx_ui_Layout_setBackGroundColor : wrong number of arguments"},
      {"l.setBackGroundColorVector({x: 1, y: 0.5}); var v = l.getBackGroundColorVector(); [v.x, v.y].join()",
       "1,0.5"},
      {"l.setBackGroundColorType(2); l.setClippingType(1); l.setClippingEnabled(1); l.setLayoutType(7);"
       " [l.getBackGroundColorType(), l.getClippingType(), l.isClippingEnabled(), l.getLayoutType()].join()",
       "2,1,true,7"},
      {"l.setBackGroundImageColor({r: 9, g: 8, b: 7}); l.getBackGroundImageColor().g", "8"},
      {"l.setBackGroundImageCapInsets({x: 1, y: 2, width: 3, height: 4}); l.setBackGroundImageScale9Enabled(true);"
       " [l.getBackGroundImageCapInsets().height, l.isBackGroundImageScale9Enabled()].join()",
       "4,true"},
      {"l.setLoopFocus(true); l.setPassFocusToChild(0); [l.isLoopFocus(), l.isPassFocusToChild()].join()",
       "true,false"},
      {"l.setBackGroundImage('a', 'b', 'c')",
       "js_cocos2dx_ui_Layout_setBackGroundImage : wrong number of arguments: 3, was expecting 1"},
      {"l.setBackGroundImage(null)", "js_cocos2dx_ui_Layout_setBackGroundImage : Error processing arguments"},
      {"l.setBackGroundImage('bg.png', NaN)",
       "js_cocos2dx_ui_Layout_setBackGroundImage : Error processing arguments"},
      {"var t = l.getBackGroundImageTextureSize(); [t.width, t.height].join()", "0,0"},
      {"l.requestDoLayout(1)", "js_cocos2dx_ui_Layout_requestDoLayout : wrong number of arguments: 1, was expecting 0"},
      {"ccui.Layout.prototype.forceDoLayout.call({})", "js_cocos2dx_ui_Layout_forceDoLayout : Invalid Native Object"},
  });
  // The texture type is read on the C++ side, so this layout is created here and lent to the
  // script as el.
  auto* layout = Layout::create();
  expose("el", layout);
  evalText("el.setBackGroundImage('missing.png')");
  EXPECT_EQ(layout->getBackGroundImageFile(), "missing.png");
  // Leaving out the second argument means a LOCAL texture, while the 1 passed below selects PLIST.
  EXPECT_EQ(layout->getBackGroundImageTextureType(), Widget::TextureResType::LOCAL);
  evalText("el.setBackGroundImage('frame', 1)");
  EXPECT_EQ(layout->getBackGroundImageTextureType(), Widget::TextureResType::PLIST);
  evalText("el.removeBackGroundImage()");
  // Removing the image also clears the stored file name.
  EXPECT_EQ(layout->getBackGroundImageFile(), "");
}

// The layout type tells the boxes apart: 0 for a plain layout, 1 for VBox, 2 for HBox and 3 for
// RelativeBox.
TEST_F(Layouts, CreateAndBoxes) {
  // An explicit undefined counts as an argument, so Layout.create(undefined) is refused. A value
  // that is no size is reported differently by the two kinds of function: create has several
  // forms, and 200 matches none of them, giving the count message, while initWithSize has one form
  // and complains about the argument itself. initWithSize may also be called on a box that create
  // has already initialised, and resizes it.
  expectCases({
      {"var i = ccui.Layout.createInstance(); [i instanceof ccui.Layout, i.getLayoutType()].join()", "true,0"},
      {"ccui.Layout.createInstance(1)", "js_cocos2dx_ui_Layout_createInstance : wrong number of arguments"},
      {"ccui.Layout.create(undefined)", "js_cocos2dx_ui_Layout_create : wrong number of arguments"},
      {"var h = ccui.HBox.create(); [h instanceof ccui.HBox, h instanceof ccui.Layout, h.getLayoutType()].join()",
       "true,true,2"},
      {"var v = ccui.VBox.create({width: 200, height: 100});"
       " [v instanceof ccui.VBox, v.getContentSize().width, v.getLayoutType()].join()",
       "true,200,1"},
      {"ccui.RelativeBox.create().getLayoutType()", "3"},
      {"new ccui.RelativeBox().getLayoutType()", "3"},
      {"ccui.HBox.create(200)", "js_cocos2dx_ui_HBox_create : wrong number of arguments"},
      {"ccui.VBox.create({}, {})", "js_cocos2dx_ui_VBox_create : wrong number of arguments"},
      {"h.initWithSize({width: 30, height: 40}) + ',' + h.getContentSize().height", "true,40"},
      {"h.initWithSize()", "js_cocos2dx_ui_HBox_initWithSize : wrong number of arguments: 0, was expecting 1"},
      {"h.initWithSize(3)", "js_cocos2dx_ui_HBox_initWithSize : Error processing arguments"},
      // Widget functions through the chain; a clone keeps its class.
      {"v.setName('col'); var k = v.clone(); [k instanceof ccui.VBox, k.getName(), k.getLayoutType()].join()",
       "true,col,1"},
  });
}

// A 200x100 box with 20x10 children, anchors at their centres.
struct Placed {
  // Plain pointers that own nothing: the layout from create() lives on the autorelease pool, and
  // the children are held by the layout. They are good for use within the test that made them, as
  // long as the pool is not drained first.
  Layout* layout;
  // Added before b, so linear layouts place it first.
  Widget* a;
  Widget* b;
};

// The type is set before the children are added and no layout runs here. Callers attach parameters
// first and then trigger the placing themselves.
Placed makeLayout(Layout::Type type) {
  auto* layout = Layout::create();
  layout->setContentSize(Size(200, 100));
  layout->setLayoutType(type);
  auto* a = Widget::create();
  auto* b = Widget::create();
  for (Widget* w : {a, b}) {
    // Turns off sizing by content, so that the 20x10 set next is the size the layout works with.
    w->ignoreContentAdaptWithSize(false);
    w->setContentSize(Size(20, 10));
    // None of the expected placements below is negative, so (-1, -1) marks a child that the layout
    // has not touched.
    w->setPosition(Vec2(-1, -1));
    layout->addChild(w);
  }
  return {layout, a, b};
}

// Margin takes left, top, right, bottom. The returned parameter is autoreleased, so it should be
// handed to setLayoutParameter right away, which retains it for the widget.
LinearLayoutParameter* linear(const Margin& margin, LinearLayoutParameter::LinearGravity gravity) {
  auto* p = LinearLayoutParameter::create();
  p->setMargin(margin);
  p->setGravity(gravity);
  return p;
}

TEST_F(Layouts, VerticalAndHorizontalPlacing) {
  using G = LinearLayoutParameter::LinearGravity;
  Placed v = makeLayout(Layout::Type::VERTICAL);
  // Gravity NONE places the child at the left: x is the margin 5 plus half the width, 10, which
  // gives 15.
  v.a->setLayoutParameter(linear(Margin(5, 3, 0, 2), G::NONE));
  // RIGHT measures from the far edge: 200 - 7 - 10 = 183. Vertically, b starts below a's bottom
  // margin and its own top margin, which add up: 87 - 2 - 4 - 5 = 76.
  v.b->setLayoutParameter(linear(Margin(0, 4, 7, 0), G::RIGHT));
  v.layout->forceDoLayout();
  EXPECT_EQ(v.a->getPosition(), Vec2(15, 92));   // top 100 - 3 - 5
  EXPECT_EQ(v.b->getPosition(), Vec2(183, 76));  // a ends at 87, + 2 + 4, then half its height
  // A finished layout clears the dirty flag, so the next visit has nothing left to place.
  EXPECT_FALSE(v.layout->isLayoutDirty());

  Placed h = makeLayout(Layout::Type::HORIZONTAL);
  h.a->setLayoutParameter(linear(Margin(5, 0, 3, 0), G::BOTTOM));
  h.b->setLayoutParameter(linear(Margin(2, 0, 0, 0), G::CENTER_VERTICAL));
  h.layout->forceDoLayout();
  // BOTTOM with no bottom margin puts the centre at half the height, 5.
  EXPECT_EQ(h.a->getPosition(), Vec2(15, 5));
  // b's left edge is at 25 + 3 + 2 = 30, so its centre is at 40. CENTER_VERTICAL gives half of the
  // box's height, 50.
  EXPECT_EQ(h.b->getPosition(), Vec2(40, 50));  // a ends at 25, + 3 + 2

  // Without a parameter: no margin, top-left.
  Placed bare = makeLayout(Layout::Type::HORIZONTAL);
  bare.layout->forceDoLayout();
  // a fills 0..20, so b spans 20..40 with its centre at 30. At the top, y is 100 - 5 = 95.
  EXPECT_EQ(bare.b->getPosition(), Vec2(30, 95));

  // Absolute layouts leave children alone; a request waits for the visit.
  Placed abs = makeLayout(Layout::Type::ABSOLUTE);
  abs.layout->forceDoLayout();
  EXPECT_EQ(abs.a->getPosition(), Vec2(-1, -1));
  abs.layout->setLayoutType(Layout::Type::VERTICAL);
  // Just marks the layout as dirty. The unchanged position checked next proves that no placing
  // happens inside the call.
  abs.layout->requestDoLayout();
  EXPECT_EQ(abs.a->getPosition(), Vec2(-1, -1));
  abs.layout->visit();
  // Half of the child's width from the left gives 10, half of its height from the top gives 95.
  EXPECT_EQ(abs.a->getPosition(), Vec2(10, 95));
}

TEST_F(Layouts, RelativePlacing) {
  using A = RelativeLayoutParameter::RelativeAlign;
  Placed r = makeLayout(Layout::Type::RELATIVE);
  // b sits right of a, declared before a is placed: the second pass sees a.
  auto* pb = RelativeLayoutParameter::create();
  pb->setAlign(A::LOCATION_RIGHT_OF_CENTER);
  // The name refers to the relative name stored in another child's parameter, set on pa below, and
  // not to the widget's own name.
  pb->setRelativeToWidgetName("anchor");
  pb->setMargin(Margin(4, 0, 0, 0));
  // The local pointer stays usable without a retain, because the reference from create() is still
  // waiting in the autorelease pool. Passing false skips the cleanup, as the child goes straight
  // back in.
  r.layout->removeChild(r.a, false);
  r.layout->addChild(r.a);  // a after b in child order
  auto* pa = RelativeLayoutParameter::create();
  pa->setAlign(A::PARENT_RIGHT_BOTTOM);
  pa->setRelativeName("anchor");
  pa->setMargin(Margin(0, 0, 10, 6));
  r.a->setLayoutParameter(pa);
  r.b->setLayoutParameter(pb);
  r.layout->forceDoLayout();
  // From the right edge 200 - 10 - 10 = 180, from the bottom 6 + 5 = 11.
  EXPECT_EQ(r.a->getPosition(), Vec2(180, 11));
  // a ends at x 190; adding the margin 4 and half the width gives 204, level with a's centre. b
  // now reaches to 214, past the box's width of 200: relative placing does not hold a child inside
  // its parent.
  EXPECT_EQ(r.b->getPosition(), Vec2(204, 11));

  // A missing relative name and NONE leave the child in place.
  pb->setRelativeToWidgetName("nobody");
  // A fresh position, distinct from the earlier result, so that staying put can be told from being
  // placed at the same spot again.
  r.b->setPosition(Vec2(1, 2));
  r.layout->forceDoLayout();
  EXPECT_EQ(r.b->getPosition(), Vec2(1, 2));
  // The widget holds this very parameter object, so editing it takes effect at the next layout
  // without setting it again. The margins of 10 and 6 play no part when centring: 200 / 2 and 100
  // / 2 give (100, 50).
  pa->setAlign(A::CENTER_IN_PARENT);
  r.layout->forceDoLayout();
  EXPECT_EQ(r.a->getPosition(), Vec2(100, 50));
}

// Both the button and the text are named 'ok', and the button, added first, is the one found. The
// search includes its starting widget, as the 'top' row shows. The script variable root is rebound
// to a layout here, so within this test it no longer means the scene's root node.
TEST_F(Layouts, HelperSearches) {
  // root (Layout) > box (VBox) > button, text; root > deep chain; found
  // objects come back in their own classes, the same object each time.
  expectCases({
      {"var root = new ccui.Layout(); var box = new ccui.VBox(); var btn = new ccui.Button();"
       " var txt = new ccui.Text(); btn.setName('ok'); btn.setTag(7); txt.setActionTag(42); txt.setName('ok');"
       " box.addChild(btn); box.addChild(txt); root.addChild(box);"
       " var f = ccui.Helper.seekWidgetByName(root, 'ok'); [f === btn, f instanceof ccui.Button].join()",
       "true,true"},
      {"ccui.Helper.seekWidgetByTag(root, 7) === btn", "true"},
      {"ccui.Helper.seekActionWidgetByActionTag(root, 42) === txt", "true"},
      {"root.setName('top'); ccui.Helper.seekWidgetByName(root, 'top') === root", "true"},
      {"ccui.Helper.seekWidgetByName(root, 'none')", "null"},
      {"ccui.Helper.seekWidgetByName({}, 'x')", "Invalid Native Object"},
      {"ccui.Helper.seekWidgetByName(5, 'x')", "js_cocos2dx_ui_Helper_seekWidgetByName : Error processing arguments"},
      {"ccui.Helper.seekWidgetByName(new cc.Node(), 'x')", "js_cocos2dx_ui_Helper_seekWidgetByName : Error processing arguments"},
      {"ccui.Helper.seekWidgetByTag(root)", "js_cocos2dx_ui_Helper_seekWidgetByTag : wrong number of arguments"},
      {"ccui.Helper.seekActionWidgetByActionTag(root, 'x')",
       "js_cocos2dx_ui_Helper_seekActionWidgetByActionTag : Error processing arguments"},
  });
  // A widget found for the first time gets its script object of its class.
  auto* layout = Layout::create();
  // Just the outer layout is exposed. The box gets its script object when the first search returns
  // it, and the second search must return that same object.
  auto* box = HBox::create();
  box->setName("inner");
  layout->addChild(box);
  expose("fresh", layout);
  EXPECT_EQ(evalText("var found = ccui.Helper.seekWidgetByName(fresh, 'inner');"
                     " [found instanceof ccui.HBox, found === ccui.Helper.seekWidgetByName(fresh, 'inner')].join()"),
            "true,true");

  // A chain deeper than any recursion would bear is searched without it.
  Widget* top = Widget::create();
  Widget* at = top;
  for (int i = 0; i < 3000; ++i) {
    Widget* w = Widget::create();
    at->addChild(w);
    at = w;
  }
  // Only the deepest widget carries the tag, so the search has to go down the whole chain of 3000
  // levels to find it.
  at->setTag(99);
  EXPECT_EQ(Helper::seekWidgetByTag(top, 99), at);
  // A null starting widget is a valid argument and finds nothing.
  EXPECT_EQ(Helper::seekWidgetByTag(nullptr, 99), nullptr);
}

TEST_F(Layouts, HelperSubstringsAndRest) {
  // A number is turned into text first, so 12345 from index 1 for 2 gives "23", while null is
  // refused. restrictCapInsetRect treats the axes separately: width 3 fits into 10 and keeps x at
  // 1, but height 50 does not fit, so y and height both become 0.
  expectCases({
      {"ccui.Helper.getSubStringOfUTF8String('h\\u00e9llo w\\u00f6rld', 1, 4)", "\u00e9llo"},
      {"ccui.Helper.getSubStringOfUTF8String('\\ud83d\\ude00ab', 0, 2)", "\xF0\x9F\x98\x80" "a"},
      // Out of range: a late start gives "", a long count stops at the end
      // (-1 arrives as 4294967295).
      {"ccui.Helper.getSubStringOfUTF8String('abc', 5, 1)", ""},
      {"ccui.Helper.getSubStringOfUTF8String('abc', 3, 1)", ""},
      {"ccui.Helper.getSubStringOfUTF8String('abc', 1, -1)", "bc"},
      {"ccui.Helper.getSubStringOfUTF8String('abc', -1, 2)", ""},
      {"ccui.Helper.getSubStringOfUTF8String(12345, 1, 2)", "23"},
      {"ccui.Helper.getSubStringOfUTF8String('abc', 0, NaN)",
       "js_cocos2dx_ui_Helper_getSubStringOfUTF8String : Error processing arguments"},
      {"ccui.Helper.getSubStringOfUTF8String(null, 0, 1)",
       "js_cocos2dx_ui_Helper_getSubStringOfUTF8String : Error processing arguments"},
      {"ccui.Helper.getSubStringOfUTF8String('abc', 0)",
       "js_cocos2dx_ui_Helper_getSubStringOfUTF8String : wrong number of arguments"},
      {"var r = ccui.Helper.restrictCapInsetRect({x: 1, y: 2, width: 3, height: 50}, {width: 10, height: 10});"
       " [r.x, r.y, r.width, r.height].join()",
       "1,0,3,0"},
      {"ccui.Helper.restrictCapInsetRect({}, 3)",
       "js_cocos2dx_ui_Helper_restrictCapInsetRect : Error processing arguments"},
      {"ccui.Helper.changeLayoutSystemActiveState({}); ccui.Helper.changeLayoutSystemActiveState(0)", "undefined"},
      {"ccui.Helper.changeLayoutSystemActiveState(true)", "undefined"},
      {"ccui.Helper.doLayout(5)", "js_cocos2dx_ui_Helper_doLayout : Error processing arguments"},
      {"ccui.Helper.doLayout({})", "Invalid Native Object"},
  });
  // Invalid UTF-8 straight from C++: nothing, never a read past the text.
  EXPECT_EQ(Helper::getSubStringOfUTF8String(std::string("ab\xE2\x82", 4), 0, 10), "");
  // A lone lead byte that announces a second byte which the string does not have.
  EXPECT_EQ(Helper::getSubStringOfUTF8String(std::string("\xC3", 1), 0, 1), "");
  // The largest 32-bit count on empty text, so the end must be limited by the text's length and
  // not by start plus count.
  EXPECT_EQ(Helper::getSubStringOfUTF8String("", 0, 0xFFFFFFFFu), "");

  // doLayout: the node's layouts and those below, while the system is on.
  Placed v = makeLayout(Layout::Type::VERTICAL);
  // A plain Node, not a widget: doLayout accepts it as the starting point and finds the layout
  // among its children.
  auto* holder = Node::create();
  holder->addChild(v.layout);
  expose("holder", holder);
  // Switched off, the call returns without error and leaves the children where they were. The
  // switch is set through a static function and not on a particular layout, which makes it shared
  // state.
  evalText("ccui.Helper.changeLayoutSystemActiveState(false); ccui.Helper.doLayout(holder)");
  EXPECT_EQ(v.a->getPosition(), Vec2(-1, -1));
  evalText("ccui.Helper.changeLayoutSystemActiveState(true); ccui.Helper.doLayout(holder)");
  // The layout was still due, so switching the system on and calling again places the child at
  // half its width from the left and 100 - 5 from the bottom. The test ends with the system
  // switched on.
  EXPECT_EQ(v.a->getPosition(), Vec2(10, 95));
}

}  // namespace
