// ccui.ScrollView, ccui.ListView and ccui.PageView: the tables' argument
// lists and messages, the moves and the events they raise to both listener
// forms, and the item and page lists with indexes out of range.
#include "stage_fixture.h"
#include "ui/Helper.h"
#include "ui/ScrollView.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

using Views = uitest::StageTest;

// The cases run in order in one script context: the second declares sv and later ones reuse it, so
// moving or dropping a case changes what the rest see. Each pair is a script and what it must
// give, either its last value as text or the message of the error it raises. A call that returns
// nothing reads as undefined.
TEST_F(Views, ScrollViewTable) {
  // Arguments are converted before the engine sees them. A flag goes by truthiness, so 'yes' turns
  // bounce on and 0 turns inertia off. A number must convert to a real one, so 'x', 'abc' and
  // undefined are refused, while 99 is kept as a direction because its range is not checked.
  // Calling jumpToTop on a plain Layout fails on the object itself, before any argument counts.
  expectCases({
      // Declared lengths: the accepted count, the smallest for the overloads.
      {"var P = ccui.ScrollView.prototype; [P.scrollToTop.length, P.scrollToPercentHorizontal.length,"
       " P.scrollToPercentBothDirection.length, P.jumpToPercentBothDirection.length, P.jumpToTop.length,"
       " ccui.ScrollView.create.length, ccui.ListView.prototype.insertCustomItem.length,"
       " ccui.PageView.prototype.addWidgetToPage.length, ccui.Layout.prototype.setBackGroundImage.length,"
       " ccui.Layout.prototype.setBackGroundColor.length, ccui.HBox.create.length,"
       " ccui.Helper.getSubStringOfUTF8String.length, ccui.Helper.doLayout.length].join()",
       "2,3,3,1,0,0,2,3,1,1,0,3,1"},
      {"var sv = new ccui.ScrollView(); [sv instanceof ccui.Layout, sv.getDirection(), sv.isBounceEnabled(),"
       " sv.isInertiaScrollEnabled()].join()",
       "true,1,false,true"},
      {"var ic = sv.getInnerContainer(); [ic instanceof ccui.Layout, ic === sv.getInnerContainer()].join()",
       "true,true"},
      {"sv.setDirection(99); sv.getDirection()", "99"},
      {"sv.setDirection('x')", "js_cocos2dx_ui_ScrollView_setDirection : Error processing arguments"},
      {"sv.setBounceEnabled('yes'); sv.setInertiaScrollEnabled(0); [sv.isBounceEnabled(),"
       " sv.isInertiaScrollEnabled()].join()",
       "true,false"},
      {"sv.scrollToTop(1)", "js_cocos2dx_ui_ScrollView_scrollToTop : wrong number of arguments: 1, was expecting 2"},
      {"sv.jumpToTop(1)", "js_cocos2dx_ui_ScrollView_jumpToTop : wrong number of arguments: 1, was expecting 0"},
      {"sv.scrollToBottom('abc', true)", "js_cocos2dx_ui_ScrollView_scrollToBottom : Error processing arguments"},
      {"sv.scrollToBottom(undefined, true)", "js_cocos2dx_ui_ScrollView_scrollToBottom : Error processing arguments"},
      {"sv.scrollToPercentVertical('a', 'b', true)",
       "js_cocos2dx_ui_ScrollView_scrollToPercentVertical : Error processing arguments"},
      {"sv.jumpToPercentBothDirection(5)",
       "js_cocos2dx_ui_ScrollView_jumpToPercentBothDirection : Error processing arguments"},
      {"sv.jumpToPercentBothDirection({x: 10, y: 20})", "undefined"},
      {"sv.setInnerContainerSize(3)", "js_cocos2dx_ui_ScrollView_setInnerContainerSize : Error processing arguments"},
      {"ccui.ScrollView.create(1)", "js_cocos2dx_ui_ScrollView_create : wrong number of arguments"},
      {"var si = ccui.ScrollView.createInstance(); [si instanceof ccui.ScrollView,"
       " Object.getPrototypeOf(si) === ccui.ScrollView.prototype].join()",
       "true,true"},
      {"ccui.ScrollView.prototype.jumpToTop.call(new ccui.Layout())",
       "js_cocos2dx_ui_ScrollView_jumpToTop : Invalid Native Object"},
  });
  // The scroll's number and flag reach the engine as given.
  auto* view = ScrollView::create();
  // Script drives the view under the name es while the C++ pointer reads back what arrived, since
  // the table above shows only results and messages, not the values passed on.
  expose("es", view);
  // The string '0.5' converts to a number, unlike 'abc' in the table, so it is accepted as the
  // time. 0.5 is exact in a float, so nothing is lost on the way.
  evalText("es.scrollToBottom('0.5', true)");
  EXPECT_FLOAT_EQ(view->getLastScrollTime(), 0.5f);
  EXPECT_TRUE(view->isLastScrollAttenuated());
  // undefined is refused as a time but accepted as a flag, where it means false. The previous call
  // left the flag true, so reading false proves that this call wrote it.
  evalText("es.scrollToBottom(2, undefined)");
  EXPECT_FALSE(view->isLastScrollAttenuated());
  // A non-empty string is true whatever it says, so 'no' turns attenuation on. The flag was false
  // just before, so the change has to come from this call, and it covers scrollToTop as well.
  evalText("es.scrollToTop(1, 'no')");
  EXPECT_TRUE(view->isLastScrollAttenuated());
}

