// File utilities, tile layer and label natives whose values the generated
// shapes do not carry: file bytes as a Uint8Array, search paths as string
// arrays, a layer's tiles as a Uint32Array, and the TTF configuration.
#include <js/experimental/TypedData.h>
#include <js/GCAPI.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "KeepAlive.h"
#include "convert/conversions.h"
#include "convert/number.h"
#include "core/read_shapes.h"
#include "core/registrar.h"
#include "host/script_object.h"
#include "kit/hand_native.h"
#include "kit/traits.h"
#include "nodes/Label.h"
#include "tilemap/TMX.h"

using cocos2d::FileUtils;
using cocos2d::Label;
using cocos2d::TMXLayer;

namespace form = jsb::form;

namespace {

using jsb::Bare;
using jsb::reportCount;
using jsb::reportLogged;
using jsb::reportPlain;
using jsb::resolveThis;
using jsb::returnMade;

// Both list getters run through here and differ only in the member pointer passed as get. The
// receiver is resolved before the count is checked, so a call on a wrong object fails for that
// reason however many arguments it has. No argument is converted, so no script runs between
// resolving files and using it.
bool getList(JSContext* cx, unsigned argc, JS::Value* vp, const jsb::Site& site,
             const std::vector<std::string>& (FileUtils::*get)() const) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  FileUtils* files = resolveThis<FileUtils>(cx, args, site, Bare::InvalidNativeObject);
  if (!files) return false;
  if (argc != 0) return reportCount(cx, argc, 0);
  return returnMade(cx, args, string_vector_to_jsval(cx, (files->*get)()));
}

// The counterpart of getList for the two setters. The whole array is converted into a local list
// before set is called, so an array with one bad element fails without this call having changed
// the engine's list.
bool setList(JSContext* cx, unsigned argc, JS::Value* vp, const jsb::Site& site,
             void (FileUtils::*set)(const std::vector<std::string>&)) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  FileUtils* files = resolveThis<FileUtils>(cx, args, site, Bare::InvalidNativeObject);
  if (!files) return false;
  if (argc != 1) return reportCount(cx, argc, 1);
  cocos2d::KeepAlive alive(files);  // the array's getters run script
  std::vector<std::string> list;
  if (!jsval_to_string_vector(cx, args[0], &list)) return reportLogged(cx, site, Bare::BadArguments);
  (files->*set)(list);
  return jsb::returnUndefined(args);
}

// A layer larger than 4096 by 4096 tiles is a corrupt size, not a map.
constexpr float kMaxTileCount = 16777216.0f;

}  // namespace

// ---- cc.FileUtils.prototype

bool js_cocos2dx_CCFileUtils_getDataFromFile(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCFileUtils_getDataFromFile");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  FileUtils* files = resolveThis<FileUtils>(cx, args, site, Bare::InvalidNativeObject);
  if (!files) return false;
  if (argc != 1) return reportCount(cx, argc, 1);
  std::string path;
  if (!jsval_to_string(cx, args[0], &path)) return reportLogged(cx, site, Bare::BadArguments);

  cocos2d::Data data;
  // A C++ exception must not unwind through the script engine's frames that called this native, so
  // it is caught here and turned into the no-data case.
  try {
    data = files->getDataFromFile(path);
  } catch (const std::exception&) {
    data.clear();  // a file too large to read: no data
  }
  JS::RootedObject bytes(cx);
  // bytes stays null when there is no data, so an unreadable file and a failed array allocation
  // both end in the one error branch below.
  if (!data.isNull()) bytes = JS_NewUint8Array(cx, static_cast<size_t>(data.getSize()));
  if (!bytes) {
    // Too large for a typed array, or no memory: the engine's own error
    // gives way to ours.
    JS_ClearPendingException(cx);
    // The path goes into the message: for "a.bin" script sees "get file(a.bin) data fails".
    return reportPlain(cx, ("get file(" + path + ") data fails").c_str());
  }
  {
    // A garbage collection may move a typed array's storage, so the raw pointer is taken and used
    // only inside this block, where nothing may allocate script objects.
    JS::AutoCheckCannotGC nogc;
    bool shared = false;
    uint8_t* out = JS_GetUint8ArrayData(bytes, &shared, nogc);
    // The array was made with data.getSize() one-byte elements, so the copy fills it exactly.
    // Script gets its own bytes, and data can be freed on return.
    std::memcpy(out, data.getBytes(), static_cast<size_t>(data.getSize()));
  }
  args.rval().setObject(*bytes);
  return true;
}
// The declared form describes the call to tools that check scripts, so it has to change together
// with the argument count and conversions above.
JSB_FORMS(js_cocos2dx_CCFileUtils_getDataFromFile,
          form::Named<form::Uint8Array(const std::string&), "filename">);

