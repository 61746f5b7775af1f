// A table view's data source and delegate that let go of the table while
// the table is asking them: the table finishes its pass on a live object and
// goes once it returns.
#include <string>

#include "reentrancy_fixture.h"

namespace {

using Tables = reentrytest::ReentryTest;

struct TableScenario {
  const char* what;
  const char* source;   // statements on `src`, a tableSource(5, 40)
  const char* keep;     // how the table is held: by root or by the script
  const char* trigger;  // the call during which letGo(t) runs
};

TEST_F(Tables, ADataSourceOrDelegateThatLetsGoOfTheTable) {
  const char* const inScene = "root.addChild(table);";
  const char* const retained = "table.retain();";
  const char* const count = "src.numberOfCellsInTableView = function (t) { letGo(t); return 5; };";
  const TableScenario scenarios[] = {
      {"the count, in reloadData", count, inScene, "table.reloadData()"},
      {"the count, in _updateContentSize", count, inScene, "table._updateContentSize()"},
      {"the count, released in reloadData", count, retained, "table.reloadData()"},
      {"a cell size", "src.tableCellSizeForIndex = function (t) { letGo(t); return cc.size(100, 40); };",
       inScene, "table.reloadData()"},
      {"a cell, in reloadData",
       "src.tableCellAtIndex = function (t) { letGo(t); return t.dequeueCell() || new cc.TableViewCell(); };",
       inScene, "table.reloadData()"},
      {"a cell, in updateCellAtIndex",
       "src.tableCellAtIndex = function (t) { letGo(t); return t.dequeueCell() || new cc.TableViewCell(); };",
       retained, "table.updateCellAtIndex(1)"},
      {"a recycled cell told to the delegate",
       "delegate = { tableCellWillRecycle: function (t) { letGo(t); } };", inScene, "table.reloadData()"},
      {"a scroll told to the delegate", "delegate = { scrollViewDidScroll: function (t) { letGo(t); } };",
       inScene, "table.reloadData()"},
  };
  for (const TableScenario& s : scenarios) {
    std::string setup = std::string("var delegate = null; var src = tableSource(5, 40);") + s.source +
                        "var table = cc.TableView.create(src, cc.size(100, 120));"
                        "if (delegate) table.setDelegate(delegate);" +
                        s.keep;
    EXPECT_EQ(runArmed(setup, s.trigger), "undefined") << s.what;
    EXPECT_EQ(run("heard.join()"), "dropped") << s.what;
    // The table went with its last reference.
    EXPECT_TRUE(gone("table")) << s.what;
    EXPECT_EQ(run("root.getChildrenCount()"), "0") << s.what;
  }
}

}  // namespace
