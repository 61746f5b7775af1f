// cc.GLProgram, cc.ShaderCache and cc.glEnableVertexAttribs as scripts see
// them, and the stand-in programs compiled from text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Weak.h"
#include "gl_fixture.h"
#include "kit/shapes.h"

using namespace cocos2d;

namespace {

using gltest::GLBindings;

// Pins what scripts find on cc.GLProgram and cc.ShaderCache by count, name and order. The cache
// shows how the two table kinds divide: its false table has 4 entries, the four prototype
// functions listed after __nativeObj, and its true table has 2, the two functions on the
// constructor.
TEST_F(GLBindings, TablesAndHandWrittenDefinitions) {
  EXPECT_EQ((jsb::tableFor<GLProgram, false>().size()), 23u);
  EXPECT_EQ((jsb::tableFor<GLProgram, true>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<GLProgramCache, false>().size()), 4u);
  EXPECT_EQ((jsb::tableFor<GLProgramCache, true>().size()), 2u);
  // The key lists are compared as joined strings, so moving a definition fails here just as
  // dropping one does. The last two rows pin order alone: glEnableVertexAttribs has to be defined
  // on cc before pAdd, and getProgram has to be the last key of the GLProgram prototype.
  expectCases({
      {"Object.keys(cc.ShaderCache).join()", "destroyInstance,getInstance"},
      {"Object.keys(cc.ShaderCache.prototype).join()",
       "__nativeObj,reloadDefaultShaders,addProgram,getProgram,loadDefaultShaders"},
      {"[shape(cc.GLProgram, 'create'), shape(cc.GLProgram, 'createWithString'),"
       " shape(cc.GLProgram, 'createWithByteArrays')].join()", "---1,---1,EW-2"},
      {"['retain', 'release', 'setUniformLocationF32', 'getProgram'].map(function (n) {"
       " return shape(cc.GLProgram.prototype, n); }).join()", "EW-0,EW-0,EW-1,EW-1"},
      {"shape(cc, 'glEnableVertexAttribs')", "---1"},
      {"var names = Object.getOwnPropertyNames(cc);"
       " names.indexOf('glEnableVertexAttribs') < names.indexOf('pAdd')", "true"},
      {"var k = Object.keys(cc.GLProgram.prototype); k[k.length - 1]", "getProgram"},
  });
}

TEST_F(GLBindings, ProgramsCompiledFromTextHaveDeterministicLocations) {
  // The rows run in order and share variables. e goes from no program (name 0, link false) through
  // a failed init with an empty fragment text to a linked program, and reset takes it back to 0.
  // For b, the twenty-digit array size is held to 1024, so u_big covers locations 0 to 1023,
  // u_next gets 1024 and u_last 1025. Error texts carry the native name, which is why addAttribute
  // reports bindAttribLocation.
  expectCases({
      {"['u_time', 'u_color', 'u_tex', 'u_pair', 'CC_PMatrix', 'CC_Texture0', 'u_commented',"
       " 'u_blocked', 'nope'].map(function (n) { return p.getUniformLocation(n); }).join()",
       "0,1,2,3,5,13,-1,-1,-1"},
      {"p.getUniformLocationForName('u_color') + ' ' + p.getUniformLocationForName(1)", "1 -1"},
      {"[p.getAttribLocation('a_position'), p.getAttribLocation('a_texCoord'),"
       " p.getAttribLocation('u_time')].join()", "0,1,-1"},
      {"p.getProgram() > 0 && p.getProgram() !== cc.GLProgram.createWithString(vsh, fsh).getProgram()", "true"},
      {"[p.getVertexShaderLog(), p.getFragmentShaderLog()].join('|')", "|"},
      // The records have no script form.
      {"p.getUniform('u_time') + ' ' + p.getUniform('nope') + ' ' + p.getVertexAttrib('a_position')",
       "null null null"},
      {"p.getUniform()", "js_cocos2dx_GLProgram_getUniform : wrong number of arguments: 0, was expecting 1"},
      // Attributes bound before link keep their index; the rest fill in.
      {"var q = cc.GLProgram.createWithString(vsh, fsh); q.addAttribute('a_texCoord', 0);"
       " q.addAttribute('a_other', 99); q.link();"
       " q.getAttribLocation('a_texCoord') + ',' + q.getAttribLocation('a_position')", "0,1"},
      {"p.addAttribute(null, 1)", "js_cocos2dx_GLProgram_bindAttribLocation : Error processing arguments"},
      {"var e = new cc.GLProgram(); [e.getProgram(), e.link(), e.getUniformLocation('CC_PMatrix')].join()",
       "0,false,-1"},
      {"e.initWithString(vsh, '') + ' ' + e.link()", "false false"},
      {"e.initWithString(vsh, fsh) && e.link() && e.getUniformLocation('u_pair')", "3"},
      {"e.reset(); e.getProgram() + ' ' + e.getUniformLocation('u_time')", "0 -1"},
      {"cc.GLProgram.createWithByteArrays(vsh, fsh).getUniformLocation('u_tex')", "2"},
      // An array takes as many locations as it has elements, at most 1024.
      {"var b = cc.GLProgram.createWithString('uniform float u_big[99999999999999999999];"
       " uniform vec2 u_next, u_last;', 'void main() {}'); b.link();"
       " b.getUniformLocation('u_next') + ' ' + b.getUniformLocation('u_last')", "1024 1025"},
      {"cc.GLProgram.createWithByteArrays(vsh)", "js_cocos2dx_GLProgram_createWithByteArrays : wrong number of arguments"},
      {"cc.GLProgram.createWithFilenames('missing.vsh', 'missing.fsh')", "null"},
  });
}

// Script calls write through p, and the checks after the table read the same program natively
// through program. Because they see the final state, they also prove that the failing rows wrote
// nothing.
TEST_F(GLBindings, UniformValuesAreCachedPerLocation) {
  expectCases({
      {"p.setUniformLocationF32(1, 0.5, 2, 3)", "undefined"},
      {"p.setUniformLocationF32(0, 4); p.setUniformLocationF32(3, 1, 2); p.setUniformLocationF32(2, 1, 2, 3, 4)",
       "undefined"},
      // Only the location: nothing to set, and no error; nor with six arguments.
      {"p.setUniformLocationF32(0) + ' ' + p.setUniformLocationF32() + ' ' + p.setUniformLocationF32(0, 1, 2, 3, 4, 5)",
       "undefined undefined undefined"},
      {"p.setUniformLocationF32('x', 1)", "Error processing arguments"},
      {"p.setUniformLocationF32(0, 1, {valueOf: function () { throw new Error('v'); }})", "v"},
      {"p.setUniformLocationI32(4, 1.9); p.setUniformLocationWith2i(3, -2, 7)", "undefined"},
      {"p.setUniformLocationWith1f(99, 1)", "undefined"},  // no such location: ignored
      {"p.setUniformLocationWith4f(1, 1, 2, 3)",
       "js_cocos2dx_GLProgram_setUniformLocationWith4f : wrong number of arguments: 4, was expecting 5"},
      {"p.setUniformLocationWith1f(0, NaN)", "js_cocos2dx_GLProgram_setUniformLocationWith1f : Error processing arguments"},
      {"p.setUniformsForBuiltins() + ' ' + p.setUniformsForBuiltins([2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,0,1])",
       "undefined undefined"},
      {"p.setUniformsForBuiltins(1, 2)", "js_cocos2dx_GLProgram_setUniformsForBuiltins : wrong number of arguments"},
      {"p.setUniformsForBuiltins([1, 2])", "js_cocos2dx_GLProgram_setUniformsForBuiltins : wrong number of arguments"},
      {"p.getProgram(1)", "wrong number of arguments: 1, was expecting 0"},
      {"cc.GLProgram.prototype.getProgram.call({})", "Invalid Native Object"},
      {"cc.GLProgram.prototype.getProgram.call(5)", "Invalid Native Object"},
      {"cc.GLProgram.prototype.setUniformLocationF32.call(new cc.Node(), 0, 1)", "Invalid Native Object"},
  });
  // The stored vector is as long as the number of values passed, here three. The later
  // setUniformLocationWith4f call on this location had one argument too few and must leave it
  // alone.
  EXPECT_EQ(*program->uniformFloats(1), (std::vector<float>{0.5f, 2, 3}));
  // Still the 4 from the second row. Later calls on location 0 passed no values, five values, a
  // throwing valueOf and NaN. The throwing one shows that the arguments are converted before
  // anything is stored, since its first value, 1, was good.
  EXPECT_EQ(*program->uniformFloats(0), (std::vector<float>{4}));
  EXPECT_EQ(*program->uniformFloats(2), (std::vector<float>{1, 2, 3, 4}));
  // 1.9 is cut to 1, not rounded to 2.
  EXPECT_EQ(*program->uniformInts(4), (std::vector<int>{1}));
  // Location 3 was given the floats 1, 2 earlier; the later integer call is what the integer read
  // returns.
  EXPECT_EQ(*program->uniformInts(3), (std::vector<int>{-2, 7}));
  EXPECT_EQ(program->uniformFloats(99), nullptr);
  // updateUniforms set the samplers, setUniformsForBuiltins the matrices.
  EXPECT_EQ(*program->uniformInts(program->getUniformLocation("CC_Texture3")), (std::vector<int>{3}));
  // The call without a matrix came first, so the value seen is the first element of the array
  // passed in the second call. The two malformed calls after it changed nothing.
  EXPECT_EQ((*program->uniformFloats(program->getUniformLocation("CC_MVMatrix")))[0], 2.0f);
}

// createWithString keeps the reference it was made with; create hands its
// program to the frame's pool.
TEST_F(GLBindings, CreateWithStringSurvivesTheFrameAndCreateDoesNot) {
  // The weak handles watch the programs without keeping them alive, so a null get() after the
  // drain means the object was destroyed.
  Weak<GLProgram> kept = nativeOf<GLProgram>("cc.GLProgram.createWithString(vsh, fsh)");
  Weak<GLProgram> pooled = nativeOf<GLProgram>("cc.GLProgram.create(1, 2)");
  ASSERT_NE(kept.get(), nullptr);
  ASSERT_NE(pooled.get(), nullptr);
  // Program names are handed out in sequence. A difference of exactly one shows that both calls
  // took a name, even though create was given numbers for its file names.
  EXPECT_EQ(pooled->getProgram(), 1u + kept->getProgram()) << "both were made";
  // Stands in for the end of a frame: the pool drops its references, which for the program from
  // create was the last one.
  drainPool();
  EXPECT_NE(kept.get(), nullptr);
  EXPECT_EQ(pooled.get(), nullptr);
}

TEST_F(GLBindings, CreateReadsShaderFiles) {
  // mkdtemp writes the chosen name over the six X characters, so this has to be a writable array,
  // and the copy into dir has to follow the call.
  char pattern[] = "/tmp/mv-gl-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string dir = pattern;
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // script opens the file.
  std::ofstream(dir + "/a.vsh") << "attribute vec4 a_pos;\nuniform float u_one;\nvoid main() {}\n";
  std::ofstream(dir + "/a.fsh") << "uniform vec4 u_two;\nvoid main() {}\n";
  std::string src = "var f = cc.GLProgram.create('" + dir + "/a.vsh', '" + dir +
                    "/a.fsh'); f.link() + ' ' + f.getUniformLocation('u_two') + ' ' + f.getAttribLocation('a_pos')";
  // Uniforms are numbered across both shaders, vertex first: u_one takes 0 and u_two 1. Attributes
  // count separately, so a_pos is 0.
  EXPECT_EQ(run(src.c_str()), "true 1 0");
  expectCases({
      {"cc.GLProgram.create('a')", "wrong number of arguments: 1, was expecting 2"},
      {"cc.GLProgram.createWithString('a', 'b', 'c')", "wrong number of arguments: 3, was expecting 2"},
      // Values that do not convert are empty texts: nothing compiles.
      {"var n = cc.GLProgram.createWithString(null, {}); n instanceof cc.GLProgram && n.link()", "false"},
  });
  // The error_code overload does not throw for file system errors, so a failed cleanup does not
  // fail the test.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

TEST_F(GLBindings, TheShaderCacheHoldsTheDefaultsUnderTheirKeys) {
  // The rows share cache, d and own. Reloading must keep the object d, because scripts may hold
  // it, while its program name changes. A cache made with new starts empty and, once loaded, has
  // programs of its own.
  expectCases({
      {"var cache = cc.ShaderCache.getInstance(); cache === cc.ShaderCache.getInstance()", "true"},
      {"var d = cache.getProgram('ShaderPositionTextureColor'); d instanceof cc.GLProgram &&"
       " d.getUniformLocation('CC_Texture0') >= 0 && d.getAttribLocation('a_color')", "2"},
      {"cache.getProgram('no such key')", "null"},
      {"cache.getProgram('ShaderPosition_uColor').getUniformLocation('u_pointSize')", "1"},
      {"cache.addProgram(p, 'mine'); cache.getProgram('mine') === p", "true"},
      {"cache.addProgram(5, 'x')", "js_cocos2dx_GLProgramCache_addGLProgram : Error processing arguments"},
      {"cache.addProgram({}, 'x')", "Invalid Native Object"},
      {"cache.addProgram(p)", "js_cocos2dx_GLProgramCache_addGLProgram : wrong number of arguments: 1, was expecting 2"},
      // Reloading compiles the defaults again in place.
      {"var name = d.getProgram(); cache.reloadDefaultShaders();"
       " cache.getProgram('ShaderPositionTextureColor') === d && d.getProgram() !== name", "true"},
      {"var own = new cc.ShaderCache(); own !== cache && own.getProgram('ShaderPositionColor')", "null"},
      {"own.loadDefaultShaders(); own.getProgram('ShaderPositionColor') instanceof cc.GLProgram &&"
       " own.getProgram('ShaderPositionColor') !== cache.getProgram('ShaderPositionColor')", "true"},
      {"cc.ShaderCache.getInstance(1)", "js_cocos2dx_GLProgramCache_getInstance : wrong number of arguments"},
  });
  EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram("mine"), program);
  // The extra entry is mine. The rejected addProgram calls added nothing, the reload replaced
  // entries instead of adding them, and own's programs are not counted here.
  EXPECT_EQ(GLProgramCache::getInstance()->size(), GLProgramCache::defaultKeys().size() + 1);
}

// The cache's script object ends with the cache; the next getInstance makes
// a new cache and a new object.
TEST_F(GLBindings, DestroyInstanceEndsTheSharedCachesScriptObject) {
  // old outlives its native cache on the script side, so using it has to raise an error instead of
  // reaching the destroyed object. The fresh cache comes with its default programs.
  expectCases({
      {"var old = cc.ShaderCache.getInstance(); cc.ShaderCache.destroyInstance(); __isObjectValid(old)", "false"},
      {"old.getProgram('ShaderPositionColor')", "js_cocos2dx_GLProgramCache_getGLProgram : Invalid Native Object"},
      {"var fresh = cc.ShaderCache.getInstance(); fresh !== old && fresh.getProgram('ShaderPositionColor') !== null",
       "true"},
      {"cc.ShaderCache.destroyInstance(1)", "js_cocos2dx_GLProgramCache_destroyInstance : wrong number of arguments"},
  });
}

TEST_F(GLBindings, EnableVertexAttribsStoresTheFlags) {
  expectCases({
      {"cc.glEnableVertexAttribs(5)", "undefined"},
      {"cc.glEnableVertexAttribs()", "wrong number of arguments: 0, was expecting 1"},
      {"cc.glEnableVertexAttribs('abc')", "Error processing arguments"},
  });
  // The failing calls ran after the good one and left its flags in place: 5, which is bits 0 and
  // 2.
  EXPECT_EQ(cocos2d::GL::enabledVertexAttribs(), 5u);
  EXPECT_EQ(run("cc.glEnableVertexAttribs(-1)"), "undefined");
  // -1 wraps to an unsigned value with all 32 bits set.
  EXPECT_EQ(cocos2d::GL::enabledVertexAttribs(), 0xffffffffu);
}

}  // namespace