bool js_cocos2dx_CCFileUtils_getSearchPaths(JSContext* cx, unsigned argc, JS::Value* vp) {
  // The site is made in each native rather than in getList or setList, because it carries the
  // native's own name into the shared code.
  JSB_SITE("js_cocos2dx_CCFileUtils_getSearchPaths");
  return getList(cx, argc, vp, site, &FileUtils::getSearchPaths);
}
JSB_FORMS(js_cocos2dx_CCFileUtils_getSearchPaths, std::vector<std::string>());

bool js_cocos2dx_CCFileUtils_getSearchResolutionsOrder(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCFileUtils_getSearchResolutionsOrder");
  return getList(cx, argc, vp, site, &FileUtils::getSearchResolutionsOrder);
}
JSB_FORMS(js_cocos2dx_CCFileUtils_getSearchResolutionsOrder, std::vector<std::string>());

bool js_cocos2dx_CCFileUtils_setSearchPaths(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCFileUtils_setSearchPaths");
  return setList(cx, argc, vp, site, &FileUtils::setSearchPaths);
}
JSB_FORMS(js_cocos2dx_CCFileUtils_setSearchPaths,
          form::Named<void(std::vector<std::string>), "paths">);

bool js_cocos2dx_CCFileUtils_setSearchResolutionsOrder(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCFileUtils_setSearchResolutionsOrder");
  return setList(cx, argc, vp, site, &FileUtils::setSearchResolutionsOrder);
}
JSB_FORMS(js_cocos2dx_CCFileUtils_setSearchResolutionsOrder,
          form::Named<void(std::vector<std::string>), "order">);

bool js_cocos2dx_FileUtils_createDictionaryWithContentsOfFile(JSContext* cx, unsigned argc,
                                                              JS::Value* vp) {
  JSB_SITE("js_cocos2dx_FileUtils_createDictionaryWithContentsOfFile");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  // The receiver is only checked, not kept: the read below goes through getInstance(). That is why
  // no KeepAlive is needed here although converting the path may run script.
  if (!resolveThis<FileUtils>(cx, args, site, Bare::InvalidNativeObject)) return false;
  if (argc != 1) return reportCount(cx, argc, 1);
  std::string path;
  if (!jsval_to_string(cx, args[0], &path)) return reportLogged(cx, site, Bare::BadArguments);
  cocos2d::ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(path);
  return returnMade(cx, args, ValueMap_to_jsval(cx, dict));
}
JSB_FORMS(js_cocos2dx_FileUtils_createDictionaryWithContentsOfFile,
          form::Named<cocos2d::ValueMap(const std::string&), "filename">);

// ---- cc.TMXLayer.prototype

namespace {

// The flip bits of the tile at point.
bool returnTileFlags(JSContext* cx, const JS::CallArgs& args, TMXLayer* layer,
                     const cocos2d::Vec2& point) {
  // Starts at zero so that the result is defined even if the lookup writes no flags.
  cocos2d::TMXTileFlags flags = static_cast<cocos2d::TMXTileFlags>(0);
  // The tile id that the lookup returns is dropped; only the flags it writes through the pointer
  // are wanted.
  layer->getTileGIDAt(point, &flags);
  args.rval().set(unsigned_int_to_jsval(cx, flags));
  return true;
}

}  // namespace

