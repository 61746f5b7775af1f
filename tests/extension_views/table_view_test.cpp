// Script delegates and data sources of scroll and table views: the data
// source's fallbacks, cells asked for, recycled and reused, delegates kept
// alive whatever scripts do, errors reported and cleared, taps on cells,
// create against _init, and a restart.
#include "extension/cocos-ext.h"
#include "host/report.h"
#include "host/scripting_core.h"
#include "views_fixture.h"

using cocos2d::extension::TableView;

namespace {

// Each test builds tables from script text in the fixture's host and compares what the scripts
// return as strings. Script globals such as table, heard, asked and calls live on from one
// evaluation to the next within a test, so the statements depend on their order. What the table
// does shows in three places: the arrays its callbacks push to, the engine log, and the count of
// roots held under a delegate's or a source's name. Collections are forced between steps, so that
// an object kept only by luck would be gone at the next call.
class Tables : public viewstest::ViewsTest {};

// Both fields are text: source is pasted into a create call, and length is compared with the
// height as the script prints it.
struct SourceCase {
  const char* source;  // a data source expression
  const char* length;  // the container's height after create
};

// The container is as high as its cells together, so one number shows both the count and the sizes
// the table took from its source.
TEST_F(Tables, DataSourceFallbacksAndLimits) {
  // Three cells of 40 give 120, and per-index heights of i + 1 give 1 + 2 + 3 = 6. A per-index
  // method that throws does fall back, to 2 * 40 = 80. A count of '3' is converted; an object, a
  // negative number or a throw counts as none. NaN and negative heights become 0, a height of 1e30
  // stops at 1000000, and 1e9 cells of height 1 stop at 65536.
  const SourceCase cases[] = {
      {"{numberOfCellsInTableView: () => 3, cellSizeForTable: () => cc.size(10, 40)}", "120"},
      {"{numberOfCellsInTableView: () => 3, tableCellSizeForIndex: (t, i) => cc.size(1, i + 1),"
       " cellSizeForTable: () => cc.size(1, 40)}",
       "6"},
      // A per-index answer that is not a size is the zero size, not the fallback.
      {"{numberOfCellsInTableView: () => 3, tableCellSizeForIndex: () => 5, cellSizeForTable: () => cc.size(1, 40)}",
       "0"},
      {"{numberOfCellsInTableView: () => 2, tableCellSizeForIndex: () => { throw new Error('size'); },"
       " cellSizeForTable: () => cc.size(1, 40)}",
       "80"},
      {"{numberOfCellsInTableView: () => 3}", "0"},
      {"{cellSizeForTable: () => cc.size(1, 40)}", "0"},
      {"{numberOfCellsInTableView: () => { throw new Error('count'); }, cellSizeForTable: () => cc.size(1, 40)}",
       "0"},
      {"{numberOfCellsInTableView: () => '3', cellSizeForTable: () => cc.size(1, 40)}", "120"},
      {"{numberOfCellsInTableView: () => ({}), cellSizeForTable: () => cc.size(1, 40)}", "0"},
      {"{numberOfCellsInTableView: () => -5, cellSizeForTable: () => cc.size(1, 40)}", "0"},
      {"{numberOfCellsInTableView: () => 2, cellSizeForTable: () => cc.size(1, NaN)}", "0"},
      {"{numberOfCellsInTableView: () => 2, cellSizeForTable: () => cc.size(1, -40)}", "0"},
      {"{numberOfCellsInTableView: () => 1, cellSizeForTable: () => cc.size(1, 1e30)}", "1000000"},
      {"{numberOfCellsInTableView: () => 1e9, cellSizeForTable: () => cc.size(1, 1)}", "65536"},
      {"{get numberOfCellsInTableView() { throw new Error('getter'); }}", "0"},
  };
  for (const SourceCase& c : cases) {
    std::string src = std::string("cc.TableView.create(") + c.source +
                      ", cc.size(100, 120)).getContainer().getContentSize().height";
    // Emptied for each case, so that a message found below was logged by this case and not by an
    // earlier one.
    jsb_log_free();
    EXPECT_EQ(run(src.c_str()), c.length) << c.source;
    std::string out = jsb_log_text();
    // A throwing method is reported, message included.
    for (const char* message : {"size", "count", "getter"}) {
      // The search includes "Error('" because the bare word "size" is in nearly every source, as
      // cc.size.
      if (std::string(c.source).find(std::string("Error('") + message) != std::string::npos) {
        EXPECT_NE(out.find(std::string("Error: ") + message), std::string::npos) << out;
      }
    }
  }
}

// An entry of asked reads "this is the source : the view is the table : index", then n when
// dequeueCell had nothing, or r and the index the reused cell carried. So "true:true:0r-1" is cell
// 0 built from a recycled cell whose index was -1.
TEST_F(Tables, CellsInSightAreAskedForAndRecycledForReuse) {
  // The source's methods are plain functions, not arrows, so that this can be checked. While
  // create runs, table is still null, hence the "!table" alternative.
  evalText(
      "var asked = [], table = null;"
      "var src = { numberOfCellsInTableView: function (t) { return 10; },"
      "  cellSizeForTable: function () { return cc.size(100, 40); },"
      "  tableCellAtIndex: function (t, i) {"
      "    var c = t.dequeueCell();"
      "    asked.push((this === src) + ':' + (t instanceof cc.TableView && (!table || t === table)) + ':' + i +"
      "               (c ? 'r' + c.getIdx() : 'n'));"
      "    return c || new cc.TableViewCell(); } };"
      "var table = cc.TableView.create(src, cc.size(100, 120));"
      "table.setDelegate(recorder('tableCellWillRecycle', 'scrollViewDidScroll'));");
  // Bottom-up at first: the container's top edge, so the last cells show.
  EXPECT_EQ(run("asked.join(' ')"), "true:true:7n true:true:8n true:true:9n");
  // Changing the order lays the cells out again: 7, 8 and 9 are recycled first, and then serve as
  // 0, 1 and 2.
  evalText("asked = []; table.setVerticalFillOrder(0);");
  // The delegate still reads the old index of a leaving cell, while dequeueCell later gives the
  // same cell with -1, so the index must be cleared after the callback and not before.
  EXPECT_EQ(run("heard.join(' ')"),
            "tableCellWillRecycle:table,cell7 tableCellWillRecycle:table,cell8 tableCellWillRecycle:table,cell9 "
            "scrollViewDidScroll:table");
  EXPECT_EQ(run("asked.join(' ')"), "true:true:0r-1 true:true:1r-1 true:true:2r-1");
  // Ten cells of 40 make 400, and cell 0 at the top starts at 400 - 40 = 360. The view of 120
  // holds three cells, so there is no cell 3, and the three recycled cells are all in use again,
  // so the queue is empty.
  expectCases({
      {"var c0 = table.cellAtIndex(0); [c0.getIdx(), c0.getPosition().y, c0.getParent() === table.getContainer()].join()",
       "0,360"
       ",true"},
      {"table.cellAtIndex(3)", "null"},
      {"table.dequeueCell()", "null"},
  });
  // Scrolling down two cells: 0 and 1 leave, 3 and 4 come, reusing them.
  evalText("heard = []; asked = []; table.setContentOffset(cc.p(0, -200));");
  // Offset -200 shows heights 200 to 320 of the container. Cell i starts at 360 - 40 * i, so cells
  // 2, 3 and 4 are in sight, and cell 2 is neither recycled nor asked for.
  EXPECT_EQ(run("heard.join(' ')"),
            "tableCellWillRecycle:table,cell0 tableCellWillRecycle:table,cell1 scrollViewDidScroll:table");
  EXPECT_EQ(run("asked.join(' ')"), "true:true:3r-1 true:true:4r-1");
  // A null joins as empty text, hence the leading comma. The object that was cell 0 is now cell 3:
  // the cell recycled first is reused first.
  expectCases({
      {"[table.cellAtIndex(0), table.cellAtIndex(2).getIdx(), table.cellAtIndex(4).getIdx()].join()", ",2,4"},
      {"c0.getParent() === table.getContainer() && c0.getIdx()", "3"},
  });
}

// The source makes a new cell on every question and labels it with the index asked for. A label
// therefore tells when a cell was made, and getIdx where it is now.
TEST_F(Tables, InsertRemoveAndUpdateAskAgain) {
  // The fill order is set before _init, so the first questions are already for 0, 1 and 2.
  evalText(
      "var n = 10, asked = [];"
      "var src = { numberOfCellsInTableView: () => n, cellSizeForTable: () => cc.size(100, 40),"
      "  tableCellAtIndex: (t, i) => { asked.push(i); var c = new cc.TableViewCell(); c.label = 'c' + i; return c; } };"
      "var table = new cc.TableView(); table.setVerticalFillOrder(0); table._init(src, cc.size(100, 120));"
      "function used() { return [0, 1, 2, 3].map(i => { var c = table.cellAtIndex(i); return c ? c.label : '-'; }).join(' '); }");
  // These cases build on each other, and n is changed before the table is told. Inserting at 1
  // asks only for 1: the old c1 moves to index 2 with its label, giving "c0 c1 c1". Removing 0
  // shifts both c1 cells up and asks only for index 2, which came into sight. Indexes outside the
  // ten cells ask nothing.
  expectCases({
      {"asked.join()", "0,1,2"},
      {"n = 11; asked = []; table.insertCellAtIndex(1); [asked.join(), used()].join('|')", "1|c0 c1 c1 -"},
      {"n = 10; asked = []; table.removeCellAtIndex(0); [asked.join(), used()].join('|')", "2|c1 c1 c2 -"},
      {"asked = []; table.updateCellAtIndex(1); [asked.join(), used()].join('|')", "1|c1 c1 c2 -"},
      {"table.cellAtIndex(1).getIdx()", "1"},
      {"asked = []; table.insertCellAtIndex(50); table.removeCellAtIndex(-1); table.updateCellAtIndex(10);"
       " asked.length",
       "0"},
  });
}

// The answer is a script expression returned by tableCellAtIndex; reported says whether it must be
// refused with a log line.
struct CellCase {
  const char* answer;
  bool reported;
};

TEST_F(Tables, AnAnswerThatIsNotABoundCellIsReportedAndSkipped) {
  // A cc.Layer has a native object, but not a cell's, and is refused just as a plain object is.
  const CellCase cases[] = {
      {"new cc.TableViewCell()", false}, {"({})", true},   {"new cc.Layer()", true},
      {"undefined", true},               {"7", true},      {"null", true},
  };
  for (const CellCase& c : cases) {
    // One cell of 10 by 10 lies in sight of a 100 by 100 view, so create itself asks for it. When
    // the answer is refused, cellAtIndex(0) gives no cell and instanceof is false.
    std::string src = std::string(
                          "var t = cc.TableView.create({ numberOfCellsInTableView: () => 1,"
                          " cellSizeForTable: () => cc.size(10, 10), tableCellAtIndex: () => ") +
                      c.answer + " }, cc.size(100, 100)); t.cellAtIndex(0) instanceof cc.TableViewCell";
    auto [value, log] = runAndLog(src.c_str());
    EXPECT_EQ(value, c.reported ? "false" : "true") << c.answer;
    EXPECT_EQ(log.find("Function: JSB_TableViewDataSource::tableCellAtIndex") != std::string::npos, c.reported)
        << c.answer << log;
    EXPECT_EQ(log.find("Invalid Native Object") != std::string::npos, c.reported) << c.answer;
  }
  // A throwing answer is reported and clears; create still succeeds.
  jsb_log_free();
  EXPECT_EQ(run("cc.TableView.create({ numberOfCellsInTableView: () => 1, cellSizeForTable: () => cc.size(10, 10),"
                " tableCellAtIndex: () => { throw new Error('no cell'); } }, cc.size(100, 100)) instanceof cc.TableView"),
            "true");
  EXPECT_NE(std::string(jsb_log_text()).find("Error: no cell"), std::string::npos) << jsb_log_text();
}

TEST_F(Tables, DelegatesAndSourcesStayAliveWhileInstalled) {
  // The delegate counts a call only when this is not the view and the argument is the very table
  // the script holds. It is set after create, so the scrolling done by create is not counted.
  evalText(
      "var table = cc.TableView.create(tableSource(10, 40), cc.size(100, 120)); root.addChild(table);"
      "var calls = 0;"
      "table.setDelegate({ scrollViewDidScroll: function (t) { if (this !== t && t === table) calls++; } });");
  EXPECT_EQ(roots("TableViewDelegate"), 1u);
  EXPECT_EQ(roots("TableViewDataSource"), 1u);
  // A script's user object, a collection: nothing the table uses goes.
  evalText("table.setUserObject(new cc.Node()); table.setUserObject(new cc.Node());");
  // The table is a child of root, which keeps it through the drain. The delegate and the source
  // have no script variable, so only their roots can carry them through the collection.
  drainPool();
  churnAndCollect();
  // The offset makes one call; the reload and the _init add two between them, which makes 3. The
  // reload also goes back to the container's top edge, where cell 9 shows in the bottom-up order.
  expectCases({
      {"table.setContentOffset(cc.p(0, -100)); calls", "1"},
      {"table.reloadData(); table.cellAtIndex(9) instanceof cc.TableViewCell", "true"},
      // _init keeps the delegate; a new data source takes the old one's place.
      {"table._init(tableSource(5, 40), cc.size(100, 120)); calls", "3"},
  });
  // Still one: the new source's root replaced the old one's and was not added to it.
  EXPECT_EQ(roots("TableViewDataSource"), 1u);
  // A bound delegate is not rooted by name, and outlives its native.
  evalText(
      "var layer = new cc.Layer(); layer.scrollViewDidScroll = function (t) { calls += 10; };"
      "table.setDelegate(layer); layer = null;");
  EXPECT_EQ(roots("TableViewDelegate"), 0u);
  drainPool();
  churnAndCollect();
  // The layer's method adds 10 to the 3 counted so far. Its only script variable was cleared
  // before the collection, so the answer depends on the table keeping it.
  EXPECT_EQ(run("table.setContentOffset(cc.p(0, -50)); calls"), "13");
  // Null removes; a second plain delegate replaces the first.
  evalText("table.setDelegate(recorder('scrollViewDidScroll')); table.setDelegate(recorder('scrollViewDidScroll'));");
  EXPECT_EQ(roots("TableViewDelegate"), 1u);
  evalText("table.setDelegate(null); heard = []; table.setContentOffset(cc.p(0, -60));");
  EXPECT_EQ(roots("TableViewDelegate"), 0u);
  EXPECT_EQ(run("heard.length"), "0");
  evalText("table.setDataSource(undefined); table.reloadData();");
  EXPECT_EQ(roots("TableViewDataSource"), 0u);
  // Without a source the reload leaves an empty container and no cells; the null cell joins as
  // nothing after the comma.
  EXPECT_EQ(run("[table.getContainer().getContentSize().height, table.cellAtIndex(0)].join()"), "0,");
  // A bound data source: not rooted by name, called with itself as this.
  evalText(
      "var host = new cc.Layer(); var hostCalls = 0; host.isHost = true;"
      "host.numberOfCellsInTableView = function (t) { if (this.isHost && t === table) hostCalls++; return 2; };"
      "host.cellSizeForTable = function () { return cc.size(10, 30); };"
      "table.setDataSource(host); host = null;");
  EXPECT_EQ(roots("TableViewDataSource"), 0u);
  drainPool();
  churnAndCollect();
  // Setting the source asks nothing by itself; the reload asks for the count once, and two cells
  // of 30 make 60.
  EXPECT_EQ(run("table.reloadData(); [hostCalls, table.getContainer().getContentSize().height].join()"), "1,60");
  // A scroll view's delegate: the same for plain objects.
  evalText("var v = cc.ScrollView.create(); v.setDelegate(recorder('scrollViewDidScroll'));");
  // Scroll views root their delegates under the same name as tables, so this count needs the
  // table's own delegate to be gone already.
  EXPECT_EQ(roots("TableViewDelegate"), 1u);
  evalText("v.setDelegate(undefined);");
  EXPECT_EQ(roots("TableViewDelegate"), 0u);
}

TEST_F(Tables, AThrowingDelegateIsReportedAndTheNativeGoesOn) {
  evalText(
      "var table = cc.TableView.create(tableSource(10, 40), cc.size(100, 120));"
      "table.setDelegate({ scrollViewDidScroll: function () { throw new Error('scrolled badly'); } });");
  jsb_log_free();
  // The new offset stays although the callback threw, and the script that moved the table sees no
  // exception.
  EXPECT_EQ(run("table.setContentOffset(cc.p(0, -10)); table.getContentOffset().y"), "-10");
  EXPECT_NE(std::string(jsb_log_text()).find("Error: scrolled badly"), std::string::npos) << jsb_log_text();
}

TEST_F(Tables, NativeArgumentsAndMessages) {
  // The source's three cells of 10 make the 30 expected at the end of this test. Had the refused
  // _init taken its source of nine, the reload would give 90.
  evalText("var src = tableSource(3, 10); var layer = new cc.Layer(); var t = cc.TableView.create(src, cc.size(5, 5));");
  // A container that is a plain object is named first, even when the size is wrong too; with a
  // real layer the wrong size is what fails. With only two arguments, a size of 5 is accepted and
  // gives a view of 0 by 0. An exception from a getter of the size reaches the script unchanged.
  expectCases({
      {"cc.TableView.create(src)", "wrong number of arguments"},
      {"cc.TableView.create(src, cc.size(1, 1), layer, 4)", "wrong number of arguments"},
      {"cc.TableView.create(5, cc.size(1, 1))", "Error processing arguments"},
      {"cc.TableView.create(null, cc.size(1, 1))", "Error processing arguments"},
      {"cc.TableView.create(src, cc.size(1, 1), null)", "js_cocos2dx_CCTableView_create : Error processing arguments"},
      {"cc.TableView.create(src, cc.size(1, 1), {})", "Invalid Native Object"},
      {"cc.TableView.create(src, 5, {})", "Invalid Native Object"},
      {"cc.TableView.create(src, 5, layer)", "Error processing arguments"},
      {"var z = cc.TableView.create(src, 5).getViewSize(); [z.width, z.height].join()", "0,0"},
      {"cc.TableView.create(src, cc.size(30, 40), layer).getContainer() === layer", "true"},
      {"cc.TableView.create(src, { get width() { throw new Error('w'); } })", "w"},
      {"t.setDataSource()", "wrong number of arguments"},
      {"t.setDataSource(src, src)", "wrong number of arguments"},
      {"t.setDataSource('src')", "Error processing arguments"},
      {"t.setDelegate()", "wrong number of arguments: 0, was expecting 1"},
      {"t.setDelegate(5)", "Error processing arguments"},
      {"cc.ScrollView.prototype.setDelegate.call(t, {}, {})", "wrong number of arguments: 2, was expecting 1"},
      {"t._init(src)", "wrong number of arguments"},
      {"t._init(true, cc.size(1, 1))", "Error processing arguments"},
      {"t._init(src, cc.size(1, 1), null)", "js_cocos2dx_CCTableView_init : Error processing arguments"},
      {"t._init(src, null, layer)", "Error processing arguments"},
      {"cc.TableView.prototype._init.call(new cc.ScrollView(), src, cc.size(1, 1))", "Invalid Native Object"},
      {"cc.TableView.prototype._init.call({}, src, cc.size(1, 1))", "Invalid Native Object"},
      {"cc.ScrollView.prototype.setDelegate.call(layer, {})", "Invalid Native Object"},
      {"cc.TableView.prototype.setDataSource.call(cc.ScrollView.create(), src)", "Invalid Native Object"},
  });
  auto [error, log] = runAndLog("try { t._init(src, cc.size(1, 1), null); } catch (e) { e.message }");
  EXPECT_EQ(error, "js_cocos2dx_CCTableView_init : Error processing arguments");
  EXPECT_NE(log.find("Function: js_cocos2dx_CCTableView_init"), std::string::npos) << log;
  // A refused _init leaves the data source as it was.
  EXPECT_EQ(run("try { t._init(tableSource(9, 10), cc.size(1, 1), null); } catch (e) {}"
                " t.reloadData(); t.getContainer().getContentSize().height"),
            "30");
}

TEST_F(Tables, CreateBindsTheTableBeforeItsFirstQuestions) {
  // The count is 0, so the table needs no size or cell method. The last view seen is kept as a
  // property of the array, to compare with what create returns.
  evalText(
      "var seen = [];"
      "function probe() { return { numberOfCellsInTableView: function (t) {"
      "  seen.push(t instanceof cc.TableView ? 'table' : String(t)); seen.last = t; return 0; } }; }");
  // The source is questioned before create returns, so the object it was given must already be the
  // one the script gets afterwards.
  expectCases({
      {"var made = cc.TableView.create(probe(), cc.size(10, 10)); seen.length > 0 && seen.every(s => s === 'table')"
       " && seen.last === made",
       "true"},
      {"seen = []; var own = new cc.TableView(); own._init(probe(), cc.size(10, 10));"
       " seen.length > 0 && seen.last === own",
       "true"},
      {"own.getViewSize().width", "10"},
  });
}

TEST_F(Tables, TapsOnCellsThroughTheDispatcher) {
  // The array is emptied last, so that only touches are heard.
  evalText(
      "var table = cc.TableView.create(tableSource(10, 40), cc.size(100, 120));"
      "table.setVerticalFillOrder(0); root.addChild(table);"
      "table.setDelegate(recorder('tableCellTouched', 'tableCellHighlight', 'tableCellUnhighlight'));"
      "heard = [];");
  // Cell 0 is at the top, 80 to 120; cell 2 at the bottom.
  evalText("tap(1, 50, 100);");
  EXPECT_EQ(run("heard.join(' ')"),
            "tableCellHighlight:table,cell0 tableCellUnhighlight:table,cell0 tableCellTouched:table,cell0");
  evalText("heard = []; tap(2, 50, 10);");
  EXPECT_EQ(run("heard.join(' ')"),
            "tableCellHighlight:table,cell2 tableCellUnhighlight:table,cell2 tableCellTouched:table,cell2");
  // A drag unhighlights without a touch; outside the table nothing happens.
  evalText("heard = []; drag(3, 50, 20, 50, 60);");
  // The drag moves 40 points up in four steps, starting inside cell 2. The highlight is taken back
  // and no tableCellTouched follows.
  EXPECT_EQ(run("heard.join(' ')"), "tableCellHighlight:table,cell2 tableCellUnhighlight:table,cell2");
  // The table is 100 wide, so a touch at 300 is beside it.
  evalText("heard = []; tap(4, 300, 100);");
  EXPECT_EQ(run("heard.length"), "0");
  // A delegate that removes the table while it is touched.
  evalText(
      "table.setDelegate({ tableCellTouched: function (t, c) { t.removeFromParent(); heard.push('gone'); } });"
      "heard = []; tap(5, 50, 100); table = null;");
  // The callback took the table out of its parent and the script dropped its variable, so the
  // drain and the collection may end it, once the touch that called the delegate is over.
  drainPool();
  churnAndCollect();
  EXPECT_EQ(run("heard.join()"), "gone");
}

TEST_F(Tables, DelegatesOfAnEarlierRuntimeNeitherCallNorUnroot) {
  evalText(
      "var table = cc.TableView.create(tableSource(10, 40), cc.size(100, 120));"
      "table.setDelegate(recorder('scrollViewDidScroll'));");
  // The pointer is taken before the restart, because the script variable goes with the old
  // runtime.
  auto* table = nativeOf<TableView>("table");
  ASSERT_NE(table, nullptr);
  // Keeps the native alive across the restart; the release further down gives this reference back.
  table->retain();
  ScriptingCore::getInstance()->restartRuntime();
  // The new runtime starts without the helpers, so the host and then the scripts are set up again
  // before roots and heard can be read.
  startHost();
  installHelpers();
  // Called on the native directly, without animation. The table still has the delegate and source
  // made for the old runtime, which must stay silent here.
  table->setContentOffset(cocos2d::Vec2(0, -10), false);
  table->reloadData();
  // The old source no longer answers, so the reload leaves no cells.
  EXPECT_EQ(table->cellAtIndex(0), nullptr);
  EXPECT_EQ(roots("TableViewDelegate"), 0u);
  // Ends the table while the new runtime is running, so its old delegates are given up there and
  // must leave the new runtime's roots alone.
  table->release();
  drainPool();
  // This heard is the new runtime's array; an entry would mean that an old delegate had called
  // into it.
  EXPECT_EQ(run("heard.length"), "0");
}

}  // namespace
