// Grids, grid effects and tile effects from script: tables, messages,
// conversions, and effects driven on a NodeGrid through a script action manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Director.h"
#include "Grid.h"
#include "actions/ActionManager.h"
#include "actions/ActionGrid.h"
#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "nodes/NodeGrid.h"
#include "support/root_fixture.h"

using namespace cocos2d;

namespace {

// The text scripts get from new on a class that has a prototype and a create but no script
// constructor. GridBase and PageTurn3D are the two checked against it.
constexpr const char* kUnavailable =
    "Constructor for the requested class is not available, please refer to the API reference.";

// Fixture for driving grids purely from script. The generated bindings are registered and then the
// hand-written ones, and the tests share a few script variables: size is 4 x 3, am is an action
// manager that moves when a script updates it, ng is a NodeGrid that starts without a grid, and n
// is a plain Node for the cases where an effect has nothing to work on.
class GridScripts : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    // root must be visible to scripts before the next statement, which adds ng and n to it.
    expose("root", root);
    evalText("var size = {width: 4, height: 3}; var am = new cc.ActionManager();"
             "var ng = new cc.NodeGrid(); root.addChild(ng); var n = new cc.Node(); root.addChild(n);");
  }
  void TearDown() override {
    // Running actions and the scene's children are let go while scripts can still run, so the base
    // TearDown has to stay last.
    evalText("am.removeAllActions(); root.removeAllChildren();");
    RootTest::TearDown();
  }
};

// Own functions of each prototype or constructor, in table order.
TEST_F(GridScripts, TablesInOrder) {
  // Lists the functions an object owns itself, in definition order. getOwnPropertyNames sees
  // non-enumerable properties too, so the built-in constructor, prototype, length and name have to
  // be filtered out. Inherited functions are left out, so an empty string in the table below means
  // that a class adds none of its own.
  const char* own =
      "(function (o) { return Object.getOwnPropertyNames(o).filter(function (k) {"
      " return k !== 'constructor' && k !== 'prototype' && k !== 'length' && k !== 'name'"
      " && typeof o[k] === 'function'; }).join(); })";
  // Shared by the five effects that have an amplitude but no position.
  const char* amplitude = "setAmplitudeRate,initWithDuration,getAmplitude,getAmplitudeRate,setAmplitude";
  // Not the list above with two names added: setAmplitude comes before getAmplitude here, so the
  // two strings cannot be merged.
  const char* positioned =
      "setAmplitudeRate,initWithDuration,getAmplitudeRate,setAmplitude,getAmplitude,setPosition,getPosition";
  struct Row {
    const char* object;
    const char* names;
  } rows[] = {
      {"cc.GridBase.prototype",
       "setGridSize,afterBlit,afterDraw,beforeDraw,calculateVertexPoints,isTextureFlipped,getGridSize,"
       "getStep,set2DProjection,setStep,setTextureFlipped,blit,setActive,getReuseGrid,initWithSize,"
       "beforeBlit,setReuseGrid,isActive,reuse,ctor"},
      {"cc.GridBase", "create"},
      {"cc.Grid3D.prototype", "getNeedDepthTestForBlit,setNeedDepthTestForBlit,ctor"},
      {"cc.Grid3D", "create"},
      {"cc.TiledGrid3D.prototype", "ctor"},
      {"cc.TiledGrid3D", "create"},
      {"cc.GridAction.prototype", "getGrid,initWithDuration"},
      {"cc.Grid3DAction.prototype", ""},
      {"cc.TiledGrid3DAction.prototype", ""},
      {"cc.NodeGrid.prototype", "setTarget,getGrid,setGrid"},
      {"cc.NodeGrid", "create"},
      {"cc.ReuseGrid.prototype", "initWithTimes"},
      {"cc.ReuseGrid", "create"},
      {"cc.StopGrid.prototype", ""},
      {"cc.StopGrid", "create"},
      {"cc.Waves3D.prototype", amplitude},
      {"cc.FlipX3D.prototype", "initWithSize,initWithDuration"},
      {"cc.FlipY3D.prototype", ""},
      {"cc.Lens3D.prototype", "setConcave,initWithDuration,setLensEffect,getLensEffect,setPosition,getPosition"},
      {"cc.Ripple3D.prototype", positioned},
      {"cc.Shaky3D.prototype", "initWithDuration"},
      {"cc.Liquid.prototype", amplitude},
      {"cc.Waves.prototype", amplitude},
      {"cc.Twirl.prototype", positioned},
      {"cc.PageTurn3D.prototype", ""},
      {"cc.PageTurn3D", "create"},
      {"cc.ShakyTiles3D.prototype", "initWithDuration"},
      {"cc.ShatteredTiles3D.prototype", "initWithDuration"},
      {"cc.ShuffleTiles.prototype", "placeTile,shuffle,initWithDuration,getDelta"},
      {"cc.FadeOutTRTiles.prototype", "turnOnTile,turnOffTile,transformTile,testFunc"},
      {"cc.FadeOutBLTiles.prototype", ""},
      {"cc.FadeOutUpTiles.prototype", ""},
      {"cc.FadeOutDownTiles.prototype", ""},
      {"cc.FadeOutDownTiles", "create"},
      {"cc.TurnOffTiles.prototype", "turnOnTile,turnOffTile,shuffle,initWithDuration"},
      {"cc.WavesTiles3D.prototype", amplitude},
      {"cc.JumpTiles3D.prototype", amplitude},
      {"cc.SplitRows.prototype", "initWithDuration"},
      {"cc.SplitCols", "create"},
  };
  for (const Row& r : rows) {
    // own is a function expression in parentheses, so adding an argument list calls it on the
    // object.
    std::string src = std::string(own) + "(" + r.object + ")";
    EXPECT_EQ(run(src.c_str()), r.names) << r.object;
  }
  // length is the declared argument count and not the full range accepted: GridBase.create says 1
  // though it also takes three arguments, and TurnOffTiles.create says 2 though a seed may follow.
  expectCases({
      {"[cc.GridBase.create.length, cc.GridBase.prototype.initWithSize.length,"
       " cc.GridBase.prototype.afterDraw.length, cc.NodeGrid.create.length, cc.StopGrid.create.length,"
       " cc.ReuseGrid.create.length, cc.TurnOffTiles.create.length, cc.TurnOffTiles.prototype.initWithDuration.length,"
       " cc.ShuffleTiles.prototype.placeTile.length, cc.FadeOutTRTiles.prototype.testFunc.length,"
       " cc.Ripple3D.create.length, cc.FlipX3D.prototype.initWithSize.length].join()",
       "1,1,1,0,0,1,2,3,2,2,6,2"},
  });
}

