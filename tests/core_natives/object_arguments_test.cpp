// Engine-object arguments: a live object of a class the native does not take
// is a wrong argument, by every kind of native; "Invalid Native Object" is
// what an object whose engine object is gone gets. Lists of engine objects
// refuse a list as its values given as arguments are.
#include <gtest/gtest.h>

#include <string>

#include "natives_fixture.h"

namespace {

using nativestest::Natives;

class ObjectArguments : public Natives {
 protected:
  void SetUp() override {
    Natives::SetUp();
    // Made and let go of first: its engine object is gone once the pool drains.
    evalText("var dead = new cc.Node();");
    drainPool();
    evalText("var node = new cc.Node(), label = new cc.Label(), sprite = new cc.Sprite();"
             "var move = cc.MoveBy.create(1, {x: 1, y: 1});"
             "var speed = cc.Speed.create(cc.MoveBy.create(1, {x: 1, y: 1}), 1);"
             "var batch = cc.SpriteBatchNode.createWithTexture(new cc.Texture2D());"
             "var clip = new cc.ClippingNode(), grid = new cc.NodeGrid();");
  }

  // src with each `$` replaced by arg.
  static std::string with(const char* src, const char* arg) {
    std::string out;
    for (const char* c = src; *c; ++c) {
      if (*c == '$') out += arg;
      else out += *c;
    }
    return out;
  }
};

TEST_F(ObjectArguments, ALiveObjectOfAnotherClassIsAWrongArgumentAndADeadOneIsInvalid) {
  struct Row {
    const char* call;   // `$` stands for the argument
    const char* wrong;  // a live engine object the native does not take
    const char* message;
  } rows[] = {
      // one signature
      {"node.runAction($)", "node", "js_cocos2dx_Node_runAction : Error processing arguments"},
      {"cc.Repeat.create($, 3)", "speed", "js_cocos2dx_Repeat_create : Error processing arguments"},
      {"cc.EaseIn.create($, 2)", "speed", "js_cocos2dx_EaseIn_create : Error processing arguments"},
      {"batch.appendChild($)", "label", "js_cocos2dx_SpriteBatchNode_appendChild : Error processing arguments"},
      {"batch.insertQuadFromSprite($, 0)", "label",
       "js_cocos2dx_SpriteBatchNode_insertQuadFromSprite : Error processing arguments"},
      // several: no signature takes it
      {"node.addChild($)", "speed", "js_cocos2dx_Node_addChild : wrong number of arguments"},
      {"sprite.setTexture($)", "node", "js_cocos2dx_Sprite_setTexture : wrong number of arguments"},
      // hand-written
      {"clip.init($)", "speed", "js_cocos2dx_ClippingNode_init : Error processing arguments"},
      {"grid.setGrid($)", "node", "js_cocos2dx_NodeGrid_setGrid : Error processing arguments"},
      {"cc.MenuItemLabel.create($)", "speed", "js_cocos2dx_CCMenuItemLabel_create : Error processing arguments"},
      {"cc.Sequence.create(move, $)", "speed",
       "js_cocos2dx_CCSequence_create : Error processing arguments: argument 2 is not a cc.FiniteTimeAction"},
  };
  for (const Row& r : rows) {
    const std::string wrong = with(r.call, r.wrong);
    const std::string log = logOf(wrong.c_str());
    EXPECT_EQ(run(wrong.c_str()), r.message) << wrong;
    // Logged where the native logs its wrong arguments; the count message is raised only.
    if (std::string(r.message).find("wrong number") == std::string::npos) {
      EXPECT_NE(log.find(std::string(r.message) + "\n"), std::string::npos) << wrong << ": " << log;
    }
    const std::string dead = with(r.call, "dead");
    EXPECT_EQ(run(dead.c_str()), "Invalid Native Object") << dead;
  }
}

// `this` of another class stays what an unbound `this` is: the object has no
// engine object of the method's class behind it.
TEST_F(ObjectArguments, AThisOfAnotherClassIsAnInvalidNativeObject) {
  expectCases({
      {"cc.Node.prototype.getTag.call(speed)", "js_cocos2dx_Node_getTag : Invalid Native Object"},
      {"cc.Node.prototype.getTag.call(dead)", "js_cocos2dx_Node_getTag : Invalid Native Object"},
      {"cc.SpriteBatchNode.prototype.appendChild.call(node, sprite)",
       "js_cocos2dx_SpriteBatchNode_appendChild : Invalid Native Object"},
  });
}

// Every native that takes a list of engine objects refuses a list as its
// values given as arguments are, naming the value, with a line; values with
// no engine object behind them are "Invalid Native Object" in both forms.
TEST_F(ObjectArguments, ListsAreRefusedAsTheirValuesGivenAsArgumentsAre) {
  struct Native {
    const char* call;
    const char* name;
    const char* wanted;
    const char* good;      // makes a value it takes
    const char* duration;  // of two such values, for the natives that also take a list
  } natives[] = {
      {"cc.Sequence.create", "js_cocos2dx_CCSequence_create", "cc.FiniteTimeAction",
       "cc.MoveBy.create(1, {x: 1, y: 1})", "2"},
      {"cc.Spawn.create", "js_cocos2dx_CCSpawn_create", "cc.FiniteTimeAction", "cc.DelayTime.create(1)", "1"},
      {"cc.Menu._create", "js_cocos2dx_CCMenu_create", "cc.MenuItem", "new cc.MenuItem()", nullptr},
      {"cc.MenuItemToggle._create", "js_cocos2dx_CCMenuItemToggle_create", "cc.MenuItem", "new cc.MenuItem()",
       nullptr},
      {"cc.LayerMultiplex.create", "js_cocos2dx_CCLayerMultiplex_create", "cc.Layer", "new cc.Layer()", nullptr},
  };
  const char* wrong[] = {"5", "'x'", "null", "undefined", "true", "node", "speed"};
  const char* unbound[] = {"{}", "dead"};
  for (const Native& n : natives) {
    const std::string good = n.good;
    const std::string prefix = std::string(n.name) + " : Error processing arguments: ";
    auto call = [&](const std::string& args) { return std::string(n.call) + "(" + args + ")"; };
    // What it takes, as arguments and as a list.
    EXPECT_EQ(run((call(good + ", " + good) + " !== null").c_str()), "true") << n.call;
    const bool takesAList = n.duration != nullptr;
    if (takesAList) {
      EXPECT_EQ(run((call("[" + good + ", " + good + "]") + ".getDuration()").c_str()), n.duration) << n.call;
      EXPECT_EQ(run(call("[]").c_str()), "wrong number of arguments") << n.call;
      EXPECT_EQ(run(call("").c_str()), "wrong number of arguments") << n.call;
      EXPECT_EQ(run(call("[" + good + ", , " + good + "]").c_str()),
                prefix + "element 1 of the list is not a " + n.wanted)
          << n.call;
    }
    for (const char* v : wrong) {
      const std::string args = good + ", " + v + ", " + good;
      const std::string asArguments = call(args);
      const std::string log = logOf(asArguments.c_str());
      EXPECT_EQ(run(asArguments.c_str()), prefix + "argument 2 is not a " + n.wanted) << asArguments;
      EXPECT_NE(log.find(prefix + "argument 2 is not a " + n.wanted + "\n"), std::string::npos) << log;
      if (takesAList) {
        const std::string asList = call("[" + args + "]");
        EXPECT_EQ(run(asList.c_str()), prefix + "element 1 of the list is not a " + n.wanted) << asList;
      }
    }
    for (const char* v : unbound) {
      const std::string args = good + ", " + v;
      EXPECT_EQ(run(call(args).c_str()), "Invalid Native Object") << call(args);
      if (takesAList) {
        EXPECT_EQ(run(call("[" + args + "]").c_str()), std::string(n.name) + " : Invalid Native Object: element 1 of the list")
            << n.call;
      }
    }
  }
}

// Every other native that takes a list, generated or hand-written, takes
// the whole list or refuses it, naming the first value it does not take,
// with its line: a list quietly shortened would hand the engine less than
// the script gave.
TEST_F(ObjectArguments, EveryListTakingNativeRefusesAListNamingTheValueItDoesNotTake) {
  evalText("var toggle = cc.MenuItemToggle._create(new cc.MenuItem());");
  struct Native {
    const char* call;  // `$` stands for the list's elements
    const char* name;
    const char* wanted;
    const char* good;  // a value it takes
    const char* check = nullptr;  // after the call with two good values: "true"
  } natives[] = {
      {"toggle.setSubItems([$])", "js_cocos2dx_MenuItemToggle_setSubItems", "cc.MenuItem", "new cc.MenuItem()"},
      {"new cc.Menu().initWithArray([$])", "js_cocos2dx_Menu_initWithArray", "cc.MenuItem", "new cc.MenuItem()"},
      {"new cc.LayerMultiplex().initWithArray([$])", "js_cocos2dx_LayerMultiplex_initWithArray", "cc.Layer",
       "new cc.Layer()"},
      {"cc.Director.getInstance().getActionManager().resumeTargets([$])",
       "js_cocos2dx_ActionManager_resumeTargets", "cc.Node", "new cc.Node()"},
      {"anim.setFrames([$])", "js_cocos2dx_Animation_setFrames", "cc.AnimationFrame",
       "new cc.AnimationFrame()", "anim.getFrames().length === 2"},
      {"new cc.Animation().initWithAnimationFrames([$], 1, 1)", "js_cocos2dx_Animation_initWithAnimationFrames",
       "cc.AnimationFrame", "new cc.AnimationFrame()"},
      {"new cc.Animation().initWithSpriteFrames([$])", "js_cocos2dx_Animation_initWithSpriteFrames",
       "cc.SpriteFrame", "new cc.SpriteFrame()"},
      {"cc.Animation.createWithAnimationFrames([$], 1)", "js_cocos2dx_Animation_create",
       "cc.AnimationFrame", "new cc.AnimationFrame()"},
      {"cc.Animation.createWithSpriteFrames([$])", "js_cocos2dx_Animation_createWithSpriteFrames",
       "cc.SpriteFrame", "new cc.SpriteFrame()"},
      {"info.setLayers([$])", "js_cocos2dx_TMXMapInfo_setLayers", "cc.TMXLayerInfo",
       "new cc.TMXLayerInfo()", "info.getLayers().length === 2"},
      {"new cc.TMXMapInfo().setTilesets([$])", "js_cocos2dx_TMXMapInfo_setTilesets", "cc.TMXTilesetInfo",
       "new cc.TMXTilesetInfo()"},
      {"new cc.TMXMapInfo().setObjectGroups([$])", "js_cocos2dx_TMXMapInfo_setObjectGroups",
       "cc.TMXObjectGroup", "new cc.TMXObjectGroup()"},
      {"new cc.TMXTiledMap().setObjectGroups([$])", "js_cocos2dx_TMXTiledMap_setObjectGroups",
       "cc.TMXObjectGroup", "new cc.TMXObjectGroup()"},
      {"touches.setTouches([$])", "js_cocos2dx_EventTouch_setTouches", "cc.Touch",
       "new cc.Touch()", "touches.getTouches().length === 2"},
  };
  evalText("var anim = new cc.Animation(), info = new cc.TMXMapInfo(), touches = new cc.EventTouch();");
  // Of each kind a value can be that is no live engine object of the class:
  // another class's, a number, a text, null, a hole, a plain object and an
  // object whose engine object is gone.
  const struct {
    const char* value;
    bool unbound;
  } bad[] = {{"speed", false}, {"5", false},  {"'Sound: off'", false}, {"null", false},
             {"", false},      {"{}", true}, {"dead", true}};
  for (const Native& n : natives) {
    const std::string good = n.good;
    const std::string twoGood = std::string(n.call).replace(std::string(n.call).find('$'), 1, good + ", " + good);
    EXPECT_EQ(logOf(twoGood.c_str()), "") << twoGood;
    EXPECT_EQ(run(("(function () { " + twoGood + "; return 'taken'; })()").c_str()), "taken");
    if (n.check) {
      EXPECT_EQ(run(n.check), "true") << twoGood;
    }
    for (const auto& b : bad) {
      std::string call = n.call;
      call.replace(call.find('$'), 1, good + ", " + b.value + ", " + good);
      const std::string expected = std::string(n.name) +
                                   (b.unbound ? " : Invalid Native Object: element 1 of the list"
                                              : std::string(" : Error processing arguments: element 1 of the list is "
                                                            "not a ") + n.wanted);
      const std::string log = logOf(call.c_str());
      EXPECT_EQ(run(call.c_str()), expected) << call;
      EXPECT_NE(log.find("Function: " + std::string(n.name) + "\n" + expected + "\n"), std::string::npos)
          << call << ": " << log;
    }
    if (n.check) {
      EXPECT_EQ(run(n.check), "true") << "a refused list leaves what was there: " << n.call;
    }
  }
}

// Lists of texts take texts only: a search path list that skipped a number
// would search elsewhere than the game said.
TEST_F(ObjectArguments, ListsOfTextsRefuseAnyOtherValueNamingIt) {
  evalText("var files = cc.FileUtils.getInstance(), before = files.getSearchPaths();");
  for (const char* set : {"setSearchPaths", "setSearchResolutionsOrder"}) {
    for (const char* v : {"5", "null", "", "({})", "node", "['a']"}) {
      const std::string call = std::string("files.") + set + "(['a', " + v + ", 'b'])";
      const std::string log = logOf(call.c_str());
      EXPECT_EQ(run(call.c_str()), "Error processing arguments: element 1 of the list is not a string") << call;
      EXPECT_NE(log.find("Function: js_cocos2dx_CCFileUtils_" + std::string(set) +
                         "\nError processing arguments: element 1 of the list is not a string\n"),
                std::string::npos)
          << log;
    }
  }
  EXPECT_EQ(run("files.getSearchPaths().join() === before.join()"), "true");
  EXPECT_EQ(run("files.setSearchPaths(['a/', 'b/']); files.getSearchPaths().length"), "2");
  EXPECT_EQ(run("files.setSearchPaths(before)"), "undefined");
}

}  // namespace
