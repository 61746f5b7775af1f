// A host with the core classes and the hand-written core bindings, installed
// as the engine's script engine, and a program compiled from text:
//   uniforms  u_time 0, u_color 1, u_tex 2, u_pair[2] 3-4, then the built-ins
//   attributes a_position 0, a_texCoord 1
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GLProgram.h"
#include "auto/core/register_all.h"
#include "core/registrar.h"
#include "support/root_fixture.h"

namespace gltest {

class GLBindings : public jstest::RootTest<js_cocos2dx_registerAll, registerSpecificsBindings> {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    defineShape();
    JS::RootedValue ignored(cx());
    eval("var vsh = 'attribute vec4 a_position;\\nattribute highp vec2 a_texCoord;\\n"
         "uniform float u_time; uniform mediump vec4 u_color;\\n"
         "void main() { gl_Position = CC_MVPMatrix * a_position; }';"
         "var fsh = '#ifdef GL_ES\\nprecision lowp float;\\n#endif\\n"
         "uniform sampler2D u_tex; // uniform float u_commented;\\n"
         "/* uniform float u_blocked; */ uniform vec2 u_pair[2]; uniform vec4 u_color;\\n"
         "void main() { gl_FragColor = u_color * texture2D(u_tex, u_pair[0]); }';"
         "var p = cc.GLProgram.createWithString(vsh, fsh); p.link(); p.updateUniforms();"
         "var col = {r: 51, g: 102, b: 153, a: 204};",
         &ignored);
    program = nativeOf<cocos2d::GLProgram>("p");
    ASSERT_NE(program, nullptr);
  }
  void TearDown() override {
    drainPool();
    RootTest::TearDown();
  }

  cocos2d::GLProgram* program = nullptr;
};

}  // namespace gltest