TEST_F(GridScripts, GridEdgeCases) {
  // The texture is for the three-argument forms of create and initWithSize; a size with just one
  // more argument is refused.
  evalText("var tex = new cc.Texture2D(); tex.initWithString('abcd', 'Arial', 10);"
           "var g = cc.Grid3D.create(size);");
  // g is carried from row to row, so the order matters. Its reuse count is cut from 2.9 to 2,
  // survives the NaN call, drops to 1 with reuse and returns to 0 with initWithSize. Flags follow
  // script truthiness: '' is false, while '0' and {} are true. The step is compared through
  // Math.fround because it is stored as a float.
  expectCases({
      {"(g instanceof cc.Grid3D) + ',' + (cc.GridBase.create(size).constructor === cc.GridBase)", "true,true"},
      {"cc.TiledGrid3D.create(size) instanceof cc.TiledGrid3D", "true"},
      {"cc.Grid3D.create(size, tex)", "js_cocos2dx_Grid3D_create : wrong number of arguments"},
      {"cc.Grid3D.create(size, null, false)", "js_cocos2dx_Grid3D_create : wrong number of arguments"},
      {"cc.Grid3D.create()", "js_cocos2dx_Grid3D_create : wrong number of arguments"},
      {"cc.TiledGrid3D.create(size, {}, true)", "Invalid Native Object"},
      {"cc.GridBase.create(5)", "js_cocos2dx_GridBase_create : wrong number of arguments"},
      {"var t = cc.Grid3D.create(size, tex, 'yes'); var c = tex.getContentSize();"
       " var s = t.getStep(); [t.isTextureFlipped(), s.x === Math.fround(c.width / 4),"
       " s.y === Math.fround(c.height / 3)].join()",
       "true,true,true"},
      {"var gs = g.getGridSize(); gs.width + 'x' + gs.height", "4x3"},
      {"g.setGridSize({width: 2, height: 9}); g.getGridSize().height", "9"},
      {"g.setGridSize(1)", "js_cocos2dx_GridBase_setGridSize : Error processing arguments"},
      {"g.setStep({x: 1.5, y: 2}); var st = g.getStep(); st.x + ',' + st.y", "1.5,2"},
      {"g.setStep(null)", "js_cocos2dx_GridBase_setStep : Error processing arguments"},
      {"g.setReuseGrid(2.9); g.getReuseGrid()", "2"},
      {"g.setReuseGrid(NaN)", "js_cocos2dx_GridBase_setReuseGrid : Error processing arguments"},
      {"g.setActive(''); g.isActive()", "false"},
      {"g.setActive('0'); g.isActive()", "true"},
      {"g.setTextureFlipped(1); g.isTextureFlipped()", "true"},
      {"g.setNeedDepthTestForBlit({}); g.getNeedDepthTestForBlit()", "true"},
      {"g.blit(1)", "js_cocos2dx_GridBase_blit : wrong number of arguments: 1, was expecting 0"},
      {"cc.GridBase.prototype.blit.call({})", "js_cocos2dx_GridBase_blit : Invalid Native Object"},
      {"g.afterDraw(null)", "js_cocos2dx_GridBase_afterDraw : Error processing arguments"},
      {"g.afterDraw({})", "Invalid Native Object"},
      {"g.beforeDraw(); g.set2DProjection(); g.afterDraw(n); g.beforeBlit(); g.afterBlit(); g.blit();"
       " g.reuse(); g.calculateVertexPoints(); g.getReuseGrid()", "1"},
      {"g.initWithSize(size, tex)", "js_cocos2dx_GridBase_initWithSize : wrong number of arguments"},
      {"g.initWithSize(7)", "js_cocos2dx_GridBase_initWithSize : wrong number of arguments"},
      {"g.initWithSize(size, tex, false) + ',' + g.getReuseGrid()", "true,0"},
      {"ng.getGrid()", "null"},
      {"ng.getGrid(1)", "js_cocos2dx_NodeGrid_getGrid : wrong number of arguments"},
      {"ng.setTarget(n)", "undefined"},
      {"ng.setTarget(null)", "js_cocos2dx_NodeGrid_setTarget : Error processing arguments"},
      {"ng.setTarget({})", "Invalid Native Object"},
      {"cc.NodeGrid.create() instanceof cc.NodeGrid", "true"},
      {"cc.NodeGrid.create(1)", "js_cocos2dx_NodeGrid_create : wrong number of arguments"},
      {"cc.ReuseGrid.create(2.5).constructor === cc.ReuseGrid", "true"},
      {"cc.ReuseGrid.create(NaN)", "js_cocos2dx_ReuseGrid_create : Error processing arguments"},
      {"new cc.ReuseGrid().initWithTimes('x')", "js_cocos2dx_ReuseGrid_initWithTimes : Error processing arguments"},
      {"cc.StopGrid.create(1)", "js_cocos2dx_StopGrid_create : wrong number of arguments"},
      {"new cc.GridBase()", kUnavailable},
      {"new cc.PageTurn3D()", kUnavailable},
  });
  // Read natively, since the prototype of cc.ReuseGrid offers no getter for the count. 2.5 is cut
  // to 2.
  EXPECT_EQ(nativeOf<ReuseGrid>("cc.ReuseGrid.create(2.5)")->getTimes(), 2);

  // Sizes that cannot be a grid make none.
  expectCases({
      {"[cc.Grid3D.create({width: 0, height: 3}), cc.TiledGrid3D.create({width: 4, height: -1}),"
       " cc.GridBase.create({width: 1025, height: 1}), cc.Grid3D.create({width: NaN, height: 2}),"
       " cc.Grid3D.create({width: 0.5, height: 2}), cc.TiledGrid3D.create({width: 1e9, height: 1e9}, tex, true)]"
       ".map(String).join()",
       "null,null,null,null,null,null"},
      {"var k = cc.Grid3D.create(size); k.initWithSize({width: 2000, height: 1}) + ',' + k.getGridSize().width",
       "false,4"},
      {"cc.TiledGrid3D.create({width: 1024, height: 2}) instanceof cc.TiledGrid3D", "true"},
  });
}

