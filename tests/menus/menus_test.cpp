// Menus and menu items: their tables, the callback closure, touches through
// the window, toggles; the list constructors; cc.CallFunc and the menu-item
// create natives.
#include "input/input_fixture.h"
#include "nodes/Menu.h"
#include "nodes/MenuItem.h"
#include "nodes/Label.h"
#include "actions/ActionInstant.h"
#include "FileUtils.h"
#include "Scheduler.h"

#include <filesystem>
#include <fstream>

using namespace cocos2d;

namespace {

// Runs script snippets against the menu classes and checks three things: the value or error text a
// snippet gives, what its callbacks passed to note(), and at times the native object behind a
// script variable. Taps go in at window coordinates, so hit testing and selection take part; other
// tests call activate() directly. The notes gather in the script array `seen`, and takeSeen()
// returns them joined by "; " and empties it, so each check sees just what came since the last
// one. Script globals last from one snippet to the next within a test, which makes the order of
// the snippets matter.
class Menus : public inputtest::InputTest {
 protected:
  // item(name) builds an item whose callback notes four things: the name, whether `this` is the
  // item, whether the sender is the item, and the argument count. "a true true 1" is therefore
  // item a called properly with one argument.
  void SetUp() override {
    InputTest::SetUp();
    // An item of 100x40 at the menu's origin: the menu sits at the window's
    // centre (240,160), so the item covers 190..290 x 140..180.
    evalText(
        "function item(name) {"
        "  var i = new cc.MenuItem();"
        "  i.initWithCallback(function (s) {"
        "    note(name + ' ' + (this === i) + ' ' + (s === i) + ' ' + arguments.length); });"
        "  i.setContentSize(100, 40);"
        "  return i;"
        "}");
  }
};

// cc.MenuItemFont has getFontName and getFontSize twice: on the constructor for the defaults, and
// on an instance for its own values. The error texts tell them apart, as the instance form reports
// itself as getFontNameObj.
TEST_F(Menus, TablesAndTheFontAccessorsUnderOneName) {
  // The cases run in order and share globals: the `f` made in the second is used by the next two.
  // It takes Arial and 20 at initWithString, so changing the default to Serif later leaves it
  // alone, and setting its size to 9 leaves the default at 20.
  expectCases({
      {"var p = cc.Menu.prototype; ['initWithArray', 'setEnabled', 'alignItemsVertically',"
       " 'isEnabled', 'alignItemsHorizontallyWithPadding', 'alignItemsVerticallyWithPadding',"
       " 'alignItemsHorizontally', 'alignItemsInColumns', 'alignItemsInRows']"
       ".map(function (k) { return p.hasOwnProperty(k) ? p[k].length : 'absent'; }).join()",
       "1,1,0,0,1,1,0,1,1"},
      {"cc.MenuItemFont.setFontName('Arial'); cc.MenuItemFont.setFontSize(20);"
       "var f = new cc.MenuItemFont(); f.initWithString('go', null);"
       "cc.MenuItemFont.setFontName('Serif');"
       "[f.getFontName(), f.getFontSize(), cc.MenuItemFont.getFontName(),"
       " cc.MenuItemFont.getFontSize()].join()",
       "Arial,20,Serif,20"},
      {"f.setFontSize(9); f.getFontSize() + ',' + cc.MenuItemFont.getFontSize()", "9,20"},
      {"f.getFontName(1)",
       "js_cocos2dx_MenuItemFont_getFontNameObj : wrong number of arguments: 1, was expecting 0"},
      {"cc.MenuItemFont.getFontName(1)", "js_cocos2dx_MenuItemFont_getFontName : wrong number of arguments"},
      {"cc.MenuItemFont.setFontSize(NaN)", "js_cocos2dx_MenuItemFont_setFontSize : Error processing arguments"},
  });
}

// A callback that is no function, such as 5 or null, still lets the init succeed, while a bad
// label, image or list stops it with an error.
TEST_F(Menus, InitNativesConvertOthersFirstAndNeverFailOnTheCallback) {
  // The refused sprite init leaves getNormalImage() null, so nothing is stored from a call that
  // fails. After the good one, just one of the three images is visible at a time: b when selected,
  // c when disabled. The position in the setSubItems error counts from 0, so element 1 is the `{}`
  // in second place.
  expectCases({
      {"var m = new cc.MenuItem(); m.initWithCallback(5)", "true"},
      {"var l = new cc.MenuItemLabel(); l.initWithLabel(undefined, function () {})",
       "js_cocos2dx_MenuItemLabel_initWithLabel : Error processing arguments"},
      {"l.initWithLabel({}, function () {})", "Invalid Native Object"},
      {"var s = new cc.MenuItemSprite();"
       "s.initWithNormalSprite(new cc.Node(), new cc.Node(), null, function () {})",
       "js_cocos2dx_MenuItemSprite_initWithNormalSprite : Error processing arguments"},
      {"s.getNormalImage()", "null"},
      {"var a = new cc.Node(), b = new cc.Node(), c = new cc.Node();"
       "s.initWithNormalSprite(a, b, c, null) && s.getNormalImage() === a && s.getDisabledImage() === c",
       "true"},
      {"s.selected(); [a.isVisible(), b.isVisible(), c.isVisible()].join()", "false,true,false"},
      {"s.setEnabled(false); [a.isVisible(), b.isVisible(), c.isVisible()].join()", "false,false,true"},
      {"var t = new cc.MenuItemToggle(); t.setSelectedIndex('x')",
       "js_cocos2dx_MenuItemToggle_setSelectedIndex : Error processing arguments"},
      {"t.setSubItems([new cc.MenuItem(), {}, new cc.MenuItem()])",
       "js_cocos2dx_MenuItemToggle_setSubItems : Invalid Native Object: element 1 of the list"},
      {"t.setSubItems([new cc.MenuItem(), new cc.MenuItem()]); t.getSelectedIndex()", "0"},
      {"t.setSubItems(5)", "js_cocos2dx_MenuItemToggle_setSubItems : Error processing arguments"},
      {"new cc.Menu().initWithArray(3)", "js_cocos2dx_Menu_initWithArray : Error processing arguments"},
  });
  // A global keeps its object reachable for as long as the runtime lives; setting it to null lets
  // the collector take it.
  evalText("l = s = t = null");
}

TEST_F(Menus, ATapActivatesTheItemUnderItWithTheItemAsThisAndSender) {
  evalText("var a = item('a'); var menu = cc.Menu._create(a); root.addChild(menu);");
  // The first number is the touch id, a new one for each tap; the point is the centre of the item.
  tap(1, 240, 160);
  EXPECT_EQ(takeSeen(), "a true true 1");
  // Outside the item, or with the menu or the item disabled: nothing.
  tap(2, 10, 10);
  // The menu is enabled again before the item is disabled, so each tap meets just one reason to be
  // ignored. The single empty check below covers taps 2, 3 and 4 together.
  evalText("menu.setEnabled(false)");
  tap(3, 240, 160);
  evalText("menu.setEnabled(true); a.setEnabled(false)");
  tap(4, 240, 160);
  EXPECT_EQ(takeSeen(), "");
  // Begun on the item, ended off it: no activation.
  evalText("a.setEnabled(true)");
  // Touching down selects the item and moving off deselects it, so the end of the touch finds
  // nothing to activate.
  begin({{5, 240, 160}});
  EXPECT_EQ(evalText("a.isSelected()"), "true");
  move({{5, 10, 10}});
  end({{5, 10, 10}});
  // Joins two checks in one string: "false" with nothing after it means the item is not selected
  // and `seen` is empty.
  EXPECT_EQ(evalText("a.isSelected() + seen.join()"), "false");
  evalText("menu.removeFromParent(); a = menu = null");
}

TEST_F(Menus, SetCallbackReplacesAndRemoves) {
  // setCallback replaces the closure item() installed, so a tap gives one "new" note and none
  // beginning with "a". The second argument becomes `this`, while the sender remains the item.
  evalText("var a = item('a'); var menu = cc.Menu._create(a); root.addChild(menu);"
           "var other = {name: 'other'};"
           "a.setCallback(function (s) { note('new ' + (this === other) + ' ' + (s === a)); }, other);");
  tap(1, 240, 160);
  EXPECT_EQ(takeSeen(), "new true true");
  // 7 is not an object and cannot serve as `this`, so the item takes its place.
  evalText("a.setCallback(function () { note('self ' + (this === a)); }, 7)");
  tap(2, 240, 160);
  EXPECT_EQ(takeSeen(), "self true");
  // An exception in the callback ends with that tap: nothing is noted, and the item goes on to
  // accept another setCallback.
  evalText("a.setCallback(function () { throw new Error('boom'); })");
  tap(3, 240, 160);
  EXPECT_EQ(takeSeen(), "");
  // null removes the callback, so the next tap is silent. Passing no argument at all is an error
  // instead, as the first case below shows.
  EXPECT_EQ(run("a.setCallback(null)"), "undefined");
  tap(4, 240, 160);
  EXPECT_EQ(takeSeen(), "");
  expectCases({
      {"a.setCallback()", "js_cocos2dx_MenuItem_setCallback : wrong number of arguments: 0, was expecting 1"},
      {"cc.MenuItem.prototype.setCallback.call({}, null)", "js_cocos2dx_MenuItem_setCallback : Invalid Native Object"},
  });
  evalText("menu.removeFromParent(); a = menu = other = null");
}

TEST_F(Menus, CreateNativesCheckTheirArguments) {
  // A function in third place of MenuItemSprite.create is the callback, so that item has no
  // disabled image and the surplus 'ignored' passes unnoticed; a 5 there is refused. The toggle
  // error counts arguments from 1, unlike setSubItems, which counts elements from 0. With two
  // sub-items, activate() moves the index from 0 to 1 and then back round to 0.
  expectCases({
      {"var n = 0; var f = cc.MenuItemFont.create('go', function () { n++; });"
       "f instanceof cc.MenuItemFont && f.getLabel() !== null", "true"},
      {"f.activate(); n", "1"},
      {"cc.MenuItemFont.create()", "wrong number of arguments: 0, was expecting 1 or 2 or 3"},
      {"cc.MenuItem.create()", "wrong number of arguments"},
      {"cc.MenuItem.create(function () {}) instanceof cc.MenuItem", "true"},
      {"cc.MenuItemLabel.create({})", "Invalid Native Object"},
      {"cc.MenuItemLabel.create(new cc.Node(), null, null).getLabel() instanceof cc.Node", "true"},
      {"cc.MenuItemSprite.create(new cc.Node())", "Invalid number of arguments. Expecting: 2 <= args <= 5"},
      {"var s = cc.MenuItemSprite.create(new cc.Node(), new cc.Node(), function () {}, {}, 'ignored');"
       "s.getDisabledImage()", "null"},
      {"cc.MenuItemSprite.create(new cc.Node(), new cc.Node(), 5)",
       "js_cocos2dx_CCMenuItemSprite_create : Error processing arguments"},
      {"cc.MenuItemAtlasFont.create('1', 'x.png', 'a', 1, 1)",
       "js_cocos2dx_CCMenuItemAtlasFont_create : Error processing arguments"},
      {"cc.MenuItemToggle._create(new cc.MenuItem(), new cc.Node())",
       "js_cocos2dx_CCMenuItemToggle_create : Error processing arguments: argument 2 is not a cc.MenuItem"},
      {"var t = cc.MenuItemToggle._create(new cc.MenuItem(), new cc.MenuItem());"
       "t.activate(); t.getSelectedIndex() + ',' + (t.getSelectedItem() instanceof cc.MenuItem)", "1,true"},
      {"t.activate(); t.getSelectedIndex()", "0"},
  });
  evalText("f = s = t = null");
}

// Every form that makes or sets up an item with a callback: chosen, the item
// calls it once, with the item, `this` the target when it is an object, else
// the item, as setCallback does.
TEST_F(Menus, EveryFormThatTakesACallbackCallsItWhenTheItemIsChosen) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes running at the same time out of each other's
  // directory.
  fs::path dir = fs::temp_directory_path() / ("mv_callback_forms_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  evalText(("var dir = '" + dir.string() + "/';").c_str());
  // The 64x48 image serves both as the normal image and as an atlas of 16x24 tiles, four across
  // and two down. cb reads `want` and `it` when it is called, so one function serves every form as
  // long as both are set before activate().
  evalText("cc.RenderTexture.create(64, 48).newImage().saveToFile(dir + 'map.png', false);"
           "var it, want, target = {name: 'target'};"
           "function cb(s) { note((this === want) + ' ' + (s === it) + ' ' + arguments.length); }");
  struct Form {
    const char* make;  // `cb` the callback, `target` the target
    // False also for the forms that pass a string or a number as target, since neither can be
    // `this`.
    bool targetIsThis;
  };
  // The toggle comes last and gets its callback through setCallback, because the arguments of its
  // _create are the sub-items.
  const Form forms[] = {
      {"cc.MenuItem.create(cb)", false},
      {"cc.MenuItem.create(cb, target)", true},
      {"cc.MenuItem.create(cb, target, 'a third')", false},
      {"cc.MenuItemFont.create('go', cb)", false},
      {"cc.MenuItemFont.create('go', cb, target)", true},
      {"cc.MenuItemFont.create('go', cb, 7)", false},
      {"cc.MenuItemLabel.create(new cc.LabelTTF(), cb)", false},
      {"cc.MenuItemLabel.create(new cc.LabelTTF(), cb, target)", true},
      {"cc.MenuItemAtlasFont.create('A', dir + 'map.png', 16, 24, 65, cb)", false},
      {"cc.MenuItemAtlasFont.create('A', dir + 'map.png', 16, 24, 65, cb, target)", true},
      {"cc.MenuItemSprite.create(new cc.Sprite(), new cc.Sprite(), cb)", false},
      {"cc.MenuItemSprite.create(new cc.Sprite(), new cc.Sprite(), cb, target)", true},
      {"cc.MenuItemSprite.create(new cc.Sprite(), new cc.Sprite(), new cc.Sprite(), cb)", false},
      {"cc.MenuItemSprite.create(new cc.Sprite(), new cc.Sprite(), new cc.Sprite(), cb, target)",
       true},
      {"(function () { var i = new cc.MenuItem(); i.initWithCallback(cb); return i; })()", false},
      {"(function () { var i = new cc.MenuItemFont(); i.initWithString('go', cb); return i; })()",
       false},
      {"(function () { var i = new cc.MenuItemImage();"
       "  i.initWithNormalImage(dir + 'map.png', dir + 'map.png', '', cb); return i; })()",
       false},
      {"(function () { var i = cc.MenuItemToggle._create(new cc.MenuItem(), new cc.MenuItem());"
       "  i.setCallback(cb, target); return i; })()",
       true},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.make);
    // For the first form this runs "it = cc.MenuItem.create(cb); want = it; it.activate();
    // seen.length". `it` has to be assigned before `want`, which may copy it.
    std::string src = std::string("it = ") + form.make + "; want = " +
                      (form.targetIsThis ? "target" : "it") + "; it.activate(); seen.length";
    EXPECT_EQ(run(src.c_str()), "1");
    // Also empties `seen`, without which the length check of the next form would read 2.
    EXPECT_EQ(takeSeen(), "true true 1");
  }
  evalText("it = want = null");
  fs::remove_all(dir);
}

