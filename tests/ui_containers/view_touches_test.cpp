// Scroll, list and page views under dispatched touches: a widget inside a view
// answers a tap where it shows and nowhere outside the view, a drag moves the
// container (or turns the page) and raises the view's events, and the widget
// a drag began on is not clicked.
#include "stage_fixture.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

class ViewTouches : public uitest::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // Views are 100x100 at the stage's origin, one at a time; buttons 40x20.
    // seen: the clicks; got: the view's events.
    evalText(
        "var seen = [], got = [];"
        "function button(name, x, y) { var b = new ccui.Button(); b.ignoreContentAdaptWithSize(false);"
        "  b.setContentSize(40, 20); b.setPosition(x, y);"
        "  b.addClickEventListener(function () { seen.push(name); }); return b; }"
        "function view(v) { stage.removeAllChildren(); v.setAnchorPoint(0, 0); v.setContentSize(100, 100);"
        "  stage.addChild(v); v.addEventListener(function (s, t) { got.push(t); }); return v; }"
        // Its container 300 high shows its top: y -200. 'top' shows at (50, 50), 'low' at (50, -150).
        "function vertical() { var v = view(new ccui.ScrollView()); v.setInnerContainerSize({width: 100, height: 300});"
        "  v.addChild(button('top', 50, 250)); v.addChild(button('low', 50, 50)); return v; }"
        // 'left' shows at (50, 50), 'far' at (250, 50).
        "function horizontal() { var v = view(new ccui.ScrollView()); v.setDirection(2);"
        "  v.setInnerContainerSize({width: 300, height: 100});"
        "  v.addChild(button('left', 50, 50)); v.addChild(button('far', 250, 50)); return v; }"
        // Four 40x40 items from the top, at the left: centres at y 80, 40, 0 and -40.
        "function list() { var v = view(new ccui.ListView());"
        "  for (var i = 0; i < 4; i++) { var b = button('i' + i, 0, 0); b.setContentSize(40, 40);"
        "    v.pushBackCustomItem(b); } v.doLayout(); return v; }"
        // n pages side by side, each with a button at its middle.
        "function pages(n) { var v = view(new ccui.PageView());"
        "  for (var i = 0; i < n; i++) { var p = new ccui.Layout(); p.setContentSize(100, 100);"
        "    p.addChild(button('p' + i, 50, 50)); v.addPage(p); } return v; }"
        "function layout() { var v = new ccui.Layout(); stage.removeAllChildren(); v.setAnchorPoint(0, 0);"
        "  v.setContentSize(100, 100); stage.addChild(v);"
        "  v.addChild(button('in', 50, 50)); v.addChild(button('out', 50, -150)); return v; }"
        // What each tap clicked, '-' for nothing.
        "var ids = 0;"
        "function taps(points) { return points.map(function (p) { seen = []; tap(++ids, p[0], p[1]);"
        "  return seen.join() || '-'; }).join(' '); }"
        // One drag: pressed at from, moved to to, released there.
        "function drag(from, to) { got = []; seen = []; var t = touch(++ids, from[0], from[1], 0);"
        "  touch(ids, to[0], to[1], 1, t); touch(ids, to[0], to[1], 2, t); }"
        "function scrolled(v, from, to) { drag(from, to); var p = v.getInnerContainer().getPosition();"
        "  return p.x + ':' + p.y + ' [' + got + '] ' + (seen.join() || '-'); }"
        "function turned(v, from, to) { drag(from, to);"
        "  return v.getCurPageIndex() + ' [' + got + '] ' + (seen.join() || '-') + ' ' + xs(v); }"
        "function xs(v) { return v.getPages().map(function (p) { return p.getPosition().x; }).join(); }");
  }
};

