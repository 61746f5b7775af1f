// cc.ScrollView, cc.TableView and cc.TableViewCell as tables of natives, and
// the scroll view's own behaviour: offsets, zoom, animations, pause and drags.
#include "extension/cocos-ext.h"
#include "views_fixture.h"

namespace {

class ScrollViews : public viewstest::ViewsTest {};

// Pins the names, their order of definition and the length of each function, so adding, moving or
// dropping a native shows up here.
TEST_F(ScrollViews, TablesListTheirNativesInOrderWithTheirLengths) {
  // The property descriptor is read instead of the property itself, so an accessor is skipped
  // without being run. Own string names come in the order they were defined, which makes the
  // joined text a check of that order.
  evalText(
      "function table(proto) {"
      "  return Object.getOwnPropertyNames(proto).filter(function (n) {"
      "    return n !== 'constructor' && typeof Object.getOwnPropertyDescriptor(proto, n).value === 'function'; })"
      "  .map(function (n) { return n + proto[n].length; }).join(' '); }");
  // The digit is the function's declared length, not the full set of counts it accepts:
  // setZoomScale shows 1 but also takes a second argument.
  EXPECT_EQ(run("table(cc.ScrollView.prototype)"),
            "isClippingToBounds0 setContainer1 setContentOffsetInDuration2 setZoomScaleInDuration2 "
            "updateTweenAction2 setMaxScale1 hasVisibleParents0 getDirection0 getContainer0 "
            "setMinScale1 getZoomScale0 updateInset0 initWithViewSize1 pause1 setDirection1 "
            "setBounceable1 setContentOffset1 isDragging0 isTouchEnabled0 isBounceable0 "
            "setTouchEnabled1 getContentOffset0 resume1 setClippingToBounds1 setViewSize1 "
            "getViewSize0 maxContainerOffset0 isTouchMoved0 isNodeVisible1 minContainerOffset0 "
            "setZoomScale1 ctor0 setDelegate1");
  // Just the table view's own functions are listed; what it inherits from the scroll view does not
  // appear.
  EXPECT_EQ(run("table(cc.TableView.prototype)"),
            "updateCellAtIndex1 setVerticalFillOrder1 scrollViewDidZoom1 _updateContentSize0 "
            "getVerticalFillOrder0 removeCellAtIndex1 initWithViewSize1 scrollViewDidScroll1 "
            "reloadData0 insertCellAtIndex1 cellAtIndex1 dequeueCell0 ctor0 setDelegate1 "
            "setDataSource1 _init1");
  EXPECT_EQ(run("table(cc.TableViewCell.prototype)"), "reset0 getIdx0 setIdx1 ctor0");
  EXPECT_EQ(run("[cc.ScrollView.create.length, cc.TableViewCell.create.length,"
                " cc.TableView.create.length].join()"),
            "0,0,3");
  // The digit at the end of each shape is the function's length again: 3 for create, 1 for _init
  // and for setDelegate.
  defineShape();
  EXPECT_EQ(run("[shape(cc.TableView, 'create'), shape(cc.TableView.prototype, '_init'),"
                " shape(cc.ScrollView.prototype, 'setDelegate')].join()"),
            "---3,EW-1,EW-1");
}

// Separates the three ways a call can fail: no overload fits, one argument cannot be converted, or
// an object has no native of the right kind behind it.
TEST_F(ScrollViews, ArgumentErrorsAndConversions) {
  evalText("var v = cc.ScrollView.create(); var layer = new cc.Layer();");
  // The order of the checks shows in the messages. create(5, {}) stops at the size that is not
  // one, while initWithViewSize(5, {}) reports the container first. Overloaded functions such as
  // setZoomScale answer even NaN with the count message. Numbers for direction and fill order are
  // stored as given, so 7 and 9 come back. The string '0' is converted to an index, and an empty
  // table has no cell for it.
  expectCases({
      {"cc.ScrollView.create(cc.size(10, 10), null)",
       "js_cocos2dx_extension_ScrollView_create : wrong number of arguments"},
      {"cc.ScrollView.create(cc.size(10, 10), 5)",
       "js_cocos2dx_extension_ScrollView_create : wrong number of arguments"},
      {"cc.ScrollView.create(cc.size(10, 10), {})", "Invalid Native Object"},
      {"cc.ScrollView.create(5, {})", "js_cocos2dx_extension_ScrollView_create : wrong number of arguments"},
      {"cc.ScrollView.create(cc.size(30, 40)).getContainer() instanceof cc.Layer", "true"},
      {"cc.ScrollView.create(cc.size(30, 40), layer).getContainer() === layer", "true"},
      {"v.setZoomScale()", "js_cocos2dx_extension_ScrollView_setZoomScale : wrong number of arguments"},
      {"v.setZoomScale(1, true, 3)", "js_cocos2dx_extension_ScrollView_setZoomScale : wrong number of arguments"},
      {"v.setZoomScale(NaN)", "js_cocos2dx_extension_ScrollView_setZoomScale : wrong number of arguments"},
      {"v.initWithViewSize(cc.size(5, 5), null)",
       "js_cocos2dx_extension_ScrollView_initWithViewSize : Error processing arguments"},
      {"v.initWithViewSize()",
       "js_cocos2dx_extension_ScrollView_initWithViewSize : wrong number of arguments: 0, was expecting 1"},
      {"v.initWithViewSize(5, {})", "Invalid Native Object"},
      {"v.setContentOffset(cc.p(0, 0), 1, 2)",
       "js_cocos2dx_extension_ScrollView_setContentOffset : wrong number of arguments: 3, was expecting 1"},
      {"v.isNodeVisible(5)", "js_cocos2dx_extension_ScrollView_isNodeVisible : Error processing arguments"},
      {"v.pause({})", "Invalid Native Object"},
      {"v.updateTweenAction(undefined, {})",
       "js_cocos2dx_extension_ScrollView_updateTweenAction : Error processing arguments"},
      {"cc.ScrollView.prototype.getZoomScale.call(layer)",
       "js_cocos2dx_extension_ScrollView_getZoomScale : Invalid Native Object"},
      {"v.setDirection(7); v.getDirection()", "7"},
      {"typeof v.getZoomScale()", "number"},
      {"new cc.TableView().cellAtIndex(undefined)",
       "js_cocos2dx_extension_TableView_cellAtIndex : Error processing arguments"},
      {"new cc.TableView().cellAtIndex('0')", "null"},
      {"new cc.TableView().dequeueCell()", "null"},
      {"var t = new cc.TableView(); t.setVerticalFillOrder(9); t.getVerticalFillOrder()", "9"},
      {"v.scrollViewDidScroll", "undefined"},
      {"new cc.TableView().scrollViewDidScroll(layer)", "js_cocos2dx_extension_TableView_scrollViewDidScroll : Error processing arguments"},
  });
}

// Contrasts views made with create, which have their defaults, with views made with new alone,
// which have no container and must still accept every call made here.
TEST_F(ScrollViews, InitialisedAndConstructedViewsKeepTheirValues) {
  // Both scale limits start at 1, so setZoomScale(3) leaves 1 until the maximum is raised to 2.
  // The table's data source here is an empty object, so creating a table must not need its
  // functions. In the joined results null turns into an empty string: the leading comma means no
  // container, and ',,1' means no cell, no reusable cell and fill order 1.
  expectCases({
      // Initialised: 200 by 200, a layer container at the origin, BOTH,
      // bounce and clipping on, scale limits 1.
      {"var v = cc.ScrollView.create(); var s = v.getViewSize(), c = v.getContainer();"
       "[s.width, s.height, c instanceof cc.Layer, c.getPosition().x, c.getPosition().y, v.getDirection(),"
       " v.isBounceable(), v.isClippingToBounds(), v.isTouchEnabled(), v.getZoomScale()].join()",
       "200,200,true,0,0,2,true,true,true,1"},
      {"v.setZoomScale(3); v.getZoomScale()", "1"},
      {"v.setMaxScale(2); v.setZoomScale(3); v.getZoomScale()", "2"},
      {"var t = cc.TableView.create({}, cc.size(50, 60));"
       "[t.getDirection(), t.getVerticalFillOrder(), t.getViewSize().height].join()",
       "1,1,60"},
      {"new cc.TableViewCell().getIdx()", "-1"},
      {"var cell = cc.TableViewCell.create(); cell.setIdx(4); var a = cell.getIdx(); cell.reset();"
       "[a, cell.getIdx()].join()",
       "4,-1"},
      // Constructed only: nothing to reach for, and every member copes.
      {"var n = new cc.ScrollView();"
       "n.setContentOffset(cc.p(5, 5), true); n.setZoomScale(2, true); n.setZoomScaleInDuration(2, 1);"
       "n.pause(n); n.resume(n); n.updateInset(); n.updateTweenAction(2, 'zoomScale');"
       "[n.getContainer(), n.getViewSize().width, n.getDirection(), n.isBounceable(), n.isTouchEnabled(),"
       " n.getContentOffset().x, n.isNodeVisible(new cc.Node())].join()",
       ",0,2,false,false,0,false"},
      {"var nt = new cc.TableView(); nt.reloadData(); nt.insertCellAtIndex(0); nt.removeCellAtIndex(0);"
       "nt.updateCellAtIndex(0); nt._updateContentSize(); nt.scrollViewDidScroll(nt); nt.scrollViewDidZoom(nt);"
       "[nt.cellAtIndex(0), nt.dequeueCell(), nt.getVerticalFillOrder()].join()",
       ",,1"},
  });
}

TEST_F(ScrollViews, AContainerAScriptRemovesIsLetGo) {
  // Each container is removed behind its view's back. The view itself and its own parent are then
  // offered as containers; taking either would make a loop in the node tree, and both are refused.
  evalText(
      "var v = cc.ScrollView.create(); var t = cc.TableView.create(tableSource(10, 40), cc.size(100, 120));"
      "root.addChild(v); root.addChild(t); v.getContainer().removeFromParent(); t.getContainer().removeFromParent();"
      "v.setContainer(v); v.setContainer(root);");
  // The pool and the collector run so that the removed containers can really be freed. A view
  // still holding a pointer to one would then touch dead memory in the calls below.
  drainPool();
  churnAndCollect();
  // The three empty entries are null: neither view has a container and the table has no cell. The
  // setters and reloadData must simply do nothing.
  EXPECT_EQ(run("v.setContentOffset(cc.p(1, 1)); v.setZoomScale(1); t.reloadData(); t.setContentOffset(cc.p(0, -50));"
                "[v.getContainer(), t.getContainer(), t.cellAtIndex(0), v.isNodeVisible(root)].join()"),
            ",,,false");
  // Losing a container is not final; a fresh node is accepted afterwards.
  EXPECT_EQ(run("v.setContainer(new cc.Node()); v.getContainer() instanceof cc.Node"), "true");
}

TEST_F(ScrollViews, OffsetsClampOnlyWithoutBounceAndTellTheDelegate) {
  // The delegate is set after the content size, so heard starts with the offsets set by the cases.
  evalText(
      "var v = cc.ScrollView.create(cc.size(100, 100)); root.addChild(v);"
      "v.getContainer().setContentSize(cc.size(300, 250));"
      "v.setDelegate(recorder('scrollViewDidScroll', 'scrollViewDidZoom'));"
      "function off() { var o = v.getContentOffset(); return o.x + ',' + o.y; }");
  // The smallest offset is the view size minus the content size: 100 - 300 is -200 and 100 - 250
  // is -150, and the largest is 0. With bounce on, (-500, 40) is kept as given; without it, x is
  // raised to -200 and y lowered to 0. An undefined second argument means no animation. Three
  // offsets were set, so the delegate was told three times.
  expectCases({
      {"var m = v.minContainerOffset(), x = v.maxContainerOffset(); [m.x, m.y, x.x, x.y].join()",
       "-200,-150,0,0"},
      {"v.setContentOffset(cc.p(-500, 40)); off()", "-500,40"},
      {"v.setBounceable(false); v.setContentOffset(cc.p(-500, 40)); off()", "-200,0"},
      {"v.setContentOffset(cc.p(-50, -60), undefined); off()", "-50,-60"},
      {"heard.join(' ')", "scrollViewDidScroll:view scrollViewDidScroll:view scrollViewDidScroll:view"},
  });
  // A non-empty string animates: the container moves over the duration,
  // with the delegate told on every step.
  evalText("heard = []; v.setContentOffset(cc.p(-150, -100), 'yes');");
  // Nothing has moved yet, because the animation advances only when the scheduler ticks.
  EXPECT_EQ(run("off()"), "-50,-60");
  tick(0.05f, 6);
  EXPECT_EQ(run("off()"), "-150,-100");
  EXPECT_EQ(run("heard.length >= 3 && heard.every(function (l) { return l === 'scrollViewDidScroll:view'; })"),
            "true");
  evalText("heard = []; v.setContentOffsetInDuration(cc.p(0, 0), 1);");
  // The first tick only starts the action and the second brings it half a second in, so the offset
  // must lie strictly between start and end.
  tick(0.5f, 1);
  tick(0.5f, 1);
  EXPECT_EQ(run("var o = v.getContentOffset(); [o.x > -150 && o.x < 0, o.y > -100 && o.y < 0].join()"),
            "true,true");
  // Two more ticks pass the full second, and the offset must land exactly on the target.
  tick(0.5f, 2);
  EXPECT_EQ(run("off()"), "0,0");
}

// Zooming changes the container's scale and then shifts its offset, so that the point under the
// middle of the view stays there.
TEST_F(ScrollViews, ZoomKeepsTheCentreThenTellsZoomAndScroll) {
  evalText(
      "var v = cc.ScrollView.create(cc.size(100, 100)); root.addChild(v);"
      "v.getContainer().setContentSize(cc.size(400, 400));"
      "v.setMinScale(0.5); v.setMaxScale(4); v.setContentOffset(cc.p(-50, -50));"
      "heard = []; v.setDelegate(recorder('scrollViewDidScroll', 'scrollViewDidZoom'));");
  // At scale 2 the point (100, 100) lies 200 from the container's corner, so the offset becomes 50
  // - 200 = -150. The delegate hears of the zoom first and of the scroll second. 9 and 0.1 are cut
  // to the limits 4 and 0.5. updateTweenAction acts on the key 'zoomScale' and ignores 'other', so
  // the scale ends at 1, where the animation below begins.
  expectCases({
      // (100, 100) of the container was under the centre (50, 50).
      {"v.setZoomScale(2); var o = v.getContentOffset(); [v.getZoomScale(), o.x, o.y].join()", "2,-150,-150"},
      {"heard.join(' ')", "scrollViewDidZoom:view scrollViewDidScroll:view"},
      {"v.setZoomScale(9); v.getZoomScale()", "4"},
      {"v.setZoomScale(0.1); v.getZoomScale()", "0.5"},
      {"v.updateTweenAction(1, 'zoomScale'); v.updateTweenAction(3, 'other'); v.getZoomScale()", "1"},
  });
  evalText("v.setZoomScaleInDuration(3, 1);");
  // As with offsets, the first tick only starts the action, so after two the scale is still
  // between 1 and 3.
  tick(0.5f, 2);
  EXPECT_EQ(run("var z = v.getZoomScale(); z > 1 && z < 3"), "true");
  tick(0.5f, 2);
  EXPECT_EQ(run("v.getZoomScale()"), "3");
}

TEST_F(ScrollViews, VisibilityAndPausingTheContainer) {
  // The action is added before any tick, so inside has not moved when the visibility cases run.
  evalText(
      "var v = cc.ScrollView.create(cc.size(100, 100)); root.addChild(v);"
      "var c = v.getContainer(); c.setContentSize(cc.size(500, 500));"
      "var inside = new cc.Node(); inside.setContentSize(cc.size(10, 10)); inside.setPosition(50, 50);"
      "var outside = new cc.Node(); outside.setContentSize(cc.size(10, 10)); outside.setPosition(300, 50);"
      "c.addChild(inside); c.addChild(outside);"
      "inside.runAction(cc.MoveBy.create(1, cc.p(100, 0)));");
  // The view shows the part of the container from -offset to -offset + 100. At offset 0 that is x
  // 0 to 100, which holds the node at 50; at -250 it is 250 to 350, which holds the one at 300.
  expectCases({
      {"[v.isNodeVisible(inside), v.isNodeVisible(outside)].join()", "true,false"},
      {"v.setContentOffset(cc.p(-250, 0)); [v.isNodeVisible(inside), v.isNodeVisible(outside)].join()",
       "false,true"},
      {"v.hasVisibleParents()", "true"},
      {"root.setVisible(false); var h = v.hasVisibleParents(); root.setVisible(true); h", "false"},
  });
  // Pausing stops the actions of the nodes in the container. A full second of ticks leaves inside
  // at 50, and no time is lost from its action.
  evalText("v.pause(v);");
  tick(0.5f, 2);
  EXPECT_EQ(run("inside.getPosition().x"), "50");
  evalText("v.resume(v);");
  // One tick starts the action and two of 0.5 complete it, so inside moves the whole 100 units
  // from 50 to 150.
  tick(0.5f, 3);
  EXPECT_EQ(run("inside.getPosition().x"), "150");
}

TEST_F(ScrollViews, TouchesInsideTheViewDragTheContainer) {
  // The content is 300 taller than the view, so the offset starts at its lowest value, -300. It is
  // set before the delegate, and seen therefore holds drag notes only.
  evalText(
      "var v = cc.ScrollView.create(cc.size(100, 100)); v.setPosition(10, 10); root.addChild(v);"
      "v.getContainer().setContentSize(cc.size(100, 400)); v.setDirection(cc.SCROLLVIEW_DIRECTION_VERTICAL || 1);"
      "v.setContentOffset(cc.p(0, -300));"
      "var seen = [];"
      "v.setDelegate({ scrollViewDidScroll: function (s) {"
      "  seen.push([s === v, s.isDragging(), s.isTouchMoved()].join('/')); } });");
  // The fourth argument is the phase: 0 begins the touch, 1 moves it and 2 ends it. The touch is
  // kept in t so that later phases continue the same one.
  evalText("var t = touch(1, 50, 50, 0);");
  EXPECT_EQ(run("[v.isDragging(), v.isTouchMoved()].join()"), "true,false");
  evalText("touch(1, 52, 52, 1, t);");  // under the threshold
  EXPECT_EQ(run("[v.isTouchMoved(), v.getContentOffset().y].join()"), "false,-300");
  // The offset rises by 50, the distance from the start at y 50 and not from the ignored move to
  // 52, so the small move is not lost. x stays at 0 because the view scrolls vertically only.
  evalText("touch(1, 80, 100, 1, t);");
  EXPECT_EQ(run("var o = v.getContentOffset(); [v.isTouchMoved(), o.x, o.y].join()"), "true,0,-250");
  evalText("touch(1, 80, 100, 2, t);");
  // Both flags are cleared on release, but seen[0] shows that they were on while the delegate was
  // being told.
  EXPECT_EQ(run("[v.isDragging(), v.isTouchMoved(), seen[0]].join()"), "false,false,true/true/true");
  // Outside the view nothing is claimed; bounce brings an over-drag back.
  evalText("drag(2, 300, 300, 300, 200);");
  EXPECT_EQ(run("v.getContentOffset().y"), "-250");
  // Dragging 300 up from -250 goes past the largest offset, 0, which bounce allows while the
  // finger is down.
  evalText("drag(3, 50, 50, 50, 350);");
  EXPECT_EQ(run("v.getContentOffset().y > 0"), "true");
  tick(0.1f, 3);
  EXPECT_EQ(run("v.getContentOffset().y"), "0");
}

}  // namespace
