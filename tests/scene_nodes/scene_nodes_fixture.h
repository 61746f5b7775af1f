// A running host with the core classes and the hand-written core natives,
// installed as the engine's script engine, with a running root node.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "support/root_fixture.h"

namespace scenetest {

class SceneNodesTest : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    expose("root", root);
    // r(v): v rounded to 3 places, -0 as 0; rs(o): the rounded values of o's
    // fields; m16(m): a matrix's length and rounded elements; own(o): "name/length"
    // of each own function of o, in definition order.
    evalText("var r = function (v) { return Math.round(v * 1000) / 1000 + 0; };"
             "var rs = function (o) { return Object.keys(o).map(function (k) {"
             "  return r(o[k]); }).join(); };"
             "var m16 = function (m) { return m.length + ':' + m.map(r).join(); };"
             "var own = function (o) { return Object.getOwnPropertyNames(o).filter(function (k) {"
             "  return k !== 'constructor' &&"
             "         typeof Object.getOwnPropertyDescriptor(o, k).value === 'function';"
             "}).map(function (k) { return k + '/' + o[k].length; }).join(); };");
  }
};

}  // namespace scenetest
