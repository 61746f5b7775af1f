// The value shapes: each plain object a conversion reads or makes, its
// fields named once here. The readers and the writers of convert/ and of
// the hand-written natives take the names from these tables, in their order,
// and the forms (host/forms.h) print them, so a field read under one name
// cannot be declared under another.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/forms.h"

namespace jsb::shapes {

using K = ScriptType::Kind;

template <size_t n>
constexpr ScriptType shape(const char* name, const ShapeField (&fields)[n]) {
  return ScriptType{.kind = K::Shape, .name = name, .fields = fields, .fieldCount = uint8_t(n)};
}

inline constexpr ShapeField kXY[] = {{"x", &types::number}, {"y", &types::number}};
inline constexpr ShapeField kXYZ[] = {{"x", &types::number}, {"y", &types::number}, {"z", &types::number}};
inline constexpr ShapeField kXYZW[] = {
    {"x", &types::number}, {"y", &types::number}, {"z", &types::number}, {"w", &types::number}};
inline constexpr ShapeField kSize[] = {{"width", &types::number}, {"height", &types::number}};
inline constexpr ShapeField kRect[] = {{"x", &types::number}, {"y", &types::number},
                                       {"width", &types::number}, {"height", &types::number}};
// Alpha is read by the colours that have it; a colour of three leaves it unread.
inline constexpr ShapeField kRGB[] = {{"r", &types::number}, {"g", &types::number},
                                      {"b", &types::number}, {"a", &types::number, true}};
inline constexpr ShapeField kRGBA[] = {{"r", &types::number}, {"g", &types::number},
                                       {"b", &types::number}, {"a", &types::number}};
inline constexpr ShapeField kBlend[] = {{"src", &types::number}, {"dst", &types::number}};
inline constexpr ShapeField kAcceleration[] = {{"x", &types::number}, {"y", &types::number},
                                               {"z", &types::number}, {"timestamp", &types::number}};
inline constexpr ShapeField kAffine[] = {{"a", &types::number}, {"b", &types::number},
                                         {"c", &types::number}, {"d", &types::number},
                                         {"tx", &types::number}, {"ty", &types::number}};
inline constexpr ScriptType point = shape("cc.Point", kXY);
inline constexpr ScriptType vec3 = shape("cc.Vec3", kXYZ);
inline constexpr ScriptType vec4 = shape("cc.Vec4", kXYZW);
inline constexpr ScriptType quaternion = shape("cc.Quaternion", kXYZW);
inline constexpr ScriptType size = shape("cc.Size", kSize);
inline constexpr ScriptType rect = shape("cc.Rect", kRect);
inline constexpr ScriptType color = shape("cc.Color", kRGB);
inline constexpr ScriptType color4B = shape("cc.Color4B", kRGBA);
inline constexpr ScriptType color4F = shape("cc.Color4F", kRGBA);
inline constexpr ScriptType blendFunc = shape("cc.BlendFunc", kBlend);
inline constexpr ScriptType acceleration = shape("cc.Acceleration", kAcceleration);
inline constexpr ScriptType affineTransform = shape("cc.AffineTransform", kAffine);
// Every field may be left out.
inline constexpr ShapeField kFont[] = {
    {"fontName", &types::string, true},      {"fontSize", &types::number, true},
    {"textAlign", &types::number, true},     {"verticalAlign", &types::number, true},
    {"fillStyle", &color, true},            {"boundingWidth", &types::number, true},
    {"boundingHeight", &types::number, true}, {"shadowEnabled", &types::boolean, true},
    {"shadowOffsetX", &types::number, true}, {"shadowOffsetY", &types::number, true},
    {"shadowBlur", &types::number, true},    {"shadowOpacity", &types::number, true},
    {"strokeEnabled", &types::boolean, true}, {"strokeStyle", &color, true},
    {"lineWidth", &types::number, true}};
inline constexpr ScriptType fontDefinition = shape("cc.FontDefinition", kFont);
// Each field is read; only the flag may be left out.
inline constexpr ShapeField kTTFConfig[] = {
    {"fontFilePath", &types::string},  {"fontSize", &types::number},
    {"outlineSize", &types::number},   {"glyphs", &types::number},
    {"customGlyphs", &types::string},  {"distanceFieldEnable", &types::boolean, true}};
inline constexpr ScriptType ttfConfig = shape("cc.TTFConfig", kTTFConfig);
inline constexpr ShapeField kAABB[] = {{"min", &vec3}, {"max", &vec3}};
inline constexpr ShapeField kOBB[] = {
    {"center", &vec3},  {"xAxis", &vec3},   {"yAxis", &vec3},   {"zAxis", &vec3},
    {"extents", &vec3}, {"extentX", &vec3}, {"extentY", &vec3}, {"extentZ", &vec3}};
inline constexpr ShapeField kRay[] = {{"origin", &vec3}, {"direction", &vec3}};
inline constexpr ScriptType aabb = shape("cc.AABB", kAABB);
inline constexpr ScriptType obb = shape("cc.OBB", kOBB);
inline constexpr ScriptType ray = shape("cc.Ray", kRay);

// A matrix is an array of its 16 numbers.
inline constexpr ScriptType mat4{
    .kind = K::List, .name = "cc.Mat4", .element = &types::number, .length = 16};
inline constexpr ScriptType strings{.kind = K::List, .element = &types::string};
inline constexpr ScriptType values{.kind = K::List, .element = &types::any};
inline constexpr ScriptType valueMap{.kind = K::Map, .element = &types::any};
inline constexpr ScriptType intKeyMap{.kind = K::Map, .name = "number", .element = &types::any};

}  // namespace jsb::shapes
