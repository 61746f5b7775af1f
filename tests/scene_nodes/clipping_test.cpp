// cc.ClippingNode, cc.ParallaxNode and cc.ProtectedNode.
#include "Director.h"
#include "nodes/ProtectedNode.h"
#include "scene_nodes_fixture.h"

namespace {

using namespace cocos2d;
using scenetest::SceneNodesTest;

// Each expected text is one exact string: the prototype's functions, a bar, then the constructor's
// own, so order counts as much as membership. The figure after a slash is the function's declared
// length, not a limit on its arguments: addProtectedChild shows 1, yet a test below passes it
// three.
TEST_F(SceneNodesTest, ClippingParallaxAndProtectedTables) {
  expectCases({
      {"own(cc.ClippingNode.prototype) + '|' + own(cc.ClippingNode)",
       "hasContent/0,setInverted/1,setStencil/1,getAlphaThreshold/0,getStencil/0,setAlphaThreshold/1,"
       "isInverted/0,init/0|create/0"},
      {"own(cc.ParallaxNode.prototype) + '|' + own(cc.ParallaxNode)",
       "getParallaxArray/0,addChild/4,removeAllChildrenWithCleanup/1,setParallaxArray/1,ctor/0|create/0"},
      {"own(cc.ProtectedNode.prototype) + '|' + own(cc.ProtectedNode)",
       "addProtectedChild/1,disableCascadeColor/0,removeProtectedChildByTag/1,reorderProtectedChild/2,"
       "removeAllProtectedChildrenWithCleanup/1,disableCascadeOpacity/0,sortAllProtectedChildren/0,"
       "getProtectedChildByTag/1,removeProtectedChild/1,removeAllProtectedChildren/0|create/0"},
  });
}

// The cases run in order in one script scope, so clip, made in the sixth, is the node that the
// later ones change. A null stencil is a count error for create but an argument error for
// setStencil. The threshold 0.5 is exact as a float, so it reads back as the same text.
TEST_F(SceneNodesTest, ClippingNodeKeepsItsStencilAndSettings) {
  // Declared outside the cases so that they can compare by identity: getStencil must return this
  // very script object, not a second wrapper for the same node.
  evalText("var st = new cc.Node();");
  expectCases({
      {"cc.ClippingNode.create().getStencil()", "null"},
      {"cc.ClippingNode.create(st).getStencil() === st", "true"},
      {"cc.ClippingNode.create(null)", "js_cocos2dx_ClippingNode_create : wrong number of arguments"},
      {"cc.ClippingNode.create(st, st)", "js_cocos2dx_ClippingNode_create : wrong number of arguments"},
      {"cc.ClippingNode.create({})", "Invalid Native Object"},
      {"var clip = new cc.ClippingNode(); clip.getAlphaThreshold() + ',' + clip.isInverted() + ',' + clip.hasContent()",
       "1,false,false"},
      {"clip.setAlphaThreshold(0.5); clip.getAlphaThreshold()", "0.5"},
      {"clip.setAlphaThreshold('a')", "js_cocos2dx_ClippingNode_setAlphaThreshold : Error processing arguments"},
      {"clip.setInverted(1); clip.isInverted()", "true"},
      {"clip.setStencil(null)", "js_cocos2dx_ClippingNode_setStencil : Error processing arguments"},
      {"clip.setStencil(st); clip.getStencil() === st", "true"},
      {"clip.addChild(new cc.Node()); clip.hasContent()", "true"},
  });
  // The stencil is retained, not a child.
  auto* stencil = nativeOf<Node>("st");
  // Fatal on failure, since the next lines dereference the pointer.
  ASSERT_NE(stencil, nullptr);
  EXPECT_EQ(stencil->getParent(), nullptr);
  // Only the change in this count is tested, because the script side and the node made by
  // create(st) may hold references of their own.
  unsigned held = stencil->getReferenceCount();
  evalText("clip.setStencil(new cc.Node())");
  // Replacing the stencil must give up exactly the one reference that clip held.
  EXPECT_EQ(stencil->getReferenceCount(), held - 1);
}

// With p at (100, 50), ratio (0.5, 0) and offset (10, 20), the child lands at 100 * 0.5 + 10 = 60
// and 50 * 0 + 20 = 20. After the move to (200, 80) only x changes, to 200 * 0.5 + 10 = 110,
// because the y ratio is 0.
TEST_F(SceneNodesTest, ParallaxChildrenFollowTheirRatio) {
  // The position is set before any child is added, so the first placement already has a non-zero
  // value to scale.
  evalText("var p = cc.ParallaxNode.create(), c = new cc.Node(); p.setPosition(100, 50);"
           "root.addChild(p);");
  // The first case reads the world position without a visit, so addChild itself must place the
  // child. After the later move the case calls visit before it reads.
  expectCases({
      {"p.addChild(c, 1, {x: 0.5, y: 0}, {x: 10, y: 20});"
       " [c.getParent() === p, c.getLocalZOrder(), rs(c.convertToWorldSpace())].join(':')",
       "true:1:60,20"},
      // moved, then visited: the world position is the position times the ratio plus the offset
      {"p.setPosition(200, 80); p.visit(); rs(c.convertToWorldSpace())", "110,20"},
      {"p.addChild(c)", "js_cocos2dx_ParallaxNode_addChild : wrong number of arguments: 1, was expecting 4"},
      {"p.addChild(c, 1)", "js_cocos2dx_ParallaxNode_addChild : wrong number of arguments: 2, was expecting 4"},
      {"p.addChild(null, 1, {x: 0, y: 0}, {x: 0, y: 0})", "js_cocos2dx_ParallaxNode_addChild : Error processing arguments"},
      {"p.addChild({}, 1, {x: 0, y: 0}, {x: 0, y: 0})", "Invalid Native Object"},
      {"p.getParallaxArray()", "null"},
      {"p.getParallaxArray(1)", "js_cocos2dx_ParallaxNode_getParallaxArray : wrong number of arguments"},
      {"p.setParallaxArray()", "js_cocos2dx_ParallaxNode_setParallaxArray : wrong number of arguments: 0, was expecting 1"},
      {"cc.ParallaxNode.prototype.getParallaxArray.call(new cc.Node())",
       "js_cocos2dx_ParallaxNode_getParallaxArray : Invalid Native Object"},
  });
  // An array is not accepted here, not even an empty one. The failure shows twice: as the thrown
  // message and as a log entry that names the native function.
  auto [error, log] = errorAndLog("p.setParallaxArray([])");
  EXPECT_EQ(error, "js_cocos2dx_ParallaxNode_setParallaxArray : Error processing arguments");
  EXPECT_NE(log.find("Function: js_cocos2dx_ParallaxNode_setParallaxArray"), std::string::npos) << log;

  // A child that has a parent stays where it is, with a log line.
  testing::internal::CaptureStdout();
  // The refusal throws nothing, so the script runs on to its last expression, which shows that d
  // still belongs to other.
  EXPECT_EQ(run("var other = new cc.Node(), d = new cc.Node(); other.addChild(d);"
                " p.addChild(d, 0, {x: 1, y: 1}, {x: 0, y: 0}); d.getParent() === other"),
            "true");
  // Reading the captured text also ends the capture. That has to happen before another one can
  // start.
  EXPECT_NE(testing::internal::GetCapturedStdout().find("already has a parent"), std::string::npos);
  // A removed child is no longer placed.
  expectCases({
      {"p.removeChild(c); c.setPosition(1, 1); p.visit(); rs(c.getPosition())", "1,1"},
      {"p.addChild(c, 0, {x: 0, y: 0}, {x: 0, y: 0}); p.removeAllChildrenWithCleanup(false); p.getChildrenCount()", "0"},
      {"p.removeAllChildrenWithCleanup()",
       "js_cocos2dx_ParallaxNode_removeAllChildrenWithCleanup : wrong number of arguments: 0, was expecting 1"},
  });
}

// A protected child has pn as its parent, yet getChildrenCount stays 0. Without a tag argument the
// child keeps its own, so a stays at 1 and b at the default -1. The script variables carry over
// from case to case, and so do the effects of each reorder and removal.
TEST_F(SceneNodesTest, ProtectedChildrenAreKeptApartFromOrdinaryOnes) {
  // The tags helper probes tags 0 to 9 and prints each hit as tag@z. Its output is therefore in
  // tag order, not drawing order, and b with tag -1 does not appear in it.
  evalText("var pn = cc.ProtectedNode.create(), a = new cc.Node(), b = new cc.Node(), c = new cc.Node();"
           "var tags = function () { var out = []; for (var t = 0; t < 10; t++) {"
           "  var n = pn.getProtectedChildByTag(t); if (n) out.push(t + '@' + n.getLocalZOrder()); }"
           "  return out.join(); };");
  expectCases({
      {"a.setTag(1); pn.addProtectedChild(a); pn.addProtectedChild(b, 5); pn.addProtectedChild(c, -2, 7);"
       " [pn.getChildrenCount(), a.getParent() === pn, tags(), b.getTag()].join(':')",
       "0:true:1@0,7@-2:-1"},
      {"pn.addProtectedChild(new cc.Node(), 5, 'seven')",
       "js_cocos2dx_ProtectedNode_addProtectedChild : wrong number of arguments"},
      {"pn.addProtectedChild(5)", "js_cocos2dx_ProtectedNode_addProtectedChild : wrong number of arguments"},
      {"pn.addProtectedChild({}, 1)", "Invalid Native Object"},
      // the ordinary child functions do not reach them
      {"pn.removeChild(a); pn.removeAllChildren(); a.getParent() === pn", "true"},
      {"pn.addChild(a); a.getParent() === pn && pn.getChildrenCount() === 0", "true"},
      {"pn.getProtectedChildByTag(9)", "null"},
      {"pn.reorderProtectedChild(a, 3); tags()", "1@3,7@-2"},
      {"pn.reorderProtectedChild(null, 3)", "js_cocos2dx_ProtectedNode_reorderProtectedChild : Error processing arguments"},
      {"pn.removeProtectedChildByTag()",
       "js_cocos2dx_ProtectedNode_removeProtectedChildByTag : wrong number of arguments: 0, was expecting 1"},
      {"pn.removeProtectedChild(null)", "js_cocos2dx_ProtectedNode_removeProtectedChild : Error processing arguments"},
      {"pn.removeProtectedChildByTag(7); tags() + ':' + c.getParent()", "1@3:null"},
      // a protected child has a parent: no other node takes it as a child
      {"var other = new cc.Node(); other.addChild(a); a.getParent() === pn", "true"},
  });
  // A child that has a parent stays where it is, with a log line.
  testing::internal::CaptureStdout();
  // The variable other comes from the last case above, so this must run after the list. Tag 2
  // finds nothing, which shows that the refused child was not stored either.
  EXPECT_EQ(run("var e = new cc.Node(); other.addChild(e); pn.addProtectedChild(e, 1, 2);"
                " (e.getParent() === other) + ':' + pn.getProtectedChildByTag(2)"),
            "true:null");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("already has a parent"), std::string::npos);
}