TEST_F(GridScripts, ConstructorsBindAndRoot) {
  // Counts taken beforehand, so objects rooted earlier do not disturb the checks: each new has to
  // add exactly one root for its native class.
  size_t stop = roots("cocos2d::StopGrid"), ripple = roots("cocos2d::Ripple3D"),
         fade = roots("cocos2d::FadeOutDownTiles");
  evalText("var s = new cc.StopGrid(), r = new cc.Ripple3D(), f = new cc.FadeOutDownTiles();");
  EXPECT_EQ(roots("cocos2d::StopGrid"), stop + 1);
  EXPECT_EQ(roots("cocos2d::Ripple3D"), ripple + 1);
  EXPECT_EQ(roots("cocos2d::FadeOutDownTiles"), fade + 1);
  // Remembered to show below that initWithDuration sets up the native object already bound to r
  // and does not put another in its place.
  auto* r = nativeOf<Ripple3D>("r");
  // cc.FadeOutDownTiles has no initWithDuration of its own, so its errors name GridAction, where
  // the function is defined. A size of 0 x 0 converts well and is then refused, so it answers
  // false and raises no error.
  expectCases({
      {"s instanceof cc.StopGrid", "true"},
      {"r.initWithDuration(2, size, {x: 1, y: 2}, 50, 3, 9)", "true"},
      {"f.initWithDuration(1, size)", "true"},
      {"f.initWithDuration(1)", "js_cocos2dx_GridAction_initWithDuration : wrong number of arguments: 1, was expecting 2"},
      {"f.initWithDuration(NaN, size)", "js_cocos2dx_GridAction_initWithDuration : Error processing arguments"},
      {"f.initWithDuration(1, {width: 0, height: 0})", "false"},
  });
  EXPECT_EQ(nativeOf<Ripple3D>("r"), r);
  EXPECT_FLOAT_EQ(r->getDuration(), 2.0f);
  EXPECT_EQ(r->getPosition().y, 2.0f);
  // A _ctor found on the prototype is called by new with the same arguments, two here. It is
  // deleted at once so that later objects are made without it.
  expectCases({
      {"var seen; cc.Waves3D.prototype._ctor = function () { seen = arguments.length; };"
       "new cc.Waves3D(1, 2); delete cc.Waves3D.prototype._ctor; seen", "2"},
  });
}

