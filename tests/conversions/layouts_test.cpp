// Value objects made from templates: what scripts see of their properties,
// and templates that belong to one runtime.
#include <functional>
#include <string>

#include "conv_fixture.h"
#include "convert/conversions.h"
#include "host/root_registry.h"

using namespace cocos2d;

namespace {

// Every own property in order: name=value and writable/enumerable/configurable.
constexpr const char* kDescribe =
    "function describe(o) {"
    "  var own = Object.getOwnPropertyNames(o).map(function (k) {"
    "    var d = Object.getOwnPropertyDescriptor(o, k);"
    "    if (!('value' in d)) return k + ' accessor';"
    "    var v = d.value !== null && typeof d.value == 'object' ? 'object' : String(d.value);"
    "    return k + '=' + v + ' ' + (d.writable ? 'w' : '-') + (d.enumerable ? 'e' : '-') +"
    "           (d.configurable ? 'c' : '-');"
    "  });"
    "  return own.join(',') + (Object.getOwnPropertySymbols(o).length ? ' +symbols' : '') +"
    "         (Object.isExtensible(o) ? '' : ' closed') +"
    "         (Object.getPrototypeOf(o) === Object.prototype ? '' : ' foreign prototype');"
    "}";

// Pins down the exact property layout of the objects that the converters hand to scripts. A row
// pairs an expected description with a callback that builds one object; described() publishes that
// object as the global o and runs describe(), a script function that the fixture evaluates into
// the global during SetUp. A restarted runtime has a new global, so describe() has to be evaluated
// again before more rows can be checked. Objects are made repeatedly to show that neither earlier
// objects nor a collection alters what the next one looks like.
struct Made {
  const char* described;
  std::function<JS::Value(JSContext*)> make;
};

// In a description, we- means writable and enumerable but not configurable. The restart test picks
// rows by index, 0 for Vec2 and 11 for the font, so a new row belongs at the end or those indexes
// have to change.
const Made kEveryLayout[] = {
    {"x=1 we-,y=2.5 we-", [](JSContext* c) { return Vec2_to_jsval(c, Vec2(1, 2.5f)); }},
    {"width=3 we-,height=4 we-", [](JSContext* c) { return Size_to_jsval(c, Size(3, 4)); }},
    {"x=1 we-,y=2 we-,width=3 we-,height=4 we-", [](JSContext* c) { return Rect_to_jsval(c, Rect(1, 2, 3, 4)); }},
    {"x=1 we-,y=2 we-,z=-3 we-", [](JSContext* c) { return Vec3_to_jsval(c, Vec3(1, 2, -3)); }},
    {"x=1 we-,y=2 we-,z=3 we-,w=4 we-",
     [](JSContext* c) { return Quaternion_to_jsval(c, Quaternion(1, 2, 3, 4)); }},
    {"a=1 we-,b=2 we-,c=3 we-,d=4 we-,tx=5 we-,ty=6 we-",
     [](JSContext* c) { return AffineTransform_to_jsval(c, AffineTransform{1, 2, 3, 4, 5, 6}); }},
    {"x=0.5 we-,y=0 we-,z=-1 we-,timestamp=10000000000 we-",
     [](JSContext* c) { return Acceleration_to_jsval(c, Acceleration{0.5, 0, -1, 1e10}); }},
    {"r=1 we-,g=2 we-,b=3 we-", [](JSContext* c) { return Color3B_to_jsval(c, Color3B(1, 2, 3)); }},
    {"r=1 we-,g=2 we-,b=3 we-,a=255 we-", [](JSContext* c) { return Color4B_to_jsval(c, Color4B(1, 2, 3, 255)); }},
    {"r=255 we-,g=0 we-,b=127 we-,a=255 we-",
     [](JSContext* c) { return Color4F_to_jsval(c, Color4F(1, 0, 0.5f, 1)); }},
    {"src=1 we-,dst=771 we-", [](JSContext* c) { return BlendFunc_to_jsval(c, BlendFunc::ALPHA_PREMULTIPLIED); }},
    {"fontName=serif we-,fontSize=12 we-,textAlign=1 we-,verticalAlign=0 we-,fillStyle=object we-,"
     "boundingWidth=0 we-,boundingHeight=0 we-,shadowEnabled=false we-,shadowOffsetX=0 we-,"
     "shadowOffsetY=0 we-,shadowBlur=0 we-,shadowOpacity=0 we-,strokeEnabled=true we-,"
     "strokeStyle=object we-,lineWidth=2 we-",
     [](JSContext* c) {
       // The shadow is left off, yet its offsets, blur and opacity are still expected as
       // properties, because the layout does not depend on the flags.
       FontDefinition def;
       def._fontName = "serif";
       def._fontSize = 12;
       def._stroke._strokeEnabled = true;
       def._stroke._strokeSize = 2;
       return FontDefinition_to_jsval(c, def);
     }},
};

class Layouts : public Conv {
 protected:
  void SetUp() override {
    // The base has to run first: it enters the realm in which value() evaluates.
    Conv::SetUp();
    JS::RootedValue ignored(cx());
    value(kDescribe, &ignored);
  }
  // describe() of a freshly made object.
  std::string described(const Made& made) {
    JS::RootedValue v(cx(), made.make(cx()));
    // No row can match this text, so a failed conversion shows up as a mismatch with the row named
    // in the trace.
    if (!v.isObject()) return "<not made>";
    expose("o", v);
    return evalText("describe(o)");
  }
};

TEST_F(Layouts, EveryPropertyIsEnumerablePermanentAndWritableInOrder) {
  for (const Made& made : kEveryLayout) {
    SCOPED_TRACE(made.described);
    EXPECT_EQ(described(made), made.described);
    // Made twice: the second object comes from the kept template.
    EXPECT_EQ(described(made), made.described);
  }
}

TEST_F(Layouts, ChangingOneObjectLeavesTheNextAlone) {
  for (const Made& made : kEveryLayout) {
    SCOPED_TRACE(made.described);
    JS::RootedValue v(cx(), made.make(cx()));
    expose("o", v);
    // The freeze has to come last, or the changes before it would be lost. Had the object shared
    // its state with the template, the next one would show 'changed', an extra property or the
    // word closed.
    EXPECT_EQ(evalText("var k = Object.keys(o)[0]; o[k] = 'changed'; o.extra = 1;"
                       "Object.defineProperty(o, 'hidden', {value: 2}); Object.freeze(o); o[k]"),
              "changed");
    EXPECT_EQ(described(made), made.described);
  }
}

TEST_F(Layouts, ARestartMakesTheTemplatesAgain) {
  const Made& point = kEveryLayout[0];
  const Made& font = kEveryLayout[11];
  EXPECT_EQ(described(point), point.described);
  EXPECT_EQ(described(font), font.described);

  ScriptingCore* core = ScriptingCore::getInstance();
  // The realm entered by SetUp belongs to the old context, so it is left before that runtime shuts
  // down.
  leaveRealm();
  core->shutdownRuntime();
  core->addRegistrar(jsb_register_host_globals);
  ASSERT_TRUE(core->startRuntime());
  // A local realm replaces the fixture's for the rest of the test and ends before TearDown runs.
  JSAutoRealm realm(cx(), global());
  JS::RootedValue ignored(cx());
  value(kDescribe, &ignored);

  // Zero shows that templates are made on first use, not at startup, and that those of the old
  // runtime are no longer counted.
  EXPECT_EQ(jsb_root_registry()->countNamed("value object template"), 0u);
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(described(point), point.described);
    // Collecting between rounds proves that the kept template is rooted; the later rounds would
    // otherwise copy from a dead object.
    JS_GC(cx());
  }
  EXPECT_EQ(described(font), font.described);
  // One template per layout used (the font's nested colours use theirs).
  EXPECT_EQ(jsb_root_registry()->countNamed("value object template"), 3u);
}

}  // namespace
