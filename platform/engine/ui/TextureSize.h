// The size of a widget texture named by file or sprite frame.
#pragma once

#include <optional>
#include <string>

#include "Geometry.h"
#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

// The texture's size in points, or nothing when the name is empty or names no
// loadable image (LOCAL) or no cached frame (PLIST). A file is loaded into the
// director's texture cache; one that does not load is named in the log, and
// so is a missing frame, in a line naming who, the widget's call.
std::optional<Size> widgetTextureSize(const std::string& name, Widget::TextureResType type, const char* who);
// Loads a texture the widget only keeps the name of, as the engine would, so
// a file that does not load is named in the log when it is given.
inline void loadWidgetTexture(const std::string& name, Widget::TextureResType type, const char* who) {
  (void)widgetTextureSize(name, type, who);
}

}  // namespace ui
}  // namespace cocos2d
