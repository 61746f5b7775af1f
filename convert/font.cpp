// The font definition of TTF labels and string textures.
#include <js/Conversions.h>

#include <string>
#include <utility>

#include "convert/object_fields.h"
#include "convert/conversions.h"
#include "convert/number.h"
#include "convert/value_shapes.h"
#include "host/conversion_end.h"
#include "host/report.h"
#include "host/text.h"

namespace {

// Reads of the definition object: a failed read or number conversion counts
// as a missing value and the conversion goes on.
class DefinitionReader {
 public:
  // Keeps the handle it is given rather than a root of its own, so the rooted object behind it
  // must outlive the reader.
  DefinitionReader(JSContext* cx, JS::HandleObject obj) : _cx(cx), _obj(obj) {}

  // Inherited properties count, and so does a property that holds undefined: the caller then
  // converts undefined instead of taking its default.
  bool has(const jsb::ShapeField& field) {
    bool found = false;
    if (!JS_HasProperty(_cx, _obj, field.name, &found)) {
      // Cleared so that the reads that follow don't enter the engine with an exception pending.
      JS_ClearPendingException(_cx);
      return false;
    }
    return found;
  }

  void get(const jsb::ShapeField& field, JS::MutableHandleValue out) { get(_obj, field.name, out); }

  // Leaves undefined after a getter that throws, so number() sees NaN, flag() sees false and
  // color() sees no object, just as for an absent property.
  void get(JS::HandleObject obj, const char* name, JS::MutableHandleValue out) {
    if (!JS_GetProperty(_cx, obj, name, out)) {
      JS_ClearPendingException(_cx);
      out.setUndefined();
    }
  }

  double number(JS::HandleObject obj, const char* name) {
    JS::RootedValue v(_cx);
    get(obj, name, &v);
    double d;
    // Undefined converts to NaN without an error; an object whose valueOf throws is brought to the
    // same NaN here.
    if (!jsval_to_number(_cx, v, &d)) {
      JS_ClearPendingException(_cx);
      return JS::GenericNaN();
    }
    return d;
  }
  double number(const jsb::ShapeField& field) { return number(_obj, field.name); }
  float real(const jsb::ShapeField& field) { return jsb_double_to_float(number(field)); }
  // 12.9 gives 12; a value that is no number arrives as NaN and gives INT32_MIN.
  int integer(const jsb::ShapeField& field) { return jsb_truncate_int32(number(field)); }

  bool flag(const jsb::ShapeField& field) {
    JS::RootedValue v(_cx);
    get(field, &v);
    // Truthiness, not parsing: the string "false" is true, while 0 and NaN are false. It runs no
    // script and cannot fail.
    return JS::ToBoolean(v);
  }

  // A colour property {r, g, b}: false when it is null, undefined or cannot
  // be made an object.
  bool color(const jsb::ShapeField& field, cocos2d::Color3B* out) {
    JS::RootedValue v(_cx);
    get(field, &v);
    JS::RootedObject obj(_cx);
    // Null and undefined succeed with a null object, which the next check refuses. Other
    // primitives are wrapped, so a colour given as 7 has no channels and comes out black.
    if (!JS_ValueToObject(_cx, v, &obj)) {
      JS_ClearPendingException(_cx);
      return false;
    }
    if (!obj) return false;
    // Alpha is left unread.
    const auto& [r, g, b, a] = jsb::shapes::kRGB;
    // A missing channel is NaN, which wraps to 0: {r: 255} gives (255, 0, 0). Channels wrap rather
    // than clamp, so 256 gives 0 and -1 gives 255.
    const double red = number(obj, r.name), green = number(obj, g.name), blue = number(obj, b.name);
    *out = cocos2d::Color3B(jsb_wrap_uint8(red), jsb_wrap_uint8(green), jsb_wrap_uint8(blue));
    return true;
  }

 private:
  JSContext* _cx;
  JS::HandleObject _obj;
};

}  // namespace