// What each list constructor refuses is tested with the other engine-object
// arguments (tests/core_natives/object_arguments_test.cpp).
TEST_F(Menus, ListConstructorsKeepTheirOrder) {
  // Each move lasts one second, so a sequence holding both lasts 2. Sequence.create takes its
  // actions as arguments or as one array, whereas Menu._create refuses an array. LayerMultiplex
  // has only the layer on show among its children, so the count is 1 for two layers, and after
  // switchTo(1) child 0 is l2.
  evalText("var m1 = cc.MoveBy.create(1, {x: 1, y: 1}), m2 = cc.MoveBy.create(1, {x: 2, y: 2});");
  expectCases({
      {"cc.Sequence.create(m1, m2) instanceof cc.Sequence", "true"},
      {"cc.Sequence.create([m1, m2]).getDuration()", "2"},
      {"cc.Menu._create().getChildrenCount()", "0"},
      {"var i1 = new cc.MenuItem(), i2 = new cc.MenuItem(); var mm = cc.Menu._create(i1, i2);"
       "mm.getChildren()[0] === i1 && mm.getChildren()[1] === i2", "true"},
      {"cc.Menu._create([i1])", "Invalid Native Object"},
      {"var l1 = new cc.Layer(), l2 = new cc.Layer();"
       "var lm = cc.LayerMultiplex.create(l1, l2);"
       "lm.getChildren()[0] === l1 && lm.getChildrenCount()", "1"},
      {"lm.switchTo(1); lm.getChildren()[0] === l2", "true"},
      {"cc.Menu.prototype.alignItemsInRows.call({}, 1)", "Invalid Native Object"},
  });
}