// Running state and cleanup are tested apart: removal with false still makes the child exit, while
// the second half checks that the default removal also stops its updates.
TEST_F(SceneNodesTest, ProtectedChildrenEnterExitAndCleanUpWithTheirNode) {
  // Only a has an exit callback. When both children leave with pn in the last case, b therefore
  // adds nothing to the journal.
  evalText("var journal = [], pn = new cc.ProtectedNode(), a = new cc.Node(), b = new cc.Node();"
           "a.setOnEnterCallback(function () { journal.push('a enter'); });"
           "a.setOnExitCallback(function () { journal.push('a exit'); });"
           "b.setOnEnterCallback(function () { journal.push('b enter'); });"
           "pn.addProtectedChild(a);");
  // Each case after the first empties the journal, so it sees only its own events. In the last one
  // pn is still running when a returns, hence an enter followed by an exit.
  expectCases({
      {"root.addChild(pn); journal.join() + ':' + a.isRunning()", "a enter:true"},
      // added to a running node: it enters at once
      {"journal = []; pn.addProtectedChild(b); journal.join()", "b enter"},
      {"journal = []; a.schedule(function () {}, 1); pn.removeProtectedChild(a, false);"
       " journal.join() + ':' + a.isRunning() + ':' + a.getParent()",
       "a exit:false:null"},
      {"journal = []; pn.addProtectedChild(a); root.removeChild(pn, false); journal.join()", "a enter,a exit"},
  });
  // Cleanup reaches protected children as it reaches ordinary ones: their
  // per-frame updates stop.
  evalText("a.retain(); var ticks = 0; a.update = function () { ticks++; }; root.addChild(pn);"
           "pn.addProtectedChild(a); a.scheduleUpdate();");
  // One frame runs the scheduled update, so ticks rises above 0.
  cocos2d::Director::getInstance()->mainLoop();
  // Putting a back under the running pn matters: a schedule that had survived the removal would
  // tick again in the next frame. The check on before rules out a pass in which updates had never
  // run.
  EXPECT_EQ(evalText("var before = ticks; pn.removeProtectedChild(a); pn.addProtectedChild(a); before > 0"),
            "true");
  cocos2d::Director::getInstance()->mainLoop();
  // An unchanged count after a second frame shows that cleanup dropped the schedule.
  EXPECT_EQ(evalText("ticks === before"), "true");
}