// One row per effect: its arguments, and whether it has initWithDuration.
struct Effect {
  // Used twice: after cc. for the script class and after js_cocos2dx_ for the name expected in
  // error messages.
  const char* name;
  // The duration has to come first, because the tests swap it for NaN by cutting at the first
  // comma. size is the script variable from the fixture.
  const char* args;  // a valid argument list
  // Has to equal the number of arguments in args. It is checked against the length of create and
  // is the count that the initWithDuration errors are expected to name.
  int length;
  // False where the class inherits the function, as FlipY3D does from FlipX3D: the errors would
  // then carry the name of another class and not match.
  bool init;
};

// TurnOffTiles is absent because it does not fit the pattern: its create accepts two or three
// arguments, so adding one to a valid pair would not be an error. Its cases are in TileEffects.
const std::vector<Effect> kEffects = {
    {"Waves3D", "1, size, 5, 40", 4, true},
    {"FlipX3D", "1", 1, true},
    {"FlipY3D", "1", 1, false},
    {"Lens3D", "1, size, {x: 5, y: 5}, 20", 4, true},
    {"Ripple3D", "1, size, {x: 5, y: 5}, 20, 2, 3", 6, true},
    {"Shaky3D", "1, size, 2, true", 4, true},
    {"Liquid", "1, size, 2, 3", 4, true},
    {"Waves", "1, size, 2, 3, true, false", 6, true},
    {"Twirl", "1, size, {x: 5, y: 5}, 2, 3", 5, true},
    {"PageTurn3D", "2, size", 2, false},
    {"ShakyTiles3D", "1, size, 2, false", 4, true},
    {"ShatteredTiles3D", "1, size, 2, false", 4, true},
    {"ShuffleTiles", "1, size, 7", 3, true},
    {"FadeOutTRTiles", "1, size", 2, false},
    {"FadeOutBLTiles", "1, size", 2, false},
    {"FadeOutUpTiles", "1, size", 2, false},
    {"FadeOutDownTiles", "1, size", 2, false},
    {"WavesTiles3D", "1, size, 2, 3", 4, true},
    {"JumpTiles3D", "1, size, 2, 3", 4, true},
    {"SplitRows", "1, 3", 2, true},
    {"SplitCols", "1, 3", 2, true},
};

// The rest of an argument list after its first (the duration).
std::string afterDuration(const char* args) {
  // The comma is kept in the result, so "1, size, 5, 40" becomes ", size, 5, 40" and can follow
  // NaN directly. A lone "1" gives an empty string and so create(NaN).
  std::string a(args);
  size_t comma = a.find(',');
  return comma == std::string::npos ? "" : a.substr(comma);
}