TEST_F(Menus, AlignmentInColumnsDropsNullAndPlacesRows) {
  // Five items of 20x10; apply() passes them as separate arguments, the form _create accepts.
  evalText("var items = [0, 1, 2, 3, 4].map(function () {"
           "  var i = new cc.MenuItem(); i.setContentSize(20, 10); return i; });"
           "var m = cc.Menu._create.apply(null, items);");
  // With the null dropped the counts are 3 and 2, which add up to the five items.
  evalText("m.alignItemsInColumns(3, null, 2)");
  Menu* menu = nativeOf<Menu>("m");
  ASSERT_NE(menu, nullptr);
  // Layout moves the items but keeps their order in the list, so the same indices hold through all
  // the layouts below.
  const auto& c = menu->getChildren();
  // Two rows: three items at one height, two at a lower one.
  EXPECT_EQ(c.at(0)->getPositionY(), c.at(2)->getPositionY());
  // y grows upwards, so the first row has the larger value.
  EXPECT_GT(c.at(0)->getPositionY(), c.at(3)->getPositionY());
  EXPECT_EQ(c.at(3)->getPositionY(), c.at(4)->getPositionY());
  evalText("m.alignItemsHorizontallyWithPadding(10)");
  // A width of 20 plus the padding of 10 puts neighbours 30 apart.
  EXPECT_FLOAT_EQ(c.at(1)->getPositionX() - c.at(0)->getPositionX(), 30.0f);
  // Here each count is the length of a column: items 0 and 1 stand in the first, and items 2 to 4
  // in the one to its right.
  evalText("m.alignItemsInRows(2, 3)");
  EXPECT_EQ(c.at(0)->getPositionX(), c.at(1)->getPositionX());
  EXPECT_LT(c.at(0)->getPositionX(), c.at(2)->getPositionX());
  // The largest counts place what there is without overflowing.
  evalText("m.alignItemsInColumns(2147483647, 4294967296)");
  // A row with room for that many takes all five items, so the first and the last share a height.
  // The row form below does the same with one column.
  EXPECT_EQ(c.at(0)->getPositionY(), c.at(4)->getPositionY());
  evalText("m.alignItemsInRows(2147483647)");
  EXPECT_EQ(c.at(0)->getPositionX(), c.at(4)->getPositionX());
  evalText("m = items = null");
}