// The definition scripts reach: a point that does not convert reads as (0, 0).
bool js_cocos2dx_CCTMXLayer_getTileFlags(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  TMXLayer* layer = resolveThis<TMXLayer>(cx, args, Bare::InvalidNativeObject);
  if (!layer) return false;
  if (argc != 1) return reportPlain(cx, Bare::WrongCount);
  // Reading the point's coordinates can run script getters, which might release the layer; this
  // holds it until the lookup is done.
  cocos2d::KeepAlive alive(layer);
  cocos2d::Vec2 point(0.0f, 0.0f);
  // Only a getter that threw (its exception is the script's) or that the
  // end stopped ends the call.
  if (!jsval_to_Point(cx, args[0], &point)) {
    if (jsb::conversionEnded(cx)) return false;
    // Both coordinates are reset because a failed conversion may already have stored one of them:
    // an x of 3 kept from a bad point would look up (3, 0) instead of (0, 0).
    point = cocos2d::Vec2(0.0f, 0.0f);
  }
  return returnTileFlags(cx, args, layer, point);
}
JSB_FORMS(js_cocos2dx_CCTMXLayer_getTileFlags,
          form::Named<unsigned(cocos2d::Vec2), "tileCoordinate">);

// Defined first and replaced by the one above.
bool js_cocos2dx_CCTMXLayer_getTileFlagsAt(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTMXLayer_getTileFlagsAt");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  TMXLayer* layer = resolveThis<TMXLayer>(cx, args, Bare::InvalidNativeObject);
  if (!layer) return false;
  if (argc != 1) return reportCount(cx, argc, 1);
  cocos2d::KeepAlive alive(layer);
  cocos2d::Vec2 point;
  // Unlike in getTileFlags, a point that does not convert is an error here and is not read as (0,
  // 0).
  if (!jsval_to_Point(cx, args[0], &point)) return reportLogged(cx, site, Bare::BadArguments);
  return returnTileFlags(cx, args, layer, point);
}
JSB_FORMS(js_cocos2dx_CCTMXLayer_getTileFlagsAt,
          form::Named<unsigned(cocos2d::Vec2), "tileCoordinate">);

// Returns a copy of the layer's tile ids, so writing to the array in script does not change the
// layer. The array's length comes from the layer size, not from the number of ids stored.
bool js_cocos2dx_CCTMXLayer_getTiles(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCTMXLayer_getTiles");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  TMXLayer* layer = resolveThis<TMXLayer>(cx, args, site, Bare::InvalidNativeObject);
  if (!layer) return false;
  if (argc != 0) return reportCount(cx, argc, 0);
  // Width times height in single precision, truncated; a size that is no
  // number or beyond any real map fails before anything is allocated.
  const cocos2d::Size& size = layer->getLayerSize();
  const float product = size.width * size.height;
  // A NaN product fails the comparison and gives -1, the mark for a bad size. A negative product
  // passes it and is raised to 0, which gives an empty array. A size of 10.5 by 3 gives 31.5 and
  // so 31 elements, and exactly 4096 by 4096 is still accepted.
  const int64_t count = product <= kMaxTileCount ? std::max<int64_t>(jsb_truncate_int64(product), 0) : -1;
  JS::RootedObject tiles(cx);
  // A count of -1 skips the allocation and leaves tiles null, so a bad size and a failed
  // allocation share the error below.
  if (count >= 0) tiles = JS_NewUint32Array(cx, static_cast<size_t>(count));
  if (!tiles) {
    // A failed allocation leaves the engine's exception pending; it is cleared so that script sees
    // the message below instead. For a bad size there is nothing to clear.
    JS_ClearPendingException(cx);
    return reportPlain(cx, "Can't allocate enough memory.");
  }
  // A layer with fewer ids than its size (or none) reads zeros for the rest.
  const size_t copied = std::min(static_cast<size_t>(count), layer->getTileCount());
  // With nothing to copy, the layer may have no tile storage at all, and memcpy must not be given
  // a null pointer even for zero bytes.
  if (copied > 0) {
    JS::AutoCheckCannotGC nogc;
    bool shared = false;
    uint32_t* out = JS_GetUint32ArrayData(tiles, &shared, nogc);
    // copied counts ids, not bytes. A 10 by 10 layer holding 60 ids copies 240 bytes and leaves
    // the last 40 elements at the zero a new typed array starts with.
    std::memcpy(out, layer->getTiles(), copied * sizeof(uint32_t));
  }
  args.rval().setObject(*tiles);
  return true;
}
JSB_FORMS(js_cocos2dx_CCTMXLayer_getTiles, form::Uint32Array());

