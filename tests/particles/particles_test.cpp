// Particle systems as scripts see them: the plain system's properties, the
// quad class that takes over cc.ParticleSystem, the presets, particle files
// and dictionaries (embedded textures included), emission over updates, and
// particle batch nodes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Director.h"
#include "Scheduler.h"
#include "auto/core/register_all.h"
#include "kit/shapes.h"
#include "particles/ParticleBatchNode.h"
#include "particles/ParticleExamples.h"
#include "particles/ParticleSystem.h"
#include "support/game_run.h"
#include "support/js_fixture.h"

using namespace cocos2d;

namespace {

// Compresses in one deflate call and returns a gzip stream. Window bits of 15 + 16 ask zlib for
// the largest window and a gzip header and trailer instead of the zlib ones. Failures are recorded
// with EXPECT, so the caller still gets whatever was produced.
std::string gzipped(const std::string& data, int level = 6) {
  // Zero-filling leaves zalloc, zfree and opaque null, which deflateInit2 reads to choose its
  // default allocator.
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound has to come after deflateInit2, since it sizes the worst case for the parameters
  // set there. With that much room a single deflate call can finish.
  std::string out(deflateBound(&zs, data.size()) + 32, '\0');
  // zlib declares next_in without const, hence the const_cast; deflate only reads the input.
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  // Z_STREAM_END means the whole input and the gzip trailer were written; Z_OK here would mean the
  // output buffer ran out first.
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  // Drops the unused tail of the buffer, which would otherwise follow the gzip trailer as stray
  // zero bytes.
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// Standard alphabet with padding and no line breaks. "Man" packs into 0x4D616E, whose six-bit
// groups are 19, 22, 5 and 46, giving "TWFu". Empty input skips both the loop and the tail and
// gives an empty string.
std::string base64(const std::string& data) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Written as i + 2 < size() because size() - 2 would wrap round to a huge unsigned number for
  // inputs shorter than two bytes.
  for (; i + 2 < data.size(); i += 3) {
    // The casts matter where char is signed: a byte of 0x80 or more would be sign-extended and
    // overwrite the bits of its neighbours.
    unsigned n = (unsigned char)data[i] << 16 | (unsigned char)data[i + 1] << 8 | (unsigned char)data[i + 2];
    for (int k = 18; k >= 0; k -= 6) out += digits[(n >> k) & 63];
  }
  // One or two bytes are left over. One byte gives two digits and "==", two give three digits and
  // "=": "M" becomes "TQ==" and "Ma" becomes "TWE=". The missing bytes count as zero bits.
  if (i < data.size()) {
    unsigned n = (unsigned char)data[i] << 16;
    if (i + 1 < data.size()) n |= (unsigned char)data[i + 1] << 8;
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += i + 1 < data.size() ? digits[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// A particle file: the keys the engine's particle designer writes, and extra
// entries appended as written.
std::string particleFile(const std::string& extra) {
  // The extra entries go last in the same dictionary, so a key repeated there replaces the value
  // given here, as the radius file does with maxParticles. There is no emitterType or texture
  // entry by default. The expectations of the file tests are worked out from these numbers, so a
  // change here has to be carried over to them.
  return "<plist><dict>"
         "<key>maxParticles</key><integer>40</integer>"
         "<key>angle</key><real>30</real><key>angleVariance</key><real>5</real>"
         "<key>duration</key><real>-1</real>"
         "<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>"
         "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>"
         "<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>"
         "<key>startColorVarianceRed</key><real>0</real><key>startColorVarianceGreen</key><real>0</real>"
         "<key>startColorVarianceBlue</key><real>0.25</real><key>startColorVarianceAlpha</key><real>0</real>"
         "<key>finishColorRed</key><real>0</real><key>finishColorGreen</key><real>0</real>"
         "<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>0</real>"
         "<key>finishColorVarianceRed</key><real>0.5</real><key>finishColorVarianceGreen</key><real>0</real>"
         "<key>finishColorVarianceBlue</key><real>0</real><key>finishColorVarianceAlpha</key><real>0</real>"
         "<key>startParticleSize</key><real>32</real><key>startParticleSizeVariance</key><real>4</real>"
         "<key>finishParticleSize</key><real>8</real><key>finishParticleSizeVariance</key><real>2</real>"
         "<key>sourcePositionx</key><real>160</real><key>sourcePositiony</key><real>240</real>"
         "<key>sourcePositionVariancex</key><real>7</real><key>sourcePositionVariancey</key><real>9</real>"
         "<key>rotationStart</key><real>10</real><key>rotationStartVariance</key><real>1</real>"
         "<key>rotationEnd</key><real>90</real><key>rotationEndVariance</key><real>3</real>"
         "<key>gravityx</key><real>1.5</real><key>gravityy</key><real>-20</real>"
         "<key>speed</key><real>60</real><key>speedVariance</key><real>6</real>"
         "<key>radialAcceleration</key><real>-3</real><key>radialAccelVariance</key><real>0.5</real>"
         "<key>tangentialAcceleration</key><real>4</real><key>tangentialAccelVariance</key><real>0.25</real>"
         "<key>maxRadius</key><real>100</real><key>maxRadiusVariance</key><real>10</real>"
         "<key>minRadius</key><real>2</real><key>minRadiusVariance</key><real>1</real>"
         "<key>rotatePerSecond</key><real>45</real><key>rotatePerSecondVariance</key><real>15</real>"
         "<key>particleLifespan</key><real>2</real><key>particleLifespanVariance</key><real>0.5</real>" +
         extra + "</dict></plist>";
}

// Runs each test in a script context with the engine's bindings registered. The scripts of one
// test share their globals, so a row in a case list can rely on what earlier rows declared or set.
class Particles : public jstest::HostTest<js_cocos2dx_registerAll> {
 protected:
  // The base SetUp has to run first, because cx() and eval need its context. The script then
  // defines the globals the tests lean on: root, tex, Plain, ps and json. Plain is reached through
  // the prototype chain because cc.ParticleSystem already names the quad class.
  void SetUp() override {
    HostTest::SetUp();
    JS::RootedValue ignored(cx());
    // The image is 4 x 2 pixels, which is where the texture widths of 4 and heights of 2 expected
    // further down come from. It has to be saved before pngBytes or any file test reads it.
    eval(("var root = '" + dir.path().string() + "/';"
          "cc.RenderTexture.create(4, 2).newImage().saveToFile(root + 'img.png', false);"
          "var tex = new cc.Texture2D(); tex.initWithString('abcd', 'Arial', 10);"
          "var Plain = Object.getPrototypeOf(cc.ParticleSystem.prototype).constructor;"
          "var ps = new cc.ParticleSystem();"
          "var json = function (v) { return JSON.stringify(v); };")
             .c_str(),
         &ignored);
    // Kept through the pool drains some tests make.
    if (ParticleSystem* system = nativeOf<ParticleSystem>("ps")) {
      // The test of the dead batch node, for example, drains the pool and runs a collection, then
      // still calls ps.getBatchNode(); without this reference the native system could be gone by
      // then.
      system->retain();
      owned_.push_back(system);
    }
  }
  // Writes into the directory that scripts know as root. The name may hold a subdirectory, as in
  // "sub/fire.plist".
  void writeFile(const std::string& name, const std::string& text) { dir.write(name, text); }
  // Depends on the script in SetUp having saved img.png; the raw bytes are what the embedded
  // texture test compresses and damages.
  std::string pngBytes() { return gametest::readFile(dir.path() / "img.png"); }

  // gtest builds a new fixture object for every test, so this member is constructed anew each
  // time, before SetUp puts its path into the script.
  gametest::GameDir dir;
};

// Suffixes that the test below joins to "set" and "get", and also to the native names in the error
// messages, so the spelling has to match the bindings exactly. Only float properties belong here:
// an integer property would not read 0.1 back as a widened float.
const char* const kNumberProperties[] = {
    "Life",         "LifeVar",         "Angle",           "AngleVar",           "Duration",
    "EmissionRate", "StartSize",       "StartSizeVar",    "EndSize",            "EndSizeVar",
    "StartSpin",    "StartSpinVar",    "EndSpin",         "EndSpinVar",         "Speed",
    "SpeedVar",     "TangentialAccel", "TangentialAccelVar", "RadialAccel",     "RadialAccelVar",
    "StartRadius",  "StartRadiusVar",  "EndRadius",       "EndRadiusVar",       "RotatePerSecond",
    "RotatePerSecondVar"};

// The second template argument picks the table: false for the functions on the prototype, true for
// the static ones, such as create and createWithTotalParticles. A row added to or dropped from a
// binding has to be matched here.
TEST_F(Particles, TablesHaveEveryRow) {
  // The inner parentheses are needed because the preprocessor would otherwise split the macro's
  // arguments at the comma between the template arguments. These 99 rows and "ctor" make the 100
  // functions the script counts below.
  EXPECT_EQ((jsb::tableFor<ParticleSystem, false>().size()), 99u);  // and "ctor"
  EXPECT_EQ((jsb::tableFor<ParticleSystem, true>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<ParticleSystemQuad, false>().size()), 3u);
  EXPECT_EQ((jsb::tableFor<ParticleSystemQuad, true>().size()), 2u);
  // Fire has no prototype rows of its own, so the fire.init() call in the presets test is found
  // further up the prototype chain. Sun, in contrast, has its own init and initWithTotalParticles.
  EXPECT_EQ((jsb::tableFor<ParticleFire, false>().size()), 0u);
  EXPECT_EQ((jsb::tableFor<ParticleFire, true>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<ParticleSun, false>().size()), 2u);
  EXPECT_EQ((jsb::tableFor<ParticleBatchNode, false>().size()), 12u);  // and "ctor"
  EXPECT_EQ((jsb::tableFor<ParticleBatchNode, true>().size()), 2u);
  // fns leaves out "constructor" and anything that is not a function, so its counts can be
  // compared with the table sizes. The second row reads the length property, the declared number
  // of parameters: 1 for the plain create but 0 for the quad one, which may be called with
  // nothing.
  expectCases({
      {"var fns = function (o) { return Object.getOwnPropertyNames(o).filter(function (n) {"
       "  return n !== 'constructor' && typeof o[n] === 'function'; }); };"
       "[fns(Plain.prototype).length, fns(cc.ParticleSystem.prototype).join(),"
       " fns(cc.ParticleFire.prototype).length, fns(cc.ParticleSmoke.prototype).join()].join(' ')",
       "100 setDisplayFrame,setTextureWithRect,listenRendererRecreated 0 init,initWithTotalParticles"},
      {"[Plain.create.length, Plain.createWithTotalParticles.length, cc.ParticleSystem.create.length,"
       " cc.ParticleSystem.createWithTotalParticles.length, ps.updateQuadWithParticle.length,"
       " ps.initWithDictionary.length, cc.ParticleBatchNode.create.length,"
       " cc.ParticleBatchNode.prototype.removeChildAtIndex.length].join()",
       "1,1,0,1,2,1,1,2"},
  });
}

// The steps for each name build on each other: two values are accepted, two are refused, and the
// getter must then still return the last accepted one.
TEST_F(Particles, NumberPropertiesReadBackWidenedAndRefuseNaN) {
  for (const char* name : kNumberProperties) {
    std::string set = std::string("ps.set") + name, get = std::string("ps.get") + name + "()";
    std::string error = std::string("js_cocos2dx_ParticleSystem_set") + name + " : Error processing arguments";
    // The value is stored as a float and read back as a double, so 0.1 returns as the nearest
    // float, 0.10000000149011612, and not as 0.1.
    EXPECT_EQ(run((set + "(0.1); " + get).c_str()), "0.10000000149011612") << name;
    EXPECT_EQ(run((set + "('12'); " + get).c_str()), "12") << name;
    // A string is converted as a script number first: '12' becomes 12, while 'twelve' becomes NaN
    // and is refused just like a NaN passed directly.
    EXPECT_EQ(run((set + "('twelve')").c_str()), error) << name;
    EXPECT_EQ(run((set + "(NaN)").c_str()), error) << name;
    // Still 12 from the string above, which shows that a refused call leaves the property
    // untouched.
    EXPECT_EQ(run(get.c_str()), "12") << name;
    // Cutting the last character off "ps.getLife()" and adding "1)" gives "ps.getLife(1)", a
    // getter called with one argument too many.
    EXPECT_EQ(run((get.substr(0, get.size() - 1) + "1)").c_str()),
              std::string("js_cocos2dx_ParticleSystem_get") + name +
                  " : wrong number of arguments: 1, was expecting 0")
        << name;
  }
}

TEST_F(Particles, OtherPropertiesKeepTheirEngineTypes) {
  // Rows run in order on the same ps: getTexture() is null only because its row comes before
  // setTexture(tex). The colour sweep tries all 256 values, since a value stored as a fraction and
  // cut down on reading could come back one lower. '0' is true because it is a non-empty string. A
  // bare object has no native behind it and is "Invalid Native Object", while ps, whose native is
  // of another class, fails as an argument.
  expectCases({
      // Points.
      {"ps.setGravity({x: 1.5, y: -2}); json(ps.getGravity())", "{\"x\":1.5,\"y\":-2}"},
      {"ps.setPosVar({x: 3, y: 4}); json(ps.getPosVar())", "{\"x\":3,\"y\":4}"},
      {"ps.setSourcePosition({x: -1, y: 0.5}); json(ps.getSourcePosition())", "{\"x\":-1,\"y\":0.5}"},
      {"ps.setGravity(5)", "js_cocos2dx_ParticleSystem_setGravity : Error processing arguments"},
      // Colours on the 0-255 scale: every whole value round-trips.
      {"ps.setStartColor({r: 255, g: 128, b: 0, a: 255}); json(ps.getStartColor())",
       "{\"r\":255,\"g\":128,\"b\":0,\"a\":255}"},
      {"var bad = [];"
       "['StartColor', 'StartColorVar', 'EndColor', 'EndColorVar'].forEach(function (n) {"
       "  for (var i = 0; i <= 255; i++) {"
       "    ps['set' + n]({r: i, g: 255 - i, b: i, a: 255 - i}); var c = ps['get' + n]();"
       "    if (c.r !== i || c.g !== 255 - i || c.b !== i || c.a !== 255 - i) bad.push(n + i); } });"
       "bad.join()",
       ""},
      // Flags by truthiness.
      {"ps.setRotationIsDir(0); ps.getRotationIsDir()", "false"},
      {"ps.setRotationIsDir('0'); ps.getRotationIsDir()", "true"},
      {"ps.setAutoRemoveOnFinish({}); ps.isAutoRemoveOnFinish()", "true"},
      {"ps.setAutoRemoveOnFinish(''); ps.isAutoRemoveOnFinish()", "false"},
      {"ps.setBlendAdditive(1); [ps.isBlendAdditive(), json(ps.getBlendFunc())].join()",
       "true,{\"src\":770,\"dst\":1}"},
      {"ps.setBlendAdditive(null); [ps.isBlendAdditive(), json(ps.getBlendFunc())].join()",
       "false,{\"src\":1,\"dst\":771}"},
      // Integers.
      {"ps.setEmitterMode(1); ps.getEmitterMode()", "1"},
      {"ps.setPositionType('2'); ps.getPositionType()", "2"},
      {"ps.setAtlasIndex(-3); ps.getAtlasIndex()", "-3"},
      {"ps.setAtlasIndex('x')", "js_cocos2dx_ParticleSystem_setAtlasIndex : Error processing arguments"},
      {"ps.setBlendFunc({src: 1, dst: 0}); json(ps.getBlendFunc())", "{\"src\":1,\"dst\":0}"},
      // Engine objects.
      {"ps.getTexture()", "null"},
      {"ps.setTexture(tex); ps.getTexture() === tex", "true"},
      {"ps.setTexture({})", "Invalid Native Object"},
      {"ps.setTexture(null)", "js_cocos2dx_ParticleSystem_setTexture : Error processing arguments"},
      {"ps.getBatchNode()", "null"},
      {"ps.setBatchNode(null)", "js_cocos2dx_ParticleSystem_setBatchNode : Error processing arguments"},
      {"ps.setBatchNode(ps)", "js_cocos2dx_ParticleSystem_setBatchNode : Error processing arguments"},
  });
}

TEST_F(Particles, TotalsAreCappedAndNegativeTotalsAreZero) {
  // 1e9 fits an int and is cut to 100000, and -5 becomes 0. 4294967295 does not fit an int, so its
  // row only asks that the result stays within the cap. The create functions apply the same limits
  // as the setter, and 'many' fails because it converts to NaN.
  expectCases({
      {"ps.setTotalParticles(250); ps.getTotalParticles()", "250"},
      {"ps.setTotalParticles(-5); ps.getTotalParticles()", "0"},
      {"ps.setTotalParticles(1e9); ps.getTotalParticles()", "100000"},
      {"ps.setTotalParticles(4294967295); ps.getTotalParticles() <= 100000", "true"},
      {"ps.initWithTotalParticles(-1) + ',' + ps.getTotalParticles()", "true,0"},
      {"cc.ParticleSystem.createWithTotalParticles(2147483647).getTotalParticles()", "100000"},
      {"Plain.createWithTotalParticles(-7).getTotalParticles()", "0"},
      {"cc.ParticleSystem.createWithTotalParticles('many')",
       "js_cocos2dx_ParticleSystemQuad_createWithTotalParticles : Error processing arguments"},
      {"cc.ParticleSystem.createWithTotalParticles()",
       "js_cocos2dx_ParticleSystemQuad_createWithTotalParticles : wrong number of arguments"},
  });
}

// Each mode's accessors keep their own values, whichever mode is set.
TEST_F(Particles, GravityAndRadiusPropertiesLiveApart) {
  // Speed and gravity are set while the mode is 1 and read back in mode 0, and rotatePerSecond is
  // set in mode 0 beside the start radius from mode 1. If the two groups shared storage, one write
  // would show up in the other's getter. The end radius is never set and stays 0.
  expectCases({
      {"ps.setEmitterMode(1); ps.setSpeed(5); ps.setGravity({x: 1, y: 2}); ps.setStartRadius(7);"
       "ps.setEmitterMode(0); ps.setRotatePerSecond(9); ps.setTangentialAccel(3);"
       "[ps.getSpeed(), json(ps.getGravity()), ps.getStartRadius(), ps.getRotatePerSecond(),"
       " ps.getTangentialAccel(), ps.getEndRadius()].join()",
       "5,{\"x\":1,\"y\":2},7,9,3,0"},
  });
}

// Two message forms occur. Functions with one signature name the count they got and the count they
// expect, while overloaded ones such as initWithDictionary say only "wrong number of arguments",
// even for a single argument of a type they do not take, like true.
TEST_F(Particles, StubsAndMessages) {
  // A null dictionary counts as an empty one: the call succeeds and the total becomes 0. An
  // emitterType of 5 is neither of the two modes, 0 and 1, so loading reports false. The cycle
  // tried after these rows runs both through a property and through an array, so a conversion that
  // follows either without noticing would not end.
  expectCases({
      {"ps.getAngle(1)", "js_cocos2dx_ParticleSystem_getAngle : wrong number of arguments: 1, was expecting 0"},
      {"Plain.prototype.getAngle.call({})", "js_cocos2dx_ParticleSystem_getAngle : Invalid Native Object"},
      {"ps.initParticle({})", "js_cocos2dx_ParticleSystem_initParticle : Error processing arguments"},
      {"ps.initParticle()",
       "js_cocos2dx_ParticleSystem_initParticle : wrong number of arguments: 0, was expecting 1"},
      {"ps.updateQuadWithParticle({}, {x: 0, y: 0})",
       "js_cocos2dx_ParticleSystem_updateQuadWithParticle : Error processing arguments"},
      {"ps.updateQuadWithParticle({})",
       "js_cocos2dx_ParticleSystem_updateQuadWithParticle : wrong number of arguments: 1, was expecting 2"},
      {"ps.initWithDictionary(true)", "js_cocos2dx_ParticleSystem_initWithDictionary : wrong number of arguments"},
      {"ps.initWithDictionary()", "js_cocos2dx_ParticleSystem_initWithDictionary : wrong number of arguments"},
      {"ps.initWithDictionary(null) + ',' + ps.getTotalParticles()", "true,0"},
      {"ps.initWithDictionary({maxParticles: 12}, 'dir/') + ',' + ps.getTotalParticles()", "true,12"},
      {"ps.initWithDictionary({maxParticles: 13}) + ',' + ps.getTotalParticles()", "true,13"},
      {"ps.initWithDictionary({emitterType: 5})", "false"},
      {"ps.initWithFile()", "js_cocos2dx_ParticleSystem_initWithFile : wrong number of arguments: 0, was expecting 1"},
      {"ps.initWithFile(root + 'missing.plist')", "false"},
      {"ps.getParticleCount()", "0"},
  });
  // A cyclic dictionary is taken by no signature, and says so as one would.
  EXPECT_EQ(run("var d = {maxParticles: 3}; d.self = d; d.list = [d]; ps.initWithDictionary(d)"),
            "js_cocos2dx_ParticleSystem_initWithDictionary : Error processing arguments");
}

TEST_F(Particles, TheQuadClassTakesOverTheName) {
  // With no extra entries the file keeps its maxParticles of 40, the total both classes report
  // below. Without arguments the quad class makes a system of 150, whereas null and undefined are
  // read as empty dictionaries and give 0.
  writeFile("tiny.plist", particleFile(""));
  expectCases({
      {"[Object.getPrototypeOf(Plain.prototype) === cc.Node.prototype, Plain !== cc.ParticleSystem,"
       " ps instanceof cc.ParticleSystem, ps instanceof Plain].join()",
       "true,true,true,true"},
      {"var q = cc.ParticleSystem.create(); [q instanceof cc.ParticleSystem, q.getTotalParticles()].join()",
       "true,150"},
      {"var f = cc.ParticleSystem.create(root + 'tiny.plist');"
       "[Object.getPrototypeOf(f) === cc.ParticleSystem.prototype, f.getTotalParticles()].join()",
       "true,40"},
      {"cc.ParticleSystem.create(5)", "null"},  // "5" as a file path
      {"cc.ParticleSystem.create({maxParticles: 9}).getTotalParticles()", "9"},
      {"cc.ParticleSystem.create(null).getTotalParticles()", "0"},
      {"cc.ParticleSystem.create(undefined).getTotalParticles()", "0"},
      {"cc.ParticleSystem.create(true)", "js_cocos2dx_ParticleSystemQuad_create : wrong number of arguments"},
      {"cc.ParticleSystem.create('a', 'b')", "js_cocos2dx_ParticleSystemQuad_create : wrong number of arguments"},
      // The plain class, through the prototype's constructor.
      {"var p = Plain.create(root + 'tiny.plist');"
       "[Object.getPrototypeOf(p) === Plain.prototype, p instanceof cc.ParticleSystem, p.getTotalParticles()].join()",
       "true,false,40"},
      {"Plain.create()", "js_cocos2dx_ParticleSystem_create : wrong number of arguments"},
      {"Plain.create(root + 'missing.plist')", "null"},
      {"Plain.create({})", "js_cocos2dx_ParticleSystem_create : Error processing arguments"},
      {"Plain.create(Symbol())", "js_cocos2dx_ParticleSystem_create : Error processing arguments"},
      {"new Plain() instanceof Plain", "true"},
  });
  // Each checked at once: the next script may collect the object.
  Ref* plain = nativeOf<Ref>("new Plain()");
  // typeid on the dereferenced pointer gives the exact dynamic class. A dynamic_cast to
  // ParticleSystem would also accept a quad system and miss the difference being tested.
  EXPECT_EQ(typeid(*plain), typeid(ParticleSystem));
  Ref* quad = nativeOf<Ref>("new cc.ParticleSystem()");
  EXPECT_EQ(typeid(*quad), typeid(ParticleSystemQuad));
}

// A script subclass gets a plain system from the inherited "ctor": quad
// natives refuse it, plain ones serve it.
TEST_F(Particles, ScriptSubclassesGetAPlainSystem) {
  // Sub and Fire inherit from quad prototypes, but the ctor they reach builds a ParticleSystem.
  // setAngle works on that, while the quad functions look at the native class and refuse it. The
  // fire total is 0 and not the 250 of cc.ParticleFire.create(), as no preset values were applied.
  expectCases({
      {"function Sub() { cc.ParticleSystem.prototype.ctor.call(this); }"
       "Sub.prototype = Object.create(cc.ParticleSystem.prototype);"
       "var sub = new Sub(); sub.setAngle(4); sub.getAngle()",
       "4"},
      {"sub.setTextureWithRect(tex, {x: 0, y: 0, width: 1, height: 1})",
       "js_cocos2dx_ParticleSystemQuad_setTextureWithRect : Invalid Native Object"},
      {"function Fire() { cc.ParticleFire.prototype.ctor.call(this); }"
       "Fire.prototype = Object.create(cc.ParticleFire.prototype);"
       "var fire = new Fire(); [fire.getTotalParticles(), fire instanceof cc.ParticleFire].join()",
       "0,true"},
      {"fire.setDisplayFrame(null)", "js_cocos2dx_ParticleSystemQuad_setDisplayFrame : Invalid Native Object"},
  });
  // The global variable fire still refers to the object, so it cannot be collected between the
  // cases above and this lookup.
  Ref* fire = nativeOf<Ref>("fire");
  EXPECT_EQ(typeid(*fire), typeid(ParticleSystem));
}

TEST_F(Particles, PresetsAreParticleSystemsWithTheirOwnValues) {
  // The total is kept as text because run returns the script's result as text.
  struct Preset {
    const char* name;
    const char* total;
  };
  const Preset presets[] = {{"Explosion", "700"}, {"Fire", "250"},   {"Fireworks", "1500"}, {"Flower", "250"},
                            {"Galaxy", "200"},    {"Meteor", "150"}, {"Rain", "1000"},      {"Smoke", "200"},
                            {"Snow", "700"},      {"Spiral", "500"}, {"Sun", "350"}};
  std::vector<std::string> seen;
  for (const Preset& p : presets) {
    std::string cls = std::string("cc.Particle") + p.name;
    // Put in front of each script, so every check starts from a newly created preset and is not
    // affected by what an earlier one changed.
    std::string make = "var x = " + cls + ".create(); ";
    // The total comes from the preset's own initialiser, since create takes no arguments.
    EXPECT_EQ(run((make + "x.getTotalParticles()").c_str()), p.total) << p.name;
    // Also pins the prototype chain: each preset sits directly below the quad class, which is why
    // the quad and plain functions are all found on it.
    EXPECT_EQ(run((make + "[x instanceof " + cls + ", x instanceof cc.ParticleSystem, x instanceof Plain,"
                          " Object.getPrototypeOf(" + cls + ".prototype) === cc.ParticleSystem.prototype].join()")
                      .c_str()),
              "true,true,true,true")
        << p.name;
    // Every plain function answers on a preset.
    EXPECT_EQ(run((make + "Object.getOwnPropertyNames(Plain.prototype).filter(function (n) {"
                          "  return typeof Plain.prototype[n] === 'function' && typeof x[n] !== 'function'; }).join()")
                      .c_str()),
              "")
        << p.name;
    // Its own initialiser, also through the inherited initWithTotalParticles.
    EXPECT_EQ(run((make + "var v = [x.getLife(), x.getSpeed(), x.getAngleVar(), json(x.getStartColor())].join();"
                          "x.setLife(0.5); x.initWithTotalParticles(10);"
                          "[x.getTotalParticles(), [x.getLife(), x.getSpeed(), x.getAngleVar(),"
                          " json(x.getStartColor())].join() === v].join()")
                      .c_str()),
              "10,true")
        << p.name;
    // Collects one line of values for each preset, to be compared after the loop. A preset name
    // bound to another preset's class would produce the same line twice.
    seen.push_back(run((make + "[x.getTotalParticles(), x.getLife(), x.getSpeed(), json(x.getGravity()),"
                               " json(x.getStartColor()), x.isBlendAdditive()].join()")
                           .c_str()));
    EXPECT_EQ(run((cls + ".create(1)").c_str()),
              std::string("js_cocos2dx_Particle") + p.name + "_create : wrong number of arguments");
    // An explicit total replaces the preset's own number: 33 and not, say, 700 for Explosion.
    EXPECT_EQ(run((cls + ".createWithTotalParticles(33).getTotalParticles()").c_str()), "33") << p.name;
  }
  std::sort(seen.begin(), seen.end());
  // std::unique only spots equal neighbours, so the sort has to come first. It returns the end of
  // the range exactly when no two lines are equal.
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "two presets share their values";
  // init puts the preset's values back: the life goes from 1 to 5 again and fire's total from 3 to
  // 250. Calling Sun's init on a fire system is refused because the native object is not a
  // ParticleSun.
  expectCases({
      {"var e = cc.ParticleExplosion.create(); e.setLife(1); [e.init(), e.getTotalParticles(), e.getLife()].join()",
       "true,700,5"},
      {"e.init(1)", "js_cocos2dx_ParticleExplosion_init : wrong number of arguments: 1, was expecting 0"},
      {"var fire = cc.ParticleFire.create(); fire.setTotalParticles(3); [fire.init(), fire.getTotalParticles()].join()",
       "true,250"},
      {"cc.ParticleSun.prototype.init.call(fire)", "js_cocos2dx_ParticleSun_init : Invalid Native Object"},
  });
}

TEST_F(Particles, ParticleFilesMapOntoTheProperties) {
  // The texture is named without a directory, so it has to be resolved against the folder of the
  // plist and not against the script's root path.
  writeFile("sub/fire.plist", particleFile("<key>textureFileName</key><string>img.png</string>"));
  writeFile("sub/img.png", pngBytes());
  // The second maxParticles replaces the 40. Its value of 1e12 is far outside the int range and
  // still has to end at the cap of 100000, unlike a script number that large, which turns into no
  // particles at all.
  writeFile("radius.plist", particleFile("<key>emitterType</key><integer>1</integer>"
                                         "<key>maxParticles</key><real>1e12</real>"));
  // Colour fractions are scaled by 255 and cut, not rounded: 0.5 gives 127 and 0.25 gives 63. The
  // emission rate is not in the file but follows from total / life, 40 / 2 = 20. The
  // sourcePosition entries move the node itself, so getPosition() reports 160, 240 while
  // getSourcePosition() stays at 0, 0.
  expectCases({
      {"var f = cc.ParticleSystem.create(root + 'sub/fire.plist');"
       "[f.getTotalParticles(), f.getAngle(), f.getAngleVar(), f.getDuration(), json(f.getBlendFunc()),"
       " f.getEmitterMode(), f.getLife(), f.getLifeVar(), f.getEmissionRate()].join(' ')",
       "40 30 5 -1 {\"src\":770,\"dst\":1} 0 2 0.5 20"},
      {"[json(f.getStartColor()), json(f.getStartColorVar()), json(f.getEndColor()), json(f.getEndColorVar())].join(' ')",
       "{\"r\":255,\"g\":127,\"b\":0,\"a\":255} {\"r\":0,\"g\":0,\"b\":63,\"a\":0} "
       "{\"r\":0,\"g\":0,\"b\":255,\"a\":0} {\"r\":127,\"g\":0,\"b\":0,\"a\":0}"},
      {"[f.getStartSize(), f.getStartSizeVar(), f.getEndSize(), f.getEndSizeVar(), f.getStartSpin(),"
       " f.getStartSpinVar(), f.getEndSpin(), f.getEndSpinVar()].join()",
       "32,4,8,2,10,1,90,3"},
      {"[json(f.getPosition()), json(f.getPosVar()), json(f.getSourcePosition())].join(' ')",
       "{\"x\":160,\"y\":240} {\"x\":7,\"y\":9} {\"x\":0,\"y\":0}"},
      {"[json(f.getGravity()), f.getSpeed(), f.getSpeedVar(), f.getRadialAccel(), f.getRadialAccelVar(),"
       " f.getTangentialAccel(), f.getTangentialAccelVar()].join(' ')",
       "{\"x\":1.5,\"y\":-20} 60 6 -3 0.5 4 0.25"},
      {"[f.getStartRadius(), f.getStartRadiusVar(), f.getEndRadius(), f.getEndRadiusVar(), f.getRotatePerSecond(),"
       " f.getRotatePerSecondVar()].join()",
       "100,10,2,1,45,15"},
      // The texture is found beside the file.
      {"[f.getTexture().getPixelsWide(), f.getTexture().getPixelsHigh()].join()", "4,2"},
      {"var r = cc.ParticleSystem.create(root + 'radius.plist'); [r.getEmitterMode(), r.getTotalParticles()].join()",
       "1,100000"},
      {"ps.initWithFile(root + 'radius.plist') + ',' + ps.getTexture()", "true,null"},
  });
}

TEST_F(Particles, EmbeddedTexturesAreCheckedAtEveryStep) {
  const std::string png = pngBytes();
  // Stops here if the image is missing, since the damage below indexes into the middle of the
  // string.
  ASSERT_FALSE(png.empty());
  // PNG, then gzip, then base64: a loader has to undo these layers in reverse, and each damaged
  // variant below breaks one of them.
  const std::string good = base64(gzipped(png));
  std::string damagedPng = png;
  // XOR with a nonzero value is certain to change the byte. The damage is done before compression,
  // so the gzip checksum matches the damaged bytes and the fault only shows when the PNG is
  // decoded.
  damagedPng[png.size() / 2] ^= 0x5a;
  // Half of the text leaves a gzip stream without its end and its trailer.
  const std::string truncated = good.substr(0, good.size() / 2);
  // 64 << 20 is 64 MiB of zeros, which deflate shrinks to roughly a thousandth, so a small file
  // asks for a very large buffer on loading.
  const std::string bomb = base64(gzipped(std::string(64 << 20, '\0'), 9));
  // The file name points to an image that no test writes, so a texture can only come from the
  // embedded data and a null result cannot be hidden by falling back to a file.
  auto embedded = [](const std::string& data) {
    return particleFile("<key>textureFileName</key><string>nowhere.png</string>"
                        "<key>textureImageData</key><string>" + data + "</string>");
  };
  writeFile("good.plist", embedded(good));
  writeFile("badpng.plist", embedded(base64(gzipped(damagedPng))));
  writeFile("truncated.plist", embedded(truncated));
  // "!" is not in the base64 alphabet, so the text is wrong from its first character although a
  // good stream follows.
  writeFile("notbase64.plist", embedded("!!" + good));
  // Valid base64 of a valid image, but the gzip layer between them is missing.
  writeFile("plainpng.plist", embedded(base64(png)));
  writeFile("bomb.plist", embedded(bomb));
  writeFile("empty.plist", embedded(""));
  // Loading good.plist twice has to give the same texture object, so the second load reuses the
  // first one's result. Its width of 4 comes from the image made in SetUp.
  expectCases({
      {"var g = cc.ParticleSystem.create(root + 'good.plist'); [g.getTexture().getPixelsWide(),"
       " g.getTexture() === cc.ParticleSystem.create(root + 'good.plist').getTexture()].join()",
       "4,true"},
      {"cc.ParticleSystem.create(root + 'badpng.plist')", "null"},
      {"cc.ParticleSystem.create(root + 'truncated.plist')", "null"},
      {"cc.ParticleSystem.create(root + 'notbase64.plist')", "null"},
      {"cc.ParticleSystem.create(root + 'plainpng.plist')", "null"},
      {"cc.ParticleSystem.create(root + 'bomb.plist')", "null"},
      {"cc.ParticleSystem.create(root + 'empty.plist')", "null"},
  });
  // A dictionary given directly: its texture is its own, cached nowhere.
  evalText(("var embedded = '" + good + "';").c_str());
  // Two systems made from equal dictionaries have different textures, in contrast to the file case
  // above. 'AAAA' decodes to three zero bytes, which are no gzip stream, so no system is created.
  expectCases({
      {"var d = cc.ParticleSystem.create({maxParticles: 2, textureImageData: embedded}).getTexture();"
       "[d.getPixelsWide(), d === cc.ParticleSystem.create({textureImageData: embedded}).getTexture()].join()",
       "4,false"},
      {"cc.ParticleSystem.create({maxParticles: 2, textureImageData: 'AAAA'})", "null"},
  });
}

TEST_F(Particles, EmissionFollowsTheRateOverUpdates) {
  // At 4 per second the fourth particle falls due exactly at the end of the first second and waits
  // for the next update, hence 3 and then 3 + 4 = 7. With the total lowered to 8 there is room for
  // one more, and then addParticle() returns false. An update of 20 outlasts the life of 10, so
  // all of them are gone afterwards.
  expectCases({
      // A rate of 4 per second and a life of 10: three, then four more.
      {"var e = cc.ParticleSystem.createWithTotalParticles(100); e.setLife(10); e.setEmissionRate(4);"
       "e.update(1); var a = e.getParticleCount(); e.update(1); [a, e.getParticleCount()].join()",
       "3,7"},
      {"e.setTotalParticles(8); [e.getParticleCount(), e.isFull(), e.addParticle()].join()", "7,false,true"},
      {"[e.getParticleCount(), e.isFull(), e.addParticle()].join()", "8,true,false"},
      // Stopped: nothing new, and particles age out.
      {"e.stopSystem(); var a = [e.isActive(), e.getParticleCount()]; e.update(20);"
       "a.concat(e.getParticleCount()).join()",
       "false,8,0"},
      // A reset emits again; the old particles die at the next update.
      {"e.setTotalParticles(3); e.resetSystem(); e.update(1); var a = e.getParticleCount();"
       "e.resetSystem(); e.updateWithNoTime(); e.postStep(); [a, e.isActive(), e.getParticleCount()].join()",
       "3,true,0"},
      // The duration ends the emission.
      {"e.setDuration(0.5); e.update(1); e.isActive()", "false"},
      // Without a rate nothing is emitted.
      {"var z = cc.ParticleSystem.createWithTotalParticles(5); z.setLife(1); z.update(3); z.getParticleCount()", "0"},
      // The rate a particle file gives: total / life.
      {"cc.ParticleSystem.create({maxParticles: 30, particleLifespan: 3}).getEmissionRate()", "10"},
  });
}

TEST_F(Particles, AutoRemoveOnFinishLeavesTheParent) {
  // The rate of 100 fills all 4 places within half a second. After the stop and another 0.25 the
  // particles are at most 0.75 old, short of their life of 1, so the system stays in its parent.
  // The next full second ends them and it removes itself. The null parent shows up as an empty
  // entry between the commas.
  expectCases({
      {"var holder = new cc.Node(); var a = cc.ParticleSystem.createWithTotalParticles(4); holder.addChild(a);"
       "a.setLife(1); a.setEmissionRate(100); a.update(0.5); a.setAutoRemoveOnFinish(true);"
       "var n = a.getParticleCount(); a.stopSystem(); a.update(0.25); var still = a.getParent() === holder;"
       "a.update(1); [n, still, a.getParent(), holder.getChildrenCount()].join()",
       "4,true,,0"},
  });
}

// Whatever the numbers, one update does bounded work.
TEST_F(Particles, HugeTotalsAndStepsStayBounded) {
  // A steady clock is used because it does not jump when the system time is changed.
  auto start = std::chrono::steady_clock::now();
  // A rate of 1e30 over 0.001 makes about 1e27 particles due in one step, yet only 100000 may
  // exist. The later steps use times beyond the float range, a negative time and a mode that is
  // neither 0 nor 1; the count has to stay within the cap through all of them.
  expectCases({
      // Out of the int range, a number is INT32_MIN: no particles.
      {"var h = cc.ParticleSystem.createWithTotalParticles(4294967295); var t0 = h.getTotalParticles();"
       "h.setTotalParticles(2147483647); h.setLife(1e30); h.setEmissionRate(1e30); h.update(0.001);"
       "[t0, h.getTotalParticles(), h.getParticleCount(), h.isFull()].join()",
       "0,100000,100000,true"},
      {"h.update(1e308); h.update(1e308); h.update(-1e308); h.update(1e-30); h.getParticleCount() <= 100000", "true"},
      {"h.setEmitterMode(1); h.update(1); h.setEmitterMode(7); h.update(1); h.getParticleCount() <= 100000", "true"},
      {"h.setTotalParticles(0); h.getParticleCount()", "0"},
  });
  // The limit is generous so that slow machines pass. It catches work that grows with the number
  // of particles due or the time passed instead of with the capped total.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(Particles, QuadTexturesAndFrames) {
  // The script ends in the expression q, whose value nativeOf turns into the native pointer. The
  // global q also keeps the object reachable while the pointer is used further down.
  auto* quad = nativeOf<ParticleSystemQuad>("var q = cc.ParticleSystem.create(); q");
  ASSERT_NE(quad, nullptr);
  expectCases({
      {"q.setTextureWithRect(tex, {x: 0, y: 0, width: 8, height: 8}); q.getTexture() === tex", "true"},
      {"q.setTextureWithRect(tex, 3)", "js_cocos2dx_ParticleSystemQuad_setTextureWithRect : Error processing arguments"},
  });
  // Read on the native side, because the three functions the quad class adds for scripts include
  // no getter for the rectangle.
  EXPECT_EQ(quad->getTextureRect().size.width, 8.0f);
  // A sprite frame brings its own texture and rectangle: the width of 4 is that of the whole image
  // and not the frame's 2.
  expectCases({
      {"var frame = cc.SpriteFrame.create(root + 'img.png', {x: 1, y: 0, width: 2, height: 2});"
       "q.setDisplayFrame(frame); q.getTexture().getPixelsWide()",
       "4"},
      {"q.setDisplayFrame({})", "Invalid Native Object"},
      {"q.listenRendererRecreated(new cc.EventCustom('renderer_recreated'))", "undefined"},
      {"q.listenRendererRecreated(1)",
       "js_cocos2dx_ParticleSystemQuad_listenRendererRecreated : Error processing arguments"},
  });
  // 1 is the x of the frame's rectangle; the one set earlier started at 0, so the frame has
  // replaced it.
  EXPECT_EQ(quad->getTextureRect().origin.x, 1.0f);
}

TEST_F(Particles, BatchNodesKeepParticleSystemsInAtlasOrder) {
  // Each system takes a run of atlas places as long as its total: s1 with 10 starts at 0 and s2 at
  // 10. The plain node is not taken in, so the count is 2. Removing s1 closes the gap and moves s2
  // to 0. Indices out of range are ignored by removeChildAtIndex and disableParticle, and the
  // child count stays 1.
  expectCases({
      {"var b = cc.ParticleBatchNode.create(root + 'img.png'); b.getTexture().getPixelsWide()", "4"},
      {"cc.ParticleBatchNode.create(root + 'img.png', 'x')",
       "js_cocos2dx_ParticleBatchNode_create : Error processing arguments"},
      {"cc.ParticleBatchNode.create()", "js_cocos2dx_ParticleBatchNode_create : wrong number of arguments"},
      {"cc.ParticleBatchNode.create(root + 'missing.png')", "null"},
      {"cc.ParticleBatchNode.createWithTexture(null)",
       "js_cocos2dx_ParticleBatchNode_createWithTexture : Error processing arguments"},
      {"cc.ParticleBatchNode.createWithTexture({})", "Invalid Native Object"},
      {"b.getTextureAtlas()", "null"},
      {"b.setTextureAtlas({})", "Invalid Native Object"},
      {"b.setTextureAtlas(1)", "js_cocos2dx_ParticleBatchNode_setTextureAtlas : Error processing arguments"},
      {"b.removeChildAtIndex(0)",
       "js_cocos2dx_ParticleBatchNode_removeChildAtIndex : wrong number of arguments: 1, was expecting 2"},
      {"b.setBlendFunc({src: 770, dst: 1}); json(b.getBlendFunc())", "{\"src\":770,\"dst\":1}"},
      {"b.setTexture(tex); b.getTexture() === tex", "true"},
      {"var s1 = cc.ParticleSystem.createWithTotalParticles(10), s2 = cc.ParticleSystem.createWithTotalParticles(5);"
       "b.addChild(s1); b.addChild(s2); b.addChild(new cc.Node());"
       "[b.getChildrenCount(), s1.getAtlasIndex(), s2.getAtlasIndex(), s1.getBatchNode() === b].join()",
       "2,0,10,true"},
      {"b.removeChildAtIndex(0, true); [b.getChildrenCount(), s1.getBatchNode(), s2.getAtlasIndex()].join()",
       "1,,0"},
      {"b.removeChildAtIndex(5, true); b.disableParticle(-1); b.disableParticle(1e10); b.disableParticle(2);"
       "b.getChildrenCount()",
       "1"},
      {"b.insertChild(s1, 3); s1.getAtlasIndex()", "3"},
      {"b.insertChild(null, 3)", "js_cocos2dx_ParticleBatchNode_insertChild : Error processing arguments"},
      {"b.removeAllChildrenWithCleanup(true); [b.getChildrenCount(), s2.getBatchNode()].join()", "0,"},
      {"[b.initWithTexture(tex, 7), b.initWithFile(root + 'missing.png', 1)].join()", "true,false"},
  });
  // A capacity is limited like a particle total: too large a number is cut to MAX_PARTICLES, a
  // negative one becomes 0, and leaving it out gives 500.
  auto* big = nativeOf<ParticleBatchNode>("cc.ParticleBatchNode.createWithTexture(tex, 1e9)");
  auto* none = nativeOf<ParticleBatchNode>("cc.ParticleBatchNode.createWithTexture(tex, -5)");
  // Assigning to b makes the script variable and the native pointer refer to the same node, which
  // the script below then changes.
  auto* plain = nativeOf<ParticleBatchNode>("b = cc.ParticleBatchNode.createWithTexture(tex)");
  ASSERT_TRUE(big && none && plain);
  EXPECT_EQ(big->getCapacity(), ParticleSystem::MAX_PARTICLES);
  EXPECT_EQ(none->getCapacity(), 0);
  EXPECT_EQ(plain->getCapacity(), 500);
  // The system has 3 particles at places 0 to 2, so 2 is the last valid index and 3 is one past
  // the end. The limit is the number of places in use, not the capacity of 500.
  evalText("b.addChild(cc.ParticleSystem.createWithTotalParticles(3)); b.disableParticle(2); b.disableParticle(3)");
  EXPECT_TRUE(plain->isParticleDisabled(2));
  EXPECT_FALSE(plain->isParticleDisabled(3));
}

// The batch node is not retained by its systems: once it is gone they
// report none.
TEST_F(Particles, ABatchNodeThatDiedIsNull) {
  expectCases({
      {"var gone = cc.ParticleBatchNode.createWithTexture(tex); ps.setBatchNode(gone); ps.getBatchNode() === gone",
       "true"},
  });
  // Three things can keep the batch node alive, and each is dropped in turn: this variable, the
  // autorelease pool's reference from creation, and the script object until it is collected. If
  // one were left out, the getter could rightly still return the node.
  evalText("gone = null;");
  drainPool();
  JS_GC(cx());
  // ps itself is still alive, so this reads its link to the batch node after the node has been
  // destroyed.
  EXPECT_EQ(run("ps.getBatchNode()"), "null");
}

// On a running parent the system is updated every frame and stops being
// updated when it leaves.
TEST(ParticleEngine, RunningSystemsAreUpdatedByTheScheduler) {
  // Uses no script context. This is the director's own scheduler, the one that running nodes
  // register with, so stepping it by hand stands for a frame.
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  Node* parent = Node::create();
  // create() returns an autoreleased node; this reference is given back by the release at the end.
  parent->retain();
  // Marks the parent as running before the child is added, so that addChild also makes the system
  // enter and start its updates.
  parent->onEnter();
  ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(50);
  // Far longer than the two seconds simulated, so no particle dies and the count changes through
  // emission alone.
  system->setLife(100);
  system->setEmissionRate(4);
  parent->addChild(system);
  scheduler->update(1.0f);
  // The same sum as in the emission test: at 4 per second the first second yields 3, as the fourth
  // falls due exactly at its end.
  EXPECT_EQ(system->getParticleCount(), 3u);
  // removeChild drops the parent's reference, and the system is still read afterwards.
  system->retain();
  // Passing false skips the cleanup, so it has to be leaving the running parent that stops the
  // updates.
  parent->removeChild(system, false);
  scheduler->update(1.0f);
  // One more update would have brought the count to 7.
  EXPECT_EQ(system->getParticleCount(), 3u);
  system->release();
  // Pairs with the onEnter above, so that the parent is no longer running when its last reference
  // goes.
  parent->onExit();
  parent->release();
}

}  // namespace
