// Static helpers over widget trees; never instantiated.
#pragma once

#include <string>

#include "Geometry.h"

namespace cocos2d {
class Node;

namespace ui {
class Widget;

class Helper {
 public:
  Helper() = delete;

  // Depth-first, root first, over widget children and the widgets a widget
  // keeps apart (a scroll view's inner container and so its items). Null
  // root or no match gives null.
  static Widget* seekWidgetByTag(Widget* root, int tag);
  static Widget* seekWidgetByName(Widget* root, const std::string& name);
  static Widget* seekActionWidgetByActionTag(Widget* root, int tag);

  // Up to length characters of text from character start. A start at or
  // beyond the end gives "", a length beyond it stops at the end; text that
  // is not valid UTF-8 gives "". Counts are 32-bit, as on the target.
  static std::string getSubStringOfUTF8String(const std::string& text, unsigned int start, unsigned int length);

  // While off, doLayout does nothing. On at start.
  static void changeLayoutSystemActiveState(bool active) { _activeLayout = active; }
  static bool isLayoutSystemActive() { return _activeLayout; }
  // Lays out the node, when it is a layout, and every layout below it,
  // parents before children.
  static void doLayout(Node* rootNode);

  // Cap insets that do not fit in the texture fall back, per axis, to none
  // (origin and extent zero on that axis).
  static Rect restrictCapInsetRect(const Rect& capInsets, const Size& textureSize);

 private:
  static bool _activeLayout;
};

}  // namespace ui
}  // namespace cocos2d
