// The value shapes core's hand-written natives read field by field, where no
// conversion trait names one: what their forms say a script passes. A value
// read only by the label natives has a tag of its own, since the engine type
// itself converts to nothing for the generated natives.
#pragma once

#include "convert/traits.h"
#include "math/AABB.h"
#include "math/OBB.h"
#include "math/Ray.h"

namespace jsb {

// A label's TTF configuration as the label natives read it.
struct TTFConfigFields {};

namespace shapes {
inline constexpr ShapeField kAABB[] = {{"min", &vec3}, {"max", &vec3}};
inline constexpr ShapeField kOBB[] = {
    {"center", &vec3},  {"xAxis", &vec3},   {"yAxis", &vec3},   {"zAxis", &vec3},
    {"extents", &vec3}, {"extentX", &vec3}, {"extentY", &vec3}, {"extentZ", &vec3}};
inline constexpr ShapeField kRay[] = {{"origin", &vec3}, {"direction", &vec3}};
// Each field is read; only the flag may be left out.
inline constexpr ShapeField kTTFConfig[] = {
    {"fontFilePath", &types::string},  {"fontSize", &types::number},
    {"outlineSize", &types::number},   {"glyphs", &types::number},
    {"customGlyphs", &types::string},  {"distanceFieldEnable", &types::boolean, true}};
inline constexpr ScriptType aabb = shape("cc.AABB", kAABB);
inline constexpr ScriptType obb = shape("cc.OBB", kOBB);
inline constexpr ScriptType ray = shape("cc.Ray", kRay);
inline constexpr ScriptType ttfConfig = shape("cc.TTFConfig", kTTFConfig);
}  // namespace shapes

template <>
struct ScriptTypeOf<cocos2d::AABB> {
  static constexpr const ScriptType* value = &shapes::aabb;
};
template <>
struct ScriptTypeOf<cocos2d::OBB> {
  static constexpr const ScriptType* value = &shapes::obb;
};
template <>
struct ScriptTypeOf<cocos2d::Ray> {
  static constexpr const ScriptType* value = &shapes::ray;
};
template <>
struct ScriptTypeOf<TTFConfigFields> {
  static constexpr const ScriptType* value = &shapes::ttfConfig;
};

}  // namespace jsb