// The child's own colour is white at full opacity, so the cascaded values come through unchanged:
// 255 * 51 / 255 = 51. Disabling the cascade must bring back the child's own 255s at once, with no
// new setColor call.
TEST_F(SceneNodesTest, ProtectedChildrenTakeCascadedColourUntilDisabled) {
  expectCases({
      {"var pn = new cc.ProtectedNode(), a = new cc.Node(); pn.addProtectedChild(a);"
       " pn.setCascadeColorEnabled(true); pn.setCascadeOpacityEnabled(true);"
       " pn.setColor({r: 0, g: 255, b: 255}); pn.setOpacity(51);"
       " rs(a.getDisplayedColor()) + ':' + a.getDisplayedOpacity()",
       "0,255,255:51"},
      {"pn.disableCascadeColor(); pn.disableCascadeOpacity(); rs(a.getDisplayedColor()) + ':' + a.getDisplayedOpacity()",
       "255,255,255:255"},
  });
}

// A protected subtree counts towards the tree's depth limit, both ways.
TEST(ProtectedNodeEngine, DepthLimitCountsProtectedChildren) {
  ProtectedNode* top = new ProtectedNode();
  Node* chain = new Node();
  Node* tip = chain;
  // Starting at 2 leaves room for top and chain. With a limit of 5 the loop would add 3 nodes,
  // making a chain of 4 and, with top, 5 levels.
  for (int i = 2; i < Node::MAX_TREE_DEPTH; ++i) {
    Node* next = new Node();
    tip->addChild(next);
    // The parent now holds the node, so tip is a borrowed pointer that stays valid as long as
    // chain lives.
    next->release();
    tip = next;
  }
  top->addProtectedChild(chain);  // exactly the limit: the tip is at its last level
  ASSERT_EQ(chain->getParent(), top);
  Node* holder = new Node();
  // A holder above top would push the tip one level past the limit, so the add must be refused and
  // top left without a parent.
  holder->addChild(top);
  EXPECT_EQ(top->getParent(), nullptr);
  Node* leaf = new Node();
  // The same limit seen from below: the new leaf has to count the protected link between chain and
  // top.
  tip->addChild(leaf);
  EXPECT_EQ(leaf->getParent(), nullptr);
  leaf->release();
  holder->release();
  chain->release();
  top->release();
}

