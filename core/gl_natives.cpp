// The hand-written GL natives: programs from two files or two texts, the
// uniform setters of one to four floats, a vertex attribute given as a
// buffer offset, the enabled attribute flags, texture parameters, and a
// polygon from an array of points.
#include <js/Array.h>
#include <js/PropertyAndElement.h>

#include <new>
#include <string>
#include <vector>

#include "GLProgram.h"
#include "KeepAlive.h"
#include "PointArray.h"
#include "convert/array_elements.h"
#include "convert/conversions.h"
#include "convert/number.h"
#include "core/registrar.h"
#include "host/script_object.h"
#include "kit/hand_native.h"
#include "kit/traits.h"
#include "nodes/DrawNode.h"
#include "textures/Texture2D.h"

using namespace cocos2d;

namespace form = jsb::form;

namespace {

// Programs made by createWithString: their first reference is never given
// back (scripts rely on them outliving the frame), and this list keeps them
// reachable for the life of the process, so the leak checker sees them held.
std::vector<GLProgram*>& programsKeptForever() {
  static auto* programs = new std::vector<GLProgram*>();
  return *programs;
}

// A conversion tried only while nothing is pending: once one has thrown,
// the native fails with that exception and runs no more script.
template <class F>
bool attempt(JSContext* cx, F&& convert) {
  return !jsb::conversionEnded(cx) && convert();
}

// The text of v, or "" when it does not convert.
std::string convertedText(JSContext* cx, JS::HandleValue v) {
  std::string text;
  if (!jsval_to_string(cx, v, &text)) text.clear();
  return text;
}

// cc.GLProgram.create and createWithString: a new program from the two
// arguments' texts; a value that does not convert is an empty text.
template <bool fromFiles>
bool makeProgram(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 2) return jsb::reportCount(cx, argc, 2);
  std::string vertex = convertedText(cx, args[0]);
  std::string fragment = convertedText(cx, args[1]);
  if (jsb::conversionEnded(cx)) return false;
  auto* program = new (std::nothrow) GLProgram();
  if (!program) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  if constexpr (fromFiles) {
    program->autorelease();
    program->initWithFilenames(vertex, fragment);
  } else {
    try {
      programsKeptForever().push_back(program);
    } catch (const std::bad_alloc&) {
      program->release();
      JS_ReportOutOfMemory(cx);
      return false;
    }
    program->initWithByteArrays(vertex.c_str(), fragment.c_str());
  }
  return jsb::returnMade(cx, args, jsb_script_value_for<GLProgram>(cx, program));
}

// Any of up to 2^24 points; more fail the call, as every point list does.
constexpr uint32_t kMaxPolygonPoints = 1u << 24;

}  // namespace

bool js_cocos2dx_CCGLProgram_create(JSContext* cx, unsigned argc, JS::Value* vp) {
  return makeProgram<true>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCGLProgram_create,
          form::Named<GLProgram*(const std::string&, const std::string&), "vertexShaderFile",
                      "fragmentShaderFile">);

bool js_cocos2dx_CCGLProgram_createWithString(JSContext* cx, unsigned argc, JS::Value* vp) {
  return makeProgram<false>(cx, argc, vp);
}
JSB_FORMS(js_cocos2dx_CCGLProgram_createWithString,
          form::Named<GLProgram*(const std::string&, const std::string&), "vertexShader",
                      "fragmentShader">);

bool js_cocos2dx_CCGLProgram_getProgram(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCGLProgram_getProgram");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  GLProgram* program =
      jsb::computedThis<GLProgram>(cx, args, site, jsb::Bare::InvalidNativeObject);
  if (!program) return false;
  if (argc != 0) return jsb::reportCount(cx, argc, 0);
  args.rval().set(unsigned_int_to_jsval(cx, program->getProgram()));
  return true;
}
JSB_FORMS(js_cocos2dx_CCGLProgram_getProgram, unsigned());