// The container's position tells what shows. With 300x400 inside 100x100, y runs from -300 (top)
// to 0 (bottom) and x from 0 (left) to -200 (right). Events are 4 for a move, then 0 top, 1
// bottom, 2 left or 3 right for an edge reached, with the vertical edge before the horizontal one.
TEST_F(Views, ScrollMovesAndEvents) {
  // A 100x100 view over a 300x400 container: the container's top shows first.
  evalText(
      "var sv = new ccui.ScrollView(); sv.setContentSize(100, 100);"
      " sv.setInnerContainerSize({width: 300, height: 400}); var ic = sv.getInnerContainer();"
      " var got = [], legacy = [], target = {};"
      " sv.addEventListener(function (s, t) { got.push(t); });"
      " function at() { var p = ic.getPosition(); return p.x + ':' + p.y; }");
  // Moves land at once, even those given a time, so position and events are read in the same
  // script without a frame. Vertical percent counts from the top: 50 gives -300 + 150 = -150,
  // touches no edge and raises just 4; horizontal 100 gives -200 and raises 4,3. Cases that check
  // events empty got first, as it gathers across cases. The last one shows that jumpToLeft still
  // raises 4 and 2 when the container is as small as the view and has nowhere to go.
  expectCases({
      {"var s = sv.getInnerContainerSize(); [s.width, s.height, at()].join()", "300,400,0:-300"},
      {"sv.jumpToBottom(); [at(), got].join()", "0:0,4,1"},
      {"got = []; sv.scrollToTop(0.5, true); [at(), got].join()", "0:-300,4,0"},
      {"got = []; sv.jumpToPercentVertical(50); sv.jumpToPercentHorizontal(100); [at(), got].join()",
       "-200:-150,4,4,3"},
      {"got = []; sv.scrollToPercentBothDirection({x: 0, y: 100}, 1, false); [at(), got].join()",
       "0:0,4,1,2"},
      {"got = []; sv.jumpToTopRight(); [at(), got].join()", "-200:-300,4,0,3"},
      // Out of range and infinite percentages stay inside the container.
      {"sv.jumpToPercentVertical(1e9); sv.jumpToPercentHorizontal(-Infinity); at()", "0:0"},
      // Never smaller than the view.
      {"sv.setInnerContainerSize({width: 10, height: 10}); var s = sv.getInnerContainerSize();"
       " [s.width, s.height, at()].join()",
       "100,100,0:0"},
      // The older form: function and target; the callable form is replaced.
      {"sv.addEventListener(function (s, t) { legacy.push(this === target, s === sv, t); }, target);"
       " sv.jumpToLeft(); legacy.join()",
       "true,true,4,true,true,2"},
  });
  // Children added to the view go into the container, and are laid out there.
  expectCases({
      {"var w = new ccui.Widget(); sv.addChild(w); [w.getParent() === ic, sv.getChildrenCount()].join()",
       "true,0"},
      {"sv.removeChild(w); [w.getParent(), ic.getChildrenCount()].join()", ",0"},
      {"var k = new ccui.Widget(); k.setName('deep'); sv.addChild(k);"
       " ccui.Helper.seekWidgetByName(sv, 'deep') === k",
       "true"},
      {"var c = sv.clone(); [c instanceof ccui.ScrollView, c.getInnerContainer() !== ic,"
       " c.getInnerContainer().getChildrenCount()].join()",
       "true,true,1"},
  });
}

