#include "ui/Helper.h"

namespace cocos2d {
namespace ui {

Rect Helper::restrictCapInsetRect(const Rect& capInsets, const Size& textureSize) {
  float x = capInsets.origin.x, y = capInsets.origin.y;
  float width = capInsets.size.width, height = capInsets.size.height;
  // Negated tests so that NaN also falls back.
  if (!(x >= 0 && width >= 0 && x + width <= textureSize.width)) {
    x = 0;
    width = 0;
  }
  if (!(y >= 0 && height >= 0 && y + height <= textureSize.height)) {
    y = 0;
    height = 0;
  }
  return Rect(x, y, width, height);
}

}  // namespace ui
}  // namespace cocos2d