TEST_F(GridScripts, EffectFamilies) {
  for (const Effect& e : kEffects) {
    const std::string cls = std::string("cc.") + e.name, native = std::string("js_cocos2dx_") + e.name;
    // The family is read off the class name: Tiles anywhere in it, or Split at its start, which is
    // what rfind with position 0 tests. An effect added to the list has to follow this naming or
    // the getGrid row will expect the wrong class.
    const bool tiled = std::string(e.name).find("Tiles") != std::string::npos ||
                       std::string(e.name).rfind("Split", 0) == 0;
    // The first row makes e and the later ones use it, so it has to stay first; the next effect
    // replaces it. The last row expects false because getGrid builds a new grid at each call, so
    // scripts cannot change an effect's grid through it.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"var e = " + cls + ".create(" + e.args + "); (e instanceof " + cls + ") + ',' + (e.constructor === " +
             cls + ") + ',' + " + cls + ".create.length",
         "true,true," + std::to_string(e.length)},
        {cls + ".create(NaN" + afterDuration(e.args) + ")", native + "_create : Error processing arguments"},
        {cls + ".create(" + e.args + ", 1)", native + "_create : wrong number of arguments"},
        {"e.getGrid() instanceof " + std::string(tiled ? "cc.TiledGrid3D" : "cc.Grid3D"), "true"},
        {"e.getGrid() === e.getGrid()", "false"},
    };
    if (e.init) {
      cases.push_back({"(new " + cls + "()).initWithDuration(" + e.args + ")", "true"});
      // One argument too many. For Waves3D that is five, and the message has to say 5, was
      // expecting 4. The matching errors from create are checked without counts.
      cases.push_back({"e.initWithDuration(" + std::string(e.args) + ", 1)",
                       native + "_initWithDuration : wrong number of arguments: " + std::to_string(e.length + 1) +
                           ", was expecting " + std::to_string(e.length)});
      cases.push_back({"e.initWithDuration(NaN" + afterDuration(e.args) + ")",
                       native + "_initWithDuration : Error processing arguments"});
      // The plain object has no native object behind it. The arguments are valid, so the receiver
      // is the one thing that can fail.
      cases.push_back({cls + ".prototype.initWithDuration.call({}" + std::string(", ") + e.args + ")",
                       native + "_initWithDuration : Invalid Native Object"});
    }
    // The source is printed on failure, since the rows are built from strings and a bare mismatch
    // would not show which effect it came from.
    for (const auto& [src, expected] : cases) EXPECT_EQ(run(src.c_str()), expected) << src;
  }
  // Cases that do not fit the common pattern. A count for SplitCols or SplitRows becomes one side
  // of the grid and the other side is 1, so 4.9 columns give 4x1 and 3 rows give 1x3, while -1 and
  // 0 make no effect at all.
  expectCases({
      {"cc.Waves3D.create(1, size, 5)", "js_cocos2dx_Waves3D_create : wrong number of arguments"},
      {"cc.Waves.create(1, size, 2, 3, true, false).initWithDuration(1)",
       "js_cocos2dx_Waves_initWithDuration : wrong number of arguments: 1, was expecting 6"},
      {"cc.Ripple3D.create(1, size, 5, 20, 2, 3)", "js_cocos2dx_Ripple3D_create : Error processing arguments"},
      {"cc.PageTurn3D.create(2, size) instanceof cc.PageTurn3D", "true"},
      // A FlipY3D uses FlipX3D's initWithSize, which takes only a 1 x 1 grid.
      {"var fy = cc.FlipY3D.create(1); [fy.initWithSize({width: 1, height: 1}, 2),"
       " fy.initWithSize({width: 2, height: 2}, 2), fy.getDuration()].join()",
       "true,false,2"},
      {"fy.initWithSize(size)", "js_cocos2dx_FlipX3D_initWithSize : wrong number of arguments: 1, was expecting 2"},
      {"new cc.FlipY3D().initWithDuration(3)", "true"},
      // Grid sizes that cannot be a grid fail the effect.
      {"[cc.Waves3D.create(1, {width: 0, height: 3}, 5, 40), cc.ShuffleTiles.create(1, {width: -4, height: 3}, 1),"
       " cc.SplitCols.create(2, -1), cc.SplitRows.create(2, 0), cc.Lens3D.create(1, {width: 5000, height: 1},"
       " {x: 0, y: 0}, 1)].map(String).join()",
       "null,null,null,null,null"},
      {"new cc.Waves3D().getGrid()", "null"},
      {"var sc = cc.SplitCols.create(2, 4.9).getGrid().getGridSize(); sc.width + 'x' + sc.height", "4x1"},
      {"var sr = cc.SplitRows.create(2, 3).getGrid().getGridSize(); sr.width + 'x' + sr.height", "1x3"},
  });
}

