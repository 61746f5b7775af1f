// The engine's holds beside a node's tree, seen by the one walk of what keeps
// what: each that would make an object keep itself alive is refused with its
// line, or the objects are freed at the end of the frame.
#include <gtest/gtest.h>

#include "keeping_rows.h"

namespace {

// Runs a table of short scripts against the engine's holds: list and page views, batch nodes,
// table views, action managers, schedulers and protected children. Each row builds a chain of
// holds and tries to close it into a ring, and the inherited checkRows runs the rows in order. The
// script and its state check go through one evaluation, the captured log is compared whole, and
// after the pool drains a second evaluation counts the survivors in the global objs.
class KeepingHolds : public KeepingRowsTest {};

// Where both sides of a ring can be closed last, a row covers each order, since the refusal falls
// on whichever call comes last. With n.setUserObject(am) first, addAction is refused and n has 0
// running actions; with addAction first, the action stays, the count is 1 and setUserObject is
// refused instead. Rows with a null line first end the container's hold on the item, so the later
// setUserObject closes no ring and must log nothing.
TEST_F(KeepingHolds, EveryHoldOfWhatKeepsItsHolderIsRefusedOrLetGo) {
  // A script must end in a semicolon, because the check is appended in parentheses and would
  // otherwise parse as a call. List in objs only what the row must free: the director's action
  // manager is left out because it outlives the row. In the freed cell row, the source reads n
  // when called, so it gives 2 cells at creation and 1 at reloadData; cell 1 then has no parent,
  // yet the table still holds it.
  const Row rows[] = {
      {"a list view item taken out by removeFromParent, given the list",
       "var l = new ccui.ListView(), w = new ccui.Widget(); objs = [l, w]; l.pushBackCustomItem(w);"
       "w.removeFromParent(); w.setUserObject(l);",
       "l.getItems().length === 0 && l.getIndex(w) === -1", nullptr},
      {"a list view item taken out with its container's children",
       "var l = new ccui.ListView(), w = new ccui.Widget(); objs = [l, w]; l.pushBackCustomItem(w);"
       "l.getInnerContainer().removeAllChildren(); w.setUserObject(l);",
       "l.getItems().length === 0", nullptr},
      {"a page view's page taken out with its children, given the view",
       "var v = new ccui.PageView(), p = new ccui.Layout(); objs = [v, p]; v.addPage(p);"
       "v.removeAllChildren(); p.setUserObject(v);",
       "v.getPages().length === 0 && v.getCurPageIndex() === -1", nullptr},
      {"a sprite appended to a batch node it keeps",
       "var tex = new cc.Texture2D(), b = cc.SpriteBatchNode.createWithTexture(tex);"
       "var s = cc.Sprite.createWithTexture(tex); objs = [b, s]; s.setUserObject(b); b.appendChild(s);",
       "b.getDescendants().length === 0", "SpriteBatchNode::appendChild"},
      {"a batch node's appended sprite given the batch node",
       "var tex = new cc.Texture2D(), b = cc.SpriteBatchNode.createWithTexture(tex);"
       "var s = cc.Sprite.createWithTexture(tex); objs = [b, s]; b.appendChild(s); s.setUserObject(b);",
       "b.getDescendants().length === 1", "Node::setUserObject"},
      {"a table view's freed cell given the table",
       "var src = { numberOfCellsInTableView: function () { return n; },"
       "  cellSizeForTable: function () { return {width: 100, height: 20}; },"
       "  tableCellAtIndex: function (t, i) { return new cc.TableViewCell(); } }, n = 2;"
       "var t = cc.TableView.create(src, {width: 100, height: 40}), c = t.cellAtIndex(1);"
       "objs = [t, c]; n = 1; t.reloadData(); c.setUserObject(t);",
       "c.getParent() === null", "Node::setUserObject"},
      {"a table view's cell in use taken out by the script, given the table",
       "var src = { numberOfCellsInTableView: function () { return 1; },"
       "  cellSizeForTable: function () { return {width: 100, height: 20}; },"
       "  tableCellAtIndex: function (t, i) { return new cc.TableViewCell(); } };"
       "var t = cc.TableView.create(src, {width: 100, height: 40}), c = t.cellAtIndex(0);"
       "objs = [t, c]; c.removeFromParent(); c.setUserObject(t);",
       "true", "Node::setUserObject"},
      {"an action manager keeping the node that keeps it",
       "var am = new cc.ActionManager(), n = new cc.Node(); objs = [am, n]; n.setUserObject(am);"
       "am.addAction(cc.DelayTime.create(1), n, false);",
       "am.getNumberOfRunningActionsInTarget(n) === 0", "ActionManager::addAction"},
      {"an action manager's target given the manager",
       "var am = new cc.ActionManager(), n = new cc.Node(); objs = [am, n];"
       "am.addAction(cc.DelayTime.create(1), n, false); n.setUserObject(am);",
       "am.getNumberOfRunningActionsInTarget(n) === 1", "Node::setUserObject"},
      {"an action manager running an action that keeps the node keeping it",
       "var am = new cc.ActionManager(), n = new cc.Node(), m = new cc.Node(); objs = [am, n, m];"
       "n.setUserObject(am); am.addAction(cc.TargetedAction.create(n, cc.DelayTime.create(1)), m, false);",
       "am.getNumberOfRunningActionsInTarget(m) === 0", "ActionManager::addAction"},
      {"a node running an action on the director's manager it keeps",
       "var n = new cc.Node(); objs = [n]; n.setUserObject(cc.Director.getInstance().getActionManager());"
       "n.runAction(cc.DelayTime.create(1));",
       "n.getNumberOfRunningActions() === 0", "ActionManager::addAction"},
      {"a script scheduler ticking a manager whose target keeps the scheduler",
       "var s = new cc.Scheduler(), am = new cc.ActionManager(), n = new cc.Node(); objs = [s, am, n];"
       "n.setScheduler(s); n.setActionManager(am); n.setUserObject(s); n.runAction(cc.DelayTime.create(1));"
       "n.cleanup();",
       "true", "Scheduler::scheduleUpdate"},
      {"an image view's renderer taken out of its protected children, given the view",
       "var v = new ccui.ImageView(), r = v.getVirtualRenderer(); objs = [v, r];"
       "v.removeProtectedChild(r); r.setUserObject(v);",
       "true", "Node::setUserObject"},
      {"a text's renderer taken out of its protected children, given the text",
       "var t = new ccui.Text(), r = t.getVirtualRenderer(); objs = [t, r];"
       "t.removeProtectedChild(r); r.setUserObject(t);",
       "true", "Node::setUserObject"},
      {"a scroll view's inner container taken out of its protected children, given the view",
       "var v = new ccui.ScrollView(), c = v.getInnerContainer(); objs = [v, c];"
       "v.removeProtectedChild(c); c.setUserObject(v);",
       "true", "Node::setUserObject"},
  };
  // The rows share one global objs, which each script replaces, so a row's survivors are counted
  // before the next row starts. The checks are EXPECTs, so a failing row is reported under its
  // what text and the rest still run.
  checkRows(rows);
}

}  // namespace
