// cc.GLProgramState as scripts see it: the overload order of the setters,
// the hand-written setters, applying, and the callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gl_fixture.h"
#include "host/report.h"
#include "kit/shapes.h"
#include "textures/Texture2D.h"

using namespace cocos2d;

namespace {

using Kind = GLProgramState::UniformValue::Kind;

// Scripts act on `st`, a state created for the base fixture's program `p`, and the tests read what
// it stored through the native pointer `state`. The uniform and attribute locations they rely on
// are those listed in the fixture header.
class States : public gltest::GLBindings {
 protected:
  void SetUp() override {
    GLBindings::SetUp();
    JS::RootedValue ignored(cx());
    // The texture is initialised from text so that it has a real, non-zero texture name, which the
    // texture test asserts before using it.
    eval("var st = cc.GLProgramState.create(p); var tex = new cc.Texture2D();"
         "tex.initWithString('ab', 'Arial', 10);",
         &ignored);
    state = nativeOf<GLProgramState>("st");
    ASSERT_NE(state, nullptr);
  }
  // Points at the native object behind `st` and is not owned here. A test that outlives the script
  // object must retain it first.
  GLProgramState* state = nullptr;
};

// The counts cover what the shaders declare themselves: u_time, u_color, u_tex and u_pair make 4
// uniforms, and there are 2 attributes. u_color appears in both shaders but counts once, u_pair
// counts once although it spans two locations, and built-ins and commented-out declarations are
// left out.
TEST_F(States, TablesFactoriesAndCounts) {
  EXPECT_EQ((jsb::tableFor<GLProgramState, false>().size()), 17u);
  EXPECT_EQ((jsb::tableFor<GLProgramState, true>().size()), 3u);
  // getOrCreateWithGLProgram returns the same state for the same program, whereas create makes a
  // new one. The setGLProgram rows must stay in order: the first switches `st` to a program with
  // one uniform and one attribute, the next puts `p` back and the count returns to 4.
  expectCases({
      {"new cc.GLProgramState()",
       "Constructor for the requested class is not available, please refer to the API reference."},
      {"[shape(cc.GLProgramState.prototype, 'setVertexAttribPointer'),"
       " shape(cc.GLProgramState.prototype, 'setUniformVec4')].join()", "EW-6,EW-2"},
      {"st.getGLProgram() === p && st.getUniformCount() + ' ' + st.getVertexAttribCount()", "4 2"},
      {"st.getVertexAttribsFlags()", "0"},
      {"var a = cc.GLProgramState.getOrCreateWithGLProgram(p);"
       " a === cc.GLProgramState.getOrCreateWithGLProgram(p) && a !== st && a !== cc.GLProgramState.create(p)",
       "true"},
      {"cc.GLProgramState.getOrCreateWithGLProgramName('ShaderPositionColor').getGLProgram() ==="
       " cc.ShaderCache.getInstance().getProgram('ShaderPositionColor')", "true"},
      {"cc.GLProgramState.getOrCreateWithGLProgramName('no such program')", "null"},
      {"cc.GLProgramState.create(5)", "js_cocos2dx_GLProgramState_create : Error processing arguments"},
      {"cc.GLProgramState.create({})", "Invalid Native Object"},
      {"cc.GLProgramState.create(new cc.Node())", "js_cocos2dx_GLProgramState_create : Error processing arguments"},
      {"cc.GLProgramState.create()", "js_cocos2dx_GLProgramState_create : wrong number of arguments"},
      {"cc.GLProgramState.getOrCreateWithGLProgram(null)",
       "js_cocos2dx_GLProgramState_getOrCreateWithGLProgram : Error processing arguments"},
      {"var q = cc.GLProgram.createWithString('attribute vec4 a_x;', 'uniform float u_y;'); q.link();"
       " st.setGLProgram(q); st.getGLProgram() === q && st.getUniformCount() + ' ' + st.getVertexAttribCount()",
       "1 1"},
      {"st.setGLProgram(p); st.getUniformCount()", "4"},
      {"cc.GLProgramState.prototype.getUniformCount.call(p)",
       "js_cocos2dx_GLProgramState_getUniformCount : Invalid Native Object"},
  });
}

// The location form comes first: a numeric string is a location, null and
// booleans are 0, 0 and 1; a value that fails both forms is the count message.
TEST_F(States, SettersTryTheLocationBeforeTheName) {
  // '0' reaches u_time by location, and `true` reaches location 1, which is u_color. Setting
  // u_color by name afterwards replaces that vec2 with a vec3. An unknown name is accepted and
  // ignored, while undefined is neither a location nor a name.
  expectCases({
      {"st.setUniformFloat('0', 2.5)", "undefined"},
      {"st.setUniformInt('u_tex', 3)", "undefined"},
      {"st.setUniformVec2(true, {x: 1, y: 2})", "undefined"},
      {"st.setUniformVec3('u_color', {x: 1, y: 2, z: 3})", "undefined"},
      {"st.setUniformFloat(undefined, 1)", "js_cocos2dx_GLProgramState_setUniformFloat : wrong number of arguments"},
      {"st.setUniformInt(0, NaN)", "js_cocos2dx_GLProgramState_setUniformInt : wrong number of arguments"},
      {"st.setUniformVec3(0, {x: 1, y: NaN, z: 3})", "js_cocos2dx_GLProgramState_setUniformVec3 : wrong number of arguments"},
      {"st.setUniformFloat(0)", "js_cocos2dx_GLProgramState_setUniformFloat : wrong number of arguments"},
      {"st.setUniformFloat('no such uniform', 1)", "undefined"},
  });
  // These reads follow the refused rows, so they also show that a failed conversion, such as NaN
  // for location 0, leaves the stored value alone.
  EXPECT_EQ(state->getUniformValue(0)->kind, Kind::Float);
  EXPECT_EQ(state->getUniformValue(0)->floats, (std::vector<float>{2.5f}));
  EXPECT_EQ(state->getUniformValue("u_tex")->kind, Kind::Int);
  EXPECT_EQ(state->getUniformValue("u_tex")->intValue, 3);
  EXPECT_EQ(state->getUniformValue(1)->kind, Kind::Vec3) << "the name form replaced location 1's vec2";
  EXPECT_EQ(state->getUniformValue(1)->floats, (std::vector<float>{1, 2, 3}));
  // Null converts to location 0, so the matrix replaces the float kept for u_time. Element 12 is
  // the first number of the fourth group, the 5.
  EXPECT_EQ(run("st.setUniformMat4(null, [1,0,0,0, 0,1,0,0, 0,0,1,0, 5,6,7,1])"), "undefined");
  EXPECT_EQ(state->getUniformValue(0)->kind, Kind::Mat4);
  EXPECT_EQ(state->getUniformValue(0)->floats[12], 5.0f);
  // The short array fails in both overloads, so the script sees the count message and not the
  // array length error that a method with a single form gives.
  EXPECT_EQ(run("st.setUniformMat4(0, [1, 2])"), "js_cocos2dx_GLProgramState_setUniformMat4 : wrong number of arguments");
}

// A number is a name for setUniformTexture; only null, booleans and objects
// that convert to numbers reach the location forms.
TEST_F(States, SetUniformTextureTriesNamesFirst) {
  const unsigned int texName = nativeOf<Texture2D>("tex")->getName();
  // A zero name could not be told from a texture that was never created, which would weaken the
  // comparisons below.
  ASSERT_NE(texName, 0u);
  // Kept apart from the next rows because location 0 has to be inspected before the null row
  // stores a texture there.
  expectCases({
      {"st.setUniformTexture(0, tex)", "undefined"},
  });
  EXPECT_EQ(state->getUniformValue(0)->kind, Kind::None) << "no uniform is named \"0\"";
  // The second argument may be a texture object or a bare texture number. Null selects location 0,
  // and the object whose valueOf returns 3 selects location 3, the start of u_pair. A plain object
  // as the texture is refused in the name form and in the location form alike.
  expectCases({
      {"st.setUniformTexture(null, tex)", "undefined"},
      {"st.setUniformTexture('u_tex', 7)", "undefined"},
      {"st.setUniformTexture('u_tex', {})", "Invalid Native Object"},
      {"st.setUniformTexture(true, {})", "Invalid Native Object"},
      {"st.setUniformTexture('u_tex', 'abc')", "js_cocos2dx_GLProgramState_setUniformTexture : wrong number of arguments"},
      {"st.setUniformTexture({valueOf: function () { return 3; }}, 9)", "undefined"},
  });
  EXPECT_EQ(state->getUniformValue(0)->kind, Kind::Texture);
  EXPECT_EQ(state->getUniformValue(0)->textureId, texName);
  // Units follow the order in which uniforms first receive a texture: location 0 came first and
  // has unit 0, u_tex came second and has unit 1.
  EXPECT_EQ(state->getUniformValue(0)->textureUnit, 0u);
  EXPECT_EQ(state->getUniformValue("u_tex")->textureId, 7u);
  EXPECT_EQ(state->getUniformValue("u_tex")->textureUnit, 1u);
  EXPECT_EQ(state->getUniformValue(3)->textureId, 9u);
  // Applying binds the texture to its unit and gives the sampler the unit's index, not the texture
  // number: u_tex at location 2 receives 1, although its texture is 7.
  EXPECT_EQ(run("st.applyUniforms()"), "undefined");
  EXPECT_EQ(cocos2d::GL::boundTexture2D(0), texName);
  EXPECT_EQ(*program->uniformInts(2), (std::vector<int>{1})) << "u_tex samples unit 1";
}

// These setters word their errors differently from the generated ones. setUniformVec4 uses its
// count message for a value that does not convert as well, which is why two arguments can yield
// "2, was expecting 2".
TEST_F(States, HandWrittenSetters) {
  // Attribute flags hold one bit per location: a_texCoord at location 1 gives 1 << 1 = 2, and
  // adding a_position at location 0 makes 3. The refused a_position rows come before that
  // addition, so the 3 is due to the accepted call.
  expectCases({
      {"st.setUniformVec4('u_color', {x: 1, y: 2, z: 3, w: 4})", "undefined"},
      {"st.setUniformVec4(true, {x: 5, y: 6, z: 7, w: 8})", "undefined"},  // location 1
      {"st.setUniformVec4('u_color')",
       "js_cocos2dx_GLProgramState_setUniformVec4 : wrong number of arguments: 1, was expecting 2"},
      {"st.setUniformVec4({}, {x: 1, y: 2, z: 3, w: 4})",
       "js_cocos2dx_GLProgramState_setUniformVec4 : wrong number of arguments: 2, was expecting 2"},
      {"st.setUniformVec4('u_color', {x: 1})",
       "js_cocos2dx_GLProgramState_setUniformVec4 : wrong number of arguments: 2, was expecting 2"},
      {"cc.GLProgramState.prototype.setUniformVec4.call({}, 'u_color', {x: 1, y: 2, z: 3, w: 4})",
       "js_cocos2dx_GLProgramState_setUniformVec4 : Invalid Native Object"},
      {"st.setVertexAttribPointer('a_texCoord', 2, 5126, true, 8, 16)", "undefined"},
      {"st.getVertexAttribsFlags()", "2"},
      {"st.setVertexAttribPointer('a_position', 2)",
       "js_cocos2dx_GLProgramState_setVertexAttribPointer : wrong number of arguments: 2, was expecting 6"},
      {"st.setVertexAttribPointer('a_position', NaN, 5126, 0, 8, 0)",
       "js_cocos2dx_GLProgramState_setVertexAttribPointer : Error processing arguments"},
      {"st.setVertexAttribPointer(null, 2, 5126, 0, 8, 0)",
       "js_cocos2dx_GLProgramState_setVertexAttribPointer : Error processing arguments"},
      // Whatever the sixth argument is, it is an offset, never an address.
      {"st.setVertexAttribPointer('a_position', 3, 5126, 0, 12, {}); st.getVertexAttribsFlags()", "3"},
      {"cc.GLProgramState.prototype.setVertexAttribPointer.call(p, 'a', 1, 1, 1, 1, 1)",
       "js_cocos2dx_GLProgramState_setVertexAttribPointer : Invalid Native Object"},
  });
  // The name and the `true` row both write location 1, so the later values, 5 to 8, remain.
  EXPECT_EQ(state->getUniformValue(1)->floats, (std::vector<float>{5, 6, 7, 8}));
  const GLProgramState::AttribValue* texCoord = state->getVertexAttribValue("a_texCoord");
  EXPECT_EQ(texCoord->offset, 16);
  EXPECT_EQ(texCoord->size, 2);
  EXPECT_EQ(texCoord->type, 5126u);
  EXPECT_TRUE(texCoord->normalized);
  // The empty object passed as the sixth argument became offset 0.
  EXPECT_EQ(state->getVertexAttribValue("a_position")->offset, 0);
}

TEST_F(States, ApplyingUsesTheProgramAndTheFlagsWhenAsked) {
  // Clearing the enabled attributes gives the checks a known start, so a later value of 2 can come
  // only from applying the state.
  evalText("st.setVertexAttribPointer('a_texCoord', 2, 5126, 0, 8, 0); st.setUniformFloat('u_time', 0.25);"
           "cc.glEnableVertexAttribs(0)");
  EXPECT_EQ(run("st.applyAttributes(0)"), "undefined");
  EXPECT_EQ(cocos2d::GL::enabledVertexAttribs(), 0u) << "false: the flags are left alone";
  EXPECT_EQ(run("st.applyAttributes()"), "undefined");
  EXPECT_EQ(cocos2d::GL::enabledVertexAttribs(), 2u) << "no argument passes true";
  // Taken after the attribute calls, so the difference measured below covers just the rows that
  // follow.
  unsigned int uses = program->getUseCount();
  expectCases({
      {"st.apply([3,0,0,0, 0,3,0,0, 0,0,3,0, 0,0,0,1])", "undefined"},
      {"st.applyGLProgram([1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1])", "undefined"},
      {"st.apply([1, 2])", "array length error: 2, was expecting 16"},
      {"st.applyGLProgram(5)", "js_cocos2dx_GLProgramState_applyGLProgram : Error processing arguments"},
      {"st.applyAttributes(1, 2)",
       "js_cocos2dx_GLProgramState_applyAttributes : wrong number of arguments: 2, was expecting 0"},
  });
  // The two valid calls use the program once each. The three refused ones fail on their arguments
  // before reaching it.
  EXPECT_EQ(program->getUseCount(), uses + 2);
  EXPECT_EQ(cocos2d::GL::currentProgram(), program->getProgram());
  // u_time was merely stored by the setter; applying is what sends 0.25 to the program. The matrix
  // is the identity because applyGLProgram ran after the apply call that passed the 3-scaled one.
  EXPECT_EQ(*program->uniformFloats(0), (std::vector<float>{0.25f}));
  EXPECT_EQ(*program->uniformFloats(program->getUniformLocation("CC_MVMatrix")), std::vector<float>(
      {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
}

// The uniform callback gets the program's script object and null, with the
// state as `this`; the attribute callback gets null. A throwing callback is
// reported and the others still run.
TEST_F(States, CallbacksGetTheProgramAndNullForTheRecords) {
  // The throwing callback sits at location 1, between u_time at 0 and u_tex at 2, so 'after' shows
  // that the failure did not stop the uniforms behind it.
  evalText("var got = [];"
           "st.setUniformCallback('u_time', function (prog, u) { got.push(prog === p, u, this === st); });"
           "st.setUniformCallback(1, function () { throw new Error('boom'); });"
           "st.setUniformCallback('u_tex', function () { got.push('after'); });"
           "st.setVertexAttribCallback('a_texCoord', function (a) { got.push(a, arguments.length); });");
  // Registering a callback sets the attribute's flag just as a pointer does: bit 1 for a_texCoord.
  EXPECT_EQ(run("st.getVertexAttribsFlags()"), "2");
  // The first three entries come from the u_time callback, "after" from u_tex, and the last two
  // from the attribute callback, which receives a single null argument.
  EXPECT_EQ(run("st.applyUniforms(); st.applyAttributes(); JSON.stringify(got)"),
            "[true,null,true,\"after\",null,1]");
  // The exception ends up in the log, since the script that called applyUniforms ran on to its
  // result.
  EXPECT_NE(std::string(jsb_log_text()).find("boom"), std::string::npos) << jsb_log_text();
  // A value that is not a function is accepted for a uniform, while a null attribute name is
  // refused.
  expectCases({
      {"st.setVertexAttribCallback(null, function () {})",
       "js_cocos2dx_GLProgramState_setVertexAttribCallback : Error processing arguments"},
      {"st.setUniformCallback('u_time', 5)", "undefined"},  // an empty callable
      {"st.setUniformCallback()", "js_cocos2dx_GLProgramState_setUniformCallback : wrong number of arguments"},
  });
}

// A stored callback must keep its function and its this-object from being collected, and must let
// go of them once it is replaced.
TEST_F(States, CallbacksAreRootedWhileTheStateKeepsThem) {
  // Compared as a difference, because the host may already hold roots of this kind.
  size_t before = roots("JSFunctionWrapper");
  evalText("st.setUniformCallback('u_time', function () {});"
           "st.setVertexAttribCallback('a_position', function () {})");
  EXPECT_EQ(roots("JSFunctionWrapper"), before + 4) << "each function and its this-object";
  // Storing a plain value in the same slot discards the callback, and its two roots go at once,
  // without the test asking for a collection.
  evalText("st.setUniformFloat('u_time', 1); st.setVertexAttribPointer('a_position', 2, 5126, 0, 8, 0)");
  EXPECT_EQ(roots("JSFunctionWrapper"), before);
}

// A callback a state still holds after its runtime ended calls nothing.
TEST_F(States, CallbacksOfAnEarlierRuntimeDoNothing) {
  // Both callbacks run once first, giving 2, so their later silence cannot be due to a faulty
  // registration.
  evalText("var calls = 0; st.setUniformCallback('u_time', function () { calls++; });"
           "st.setVertexAttribCallback('a_position', function () { calls++; });"
           "st.applyUniforms(); st.applyAttributes();");
  EXPECT_EQ(run("calls"), "2");
  // Ending the runtime gives up the script object `st`; this extra reference keeps the native
  // state, with its stored callbacks, valid until the release at the end.
  state->retain();
  ScriptingCore::getInstance()->restartRuntime();
  // A new runtime must be up before applying, so the old callbacks meet a live engine that is not
  // the one they belong to. From here on cx() refers to the new context.
  startHost();
  state->applyUniforms();
  state->applyAttributes();
  // A callback that tried to run its old function here could leave an exception behind in the new
  // context.
  EXPECT_FALSE(JS_IsExceptionPending(cx()));
  // The old global is gone, which confirms that the restart really replaced the script world and
  // `calls` with it.
  EXPECT_EQ(run("typeof calls"), "undefined");
  state->release();
}

}  // namespace