TEST_F(GridScripts, Accessors) {
  evalText("var w = cc.Waves3D.create(1, size, 5, 40), l = cc.Lens3D.create(1, size, {x: 1, y: 2}, 20),"
           " j = cc.JumpTiles3D.create(1, size, 2, 3);");
  // Values pass through a float, so 0.1 comes back as the nearest float written out as a double,
  // 0.10000000149011612. JumpTiles3D has accessors of the same names as Waves3D, yet it is refused
  // as a receiver because the native classes are unrelated. For Liquid the arguments 2, 3 are
  // waves and amplitude, and the rate starts at 1.
  expectCases({
      {"w.setAmplitude(0.1); w.getAmplitude()", "0.10000000149011612"},
      {"w.setAmplitudeRate(0.3); w.getAmplitudeRate()", "0.30000001192092896"},
      {"w.setAmplitude(NaN)", "js_cocos2dx_Waves3D_setAmplitude : Error processing arguments"},
      {"w.getAmplitude(1)", "js_cocos2dx_Waves3D_getAmplitude : wrong number of arguments: 1, was expecting 0"},
      {"cc.Waves3D.prototype.getAmplitude.call(j)", "js_cocos2dx_Waves3D_getAmplitude : Invalid Native Object"},
      {"j.setAmplitudeRate(0.3); j.getAmplitudeRate()", "0.30000001192092896"},
      {"j.setAmplitude('2'); j.getAmplitude()", "2"},
      {"var p = l.getPosition(); p.x + ',' + p.y", "1,2"},
      {"l.setPosition({x: 3, y: 4}); p = l.getPosition(); p.x + ',' + p.y", "3,4"},
      {"l.setPosition(3)", "js_cocos2dx_Lens3D_setPosition : Error processing arguments"},
      {"l.setLensEffect(0.1); l.getLensEffect()", "0.10000000149011612"},
      {"cc.Lens3D.prototype.setPosition.call({}, {x: 1, y: 1})", "js_cocos2dx_Lens3D_setPosition : Invalid Native Object"},
      {"var r = cc.Ripple3D.create(1, size, {x: 1, y: 2}, 20, 2, 3); r.setAmplitude(5); r.getAmplitude()", "5"},
      {"var tw = cc.Twirl.create(1, size, {x: 7, y: 8}, 2, 3); tw.getPosition().y", "8"},
      {"var li = cc.Liquid.create(1, size, 2, 3); li.getAmplitude() + ',' + li.getAmplitudeRate()", "3,1"},
  });
  // setConcave has no getter in script, so the flag is read from the native lens. 0 is false and
  // an empty object is true, as in a script condition.
  auto* lens = nativeOf<Lens3D>("l");
  evalText("l.setConcave(0)");
  EXPECT_FALSE(lens->isConcave());
  evalText("l.setConcave({})");
  EXPECT_TRUE(lens->isConcave());
  auto* shaky = nativeOf<Shaky3D>("cc.Shaky3D.create(1, size, 2.7, 'yes')");
  ASSERT_NE(shaky, nullptr);
  // 2.7 is cut to 2, and the non-empty string counts as true.
  EXPECT_EQ(shaky->getRange(), 2);
  EXPECT_TRUE(shaky->getShakeZ());
  auto* shattered = nativeOf<ShatteredTiles3D>("cc.ShatteredTiles3D.create(1, size, 5, 0)");
  ASSERT_NE(shattered, nullptr);
  EXPECT_FALSE(shattered->getShatterZ());
  auto* waves = nativeOf<Waves3D>("cc.Waves3D.create(1, size, -1, 40)");
  ASSERT_NE(waves, nullptr);
  // -1 wraps to the largest unsigned 32-bit value and is not refused.
  EXPECT_EQ(waves->getWaves(), 4294967295u);
}