// Each protected child takes its drawing place as it is added: by local z
// order, then order of arrival, as a reorder places it too.
TEST(ProtectedNodeEngine, ProtectedChildrenAreKeptInDrawingOrder) {
  ProtectedNode* pn = new ProtectedNode();
  // Reads the stored list directly, with no visit or sort call in between, so the order seen is
  // the one that adding produced.
  const auto tags = [pn] {
    std::vector<int> out;
    for (Node* child : pn->getProtectedChildren()) out.push_back(child->getTag());
    return out;
  };
  const auto add = [pn](int tag, int z) {
    Node* child = new Node();
    pn->addProtectedChild(child, z, tag);
    child->release();
  };
  const std::pair<int, int> adds[] = {{1, 0}, {2, 5}, {3, -2}, {4, 5}, {5, 0}, {6, -2}, {7, 0}};
  for (const auto& [tag, z] : adds) add(tag, z);
  // By z this reads 3 and 6 at -2, then 1, 5 and 7 at 0, then 2 and 4 at 5. Equal z values keep
  // the order in which they were added.
  EXPECT_EQ(tags(), (std::vector<int>{3, 6, 1, 5, 7, 2, 4}));
  // A reordered child counts as the newest arrival at its new z, so tag 1 goes behind 2 and 4. Tag
  // 8 then lands after 7, the last one left at z 0.
  pn->reorderProtectedChild(pn->getProtectedChildByTag(1), 5);
  add(8, 0);
  EXPECT_EQ(tags(), (std::vector<int>{3, 6, 5, 7, 8, 2, 4, 1}));
  pn->removeProtectedChildByTag(8);
  pn->removeProtectedChild(pn->getProtectedChildByTag(3));
  // Removal by tag and by pointer both close the gap without disturbing the order of the rest.
  EXPECT_EQ(tags(), (std::vector<int>{6, 5, 7, 2, 4, 1}));
  pn->release();
}

}  // namespace