// An argument holding itself, or nested past the conversion's depth, and
// one whose getter throws, fail the layout with an error the script can
// catch: the native's name, or the getter's own error.
TEST_F(Menus, AlignmentWithAnArgumentItCannotConvertFailsWithAReason) {
  // `deep` is 200 arrays one inside another; `cyclic` and `held` contain themselves, one as an
  // array and one as an object. caught() turns a thrown error into its message, so the test can
  // compare it.
  evalText("var m = cc.Menu._create(new cc.MenuItem(), new cc.MenuItem());"
           "var cyclic = [1]; cyclic.push(cyclic);"
           "var deep = 1; for (var i = 0; i < 200; i++) deep = [deep];"
           "var held = {}; held.self = held;"
           "function caught(f) { try { f(); return 'no error'; } catch (e) { return e.message; } }");
  for (const char* align : {"alignItemsInColumns", "alignItemsInRows"}) {
    const std::string name = std::string("js_cocos2dx_CCMenu_") + align;
    const std::string bad = name + " : Error processing arguments";
    // "2, held" shows that a good first count does not save a bad second argument, and the last
    // entry hides the cycle below arrays and an object.
    for (const char* arg : {"cyclic", "deep", "2, held", "[[{a: [cyclic]}]]"}) {
      const std::string call = "caught(function () { m." + std::string(align) + "(" + arg + "); })";
      // The message has to reach both the script, as the error it catches, and the log.
      auto [result, log] = runAndLog(call.c_str());
      EXPECT_EQ(result, bad) << call;
      EXPECT_NE(log.find(bad), std::string::npos) << call << log;
    }
    // The getter's own error comes through unchanged, so the result is "boom" without the native's
    // name.
    const std::string getter =
        "caught(function () { m." + std::string(align) + "(1, {get x() { throw new Error('boom'); }}); })";
    EXPECT_EQ(run(getter.c_str()), "boom");
  }
  evalText("m = cyclic = deep = held = null");
}