TEST_F(GridScripts, TileEffects) {
  // off is larger than the others, 12 x 8. None of these effects has been started, so the calls on
  // tiles further down run without a grid and are expected to do nothing.
  evalText("var tr = cc.FadeOutTRTiles.create(1, size), bl = cc.FadeOutBLTiles.create(1, size),"
           " up = cc.FadeOutUpTiles.create(1, size), down = cc.FadeOutDownTiles.create(1, size),"
           " sh = cc.ShuffleTiles.create(1, size, 3), off = cc.TurnOffTiles.create(1, {width: 12, height: 8}, 7);");
  auto* bl = nativeOf<FadeOutBLTiles>("bl");
  auto* down = nativeOf<FadeOutDownTiles>("down");
  ASSERT_NE(bl, nullptr);
  ASSERT_NE(down, nullptr);
  // Taken from the native classes, so the script results are compared with the real function and
  // not with numbers written here.
  const double blValue = bl->testFunc(Size(2, 3), 0.5f), downValue = down->testFunc(Size(2, 3), 0.5f);
  // cc.FadeOutBLTiles.prototype has no testFunc of its own, so this goes through the
  // FadeOutTRTiles binding, which has to make a virtual call. A script number prints with enough
  // digits to read back as the same double.
  EXPECT_DOUBLE_EQ(std::stod(run("bl.testFunc({width: 2, height: 3}, 0.5)")), blValue);
  EXPECT_DOUBLE_EQ(std::stod(run("down.testFunc({width: 2, height: 3}, 0.5)")), downValue);
  // Without this, a binding that used the FadeOutTRTiles function for its subclasses could go
  // unnoticed if the two happened to agree.
  EXPECT_NE(blValue, std::stod(run("tr.testFunc({width: 2, height: 3}, 0.5)")));
  // placeTile and shuffle have no usable script form: with the right number of arguments they
  // still report a processing error, even for a plain array of numbers. The count and the receiver
  // have their own messages. getDelta answers 0, 0 because sh has not been started and its tiles
  // have no places yet.
  expectCases({
      {"tr.testFunc({width: 2, height: 3}, 0) ", "1"},
      {"tr.testFunc({width: 2, height: 3})",
       "js_cocos2dx_FadeOutTRTiles_testFunc : wrong number of arguments: 1, was expecting 2"},
      {"tr.testFunc(5, 0.5)", "js_cocos2dx_FadeOutTRTiles_testFunc : Error processing arguments"},
      {"tr.turnOnTile({x: 1, y: 1}); tr.turnOffTile({x: 99, y: -1}); tr.transformTile({x: 0, y: 0}, 0.5)",
       "undefined"},
      {"tr.turnOnTile(1)", "js_cocos2dx_FadeOutTRTiles_turnOnTile : Error processing arguments"},
      {"tr.transformTile({x: 0, y: 0})",
       "js_cocos2dx_FadeOutTRTiles_transformTile : wrong number of arguments: 1, was expecting 2"},
      {"cc.FadeOutTRTiles.prototype.turnOnTile.call(off, {x: 0, y: 0})",
       "js_cocos2dx_FadeOutTRTiles_turnOnTile : Invalid Native Object"},
      {"var d = sh.getDelta({width: 2, height: 3}); typeof d + ',' + d.width + ',' + d.height", "object,0,0"},
      {"sh.getDelta(3)", "js_cocos2dx_ShuffleTiles_getDelta : Error processing arguments"},
      {"sh.placeTile({x: 1, y: 1}, {})", "js_cocos2dx_ShuffleTiles_placeTile : Error processing arguments"},
      {"sh.placeTile({x: 1, y: 1})", "js_cocos2dx_ShuffleTiles_placeTile : wrong number of arguments: 1, was expecting 2"},
      {"sh.shuffle([1, 2, 3], 3)", "js_cocos2dx_ShuffleTiles_shuffle : Error processing arguments"},
      {"off.shuffle([1, 2, 3], 3)", "js_cocos2dx_TurnOffTiles_shuffle : Error processing arguments"},
      {"off.shuffle([1, 2, 3])", "js_cocos2dx_TurnOffTiles_shuffle : wrong number of arguments: 1, was expecting 2"},
      {"cc.ShuffleTiles.prototype.shuffle.call({}, [], 1)", "js_cocos2dx_ShuffleTiles_shuffle : Invalid Native Object"},
      {"off.turnOnTile({x: 0, y: 0}); off.turnOffTile({x: 1e9, y: 1e9})", "undefined"},
      {"cc.TurnOffTiles.create(1, {width: 12, height: 8}) instanceof cc.TurnOffTiles", "true"},
      {"cc.TurnOffTiles.create(1, {width: 12, height: 8}, NaN)", "js_cocos2dx_TurnOffTiles_create : wrong number of arguments"},
      {"cc.TurnOffTiles.create(1, 5)", "js_cocos2dx_TurnOffTiles_create : wrong number of arguments"},
      {"cc.TurnOffTiles.create(1)", "js_cocos2dx_TurnOffTiles_create : wrong number of arguments"},
      {"new cc.TurnOffTiles().initWithDuration(1, size, 'x')",
       "js_cocos2dx_TurnOffTiles_initWithDuration : Error processing arguments"},
  });
  EXPECT_EQ(nativeOf<TurnOffTiles>("off")->getSeed(), 7u);
  // Without a third argument the seed is 0; the next line shows -1 wrapping to the largest
  // unsigned value.
  EXPECT_EQ(nativeOf<TurnOffTiles>("cc.TurnOffTiles.create(1, size)")->getSeed(), 0u);
  EXPECT_EQ(nativeOf<TurnOffTiles>("cc.TurnOffTiles.create(1, size, -1)")->getSeed(), 4294967295u);

  // The stubs, and a place outside the grid, are logged.
  evalText("var sn = new cc.NodeGrid(); am.addAction(tr, sn, false); am.update(0);");
  // Capturing begins after the start above, so what is read back comes from the three calls below.
  testing::internal::CaptureStdout();
  evalError("sh.placeTile({x: 1, y: 1}, 2)");
  evalError("off.shuffle([], 1)");
  evalText("tr.turnOffTile({x: 40, y: 1})");
  // Ends the capture and has to come before the checks, so that their own failure output reaches
  // the console.
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("js_cocos2dx_ShuffleTiles_placeTile : Error processing arguments\n"), std::string::npos) << out;
  EXPECT_NE(out.find("js_cocos2dx_TurnOffTiles_shuffle : Error processing arguments\n"), std::string::npos) << out;
  // The grid is 4 x 3, so column 40 is outside while row 1 is not. The message gives the tile as
  // whole numbers.
  EXPECT_NE(out.find("FadeOutTRTiles::turnOffTile: tile (40, 1) is outside the grid"), std::string::npos) << out;
}

