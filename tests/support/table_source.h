// Scripts' value helpers where no boot script runs, and a table data source:
//   cc.size(w, h), cc.p(x, y)
//   tableSource(count, height)  a data source of count cells of that height
#pragma once

namespace jstest {

inline constexpr char kTableSourceScript[] =
    "cc.size = function (w, h) { return {width: w, height: h}; };"
    "cc.p = function (x, y) { return {x: x, y: y}; };"
    "function tableSource(count, height) {"
    "  return {"
    "    numberOfCellsInTableView: function () { return count; },"
    "    cellSizeForTable: function () { return {width: 100, height: height}; },"
    "    tableCellAtIndex: function (t, i) {"
    "      return t.dequeueCell() || new cc.TableViewCell(); } }; }";

}  // namespace jstest