// The view comes from new, not create, so the test holds its single reference and no autorelease
// pool keeps it alive. It is neither exposed to script nor added to the stage, as either could
// hold it longer and hide the case being tested.
TEST_F(Views, ScrollListenerMayDropTheView) {
  // The listener releases the only reference; the move's later events still
  // go out (a fault here shows under the address sanitizer).
  auto* view = new ScrollView();
  // The count lives on the test's stack, outside the view, so it can still be read once the view
  // is gone.
  int events = 0;
  view->addEventListener([&](Ref*, ScrollView::EventType) {
    // Release just on the first event: the test owns one reference, and the two later events would
    // release it again.
    if (++events == 1) view->release();
  });
  // The view may be gone when this returns, so nothing below may use the pointer.
  view->jumpToTopLeft();
  // Three events are the move itself, the top edge and the left edge.
  EXPECT_EQ(events, 3);
}

// One list is carried through all the cases, so each expected count depends on those before it.
// After the text goes in at 0 and the plain widget at 99, the list is text, button, widget. The
// inserts and pushes refused after that must leave it at three.
TEST_F(Views, ListViewItems) {
  // An empty place in a joined result stands for null, so ",,," is four misses. A default item
  // needs a model: pushing one before any is set adds nothing and the count stays 3. With the
  // model set, one clone goes to the end and one to the front, making five, so y is item 4.
  // Removing the last and the first brings back the original three, with the button at index 1.
  // The margin 2.1 comes back as 2.0999999046325684 because it is held as a float.
  expectCases({
      {"var lv = new ccui.ListView(); var a = lv.getItems(); [Array.isArray(a), a.length].join()", "true,0"},
      {"var b = new ccui.Button(); lv.pushBackCustomItem(b); var items = lv.getItems();"
       " [items.length, items[0] === b, items !== lv.getItems(), b.getParent() === lv.getInnerContainer()].join()",
       "1,true,true,true"},
      {"lv.pushBackCustomItem(b); lv.getItems().length", "1"},
      {"var t = new ccui.Text(); lv.insertCustomItem(t, 0); [lv.getIndex(t), lv.getIndex(b),"
       " lv.getItem(0) instanceof ccui.Text].join()",
       "0,1,true"},
      // Out of range: null or nothing; an insert beyond the end appends.
      {"[lv.getItem(2), lv.getItem(-1), lv.getItem(1e12), lv.getItem(2147483647)].join()", ",,,"},
      {"lv.removeItem(9); lv.removeItem(-3); lv.getItems().length", "2"},
      {"var w = new ccui.Widget(); lv.insertCustomItem(w, 99); lv.getIndex(w)", "2"},
      {"lv.insertCustomItem(new ccui.Widget(), -1); lv.getItems().length", "3"},
      {"lv.getIndex(new ccui.Widget())", "-1"},
      // Argument errors; objects of another class are refused as unbound.
      {"lv.pushBackCustomItem(5)", "js_cocos2dx_ui_ListView_pushBackCustomItem : Error processing arguments"},
      {"lv.pushBackCustomItem({})", "Invalid Native Object"},
      {"lv.pushBackCustomItem(new cc.Node())", "js_cocos2dx_ui_ListView_pushBackCustomItem : Error processing arguments"},
      {"lv.insertCustomItem(5, 0)", "js_cocos2dx_ui_ListView_insertCustomItem : Error processing arguments"},
      {"lv.insertCustomItem(new ccui.Widget(), 'x')",
       "js_cocos2dx_ui_ListView_insertCustomItem : Error processing arguments"},
      {"lv.setItemModel(new cc.Sprite())", "js_cocos2dx_ui_ListView_setItemModel : Error processing arguments"},
      {"lv.getItem()", "js_cocos2dx_ui_ListView_getItem : wrong number of arguments: 0, was expecting 1"},
      // Default items are clones of the model, of its class.
      {"lv.pushBackDefaultItem(); lv.getItems().length", "3"},
      {"var m = new ccui.CheckBox(); m.setName('model'); lv.setItemModel(m); lv.pushBackDefaultItem();"
       " lv.insertDefaultItem(0); var x = lv.getItem(0), y = lv.getItem(4);"
       " [x instanceof ccui.CheckBox, x.getName(), y instanceof ccui.CheckBox, x !== m, y !== x].join()",
       "true,model,true,true,true"},
      {"lv.removeLastItem(); lv.removeItem(0); [lv.getItems().length, lv.getIndex(b)].join()", "3,1"},
      // A clone holds clones of the items, in order, and the model.
      {"var c = lv.clone(); var ci = c.getItems();"
       " [c instanceof ccui.ListView, ci.length, ci[1] !== b, ci[1] instanceof ccui.Button,"
       "  c.getInnerContainer().getChildrenCount()].join()",
       "true,3,true,true,3"},
      {"lv.removeAllItems(); [lv.getItems().length, b.getParent()].join()", "0,"},
      {"lv.setItemsMargin(2.1); lv.getItemsMargin()", "2.0999999046325684"},
      {"lv.setItemsMargin(NaN)", "js_cocos2dx_ui_ListView_setItemsMargin : Error processing arguments"},
      {"lv.setGravity(99); lv.refreshView(); lv.requestRefreshView(); lv.doLayout(); lv.getCurSelectedIndex()",
       "-1"},
      {"var li = ccui.ListView.createInstance(); [li instanceof ccui.ListView, typeof li.jumpToTop].join()",
       "true,function"},
      {"ccui.ListView.create(0)", "js_cocos2dx_ui_ListView_create : wrong number of arguments"},
  });
}

