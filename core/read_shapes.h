// The script types of the value shapes core's hand-written natives read,
// where no conversion trait names one: what their forms say a script passes.
// A value read only by the label natives has a tag of its own, since the
// engine type itself converts to nothing for the generated natives.
#pragma once

#include "convert/traits.h"
#include "math/AABB.h"
#include "math/OBB.h"
#include "math/Ray.h"

namespace jsb {

// A label's TTF configuration as the label natives read it.
struct TTFConfigFields {};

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