bool js_cocos2dx_CCGLProgram_setUniformLocationWith4f(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCGLProgram_setUniformLocationWith4f");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  GLProgram* program =
      jsb::computedThis<GLProgram>(cx, args, site, jsb::Bare::InvalidNativeObject);
  if (!program) return false;
  cocos2d::KeepAlive alive(program);
  int32_t location = 0;
  double f[4] = {0, 0, 0, 0};
  bool ok = attempt(cx, [&] { return jsval_to_int(cx, args.get(0), &location); });
  ok &= attempt(cx, [&] { return jsval_to_number(cx, args.get(1), &f[0]); });
  const unsigned floats = argc - 1;
  if (argc < 2 || argc > 5) {
    // Nothing to set; a conversion that threw still fails the call.
    return jsb::conversionEnded(cx) ? false : jsb::returnUndefined(args);
  }
  for (unsigned i = 1; i < floats; ++i) {
    ok &= attempt(cx, [&] { return jsval_to_number(cx, args[i + 1], &f[i]); });
  }
  if (!ok) return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  float v[4];
  for (int i = 0; i < 4; ++i) v[i] = jsb_double_to_float(f[i]);
  switch (floats) {
    case 1: program->setUniformLocationWith1f(location, v[0]); break;
    case 2: program->setUniformLocationWith2f(location, v[0], v[1]); break;
    case 3: program->setUniformLocationWith3f(location, v[0], v[1], v[2]); break;
    default: program->setUniformLocationWith4f(location, v[0], v[1], v[2], v[3]); break;
  }
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCGLProgram_setUniformLocationWith4f,
          form::Named<void(int, float, form::Optional<float>, form::Optional<float>,
                           form::Optional<float>), "location", "f1", "f2", "f3", "f4">);

bool js_cocos2dx_GLProgramState_setUniformVec4(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_GLProgramState_setUniformVec4");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  GLProgramState* state = jsb::resolveThis<GLProgramState>(cx, args, site);
  if (!state) return false;
  if (argc == 2) {
    cocos2d::KeepAlive alive(state);
    Vec4 value;
    // A number converts to its text, so it names a uniform.
    std::string name;
    if (jsval_to_string(cx, args[0], &name) && jsval_to_Vec4(cx, args[1], &value)) {
      state->setUniformVec4(name, value);
      return jsb::returnUndefined(args);
    }
    if (jsb::conversionEnded(cx)) return false;
    uint32_t location = 0;
    if (jsval_to_uint32_t(cx, args[0], &location) && jsval_to_Vec4(cx, args[1], &value)) {
      state->setUniformVec4(static_cast<int>(location), value);
      return jsb::returnUndefined(args);
    }
    if (jsb::conversionEndedByScript(cx)) return false;
  }
  return jsb::reportArgCount(cx, site, argc, 2);
}
JSB_FORMS(js_cocos2dx_GLProgramState_setUniformVec4,
          form::Named<void(const std::string&, Vec4), "name", "value">);

bool js_cocos2dx_GLProgramState_setVertexAttribPointer(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_GLProgramState_setVertexAttribPointer");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  GLProgramState* state = jsb::resolveThis<GLProgramState>(cx, args, site);
  if (!state) return false;
  if (argc != 6) return jsb::reportArgCount(cx, site, argc, 6);
  cocos2d::KeepAlive alive(state);
  std::string name;
  int32_t size = 0, stride = 0;
  unsigned int type = 0;
  uint16_t normalized = 0;
  // The offset into the bound vertex buffer travels in the pointer
  // parameter as a plain integer; nothing ever reads through it.
  void* offset = nullptr;
  bool ok = attempt(cx, [&] { return jsval_to_string(cx, args[0], &name); });
  ok &= attempt(cx, [&] { return jsval_to_int(cx, args[1], &size); });
  ok &= attempt(cx, [&] { return jsval_to_unsigned_int(cx, args[2], &type); });
  ok &= attempt(cx, [&] { return jsval_to_uint16_t(cx, args[3], &normalized); });
  ok &= attempt(cx, [&] { return jsval_to_int(cx, args[4], &stride); });
  ok &= attempt(cx, [&] { return jsval_to_void_ptr(cx, args[5], &offset); });
  if (!ok) return jsb::reportBadArguments(cx, site);
  state->setVertexAttribPointer(name, size, type, static_cast<unsigned char>(normalized), stride, offset);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_GLProgramState_setVertexAttribPointer,
          form::Named<void(const std::string&, int, unsigned, uint16_t, int, form::Number), "name",
                      "size", "type", "normalized", "stride", "offset">);

