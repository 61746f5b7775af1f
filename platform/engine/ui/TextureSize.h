// The size of a widget texture named by file or sprite frame.
#pragma once

#include <optional>
#include <string>

#include "Geometry.h"
#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

// The texture's size in points, or nothing when the name is empty or names no
// loadable image (LOCAL) or no cached frame (PLIST).
std::optional<Size> widgetTextureSize(const std::string& name, Widget::TextureResType type);

}  // namespace ui
}  // namespace cocos2d