TEST_F(Menus, CallFuncCallsWithTheTargetAndExtraThroughAnActionManager) {
  // A private action manager, driven by hand, makes the timing exact. run() updates it twice, so
  // an action that fired again on the second update would leave a second note.
  evalText("var node = new cc.Node(); root.addChild(node);"
           "var am = new cc.ActionManager(); var self = {};"
           // A sloppy function called with a null this sees the global object.
           "var G = (function () { return this; })();"
           "function run(a) { am.addAction(a, node, false); am.update(0); am.update(0); }");
  evalText("run(cc.CallFunc.create(function (n) {"
           "  note('plain ' + (n === node) + ' ' + (this === G) + ' ' + arguments.length); }))");
  EXPECT_EQ(takeSeen(), "plain true true 1");
  // With a target and an extra value, the target is `this`, the node is still the first argument
  // and the extra value is the second.
  evalText("run(cc.CallFunc.create(function (n, x) {"
           "  note('extra ' + (this === self) + ' ' + x.v); }, self, {v: 7}))");
  EXPECT_EQ(takeSeen(), "extra true 7");
  // initWithFunction replaces the function given to create. The one it sets throws after its note,
  // and the second update does not call it again.
  evalText("var c = cc.CallFunc.create(function () {}); c.initWithFunction(function (n) {"
           "  note('re ' + (n === node)); throw new Error('x'); }); run(c)");
  EXPECT_EQ(takeSeen(), "re true");
  expectCases({
      {"cc.CallFunc.create()", "Invalid number of arguments"},
      {"cc.CallFunc.create(1, 2, 3, 4)", "Invalid number of arguments"},
  });
  evalText("node.removeFromParent(); node = am = c = null");
}