// Writes straight into *out, field by field, so a false return can leave it partly filled. Fields
// that the script leaves out and that have no default here keep the caller's values.
bool jsval_to_FontDefinition(JSContext* cx, JS::HandleValue v, cocos2d::FontDefinition* out) {
  JS::RootedObject obj(cx);
  if (!JS_ValueToObject(cx, v, &obj)) return false;
  if (!obj) {
    // The refusal is raised first: the logged form then writes only its lines.
    jsb::raiseRefusal(cx, "Not a valid JS object");
    JSB_REPORT_LOGGED(cx, "jsval_to_FontDefinition", "%s", "Not a valid JS object");
    return false;
  }
  DefinitionReader in(cx, obj);
  const auto& [fontName, fontSize, textAlign, verticalAlign, fillStyle, boundingWidth,
               boundingHeight, shadowEnabled, shadowOffsetX, shadowOffsetY, shadowBlur,
               shadowOpacity, strokeEnabled, strokeStyle, lineWidth] = jsb::shapes::kFont;

  // Both effects start disabled; their other members are written only once the script enables
  // them.
  out->_shadow._shadowEnabled = false;
  out->_stroke._strokeEnabled = false;
  out->_fontFillColor = cocos2d::Color3B::WHITE;

  JS::RootedValue name(cx);
  in.get(fontName, &name);
  // Stays in place when the name is missing, is not a string or is empty. A number is not turned
  // into a name.
  out->_fontName = "Arial";
  if (name.isString()) {
    JS::RootedString str(cx, name.toString());
    std::string text;
    if (!jsb_string_to_utf8(cx, str, &text)) return false;  // out of memory, reported by the engine
    if (!text.empty()) out->_fontName = std::move(text);
  }

  out->_fontSize = in.has(fontSize) ? in.integer(fontSize) : 32;
  out->_alignment =
      static_cast<cocos2d::TextHAlignment>(in.has(textAlign) ? in.integer(textAlign) : 0);
  out->_vertAlignment =
      static_cast<cocos2d::TextVAlignment>(in.has(verticalAlign) ? in.integer(verticalAlign) : 0);

  // Absent keeps white, but a fillStyle that is present and null or undefined fails the whole
  // definition.
  if (in.has(fillStyle) && !in.color(fillStyle, &out->_fontFillColor)) return false;

  // The two bounds count only as a pair: a width alone leaves the dimensions as the caller had
  // them.
  if (in.has(boundingWidth) && in.has(boundingHeight)) {
    out->_dimensions.width = in.real(boundingWidth);
    out->_dimensions.height = in.real(boundingHeight);
  }

  if (in.has(shadowEnabled)) {
    out->_shadow._shadowEnabled = in.flag(shadowEnabled);
    if (out->_shadow._shadowEnabled) {
      // Defaults for an enabled shadow, set before the optional properties so that each one
      // present replaces only its own value.
      out->_shadow._shadowOffset = cocos2d::Size(5.0f, 5.0f);
      out->_shadow._shadowBlur = 1.0f;
      out->_shadow._shadowOpacity = 1.0f;
      // Another pair: shadowOffsetX without shadowOffsetY keeps the 5 by 5 offset.
      if (in.has(shadowOffsetX) && in.has(shadowOffsetY)) {
        out->_shadow._shadowOffset.width = in.real(shadowOffsetX);
        out->_shadow._shadowOffset.height = in.real(shadowOffsetY);
      }
      if (in.has(shadowBlur)) out->_shadow._shadowBlur = in.real(shadowBlur);
      if (in.has(shadowOpacity)) out->_shadow._shadowOpacity = in.real(shadowOpacity);
    }
  }

  if (in.has(strokeEnabled)) {
    out->_stroke._strokeEnabled = in.flag(strokeEnabled);
    if (out->_stroke._strokeEnabled) {
      // A stroke enabled with nothing else is blue and one unit wide; a null strokeStyle fails the
      // definition as a null fillStyle does.
      out->_stroke._strokeSize = 1.0f;
      out->_stroke._strokeColor = cocos2d::Color3B::BLUE;
      if (in.has(strokeStyle) && !in.color(strokeStyle, &out->_stroke._strokeColor)) return false;
      if (in.has(lineWidth)) out->_stroke._strokeSize = in.real(lineWidth);
    }
  }
  return true;
}

namespace {

// Every property, whatever the enabled flags say, in the shape's order.
const jsb::ObjectLayout<15> kFontLayout{jsb::shapes::kFont};

}  // namespace