// ---- cc.Label

bool js_cocos2dx_Label_createWithTTF(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_Label_createWithTTF");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  // Fewer than two arguments fail without a message, as the original does.
  if (argc < 2) return jsb::failSilently(site);
  cocos2d::TTFConfig config;
  std::string text;
  // ok gathers the result of each conversion, so that a plain failure is reported once, after the
  // remaining arguments have been converted too.
  bool ok = jsval_to_TTFConfig(cx, args[0], &config);
  // ok stands last so that the text is converted even when the configuration failed. Only
  // conversionEnded stops the chain, since no further script may run after that. The two optional
  // arguments below follow the same pattern.
  ok = !jsb::conversionEnded(cx) && jsval_to_string(cx, args[1], &text) && ok;
  // Too many arguments are refused only after the first two were converted, so their getters have
  // already run by then. Moving this check up would change what script observes.
  if (argc > 4) return jsb::reportNoSignature(cx, site);
  // These defaults stand when the optional arguments are left out: left alignment, and a width of
  // 0, which sets no line limit.
  int32_t alignment = static_cast<int32_t>(cocos2d::TextHAlignment::LEFT);
  int32_t maxLineWidth = 0;
  if (argc >= 3) ok = !jsb::conversionEnded(cx) && jsval_to_int(cx, args[2], &alignment) && ok;
  if (argc == 4) ok = !jsb::conversionEnded(cx) && jsval_to_int(cx, args[3], &maxLineWidth) && ok;
  if (!ok) return jsb::reportBadArguments(cx, site);
  Label* label = Label::createWithTTF(config, text, static_cast<cocos2d::TextHAlignment>(alignment),
                                      maxLineWidth);
  return returnMade(cx, args, jsb_script_value_for<Label>(cx, label));
}
// hAlignment is declared as a plain int because it is read with jsval_to_int and then cast to
// TextHAlignment.
JSB_FORMS(js_cocos2dx_Label_createWithTTF,
          form::Named<Label*(jsb::TTFConfigFields, const std::string&, form::Optional<int>,
                             form::Optional<int>), "config", "text", "hAlignment", "maxLineWidth">);

bool js_cocos2dx_Label_setTTFConfig(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_Label_setTTFConfig");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Label* label = resolveThis<Label>(cx, args, site);
  if (!label) return false;
  if (argc != 1) return jsb::reportArgCount(cx, site);
  cocos2d::KeepAlive alive(label);  // the configuration's getters run script
  cocos2d::TTFConfig config;
  // The configuration is read into a local first, so a failed conversion returns with the label's
  // present configuration untouched by this call.
  if (!jsval_to_TTFConfig(cx, args[0], &config)) return jsb::reportBadArguments(cx, site);
  label->setTTFConfig(config);
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_Label_setTTFConfig, form::Named<void(jsb::TTFConfigFields), "config">);
