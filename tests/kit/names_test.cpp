// Names a script gives the engine to find things by: a lone surrogate (half
// of an emoji, a name cut inside one) is kept, so two halves stay two names,
// a name comes back unit for unit, and a line naming one shows it escaped.
#include <gtest/gtest.h>

#include <string>

#include "Director.h"
#include "Node.h"
#include "Scheduler.h"
#include "ScriptSupport.h"
#include "auto/core/register_all.h"
#include "support/game_host.h"

void registerKitProbe(JSContext* cx, JS::HandleObject global);

namespace {

// The game's registrars: ccui and the timer natives with the core classes.
class Names : public jstest::GameRegistrarsSuite<js_cocos2dx_registerAll, registerKitProbe> {
 protected:
  void SetUp() override {
    ScriptingCore::getInstance()->setInScriptCall(false);
    // a and b: the halves of two emoji after the same text.
    evalText("var a = 'slot \\ud83c', b = 'slot \\ud83d';"
             "var d = cc.Director.getInstance().getEventDispatcher();");
  }
};

// Every way a script finds a thing by its name tells the two halves apart.
TEST_F(Names, TwoHalvesStayTwoNames) {
  expectCases({
      // nodes, and widgets, which are nodes
      {"var p = new cc.Node(), x = new cc.Node(), y = new cc.Node();"
       "x.setName(a); y.setName(b); p.addChild(x); p.addChild(y);"
       "[p.getChildByName(b) === y, p.getChildByName(a) === x].join()",
       "true,true"},
      {"var p = new cc.Node(), x = new cc.Node(), y = new cc.Node();"
       "p.addChild(x, 0, a); p.addChild(y, 0, b); p.removeChildByName(a);"
       "p.getChildren().length + ',' + (p.getChildByName(b) === y)",
       "1,true"},
      {"var p = new cc.Node(), x = new cc.Node(), y = new cc.Node();"
       "x.setName(a); y.setName(b); p.addChild(x); p.addChild(y); var found = [];"
       "p.enumerateChildren(b, function (n) { found.push(n === y ? 'y' : 'x'); });"
       // a lone surrogate is one character to a pattern, as to a script's own
       "p.enumerateChildren('slot .', function (n) { found.push(n === y ? 'y' : 'x'); });"
       "found.join()",
       "y,x,y"},
      {"var r = ccui.Layout.create(), u = ccui.Button.create(), v = ccui.Button.create();"
       "u.setName(a); v.setName(b); r.addChild(u); r.addChild(v);"
       "ccui.Helper.seekWidgetByName(r, b) === v",
       "true"},
      // components
      {"var p = new cc.Node(), c = new cc.Component(), e = new cc.Component();"
       "c.setName(a); e.setName(b); p.addComponent(c); p.addComponent(e);"
       "var both = [p.getComponent(b) === e, p.getComponent(a) === c].join();"
       "p.removeComponent(a); both + ',' + (p.getComponent(b) === e) + ',' + p.getComponent(a)",
       "true,true,true,null"},
      // custom events: through addCustomListener and a listener of their own
      {"var heard = [];"
       "var la = d.addCustomListener(a, function () { heard.push('a'); });"
       "var lb = cc.EventListenerCustom.create(b, function (e) { heard.push('b'); });"
       "d.addEventListenerWithFixedPriority(lb, 1);"
       "d.dispatchEvent(new cc.EventCustom(b)); d.dispatchEvent(new cc.EventCustom(a));"
       "d.removeCustomListeners(b); d.dispatchEvent(new cc.EventCustom(b));"
       "d.dispatchEvent(new cc.EventCustom(a)); d.removeListener(la); heard.join()",
       "b,a,a"},
      // the sprite frame and animation caches, and lookups through them
      {"var tex = new cc.Texture2D(); tex.initWithString('ab', 'Arial', 10);"
       "var fa = cc.SpriteFrame.createWithTexture(tex, {x: 0, y: 0, width: 1, height: 1}),"
       "    fb = cc.SpriteFrame.createWithTexture(tex, {x: 0, y: 0, width: 2, height: 2});"
       "var cache = cc.SpriteFrameCache.getInstance();"
       "cache.addSpriteFrame(fa, a); cache.addSpriteFrame(fb, b);"
       "var s = cc.Sprite.createWithSpriteFrameName(b), t = new cc.Sprite(); t.setSpriteFrame(a);"
       "var nine = ccui.Scale9Sprite.createWithSpriteFrameName(a);"
       "var seen = [cache.getSpriteFrame(b) === fb, s.isFrameDisplayed(fb), t.isFrameDisplayed(fa),"
       "            nine.getSprite().isFrameDisplayed(fa)];"
       "cache.removeSpriteFrameByName(a); seen.push(cache.getSpriteFrame(b) === fb);"
       "cache.removeSpriteFrameByName(b); seen.join()",
       "true,true,true,true,true"},
      {"var animations = cc.AnimationCache.getInstance();"
       "var na = cc.Animation.createWithSpriteFrames([fa], 1), nb = cc.Animation.createWithSpriteFrames([fb], 2);"
       "animations.addAnimation(na, a); animations.addAnimation(nb, b);"
       "var seen = [animations.getAnimation(b) === nb, animations.getAnimation(a) === na];"
       "var shown = new cc.Sprite(); shown.setDisplayFrameWithAnimationName(a, 0);"
       "seen.push(shown.isFrameDisplayed(fa));"
       "animations.removeAnimation(a); seen.push(animations.getAnimation(b) === nb);"
       "animations.removeAnimation(b); seen.join()",
       "true,true,true,true"},
      // a tile map's layers and object groups
      {"var m = new cc.TMXTiledMap(), la = new cc.TMXLayer(), lb = new cc.TMXLayer();"
       "la.setLayerName(a); lb.setLayerName(b); m.addChild(la); m.addChild(lb);"
       "var ga = new cc.TMXObjectGroup(), gb = new cc.TMXObjectGroup();"
       "ga.setGroupName(a); gb.setGroupName(b); m.setObjectGroups([ga, gb]);"
       "[m.getLayer(b) === lb, m.getLayer(a) === la, m.getObjectGroup(b) === gb].join()",
       "true,true,true"},
      // a relative layout places a widget beside the one its name names
      {"var r = ccui.Layout.create(); r.setLayoutType(3);"
       "r.setContentSize(200, 100); var u = ccui.Button.create(), v = ccui.Button.create(),"
       " w = ccui.Button.create(); [u, v, w].forEach(function (x) { x.ignoreContentAdaptWithSize(false);"
       " x.setContentSize(10, 10); r.addChild(x); });"
       "function place(x, align, name, to) { var l = new ccui.RelativeLayoutParameter();"
       " l.setAlign(align); l.setRelativeName(name); if (to) l.setRelativeToWidgetName(to);"
       " x.setLayoutParameter(l); }"
       "place(u, 7, a);"
       "place(v, 9, b);"
       "place(w, 11, 'w', b);"
       "r.forceDoLayout(); Math.round(w.getPositionX())",
       "195"},
  });
}

// A timer's key is a name too: each half keys a timer of its own.
TEST_F(Names, TimerKeysOfTwoHalvesAreTwoTimers) {
  evalText("var ticks = [], target = {}, s = cc.Director.getInstance().getScheduler();"
           "s.schedule(function () { ticks.push('a'); }, target, 0, 10, 0, false, a);"
           "s.schedule(function () { ticks.push('b'); }, target, 0, 10, 0, false, b);");
  cocos2d::Director::getInstance()->getScheduler()->update(0.1f);
  EXPECT_EQ(evalText("s.unschedule(a, target); ticks.join()"), "a,b");
  cocos2d::Director::getInstance()->getScheduler()->update(0.1f);
  EXPECT_EQ(evalText("s.unschedule(b, target); ticks.join()"), "a,b,b");
}

// What a script named comes back as it named it, unit for unit.
TEST_F(Names, ANameComesBackUnitForUnit) {
  evalText("var names = [a, b, '\\udc00\\ud800', 'a\\ud83d\\ude00b', '\\ufffd', '\\u0000x', ''];"
           "function same(set, get) {"
           "  return names.every(function (n) { set(n); return get() === n; }); }");
  expectCases({
      {"var n = new cc.Node(); same(function (v) { n.setName(v); }, function () { return n.getName(); })",
       "true"},
      {"var c = new cc.Component(); same(function (v) { c.setName(v); }, function () { return c.getName(); })",
       "true"},
      {"var e; same(function (v) { e = new cc.EventCustom(v); }, function () { return e.getEventName(); })",
       "true"},
      {"var heard; var l = cc.EventListenerCustom.create(b, function (e) { heard = e.getEventName(); });"
       "d.addEventListenerWithFixedPriority(l, 1); d.dispatchEvent(new cc.EventCustom(b));"
       "d.removeListener(l); heard === b",
       "true"},
      {"var w = ccui.Button.create();"
       "same(function (v) { w.setCallbackName(v); }, function () { return w.getCallbackName(); })",
       "true"},
      {"var l = new cc.TMXLayer(), g = new cc.TMXObjectGroup();"
       "same(function (v) { l.setLayerName(v); }, function () { return l.getLayerName(); }) &&"
       "same(function (v) { g.setGroupName(v); }, function () { return g.getGroupName(); })",
       "true"},
      {"var l = new ccui.RelativeLayoutParameter();"
       "same(function (v) { l.setRelativeName(v); }, function () { return l.getRelativeName(); }) &&"
       "same(function (v) { l.setRelativeToWidgetName(v); },"
       "     function () { return l.getRelativeToWidgetName(); })",
       "true"},
  });
}

// A line that names such a name shows the lone surrogate escaped, as
// JSON.stringify writes it.
TEST_F(Names, ALineShowsALoneSurrogateEscaped) {
  EXPECT_EQ(runAndLog("cc.SpriteFrameCache.getInstance().getSpriteFrame(a)"),
            std::make_pair(std::string("null"),
                           std::string("SpriteFrameCache::getSpriteFrameByName: no sprite frame 'slot \\ud83c'\n")));
  EXPECT_EQ(runAndLog("cc.Sprite.createWithSpriteFrameName(b + '\\ud83c\\udf4e')"),
            std::make_pair(std::string("null"),
                           std::string("Sprite::createWithSpriteFrameName: no sprite frame "
                                       "'slot \\ud83d\xF0\x9F\x8D\x8E'\n")));
}

}  // namespace