TEST_F(ViewTouches, AWidgetAnswersWhereItShowsAndNotOutsideTheView) {
  expectCases({
      {"vertical(); taps([[50, 50], [50, -150]])", "top -"},
      {"vertical().jumpToBottom(); taps([[50, 50], [50, 250]])", "low -"},
      {"horizontal(); taps([[50, 50], [250, 50]])", "left -"},
      {"list(); taps([[20, 80], [20, 40], [20, -40]])", "i0 i1 -"},
      {"pages(2); taps([[50, 50], [150, 50]])", "p0 -"},
      {"pages(2).scrollToPage(1); taps([[50, 50], [-50, 50]])", "p1 -"},
      // The views take touches themselves, after their children.
      {"var v = vertical(); [v.isTouchEnabled(), v.isClippingEnabled(), pages(1).isTouchEnabled(),"
       " list().isClippingEnabled()].join()",
       "true,true,true,true"},
      // Clipping is what keeps a child outside the view from touches.
      {"vertical().setClippingEnabled(false); taps([[50, 50], [50, -150]])", "top low"},
      {"layout(); taps([[50, 50], [50, -150]])", "in out"},
      {"layout().setClippingEnabled(true); taps([[50, 50], [50, -150]])", "in -"},
      {"layout().setTouchEnabled(true); taps([[50, 50]])", "in"},
  });
}

TEST_F(ViewTouches, ADragMovesTheContainerUpToItsEdges) {
  // Events: 4 scrolling, then 0 top, 1 bottom, 2 left, 3 right as an edge is reached.
  expectCases({
      {"scrolled(vertical(), [20, 20], [20, 80])", "0:-140 [4] -"},
      {"scrolled(vertical(), [20, 20], [20, 520])", "0:0 [4,1] -"},
      {"scrolled(vertical(), [20, 80], [20, 20])", "0:-200 [] -"},
      {"var v = vertical(); v.jumpToBottom(); scrolled(v, [20, 80], [20, -420])", "0:-200 [4,0] -"},
      {"scrolled(vertical(), [20, 20], [80, 20])", "0:-200 [] -"},
      // No drag within the threshold; a button tapped with a slip is clicked.
      {"scrolled(vertical(), [20, 20], [20, 27])", "0:-200 [] -"},
      {"scrolled(vertical(), [50, 50], [50, 57])", "0:-200 [] top"},
      // A drag that began on a button moves the container and does not click it.
      {"scrolled(vertical(), [50, 50], [50, 110])", "0:-140 [4] -"},
      {"var v = vertical(); v.getInnerContainer().getChildren()[0].setSwallowTouches(false);"
       " scrolled(v, [50, 50], [50, 110])",
       "0:-140 [4] -"},
      // A press the view never heard released does not hold it.
      {"var v = vertical(); var held = touch(++ids, 20, 20, 0); scrolled(v, [20, 20], [20, 80])", "0:-140 [4] -"},
      {"scrolled(horizontal(), [50, 50], [-10, 50])", "-60:0 [4] -"},
      {"scrolled(horizontal(), [90, 10], [-500, 10])", "-200:0 [4,3] -"},
      {"var v = horizontal(); v.jumpToRight(); scrolled(v, [10, 10], [500, 10])", "0:0 [4,2] -"},
      {"scrolled(horizontal(), [90, 10], [90, 80])", "0:0 [] -"},
      {"var v = vertical(); v.setDirection(3); v.setInnerContainerSize({width: 300, height: 300});"
       " scrolled(v, [90, 10], [30, 70])",
       "-60:-140 [4] -"},
      {"var v = vertical(); v.setDirection(0); scrolled(v, [20, 20], [20, 80])", "0:-200 [] -"},
      {"var v = vertical(); v.setTouchEnabled(false); scrolled(v, [50, 50], [50, 110])", "0:-200 [] -"},
      // A list's item: the list's own events (0 selected, 1 released), no click.
      {"scrolled(list(), [20, 80], [20, 110])", "0:-30 [0,1] -"},
  });
}