// Items stack from the top and are placed by their centres: the first at 100 - 10 = 90, the second
// at 100 - 20 - 5 - 10 = 65. doLayout has to run before the taps, since it gives the items these
// places.
TEST_F(Views, ListViewPlacesItemsAndTellsTaps) {
  // A 100x100 vertical list at the origin holding two 100x20 items, 5 apart.
  evalText(
      "var lv = new ccui.ListView(); lv.setAnchorPoint(0, 0); lv.setContentSize(100, 100);"
      " lv.setItemsMargin(5); var got = [], legacy = [], o = {};"
      " for (var i = 0; i < 2; i++) { var w = new ccui.Widget(); w.ignoreContentAdaptWithSize(false);"
      "   w.setContentSize(100, 20); w.setTouchEnabled(true); lv.pushBackCustomItem(w); }"
      " lv.doLayout(); stage.addChild(lv);"
      " lv.addEventListener(function (s, t) { got.push(t + '@' + s.getCurSelectedIndex()); });");
  // A tap on an item raises 0 (selected) and then 1 (released), and the selected index is already
  // the new one when the first arrives, hence 0@1,1@1. The second listener replaces the first and
  // gets its target as this. The tap at y 20 misses because the lower item ends at 55.
  expectCases({
      {"var p0 = lv.getItem(0).getPosition(), p1 = lv.getItem(1).getPosition(); [p0.x, p0.y, p1.y].join()",
       "50,90,65"},
      {"tap(1, 50, 65); got.join()", "0@1,1@1"},
      {"lv.addEventListener(function (s, t) { legacy.push(this === o, t); }, o); tap(2, 50, 90);"
       " [legacy.join(), lv.getCurSelectedIndex()].join()",
       "true,0,true,1,0"},
      // Outside the items: nothing.
      {"legacy = []; tap(3, 50, 20); legacy.length", "0"},
  });
  // A horizontal list grows its container to the items' length.
  auto* list = ListView::create();
  list->setDirection(ScrollView::Direction::HORIZONTAL);
  // The view is narrower than its three items together, 50 against 90, so a container that failed
  // to grow would show up as 50 wide.
  list->setContentSize(Size(50, 40));
  // In a horizontal list gravity sets the height at which items sit; at the bottom, an item 10
  // high has its centre at y 5.
  list->setGravity(ListView::Gravity::BOTTOM);
  for (int i = 0; i < 3; ++i) {
    auto* w = Widget::create();
    // Without this the widget would be sized by its content and the 30x10 set next would not hold.
    w->ignoreContentAdaptWithSize(false);
    w->setContentSize(Size(30, 10));
    list->pushBackCustomItem(w);
  }
  // The list is not in the scene and no frame runs here, so this call is what places the items
  // before they are checked.
  Helper::doLayout(list);  // a forced layout refreshes a list
  // The width is 3 x 30 = 90 with no margin set; the height stays the view's 40, as the items are
  // only 10 high.
  EXPECT_EQ(list->getInnerContainerSize(), Size(90, 40));
  // The third item's centre is past two whole items and half of its own: 30 + 30 + 15 = 75.
  EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(75, 5));
}

