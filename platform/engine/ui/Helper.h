// Static helpers over widget trees; never instantiated.
#pragma once

#include "Geometry.h"

namespace cocos2d {
namespace ui {

class Helper {
 public:
  Helper() = delete;

  // Cap insets that do not fit in the texture fall back, per axis, to none
  // (origin and extent zero on that axis).
  static Rect restrictCapInsetRect(const Rect& capInsets, const Size& textureSize);
};

}  // namespace ui
}  // namespace cocos2d
