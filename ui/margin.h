// The margin natives of ccui.LayoutParameter, defined by the UI registrar,
// and the shape of a margin as they read and make it: its sides in this order.
#pragma once

#include <jsapi.h>

#include "convert/traits.h"
#include "convert/value_shapes.h"
#include "ui/LayoutParameter.h"

bool js_cocos2dx_LayoutParameter_getMargin(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_LayoutParameter_setMargin(JSContext* cx, unsigned argc, JS::Value* vp);

namespace jsb {
namespace shapes {
inline constexpr ShapeField kMargin[] = {{"left", &types::number},
                                         {"top", &types::number},
                                         {"right", &types::number},
                                         {"bottom", &types::number}};
inline constexpr ScriptType margin = shape("ccui.Margin", kMargin);
}  // namespace shapes

template <>
struct ScriptTypeOf<cocos2d::ui::Margin> {
  static constexpr const ScriptType* value = &shapes::margin;
};
}  // namespace jsb