TEST_F(Menus, SaveToFileWritesUnderTheWritablePathAndCallsBackOnceOnALaterFrame) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("mv_menus_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // FileUtils is a singleton, so this path holds for the whole process until it is set again at
  // the end of the test.
  FileUtils::getInstance()->setWritablePath(dir.string() + "/");
  evalText("var rt = cc.RenderTexture.create(4, 4); rt.clear(1, 0, 0, 1);");
  // Two kinds of refusal: a name that cannot be written, by its extension or by leaving the
  // directory, returns false, while arguments of the wrong form raise an error. The callback is
  // called when the second argument is undefined; with `true` there, the file is written but the
  // function in third place is not called. `seen.length` being 0 right after the first save shows
  // that the callback waits for a later frame.
  expectCases({
      {"rt.saveToFile('a.png', undefined, function (t, name) {"
       "  note((this === rt) + ' ' + (t === rt) + ' ' + name.slice(-5)); })", "true"},
      {"seen.length", "0"},
      {"rt.saveToFile('b.png', true, function () { note('format form'); })", "true"},
      {"rt.saveToFile('c.jpg')", "false"},
      {"rt.saveToFile('../escape.png')", "false"},
      {"rt.saveToFile({toString: undefined, valueOf: undefined})",
       "js_cocos2dx_RenderTexture_saveToFile : wrong number of arguments"},
      {"rt.saveToFile('d.png', 'x', true, null)", "js_cocos2dx_RenderTexture_saveToFile : wrong number of arguments"},
      {"rt.saveToFile()", "js_cocos2dx_RenderTexture_saveToFile : wrong number of arguments"},
      {"cc.RenderTexture.prototype.saveToFile.call({}, 'a.png')",
       "js_cocos2dx_RenderTexture_saveToFile : Invalid Native Object"},
  });
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  // The first update lets the waiting callback run, and the second would expose a repeat: just one
  // note is expected.
  scheduler->update(0.0f);
  scheduler->update(0.0f);
  EXPECT_EQ(takeSeen(), "true true a.png");
  EXPECT_TRUE(fs::exists(dir / "a.png"));
  EXPECT_TRUE(fs::exists(dir / "b.png"));
  std::ifstream png(dir / "a.png", std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with a byte that is not a letter, followed by "PNG", hence the skip of one.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  // "../escape.png" would have landed in the parent of the test's directory.
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.png"));
  FileUtils::getInstance()->setWritablePath("");
  evalText("rt = null");
  fs::remove_all(dir);
}

TEST_F(Menus, AnItemMadeByTheEngineIsTheSameSenderEachTime) {
  MenuItem* bare = MenuItem::create();
  bare->setContentSize(Size(100, 40));
  Menu* menu = Menu::createWithArray(Vector<MenuItem*>{bare});
  // The item was made in C++ and has no script object so far; expose() below gives it one.
  ASSERT_EQ(objectOf(bare), nullptr);
  // Bound only now: the closure's sender conversion finds this same object.
  expose("bareItem", bare);
  // Keeping each sender in an array lets the test compare the two taps with each other, not just
  // each with `bareItem`.
  evalText("var senders = [];"
           "bareItem.setCallback(function (s) { senders.push(s); note('sender ' + (s === bareItem)); });");
  root->addChild(menu);
  tap(1, 240, 160);
  tap(2, 240, 160);
  EXPECT_EQ(takeSeen(), "sender true; sender true");
  EXPECT_EQ(evalText("senders[0] === senders[1]"), "true");
  menu->removeFromParent();
  evalText("bareItem = senders = null");
}

TEST_F(Menus, LabelItemsForwardTextAndShowTheDisabledColour) {
  // Text set on the item reaches its label. Disabling the item colours the label 1,2,3, and
  // enabling it brings back the white it had before. initWithNormalImage turns numbers into file
  // names but refuses null.
  expectCases({
      {"var lab = new cc.LabelTTF(); var li = cc.MenuItemLabel.create(lab);"
       "li.setString('hello'); lab.getString()", "hello"},
      {"li.setDisabledColor({r: 1, g: 2, b: 3}); li.setEnabled(false); var c = lab.getColor();"
       "[c.r, c.g, c.b].join()", "1,2,3"},
      {"li.setEnabled(true); c = lab.getColor(); [c.r, c.g, c.b].join()", "255,255,255"},
      {"var im = new cc.MenuItemImage(); im.initWithNormalImage(1, 2, 3, null)", "true"},
      {"im.initWithNormalImage(null, 'a', 'b', null)",
       "js_cocos2dx_MenuItemImage_initWithNormalImage : Error processing arguments"},
  });
  evalText("lab = li = im = null");
}

TEST_F(Menus, AtlasItemsPassTheLowBitsOfTheStartCharacter) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("mv_atlas_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  evalText(("var dir = '" + dir.string() + "/';").c_str());
  evalText("cc.RenderTexture.create(64, 48).newImage().saveToFile(dir + 'map.png', false);"
           "var af = new cc.MenuItemAtlasFont();");
  // 321 is 256 + 65, so its low eight bits are 65, and 65.9 loses its fraction: all three starts
  // end as 65, the code of 'A'.
  for (const char* start : {"321", "65", "65.9"}) {
    std::string src = std::string("af.initWithString('A', dir + 'map.png', 16, 24, ") + start + ", null)";
    EXPECT_EQ(evalText(src.c_str()), "true") << start;
    // getLabel() returns a more general type; the cast both checks that the label is an atlas and
    // gives access to getStartChar().
    auto* label = dynamic_cast<LabelAtlas*>(nativeOf<MenuItemAtlasFont>("af")->getLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStartChar(), 65) << start;
  }
  expectCases({
      {"af.initWithString('A', dir + 'map.png', 16, 24, NaN, null)",
       "js_cocos2dx_MenuItemAtlasFont_initWithString : Error processing arguments"},
  });
  evalText("af = null");
  fs::remove_all(dir);
}

// Objects C++ still holds after a restart keep callables of the runtime that
// ended: they must neither call into it nor unroot in the new one.
TEST_F(Menus, CallablesFromAnEarlierRuntimeNeitherCallNorUnroot) {
  // One object for each way of storing a script function: setCallback, initWithCallback and
  // cc.CallFunc.
  evalText("var it = new cc.MenuItem(); it.setCallback(function () { note('set'); });"
           "var ma = new cc.MenuItem(); ma.initWithCallback(function () { note('init'); });"
           "var cf = cc.CallFunc.create(function () { note('action'); });");
  std::vector<Ref*> kept = {nativeOf<MenuItem>("it"), nativeOf<MenuItem>("ma"), nativeOf<CallFuncN>("cf")};
  for (Ref* r : kept) {
    ASSERT_NE(r, nullptr);
    // The script side lets go of these objects when its runtime ends, so this reference is what
    // keeps them alive until the release at the end.
    r->retain();
  }
  ScriptingCore::getInstance()->restartRuntime();
  startHost();
  // The old globals went with the old runtime. Without a new note() and `seen`, a stray call would
  // have nowhere to show.
  evalText("var seen = []; function note(s) { seen.push(s); }");
  static_cast<MenuItem*>(kept[0])->activate();
  static_cast<MenuItem*>(kept[1])->activate();
  auto* action = static_cast<CallFuncN*>(kept[2]);
  Node* target = Node::create();
  // The action hands its target to the function it calls, so it gets one before execute().
  action->startWithTarget(target);
  action->execute();
  EXPECT_EQ(takeSeen(), "");
  // Collects once while the old callables still exist and once after the releases have let them
  // go, so that a root wrongly touched in the new runtime has a chance to show.
  JS_GC(cx());
  for (Ref* r : kept) r->release();
  JS_GC(cx());
}

}  // namespace