JS::Value FontDefinition_to_jsval(JSContext* cx, const cocos2d::FontDefinition& v) {
  auto num = [](double d) { return jsb_double_value(d); };
  // Rooted because the name and the two colours are garbage-collected things, and making a later
  // one may collect while the earlier ones wait here.
  JS::RootedValueArray<15> values(cx);
  // A name that is not UTF-8 is null; one the end's stop gave up gives no definition.
  const jsb::MadeString name = jsb_utf8_to_string(cx, v._fontName);
  if (name.ended()) return JS::NullValue();
  // Values go by position: each index must match the place of its field in jsb::shapes::kFont, so
  // reordering the shape means renumbering these lines.
  values[0].set(name.value());
  values[1].setInt32(v._fontSize);
  values[2].setInt32(static_cast<int>(v._alignment));
  values[3].setInt32(static_cast<int>(v._vertAlignment));
  values[4].set(Color3B_to_jsval(cx, v._fontFillColor));
  values[5].set(num(v._dimensions.width));
  values[6].set(num(v._dimensions.height));
  values[7].setBoolean(v._shadow._shadowEnabled);
  values[8].set(num(v._shadow._shadowOffset.width));
  values[9].set(num(v._shadow._shadowOffset.height));
  values[10].set(num(v._shadow._shadowBlur));
  values[11].set(num(v._shadow._shadowOpacity));
  values[12].setBoolean(v._stroke._strokeEnabled);
  values[13].set(Color3B_to_jsval(cx, v._stroke._strokeColor));
  values[14].set(num(v._stroke._strokeSize));
  return kFontLayout.make(cx, values);
}

// Fills a local config and moves it to *out at the end, so a failure leaves *out unchanged.
// Primitives are refused, not wrapped as in jsval_to_FontDefinition.
bool jsval_to_TTFConfig(JSContext* cx, JS::HandleValue v, cocos2d::TTFConfig* out) {
  if (!v.isObject()) return false;
  JS::RootedObject obj(cx, &v.toObject());
  // The one slot shared by the lambdas: next() overwrites it, so each value must be converted
  // before the following next().
  JS::RootedValue value(cx);
  // Every property is read, also after one failed to convert; a read or a
  // number conversion that throws ends it, so no later getter runs with an
  // exception pending.
  auto next = [&](const jsb::ShapeField& field) {
    return !jsb::conversionEnded(cx) && JS_GetProperty(cx, obj, field.name, &value);
  };
  auto integer = [&](int* field) {
    double d;
    if (!jsval_to_number(cx, value, &d)) return false;
    *field = jsb_truncate_int32(d);
    return true;
  };
  const auto& [fontFilePath, fontSize, outlineSize, glyphsField, customGlyphsField,
               distanceFieldEnable] = jsb::shapes::kTTFConfig;
  cocos2d::TTFConfig config;
  std::string customGlyphs;
  int glyphs = 0;
  // Collects failed conversions without stopping, whereas a false from next() returns at once.
  bool ok = true;
  if (!next(fontFilePath)) return false;
  // Accepts strings and numbers only, so a missing path clears ok while the later properties are
  // still read.
  ok &= jsval_to_string(cx, value, &config.fontFilePath);
  if (!next(fontSize)) return false;
  ok &= integer(&config.fontSize);
  if (!next(outlineSize)) return false;
  ok &= integer(&config.outlineSize);
  if (!next(glyphsField)) return false;
  ok &= integer(&glyphs);
  if (!next(customGlyphsField)) return false;
  // Must convert even when the glyph set is not CUSTOM; the text is then dropped below.
  ok &= jsval_to_string(cx, value, &customGlyphs);
  if (!next(distanceFieldEnable)) return false;
  config.distanceFieldEnabled = JS::ToBoolean(value);
  // Checked only after the last read, so every getter has had its turn.
  if (!ok) return false;
  config.glyphs = static_cast<cocos2d::GlyphCollection>(glyphs);
  if (config.glyphs == cocos2d::GlyphCollection::CUSTOM) config.customGlyphs = std::move(customGlyphs);
  *out = std::move(config);
  return true;
}