bool js_cocos2dx_ccGLEnableVertexAttribs(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_ccGLEnableVertexAttribs");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  if (argc != 1) return jsb::reportCount(cx, argc, 1);
  unsigned int flags = 0;
  if (!jsval_to_unsigned_int(cx, args[0], &flags)) {
    return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  }
  GL::enableVertexAttribs(flags);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_ccGLEnableVertexAttribs, form::Named<void(unsigned), "flags">);

bool js_cocos2dx_CCTexture2D_setTexParameters(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTexture2D_setTexParameters");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Texture2D* texture = jsb::resolveThis<Texture2D>(cx, args, jsb::Bare::InvalidNativeObject);
  if (!texture) return false;
  if (argc != 4) return jsb::reportCount(cx, argc, 4);
  cocos2d::KeepAlive alive(texture);
  unsigned int values[4] = {0, 0, 0, 0};
  bool ok = true;
  for (unsigned i = 0; i < 4; ++i) {
    ok &= attempt(cx, [&] { return jsval_to_unsigned_int(cx, args[i], &values[i]); });
  }
  if (!ok) return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  Texture2D::TexParams params;
  params.minFilter = values[0];
  params.magFilter = values[1];
  params.wrapS = values[2];
  params.wrapT = values[3];
  texture->setTexParameters(params);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCTexture2D_setTexParameters,
          form::Named<void(unsigned, unsigned, unsigned, unsigned), "minFilter", "magFilter",
                      "wrapS", "wrapT">);

bool js_cocos2dx_CCDrawNode_drawPolygon(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCDrawNode_drawPolygon");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  DrawNode* node = jsb::resolveThis<DrawNode>(cx, args, jsb::Bare::InvalidNativeObject);
  if (!node) return false;
  if (argc != 4) return jsb::reportCount(cx, argc, 4);
  cocos2d::KeepAlive alive(node);

  // Null and undefined have no object form: a failed conversion, reported
  // with the colours' failures rather than as the engine's TypeError.
  JS::RootedObject vertices(cx);
  bool ok = !args[0].isNullOrUndefined() && JS_ValueToObject(cx, args[0], &vertices);
  if (ok) {
    bool isArray = false;
    if (!JS::IsArrayObject(cx, vertices, &isArray)) return false;
    if (!isArray) return jsb::reportLogged(cx, site, "Vertex should be anArray object");
  }
  Color4F fill(0, 0, 0, 0), border(0, 0, 0, 0);
  double width = 0;
  ok &= attempt(cx, [&] { return jsval_to_Color4F(cx, args[1], &fill); });
  ok &= attempt(cx, [&] { return jsval_to_number(cx, args[2], &width); });
  ok &= attempt(cx, [&] { return jsval_to_Color4F(cx, args[3], &border); });
  if (!ok) return jsb::reportLogged(cx, site, "Error parsing arguments");

  // The length is read once; the list grows only as points convert, a hole
  // fails it at the first one whatever the length, and more points than any
  // list may hold fail the call.
  uint32_t length = 0;
  if (!JS::GetArrayLength(cx, vertices, &length)) return false;
  if (length > kMaxPolygonPoints) return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  std::vector<Vec2> points;
  bool badPoint = false, outOfMemory = false;  // else a read failed the loop
  const bool read = jsb::forEachElement(cx, vertices, length, [&](uint32_t, JS::HandleValue element) {
    Vec2 point;
    badPoint = !jsval_to_Point(cx, element, &point);
    if (badPoint) return false;
    try {
      points.push_back(point);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
      return false;
    }
    return true;
  });
  if (outOfMemory) {
    JS_ReportOutOfMemory(cx);
    return false;
  }
  if (!read) {
    return badPoint ? jsb::reportLogged(cx, site, jsb::Bare::BadArguments)
                    : jsb::reportLogged(cx, site, "JS_GetElement fails.");
  }
  node->drawPolygon(points.data(), static_cast<int>(points.size()), fill, jsb_double_to_float(width), border);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCDrawNode_drawPolygon,
          form::Named<void(form::ListOf<Vec2>, Color4F, float, Color4F), "vertices", "fillColor",
                      "borderWidth", "borderColor">);
