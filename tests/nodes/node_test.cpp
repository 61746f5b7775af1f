// cc.Node: its table, the tree, names and tags, enumeration, lifecycle
// callbacks, colour, opacity and camera masks.
#include "Scene.h"
#include "nodes_fixture.h"

using namespace cocos2d;

namespace {

// Runs script snippets against a live host and compares the text of each result with the expected
// text, adding native calls where script alone can't show the effect. Each test starts from the
// fixture, whose root node is already running, so adding a node to root makes it enter at once.
// Cases inside one list share globals: a variable declared in one case is used by later ones, so
// the cases depend on their order. When a call fails, the expected text is the error message.
// nativeOf leads from a script variable to the engine object behind it.
class NodeBindings : public nodetest::NodesTest {};

TEST_F(NodeBindings, PrototypeTableInItsOrderWithLengths) {
  // Property names come back in creation order, so this string pins the order of registration as
  // well as the set of names. Adding, dropping or moving a native changes it, and an added or
  // dropped one changes the count below too.
  const char* expected =
      "addChild,removeComponent,setPhysicsBody,getShaderProgram,updateTransformFromPhysics,"
      "getDescription,setOpacityModifyRGB,setCascadeOpacityEnabled,getChildren,setOnExitCallback,"
      "isIgnoreAnchorPointForPosition,getChildByName,updateDisplayedOpacity,init,getCameraMask,"
      "setRotation,setScaleZ,setScaleY,setScaleX,getColor,setonEnterTransitionDidFinishCallback,"
      "removeFromPhysicsWorld,removeAllComponents,getOpacity,setCameraMask,getTag,"
      "getonEnterTransitionDidFinishCallback,isOpacityModifyRGB,getNodeToWorldTransform,"
      "getPosition3D,removeChild,getScene,getEventDispatcher,setSkewX,setGLProgramState,"
      "setOnEnterCallback,setNormalizedPosition,setonExitTransitionDidStartCallback,"
      "convertTouchToNodeSpace,removeAllChildren,getRotationX,getRotationY,"
      "getNodeToWorldTransform3D,isCascadeOpacityEnabled,setParent,getName,getRotation3D,"
      "getNodeToParentTransform,convertTouchToNodeSpaceAR,getOnEnterCallback,getPhysicsBody,"
      "stopActionByTag,reorderChild,ignoreAnchorPointForPosition,setSkewY,setRotation3D,"
      "setPositionX,setNodeToParentTransform,getAnchorPoint,getNumberOfRunningActions,"
      "updateTransform,isVisible,getChildrenCount,getNodeToParentTransform3D,"
      "convertToNodeSpaceAR,addComponent,runAction,visit,setShaderProgram,getRotation,"
      "getAnchorPointInPoints,getRotationQuat,removeChildByName,setVertexZ,getGLProgramState,"
      "setScheduler,stopAllActions,getSkewX,getSkewY,isScheduled,getDisplayedColor,"
      "getActionByTag,setRotationX,setRotationY,setName,updatePhysicsBodyTransform,"
      "getDisplayedOpacity,getLocalZOrder,getScheduler,getOrderOfArrival,setActionManager,"
      "getPosition,isRunning,getParent,getWorldToNodeTransform3D,getPositionY,getPositionX,"
      "removeChildByTag,setPositionY,updateDisplayedColor,setVisible,getParentToNodeTransform,"
      "getVertexZ,setGlobalZOrder,setScale,getOnExitCallback,getChildByTag,setOrderOfArrival,"
      "getScaleZ,getScaleY,getScaleX,setLocalZOrder,setCascadeColorEnabled,setOpacity,cleanup,"
      "getComponent,getContentSize,stopAllActionsByTag,getBoundingBox,setEventDispatcher,"
      "getGlobalZOrder,draw,setUserObject,enumerateChildren,getonExitTransitionDidStartCallback,"
      "removeFromParent,setPosition3D,update,sortAllChildren,getWorldToNodeTransform,getScale,"
      "getNormalizedPosition,getParentToNodeTransform3D,convertToNodeSpace,setTag,"
      "isCascadeColorEnabled,setRotationQuat,stopAction,getActionManager,ctor";
  // Left without a closing semicolon so that ".join()" or ".length" can be appended to the
  // filtered array. Going through the property descriptor keeps accessors from being run with the
  // prototype as their object: an accessor has no value there and is filtered out.
  const char* names =
      "var p = cc.Node.prototype; Object.getOwnPropertyNames(p).filter(function (k) {"
      "  return k !== 'constructor' && typeof Object.getOwnPropertyDescriptor(p, k).value === 'function'; })";
  EXPECT_EQ(evalText((std::string(names) + ".join()").c_str()), expected);
  EXPECT_EQ(evalText((std::string(names) + ".length").c_str()), "140");
  // A function's length is the number of arguments it declares as required, not how many it takes:
  // setCameraMask shows 1 although a second argument is accepted, and removeAllChildren shows 0.
  // The variable p is still there from the expression evaluated above. The second case lists the
  // functions found directly on the class, which is create and nothing else.
  expectCases({
      {"[p.addChild, p.removeAllChildren, p.removeFromParent, p.getPosition, p.setScale,"
       " p.draw, p.visit, p.removeChild, p.setCameraMask, p.enumerateChildren,"
       " p.setOnEnterCallback, p.getOnEnterCallback, p.updatePhysicsBodyTransform, p.ctor]"
       ".map(function (f) { return f.length; }).join()",
       "1,0,0,0,1,0,0,1,1,2,1,0,4,0"},
      {"Object.getOwnPropertyNames(cc.Node).filter(function (k) {"
       " return typeof cc.Node[k] === 'function'; }).join() + ':' + cc.Node.create.length",
       "create:0"},
  });
}

TEST_F(NodeBindings, OverloadAndDefaultArgumentEdges) {
  // n receives most of the calls, c is a valid argument, and plain is an ordinary object with no
  // engine object behind it, which is what brings out "Invalid Native Object".
  evalText("var n = new cc.Node(), c = new cc.Node(), plain = {};");
  // Two styles of failure appear. A native with several forms tries each and, when none fits,
  // reports a wrong number of arguments even if the count was right, as with addChild(5). A native
  // with one form names the expected count, or reports an error processing arguments when a value
  // won't convert. For addChild, '17' converts to a number and becomes the tag, 'bee' does not and
  // becomes the name while the tag stays -1, null converts to tag 0, and undefined fits neither.
  // The later child counts of 0 rely on the removals before them.
  expectCases({
      // addChild: the third argument picks the tag or the name block
      {"var a = new cc.Node(); n.addChild(a, 2, '17'); [a.getLocalZOrder(), a.getTag(), a.getName()].join()", "2,17,"},
      {"var b = new cc.Node(); n.addChild(b, 2, 'bee'); [b.getTag(), b.getName()].join()", "-1,bee"},
      {"var d = new cc.Node(); n.addChild(d, 2, null); d.getTag()", "0"},
      {"n.addChild(new cc.Node(), 2, undefined)", "js_cocos2dx_Node_addChild : wrong number of arguments"},
      {"n.addChild(5)", "js_cocos2dx_Node_addChild : wrong number of arguments"},
      {"n.addChild()", "js_cocos2dx_Node_addChild : wrong number of arguments"},
      {"n.addChild(plain)", "Invalid Native Object"},
      // removeChild and friends: cleanup true by default
      {"n.removeChild()", "js_cocos2dx_Node_removeChild : wrong number of arguments: 0, was expecting 1"},
      {"n.removeChild(null)", "js_cocos2dx_Node_removeChild : Error processing arguments"},
      {"n.removeChildByName()", "js_cocos2dx_Node_removeChildByName : wrong number of arguments: 0, was expecting 1"},
      {"n.removeChildByName(null, true)", "js_cocos2dx_Node_removeChildByName : Error processing arguments"},
      {"n.removeChildByName('bee'); n.getChildByName('bee')", "null"},
      // two engine methods behind one script name
      {"n.removeAllChildren(1, 2)", "js_cocos2dx_Node_removeAllChildrenWithCleanup : wrong number of arguments"},
      {"n.removeFromParent(1, 2)", "js_cocos2dx_Node_removeFromParentAndCleanup : wrong number of arguments"},
      {"n.removeAllChildren(); n.getChildrenCount()", "0"},
      {"n.addChild(c); c.removeFromParent(); String(c.getParent())", "null"},
      // single-block overloads
      {"n.getChildren(0)", "js_cocos2dx_Node_getChildren : wrong number of arguments"},
      {"n.getParent(1)", "js_cocos2dx_Node_getParent : wrong number of arguments"},
      {"n.getScheduler(1)", "js_cocos2dx_Node_getScheduler : wrong number of arguments"},
      {"n.getActionManager(1)", "js_cocos2dx_Node_getActionManager : wrong number of arguments"},
      {"n.getChildren().length", "0"},
      {"n.getScheduler() === cc.Director.getInstance().getScheduler()", "true"},
      {"n.getActionManager() === cc.Director.getInstance().getActionManager()", "true"},
      // draw and visit: the renderer form cannot be reached from script
      {"n.draw(); n.visit(); 'ok'", "ok"},
      {"n.draw(1, 2, 3)", "js_cocos2dx_Node_draw : wrong number of arguments"},
      {"n.visit(plain, [], 0)", "Invalid Native Object"},
      {"n.visit(c, [], 0)", "js_cocos2dx_Node_visit : wrong number of arguments"},
      // objects that must be bound; null cannot be passed
      {"n.setParent(null)", "js_cocos2dx_Node_setParent : Error processing arguments"},
      {"n.setUserObject(null)", "js_cocos2dx_Node_setUserObject : Error processing arguments"},
      {"n.setUserObject(c); 'ok'", "ok"},
      {"n.runAction(null)", "js_cocos2dx_Node_runAction : Error processing arguments"},
      {"n.reorderChild(plain, 1)", "Invalid Native Object"},
      // physics: a script never receives a body
      {"n.getPhysicsBody()", "null"},
      {"cc.Node.create(1)", "js_cocos2dx_Node_create : wrong number of arguments"},
      {"n.getDescription()", "<Node | Tag = -1>"},
      {"n.isScheduled('nothing')", "false"},
      {"n.init()", "true"},
  });
}

TEST_F(NodeBindings, ScriptConstructorHandsAllArgumentsToUnderscoreCtor) {
  // The hook is put on the prototype, so the constructor finds it through inheritance. It is
  // deleted right after one object is made, so that nodes constructed later in this runtime don't
  // call it. The arguments object is copied into an array first because it has no join of its own.
  EXPECT_EQ(evalText("var seen; cc.Node.prototype._ctor = function () { seen = [].slice.call(arguments).join(); };"
                     "var made = new cc.Node(1, 2); delete cc.Node.prototype._ctor;"
                     "(made instanceof cc.Node) + ':' + seen"),
            "true:1,2");
}

TEST_F(NodeBindings, ChildrenKeepDrawingOrderByZThenArrival) {
  // Tags 0 to 3 get z values 5, -1, 5 and 0, which sorts to 1,3,0,2: tags 0 and 2 tie at 5 and the
  // earlier arrival goes first. Reordering tag 0 to the same z makes it the later of the two,
  // giving 1,3,2,0. Raising tag 1 to 9 moves it to the end. Finally tags 3 and 2 tie at z 0, and
  // the huge arrival number puts 3 after 2. Every case builds on the tree the previous one left.
  expectCases({
      {"var p = new cc.Node(); var k = [0, 1, 2, 3].map(function (i) { var c = new cc.Node(); c.setTag(i); return c; });"
       "p.addChild(k[0], 5); p.addChild(k[1], -1); p.addChild(k[2], 5); p.addChild(k[3], 0);"
       "p.getChildren().map(function (c) { return c.getTag(); }).join()", "1,3,0,2"},
      {"k[0].getOrderOfArrival() < k[2].getOrderOfArrival()", "true"},
      // reordering stamps a fresh arrival: last among equals
      {"p.reorderChild(k[0], 5); p.getChildren().map(function (c) { return c.getTag(); }).join()", "1,3,2,0"},
      {"k[1].setLocalZOrder(9); p.getChildren().map(function (c) { return c.getTag(); }).join()", "3,2,0,1"},
      {"k[3].setOrderOfArrival(1e6); k[2].setLocalZOrder(0); p.sortAllChildren();"
       "p.getChildren().map(function (c) { return c.getTag(); }).join()", "2,3,0,1"},
      {"p.getChildByTag(2) === k[2] && p.getChildByTag(99) === null", "true"},
      {"k[2].setName('two'); p.getChildByName('two') === k[2]", "true"},
      {"p.removeChildByTag(2); p.getChildrenCount()", "3"},
  });
}

TEST_F(NodeBindings, ReturnedObjectsAreTheBoundOnes) {
  // Strict equality is the point of these cases: an object handed back by a getter must be the
  // very script object that was passed in, not a second wrapper around the same node. A node
  // without a parent has neither a parent nor a scene, and both come back as null.
  expectCases({
      {"var scene = new cc.Scene(); var kid = new cc.Node(); scene.addChild(kid);"
       "kid.getParent() === scene && kid.getParent() instanceof cc.Scene", "true"},
      {"var grand = new cc.Node(); kid.addChild(grand); grand.getScene() === scene", "true"},
      {"String(new cc.Node().getScene()) + ':' + String(new cc.Node().getParent())", "null:null"},
      {"scene.getChildren()[0] === kid", "true"},
  });
  // An engine-made child gets a script object of its dynamic class.
  Node* scene = nativeOf<Node>("scene");
  // Stops the test here if the lookup failed, since the pointer is used just below.
  ASSERT_NE(scene, nullptr);
  // Held through a Node pointer, so only the dynamic type tells that this is a Scene. A script
  // class chosen from the pointer's static type would make the instanceof check below false. The
  // object comes from create and is kept alive by the parent it is added to.
  Node* made = Scene::create();
  scene->addChild(made);
  // Index 1, because kid was added first with the same z. Fetching the child twice shows that the
  // script object made on first access is reused on the next.
  EXPECT_EQ(evalText("var c = scene.getChildren()[1]; (c instanceof cc.Scene) + ':' + (c === scene.getChildren()[1])"),
            "true:true");
}

TEST_F(NodeBindings, EnumerateChildrenSearchSyntax) {
  // The tree is top with children enemy1, enemy2 and friend, then enemy3 under enemy1 and boss
  // under enemy3. names() gathers the visited names and returns true from the callback on reaching
  // stopAt. When stopAt is left out the comparison is with undefined, which no name equals, so the
  // search runs to its end.
  evalText("function mk(parent, name) { var c = new cc.Node(); c.setName(name); parent.addChild(c); return c; }"
           "var top = new cc.Node(); top.setName('top');"
           "var a1 = mk(top, 'enemy1'), a2 = mk(top, 'enemy2'), f = mk(top, 'friend');"
           "var deep = mk(a1, 'enemy3'), deeper = mk(deep, 'boss');"
           "function names(path, stopAt) { var out = [];"
           "  top.enumerateChildren(path, function (c) { out.push(c.getName()); return c.getName() === stopAt; });"
           "  return out.join(); }");
  // A plain path looks at direct children and each slash goes one level down, so 'boss' finds
  // nothing while 'enemy1/enemy3/boss' does. A leading '//' searches at any depth, and '..' steps
  // back to the parent, so 'enemy1/enemy3/..' yields enemy1. Malformed paths visit nothing and
  // raise no error. In the counting cases 'enemy.' matches two children, so a count of 1 means the
  // callback's result stopped the search and 2 means it went on. A callback that throws counts as
  // not stopping. The number 5 is turned into the name '5'.
  expectCases({
      {"names('enemy1')", "enemy1"},
      {"names('enemy[0-9]')", "enemy1,enemy2"},
      {"names('enemy')", ""},  // whole-name match
      {"names('//enemy.*')", "enemy1,enemy2,enemy3"},
      {"names('//boss')", "boss"},
      {"names('boss')", ""},
      {"names('enemy1/enemy3/boss')", "boss"},
      {"names('//enemy3/boss')", "boss"},
      {"names('enemy1/enemy3/..')", "enemy1"},
      {"names('enemy[0-9]', 'enemy1')", "enemy1"},  // true stops
      {"names('')", ""},
      {"names('//')", ""},
      {"names('a//b')", ""},
      {"names('(')", ""},  // malformed pattern
      {"var hits = []; top.enumerateChildren('friend', function (c) { hits.push(c === f); }); hits.join()", "true"},
      // the callback's result: truthy values stop, others go on
      {"var seen = 0; top.enumerateChildren('enemy.', function () { seen++; return 1; }); seen", "1"},
      {"seen = 0; top.enumerateChildren('enemy.', function () { seen++; return 'x'; }); seen", "1"},
      {"seen = 0; top.enumerateChildren('enemy.', function () { seen++; return {}; }); seen", "1"},
      {"seen = 0; top.enumerateChildren('enemy.', function () { seen++; return ''; }); seen", "2"},
      {"seen = 0; top.enumerateChildren('enemy.', function () { seen++; return 0; }); seen", "2"},
      {"seen = 0; top.enumerateChildren('enemy.', function () { seen++; throw new Error('enum threw'); }); seen", "2"},
      // not a function: nothing is called, no error
      {"top.enumerateChildren('enemy1', 5); top.enumerateChildren('enemy1', null); 'ok'", "ok"},
      {"var five = mk(top, '5'); seen = 0; top.enumerateChildren(5, function () { seen++; }); seen", "1"},
      {"top.enumerateChildren(null, function () {})", "js_cocos2dx_Node_enumerateChildren : Error processing arguments"},
      {"top.enumerateChildren(function () {})", "js_cocos2dx_Node_enumerateChildren : wrong number of arguments: 1, was expecting 2"},
  });
}

TEST_F(NodeBindings, LifecycleCallbacksRunOncePerStepWithTheNodeAsThis) {
  // Each callback leaves its own mark in one shared journal, so a single string shows both which
  // steps ran and in what order. The enter callback also records its this value and how many
  // arguments it got.
  evalText("var journal = []; var n = new cc.Node();"
           "n.setOnEnterCallback(function () { journal.push('enter:' + (this === n) + ':' + arguments.length); });"
           "n.setOnExitCallback(function () { journal.push('exit'); });"
           "n.setonEnterTransitionDidFinishCallback(function () { journal.push('finish'); });"
           "n.setonExitTransitionDidStartCallback(function () { journal.push('start'); });");
  Node* n = nativeOf<Node>("n");
  ASSERT_NE(n, nullptr);
  // root is running, so this one call takes the node through enter and then the finished
  // transition, with no scene change needed.
  root->addChild(n);
  // Passing false leaves out cleanup; the node is added to root again in the cases below.
  root->removeChild(n, false);
  // One mark per step: on the way out, the transition start comes before the exit. The enter
  // callback saw the node as this and got no arguments.
  EXPECT_EQ(evalText("journal.join()"), "enter:true:0,finish,start,exit");

  // Each case empties the journal and leaves n detached for the next one. Setting a callback
  // replaces the old one instead of adding to it, so 'second' appears without the first enter
  // mark. The getters return null even while a callback is set; an array joins nulls as nothing,
  // which gives the bare commas, so the last part compares with null directly. In the throwing
  // case the child is running too, which shows that entering carried on past the exception.
  expectCases({
      // replaced, then cleared by non-functions
      {"journal = []; n.setOnEnterCallback(function () { journal.push('second'); }); root.addChild(n); n.removeFromParent(false); journal.join()",
       "second,finish,start,exit"},
      {"journal = []; n.setOnEnterCallback(null); n.setOnExitCallback(5); n.setonEnterTransitionDidFinishCallback(undefined);"
       "n.setonExitTransitionDidStartCallback({}); root.addChild(n); n.removeFromParent(false); journal.join()", ""},
      {"n.setOnEnterCallback()", "js_cocos2dx_Node_setOnEnterCallback : wrong number of arguments: 0, was expecting 1"},
      // the getters never have a script form
      {"n.setOnEnterCallback(function () {}); [n.getOnEnterCallback(), n.getOnExitCallback(),"
       " n.getonEnterTransitionDidFinishCallback(), n.getonExitTransitionDidStartCallback()].join() + ':' + "
       "(n.getOnEnterCallback() === null)", ",,,:true"},
      {"n.getOnEnterCallback(1)", "js_cocos2dx_Node_getOnEnterCallback : wrong number of arguments: 1, was expecting 0"},
      // a throwing callback is reported; the step goes on
      {"var kid = new cc.Node(); n.addChild(kid); n.setOnEnterCallback(function () { throw new Error('cb threw'); });"
       "root.addChild(n); kid.isRunning() + ':' + n.isRunning()", "true:true"},
  });
  // The exception never reaches the calling script, so the log is the place to look for it.
  EXPECT_NE(std::string(jsb_log_text()).find("cb threw"), std::string::npos);
}

TEST_F(NodeBindings, ColourAndOpacityCascade) {
  // The update calls change displayed values and leave the node's own ones alone: k shows opacity
  // 200 while its own stays 255. A value reaches the child only when the matching cascade flag is
  // on, so opacity 128 on q leaves k at 255 until setCascadeOpacityEnabled(true). Turning colour
  // cascade off again gives the child back its own white.
  expectCases({
      {"var p = new cc.Node(), c = new cc.Node(); p.addChild(c);"
       "JSON.stringify([c.getColor(), c.getOpacity(), c.isCascadeColorEnabled(), c.isCascadeOpacityEnabled()])",
       "[{\"r\":255,\"g\":255,\"b\":255},255,false,false]"},
      {"p.updateDisplayedColor({r: 200, g: 100, b: 50}); JSON.stringify(p.getDisplayedColor())",
       "{\"r\":200,\"g\":100,\"b\":50}"},
      {"var q = new cc.Node(), k = new cc.Node(); q.addChild(k); q.setCascadeColorEnabled(true);"
       "q.updateDisplayedColor({r: 200, g: 100, b: 50}); JSON.stringify(k.getDisplayedColor())",
       "{\"r\":200,\"g\":100,\"b\":50}"},
      {"q.updateDisplayedOpacity(128); k.getDisplayedOpacity()", "255"},
      {"q.setCascadeOpacityEnabled(true); q.updateDisplayedOpacity(128); k.getDisplayedOpacity()", "128"},
      {"k.updateDisplayedOpacity(200); k.getDisplayedOpacity() + ':' + k.getOpacity()", "200:255"},
      {"q.setCascadeColorEnabled(false); JSON.stringify(k.getDisplayedColor())", "{\"r\":255,\"g\":255,\"b\":255}"},
      {"q.setOpacityModifyRGB(true); q.isOpacityModifyRGB()", "true"},
      {"q.setVisible(0); q.isVisible()", "false"},
  });
  // Hand-computed: displayed = own * parent's displayed / 255, truncated.
  Node* parent = new Node();
  Node* child = new Node();
  parent->addChild(child);
  child->release();  // the parent holds it now
  // Both flags are on before any value is set, so the parent's later setters pass their values
  // down to the child.
  parent->setCascadeColorEnabled(true);
  parent->setCascadeOpacityEnabled(true);
  child->setColor(Color3B(128, 255, 0));
  child->setOpacity(200);
  parent->setColor(Color3B(200, 100, 50));
  parent->setOpacity(128);
  // Red is 128 * 200 / 255 = 100.39, cut to 100. Green is 255 * 100 / 255 = 100, and blue stays 0
  // because the child has none.
  EXPECT_EQ(child->getDisplayedColor(), Color3B(100, 100, 0));
  // 200 * 128 / 255 = 100.39, cut to 100.
  EXPECT_EQ(child->getDisplayedOpacity(), 100);
  // Gives up the reference made by new. The child's own reference was released earlier, so it
  // depends on the parent from then on.
  parent->release();
}

TEST_F(NodeBindings, OpacityAndCameraMaskConversions) {
  // o stands alone for the opacity cases, while m has the child mk to show whether a mask is
  // passed down.
  evalText("var o = new cc.Node(); var m = new cc.Node(), mk = new cc.Node(); m.addChild(mk);");
  // Opacity keeps the low 8 bits of the integer part: 300 - 256 = 44, -1 wraps to 255, and 255.9
  // loses its fraction. Camera masks keep 16 bits, so 65536 + 8 becomes 8 and -1 becomes 65535.
  // Opacity is set back to 255 before the displayed case, because with the earlier 12 the result
  // would be 12 * 1 / 255, cut to 0, instead of 1. The mask goes to children by default; with
  // false the parent takes 4 and the child keeps 2.
  expectCases({
      {"o.setOpacity(300); o.getOpacity()", "44"},
      {"o.setOpacity(255.9); o.getOpacity()", "255"},
      {"o.setOpacity(-1); o.getOpacity()", "255"},
      {"o.setOpacity(65536 + 7); o.getOpacity()", "7"},
      {"o.setOpacity('12'); o.getOpacity()", "12"},
      {"o.setOpacity('dim')", "js_cocos2dx_Node_setOpacity : Error processing arguments"},
      {"o.setOpacity(255); o.updateDisplayedOpacity(513); o.getDisplayedOpacity()", "1"},
      {"mk.getCameraMask()", "1"},
      {"m.setCameraMask(2); m.getCameraMask() + ':' + mk.getCameraMask()", "2:2"},
      {"m.setCameraMask(4, false); m.getCameraMask() + ':' + mk.getCameraMask()", "4:2"},
      {"m.setCameraMask(65536 + 8, true); m.getCameraMask()", "8"},
      {"m.setCameraMask(-1); m.getCameraMask()", "65535"},
      {"m.setCameraMask()", "js_cocos2dx_Node_setCameraMask : wrong number of arguments: 0, was expecting 1"},
  });
}

}  // namespace
