// What script a native's conversion ran threw is the call's error: the
// script catches exactly its own, also from a native that chooses among
// several signatures (generated or written by hand), where the count message
// stays for a count no signature takes and for a value none accepts; and no
// later argument's script runs under it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ScriptSupport.h"
#include "auto/core/register_all.h"
#include "support/game_host.h"

void registerKitProbe(JSContext* cx, JS::HandleObject global);

namespace {

class ScriptErrors
    : public jstest::GameRegistrarsSuite<js_cocos2dx_registerAll, registerKitProbe> {
 protected:
  void SetUp() override {
    evalText(
        "var mine = new Error('mine');"
        "function thrower() { throw mine; }"
        // The three ways converting a value runs script that throws.
        "var throwers = {"
        "  getter: function () { var o = {};"
        "    ['valueOf', 'toString', 'x', 'y', 'a', 'k'].forEach(function (name) {"
        "      Object.defineProperty(o, name, {get: thrower, enumerable: true}); });"
        "    return o; },"
        "  valueOf: function () { return {valueOf: thrower, toString: thrower}; },"
        "  proxy: function () { return new Proxy({}, {get: thrower, has: thrower,"
        "    ownKeys: thrower, getOwnPropertyDescriptor: thrower}); } };"
        "function caught(call, how) {"
        "  try { call(throwers[how]()); return 'no error'; }"
        "  catch (e) { return e === mine ? 'mine' : String(e && e.message); } }"
        "var node = new cc.Node(), kid = new cc.Node();"
        "var program = cc.GLProgram.createWithString('void main() {}', 'void main() {}');"
        "program.link(); var st = cc.GLProgramState.create(program);"
        "var tex = new cc.Texture2D();"
        "var camera = new cc.Camera(), margins = new ccui.LayoutParameter();"
        // A matrix whose element getter converts the thrower.
        "function matrix(t) { var m = [];"
        "  for (var i = 0; i < 16; ++i) m.push(0);"
        "  Object.defineProperty(m, 5, {get: function () { return +t; }}); return m; }");
  }
};

TEST_F(ScriptErrors, WhatScriptThrewIsTheCallsError) {
  struct Row {
    const char* call;  // a function of the throwing value t
    const char* ways;  // the throwers that reach script: getter, valueOf, proxy
  };
  const Row rows[] = {
      // generated, several signatures
      {"function (t) { node.setScale(t, 2); }", "getter valueOf proxy"},
      {"function (t) { node.addChild(kid, t); }", "getter valueOf proxy"},
      {"function (t) { cc.MoveBy.create(1, {x: t, y: 1}); }", "getter valueOf proxy"},
      {"function (t) { cc.ScaleTo.create(1, t); }", "getter valueOf proxy"},
      {"function (t) { cc.LabelTTF.create('a', 'Arial', t); }", "getter valueOf proxy"},
      // a particle dictionary: reading one runs no valueOf
      {"function (t) { cc.ParticleSystem.create({k: t}); }", "getter proxy"},
      // written by hand
      {"function (t) { node.setAdditionalTransform({a: t, b: 1, c: 1, d: 1, tx: 0, ty: 0}); }",
       "getter valueOf proxy"},
      {"function (t) { node.setAdditionalTransform(matrix(t)); }", "getter valueOf proxy"},
      {"function (t) { cc.Label.createWithTTF({fontSize: t}, 'x', 0, 0, 0); }",
       "getter valueOf proxy"},
      {"function (t) { st.setUniformVec4(t, {x: 0, y: 0, z: 0, w: 0}); }",
       "getter valueOf proxy"},
  };
  for (const Row& row : rows) {
    for (const char* how : {"getter", "valueOf", "proxy"}) {
      if (!std::strstr(row.ways, how)) continue;
      const std::string src = std::string("caught(") + row.call + ", '" + how + "')";
      EXPECT_EQ(run(src.c_str()), "mine") << how << ": " << row.call;
    }
  }
}

TEST_F(ScriptErrors, CountsAndTypesNoSignatureTakesGiveTheCountMessage) {
  expectCases({
      {"node.setScale()", "js_cocos2dx_Node_setScale : wrong number of arguments"},
      {"node.setScale('x', 2)", "js_cocos2dx_Node_setScale : wrong number of arguments"},
      {"node.addChild(kid, {})", "js_cocos2dx_Node_addChild : wrong number of arguments"},
      {"cc.ParticleSystem.create(true)",
       "js_cocos2dx_ParticleSystemQuad_create : wrong number of arguments"},
      // no map at all, which a property list cannot hold either
      {"cc.ParticleSystem.create(new Map())",
       "js_cocos2dx_ParticleSystemQuad_create : wrong number of arguments"},
      {"new cc.ParticleSystem().initWithDictionary(function () {}, 'dir/')",
       "js_cocos2dx_ParticleSystem_initWithDictionary : wrong number of arguments"},
      // a conversion's own message about the value gives way to the count message
      {"tex.initWithString('x', null)",
       "js_cocos2dx_Texture2D_initWithString : wrong number of arguments"},
      {"st.setUniformMat4('u', [1, 2])",
       "js_cocos2dx_GLProgramState_setUniformMat4 : wrong number of arguments"},
      {"node.setAdditionalTransform()",
       "js_cocos2dx_Node_setAdditionalTransform : wrong number of arguments"},
      {"node.setAdditionalTransform(null)",
       "js_cocos2dx_Node_setAdditionalTransform : wrong number of arguments"},
      {"cc.Label.createWithTTF({}, 'x', 0, 0, 0)",
       "js_cocos2dx_Label_createWithTTF : wrong number of arguments"},
      {"st.setUniformVec4({}, {})",
       "js_cocos2dx_GLProgramState_setUniformVec4 : wrong number of arguments: 2, was expecting 2"},
  });
}

// A native converting every argument stops at the first whose script threw.
TEST_F(ScriptErrors, NoLaterArgumentRunsScriptUnderTheError) {
  evalText("var seen = [];"
           "var noted = {valueOf: function () { seen.push('next'); return 1; },"
           "             get x() { seen.push('next'); return 1; }, y: 1, z: 1};"
           "function threw(call) { try { call(); return 'no error'; }"
           "  catch (e) { return (e === mine ? 'mine' : String(e)) + seen.splice(0).join(' '); } }");
  expectCases({
      {"threw(function () { camera.unproject({get width() { thrower(); }}, noted); })", "mine"},
      {"threw(function () { camera.isVisibleInFrustum({get min() { thrower(); }, max: noted}); })",
       "mine"},
      {"threw(function () { margins.setMargin(throwers.valueOf(), noted, 1, 1); })", "mine"},
  });
}

}  // namespace