// The pages of one view are carried through the cases. The current index is -1 without pages and
// becomes 0 with the first. Each page sits a view's width from the next, so turning to page 1 puts
// p0 at -100 and p1 at 0. A turn to an index out of range moves nothing and raises no event.
TEST_F(Views, PageViewPages) {
  // The current index follows its page: with p0 current at 0, inserting p3 before it makes the
  // index 1. The four pages are then p3, p0, p1, p2, and removing p3 and the new first one leaves
  // p1 in front. A widget sent to page 7 of two is left without a parent unless the flag is true;
  // then one page is appended, at index 2 and not 7. A page must be a Layout, so a Button is
  // refused.
  expectCases({
      {"var pv = new ccui.PageView(); pv.setContentSize(100, 50); [pv instanceof ccui.Layout,"
       " pv.getCurPageIndex(), pv.getPages().length].join()",
       "true,-1,0"},
      {"var p0 = new ccui.Layout(), p1 = new ccui.HBox(); pv.addPage(p0); pv.addPage(p1);"
       " var a = pv.getPages(), b = pv.getPages();"
       " [a !== b, a.length, a[0] === b[0], a[1] === p1, a[1] instanceof ccui.HBox, pv.getCurPageIndex()].join()",
       "true,2,true,true,true,0"},
      {"[pv.getPage(1) === p1, pv.getPage(2), pv.getPage(-1)].join()", "true,,"},
      {"var got = [], legacy = [], o = {}; pv.addEventListener(function (s, t) { got.push(t); });"
       " pv.scrollToPage(1); [pv.getCurPageIndex(), got, p0.getPosition().x, p1.getPosition().x].join()",
       "1,0,-100,0"},
      {"got = []; pv.scrollToPage(5); pv.scrollToPage(-1); [pv.getCurPageIndex(), got.length].join()", "1,0"},
      {"pv.addEventListener(function (s, t) { legacy.push(this === o, s === pv, t); }, o); pv.scrollToPage(0);"
       " legacy.join()",
       "true,true,0"},
      // Inserts: beyond the end appends, a negative index does nothing.
      {"var p2 = new ccui.Layout(); pv.insertPage(p2, 99); pv.insertPage(new ccui.Layout(), -1);"
       " [pv.getPages().length, pv.getPage(2) === p2].join()",
       "3,true"},
      {"var p3 = new ccui.Layout(); pv.insertPage(p3, 0); [pv.getPage(0) === p3, pv.getCurPageIndex()].join()",
       "true,1"},
      {"pv.removePageAtIndex(42); pv.removePageAtIndex(-1); pv.getPages().length", "4"},
      {"pv.removePage(p3); pv.removePageAtIndex(0); [pv.getPages().length, pv.getPage(0) === p1].join()", "2,true"},
      // Widgets onto pages; a new page only when forced.
      {"var w = new ccui.Button(); pv.addWidgetToPage(w, 0, false); w.getParent() === p1", "true"},
      {"var v = new ccui.Widget(); pv.addWidgetToPage(v, 7, 0); [v.getParent(), pv.getPages().length].join()",
       ",2"},
      {"pv.addWidgetToPage(v, 7, 'yes'); [v.getParent() === pv.getPage(2), pv.getPages().length].join()",
       "true,3"},
      {"pv.addWidgetToPage(v, 0, true)", "undefined"},
      {"pv.addWidgetToPage(5, 0, true)", "js_cocos2dx_ui_PageView_addWidgetToPage : Error processing arguments"},
      {"pv.addPage(new ccui.Button())", "js_cocos2dx_ui_PageView_addPage : Error processing arguments"},
      {"pv.addPage({})", "Invalid Native Object"},
      {"pv.insertPage(new ccui.Layout(), 'x')", "js_cocos2dx_ui_PageView_insertPage : Error processing arguments"},
      {"pv.removePage(null)", "js_cocos2dx_ui_PageView_removePage : Error processing arguments"},
      {"pv.setCustomScrollThreshold(1.1); pv.setUsingCustomScrollThreshold(1);"
       " [pv.getCustomScrollThreshold(), pv.isUsingCustomScrollThreshold()].join()",
       "1.100000023841858,true"},
      {"pv.removeAllPages(); [pv.getPages().length, pv.getCurPageIndex(), p1.getParent()].join()", "0,-1,"},
      {"ccui.PageView.createInstance() instanceof ccui.PageView", "true"},
      {"ccui.PageView.createInstance(3)", "js_cocos2dx_ui_PageView_createInstance : wrong number of arguments"},
  });
}

}  // namespace