// Effects run by a script action manager leave the node the grid of their family.
TEST_F(GridScripts, EffectsRunOnANodeGrid) {
  // One running story on ng, so the rows cannot be reordered. StopGrid leaves g3 in place but
  // inactive, and ShuffleTiles replaces it with gt. gt is given 2 reuses, and TurnOffTiles, of the
  // same size and family, keeps it and leaves 1. A 2 x 2 effect then replaces gt although a reuse
  // is left, and Lens3D replaces a grid of its own size with 5 reuses because the family differs.
  expectCases({
      {"am.addAction(cc.Waves3D.create(1, size, 2, 5), ng, false); am.update(0);"
       " var g3 = ng.getGrid(); (g3 instanceof cc.Grid3D) + ',' + g3.isActive()", "true,true"},
      {"am.update(0.5); am.addAction(cc.StopGrid.create(), ng, false); am.update(0);"
       " (ng.getGrid() === g3) + ',' + g3.isActive()", "true,false"},
      {"am.removeAllActions(); am.addAction(cc.ShuffleTiles.create(1, size, 3), ng, false); am.update(0);"
       " var gt = ng.getGrid(); (gt instanceof cc.TiledGrid3D) + ',' + gt.isActive() + ',' + g3.isActive()",
       "true,true,false"},
      // A matching active grid with reuses left is kept, and one reuse is spent.
      {"am.removeAllActions(); am.addAction(cc.ReuseGrid.create(2), ng, false); am.update(0);"
       " gt.getReuseGrid()", "2"},
      {"am.addAction(cc.TurnOffTiles.create(1, size, 9), ng, false); am.update(0);"
       " (ng.getGrid() === gt) + ',' + gt.getReuseGrid()", "true,1"},
      // Another size, or another family, makes a new grid.
      {"am.addAction(cc.JumpTiles3D.create(1, {width: 2, height: 2}, 2, 3), ng, false); am.update(0);"
       " (ng.getGrid() !== gt) + ',' + ng.getGrid().getGridSize().width + ',' + gt.isActive()", "true,2,false"},
      {"am.removeAllActions(); ng.getGrid().setReuseGrid(5);"
       " am.addAction(cc.Lens3D.create(1, {width: 2, height: 2}, {x: 0, y: 0}, 9), ng, false); am.update(0);"
       " ng.getGrid() instanceof cc.Grid3D", "true"},
      // On a node that is no NodeGrid, and with no target at all, nothing happens.
      {"am.removeAllActions(); var plain = cc.TurnOffTiles.create(1, size, 1); am.addAction(plain, n, false);"
       " am.update(0); am.update(0.5); plain.update(0.7); plain.turnOffTile({x: 0, y: 0}); plain.isDone()",
       "false"},
      {"var lone = cc.Twirl.create(1, size, {x: 0, y: 0}, 2, 3); lone.update(0.5); lone.step(0.1);"
       " cc.StopGrid.create().update(1); cc.ReuseGrid.create(3).startWithTarget(n); 'ok'",
       "ok"},
  });
  // A node that is not running holds what its runAction starts, paused.
  expectCases({
      {"am.removeAllActions(); var idle = new cc.NodeGrid();"
       " var act = idle.runAction(cc.Waves3D.create(1, size, 2, 5)); idle.getGrid() instanceof cc.Grid3D",
       "true"},
  });
  // runAction goes to the Director's manager and not to the script's am, so this is the one to
  // move forward.
  ActionManager* manager = Director::getInstance()->getActionManager();
  manager->update(0.5f);
  manager->update(0.5f);
  // The grid was already there right after runAction, so the effect had started; two half-second
  // updates leave its elapsed time at 0 because idle was never made to run.
  EXPECT_EQ(run("act.getElapsed()"), "0");
  // This manager belongs to the Director and is shared beyond this test, so the paused effect and
  // its node must not stay in it.
  manager->removeAllActions();
}

}  // namespace