TEST_F(ViewTouches, ADragTurnsThePagePastTheThresholdAndSettlesOtherwise) {
  // Without a custom threshold, half the view's width; each release turns (0).
  expectCases({
      {"turned(pages(3), [90, 10], [10, 10])", "1 [0] - -100,0,100"},
      {"turned(pages(3), [90, 10], [50, 10])", "0 [0] - 0,100,200"},
      {"turned(pages(3), [10, 10], [90, 10])", "0 [0] - 0,100,200"},
      {"var v = pages(3); v.scrollToPage(1); turned(v, [10, 10], [90, 10])", "0 [0] - 0,100,200"},
      {"var v = pages(3); v.scrollToPage(2); turned(v, [90, 10], [-300, 10])", "2 [0] - -200,-100,0"},
      {"var v = pages(3); v.setCustomScrollThreshold(30); v.setUsingCustomScrollThreshold(true);"
       " turned(v, [90, 10], [50, 10])",
       "1 [0] - -100,0,100"},
      {"var v = pages(3); v.setCustomScrollThreshold(30); turned(v, [90, 10], [50, 10])", "0 [0] - 0,100,200"},
      // From a page's button: the page turns, the button is not clicked.
      {"turned(pages(2), [50, 50], [-30, 50])", "1 [0] - -100,0"},
      {"var v = pages(2); v.getPage(0).getChildren()[0].setSwallowTouches(false); turned(v, [50, 50], [-30, 50])",
       "1 [0] - -100,0"},
      {"turned(pages(2), [50, 50], [50, 50])", "0 [] p0 0,100"},
      {"var v = pages(2); v.setTouchEnabled(false); turned(v, [50, 50], [-30, 50])", "0 [] - 0,100"},
      {"turned(pages(0), [90, 10], [10, 10])", "-1 [] - "},
      // A vertical scroll view on a page passes a sideways swipe on to the page view.
      {"var v = pages(2); var s = new ccui.ScrollView(); s.setAnchorPoint(0, 0); s.setContentSize(100, 100);"
       " s.setInnerContainerSize({width: 100, height: 300}); v.getPage(0).addChild(s);"
       " [turned(v, [90, 10], [10, 10]), s.getInnerContainer().getPosition().y].join(' ')",
       "1 [0] - -100,0 -200"},
  });
  // While the touch is down, the pages follow it, no further than the last page.
  expectCases({
      {"var v = pages(2); var t = touch(++ids, 90, 10, 0); touch(ids, 60, 10, 1, t); xs(v)", "-30,70"},
      {"touch(ids, -400, 10, 1, t); xs(v)", "-100,0"},
      {"touch(ids, -370, 10, 1, t); xs(v)", "-70,30"},
      {"got = []; touch(ids, -370, 10, 2, t); [v.getCurPageIndex(), got, xs(v)].join(' ')", "1 0 -100,0"},
  });
}

// The view's listener drops the last reference to the view while a drag on
// its button goes on (a fault here shows under the address sanitizer).
TEST_F(ViewTouches, AListenerMayDropTheViewMidDrag) {
  auto* scroll = ScrollView::create();
  scroll->setInnerContainerSize(Size(100, 300));
  int scrolled = 0;
  scroll->addEventListener([&](Ref*, ScrollView::EventType) {
    if (++scrolled == 1) scroll->removeFromParent();
  });
  auto* pages = PageView::create();
  for (int i = 0; i < 2; ++i) pages->addPage(Layout::create());
  int turned = 0;
  pages->addEventListener([&](Ref*, PageView::EventType) {
    if (++turned == 1) pages->removeFromParent();
  });
  cocos2d::Scene* stage = Director::getInstance()->getRunningScene();
  auto* onScroll = Button::create();
  auto* onPage = Button::create();
  scroll->addChild(onScroll);
  pages->getPage(0)->addChild(onPage);
  for (Widget* w : {static_cast<Widget*>(onScroll), static_cast<Widget*>(onPage)}) {
    w->ignoreContentAdaptWithSize(false);
    w->setContentSize(Size(40, 20));
    w->setPosition(Vec2(50, 250));
  }
  onPage->setPosition(Vec2(50, 50));
  for (Layout* view : {static_cast<Layout*>(scroll), static_cast<Layout*>(pages)}) {
    view->setAnchorPoint(Vec2(0, 0));
    view->setContentSize(Size(100, 100));
  }
  scroll->setInnerContainerSize(Size(100, 300));
  pages->setPosition(Vec2(200, 0));
  stage->addChild(scroll);
  stage->addChild(pages);
  drainPool();
  evalText("var t = touch(++ids, 50, 50, 0); touch(ids, 50, 110, 1, t); touch(ids, 50, 110, 2, t);");
  EXPECT_EQ(scrolled, 1);
  evalText("t = touch(++ids, 250, 50, 0); touch(ids, 170, 50, 1, t); touch(ids, 170, 50, 2, t);");
  EXPECT_EQ(turned, 1);
}

}  // namespace
