// Maps reach the engine and come back whole through every native that takes
// or gives one: tile-map properties, animation frames' user info, tile
// properties by id, object lists, the configuration's values, particle and
// animation dictionaries.
#include <gtest/gtest.h>

#include <string>

#include "natives_fixture.h"

namespace {

using nativestest::Natives;

class MapNatives : public Natives {
 protected:
  void SetUp() override {
    Natives::SetUp();
    evalText(
        "function boom() { throw new Error('boom'); }"
        "function shown(x) {"
        "  if (typeof x === 'string') return JSON.stringify(x);"
        "  if (typeof x !== 'object' || x === null) return String(x);"
        "  return '{' + Object.keys(x).sort().map(function (k) {"
        "    return JSON.stringify(k) + ':' + shown(x[k]); }).join(',') + '}';"
        "}"
        "var save = {'1': 'cleared', 0: 'zero', best: 3, nested: {'2': 'x', list: [{7: 'y'}]}};"
        "var unreadable = {best: 3, get inventory() { boom(); }};");
  }
};

// The setter and the getter of one map, through its native.
struct MapPair {
  const char* make;
  const char* set;
  const char* get;
};
const MapPair kMapPairs[] = {
    {"new cc.TMXTiledMap()", "setProperties", "getProperties"},
    {"new cc.TMXLayer()", "setProperties", "getProperties"},
    {"new cc.TMXLayerInfo()", "setProperties", "getProperties"},
    {"new cc.TMXMapInfo()", "setProperties", "getProperties"},
    {"new cc.TMXObjectGroup()", "setProperties", "getProperties"},
    {"new cc.AnimationFrame()", "setUserInfo", "getUserInfo"},
};

TEST_F(MapNatives, EveryNativeThatTakesAMapKeepsEveryKeyAndRefusesWhatItCannotRead) {
  const char* const kSaved = "{\"0\":\"zero\",\"1\":\"cleared\",\"best\":3,"
                             "\"nested\":{\"2\":\"x\",\"list\":{\"0\":{\"7\":\"y\"}}}}";
  for (const auto& p : kMapPairs) {
    const std::string o = "(function () { var o = " + std::string(p.make) + "; ";
    const std::string set = o + "o." + p.set + "(save); return shown(o." + p.get + "()); })()";
    EXPECT_EQ(run(set.c_str()), kSaved) << p.make;
    const std::string refused = o + "o." + p.set + "({kept: 1}); try { o." + p.set +
                                "(unreadable); } catch (e) { return e.message + ' ' + shown(o." + p.get +
                                "()); } })()";
    EXPECT_EQ(run(refused.c_str()), "boom {\"kept\":1}") << p.make;
  }
  const std::string saved = kSaved;
  const struct {
    const char* src;
    std::string expected;
  } cases[] = {
      {"var info = new cc.TMXMapInfo(); info.setTileProperties({3: save, '-4': {0: 'z'}, name: 'no id'});"
       "shown(info.getTileProperties())",
       "{\"-4\":{\"0\":\"z\"},\"3\":" + saved + "}"},
      {"info.setTileProperties({3: unreadable})", "boom"},
      {"var group = new cc.TMXObjectGroup(); group.setObjects([save, {5: 'five'}]); shown(group.getObjects())",
       "{\"0\":" + saved + ",\"1\":{\"5\":\"five\"}}"},
      {"group.setObjects([save, unreadable])", "boom"},
      {"group.getObjects().length", "2"},
      {"var config = cc.Configuration.getInstance(); config.setValue('game.save', save);"
       "shown(config.getValue('game.save'))",
       saved},
      {"config.setValue('game.save', unreadable)", "boom"},
      {"cc.AnimationCache.getInstance().addAnimationsWithDictionary(unreadable, 'a.plist')", "boom"},
      // Overloaded: the error names the native; the system is left as it was.
      {"var ps = new cc.ParticleSystem(); ps.initWithDictionary({maxParticles: 12});"
       "var tries = [[{maxParticles: 40, get x() { boom(); }}], [{maxParticles: 40, get x() { boom(); }}, 'dir/']];"
       "tries.map(function (args) { try { ps.initWithDictionary.apply(ps, args); return 'done'; }"
       "  catch (e) { return 'threw ' + ps.getTotalParticles(); } }).join()",
       "threw 12,threw 12"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.src), c.expected) << c.src;
}

// What a property list cannot hold as itself is refused by the conversion,
// so by every native that takes a map, a value or a list of them: the script
// gets the error naming the key, and what the native kept stays as it was.
TEST_F(MapNatives, EveryNativeThatTakesAMapRefusesWhatAPropertyListCannotHold) {
  const std::string coins = "key 'coins' holds a BigInt, which a property list cannot hold";
  for (const auto& p : kMapPairs) {
    const std::string src = "(function () { var o = " + std::string(p.make) + "; o." + p.set +
                            "({kept: 1}); try { o." + p.set + "({best: 3, coins: 5n}); return 'taken'; }" +
                            " catch (e) { return e.message + ' ' + shown(o." + p.get + "()); } })()";
    EXPECT_EQ(run(src.c_str()), coins + " {\"kept\":1}") << p.make;
  }
  const struct {
    const char* src;
    std::string expected;
  } cases[] = {
      {"var info = new cc.TMXMapInfo(); info.setTileProperties({3: {at: new Date(0)}})",
       "key '3.at' holds a Date object, which a property list cannot hold"},
      {"var group = new cc.TMXObjectGroup(); group.setObjects([{ok: 1}]);"
       "group.setObjects([{ok: 2}, {onHit: function () {}}])",
       "key '[1].onHit' holds a function, which a property list cannot hold"},
      {"shown(group.getObjects())", "{\"0\":{\"ok\":1}}"},
      {"var config = cc.Configuration.getInstance(); config.setValue('game.save', {coins: 1});"
       "config.setValue('game.save', {coins: 5n})",
       coins},
      {"config.setValue('game.seen', new Set())", "the value given is a Set object, which a property list cannot hold"},
      {"shown(config.getValue('game.save'))", "{\"coins\":1}"},
      {"cc.AnimationCache.getInstance().addAnimationsWithDictionary({animations: new Map()}, 'a.plist')",
       "key 'animations' holds a Map object, which a property list cannot hold"},
      {"var menu = new cc.Menu(); menu.alignItemsInColumns(2, 3n)",
       "element '[1]' holds a BigInt, which a property list cannot hold"},
      // Overloaded: each signature refused, the system left as it was.
      {"var ps = new cc.ParticleSystem(); ps.initWithDictionary({maxParticles: 12});"
       "[[{maxParticles: 40, coins: 5n}], [{maxParticles: 40, coins: 5n}, 'dir/']].map(function (args) {"
       "  try { ps.initWithDictionary.apply(ps, args); return 'done'; }"
       "  catch (e) { return 'threw ' + ps.getTotalParticles(); } }).join()",
       "threw 12,threw 12"},
      // A map an overloaded native takes keeps the path as its error.
      {"cc.ParticleSystem.create({maxParticles: 40, at: new Date(0)})",
       "key 'at' holds a Date object, which a property list cannot hold"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.src), c.expected) << c.src;
}

// A map or list that holds itself, or nests deeper than any property list the
// engine reads, is taken by none: every native that takes one, of one
// signature or several, fails with its name and "Error processing
// arguments", never with a count message.
TEST_F(MapNatives, AMapThatHoldsItselfOrNestsTooDeepFailsEveryNativeAlike) {
  evalText("var loop = {a: 1}; loop.self = loop;"
           "var ring = [1]; ring.push({back: ring});"
           "var deep = {}; for (var i = 0; i < 100; ++i) deep = {in: deep};"
           "function message(call, v) {"
           "  try { call(v); return 'taken'; } catch (e) { return e.message; } }");
  struct Row {
    const char* call;  // a function of the value v
    const char* native;
  };
  const Row rows[] = {
      {"function (v) { new cc.TMXTiledMap().setProperties(v); }",
       "js_cocos2dx_TMXTiledMap_setProperties"},
      {"function (v) { new cc.AnimationFrame().setUserInfo(v); }",
       "js_cocos2dx_AnimationFrame_setUserInfo"},
      {"function (v) { new cc.TMXMapInfo().setTileProperties({3: v}); }",
       "js_cocos2dx_TMXMapInfo_setTileProperties"},
      {"function (v) { new cc.TMXObjectGroup().setObjects([v]); }",
       "js_cocos2dx_TMXObjectGroup_setObjects"},
      {"function (v) { cc.Configuration.getInstance().setValue('k', v); }",
       "js_cocos2dx_Configuration_setValue"},
      {"function (v) {"
       "   cc.AnimationCache.getInstance().addAnimationsWithDictionary(v, 'a.plist'); }",
       "js_cocos2dx_AnimationCache_addAnimationsWithDictionary"},
      {"function (v) { new cc.Menu().alignItemsInColumns(2, v); }",
       "js_cocos2dx_CCMenu_alignItemsInColumns"},
      {"function (v) { cc.FileUtils.getInstance().writeToFile(v, root + '/m.plist'); }",
       "js_cocos2dx_FileUtils_writeToFile"},
      // several signatures
      {"function (v) { cc.ParticleSystem.create(v); }", "js_cocos2dx_ParticleSystemQuad_create"},
      {"function (v) { new cc.ParticleSystem().initWithDictionary(v); }",
       "js_cocos2dx_ParticleSystem_initWithDictionary"},
      {"function (v) { new cc.ParticleSystem().initWithDictionary(v, 'dir/'); }",
       "js_cocos2dx_ParticleSystem_initWithDictionary"},
  };
  for (const Row& row : rows) {
    for (const char* value : {"loop", "{list: ring}", "deep"}) {
      const std::string src = std::string("message(") + row.call + ", " + value + ")";
      EXPECT_EQ(run(src.c_str()), std::string(row.native) + " : Error processing arguments")
          << value << ": " << row.call;
    }
  }
}

}  // namespace
