#include "ui/Helper.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "KeepAlive.h"
#include "Utf8.h"
#include "ui/Layout.h"

namespace cocos2d {
namespace ui {

bool Helper::_activeLayout = true;

namespace {

// Pre-order over the tree without recursion, so a deep tree cannot exhaust
// the stack. Visits nodes that are widgets only, and their widget children,
// including those kept apart.
Widget* seek(Widget* root, const std::function<bool(Widget*)>& match) {
  if (!root) return nullptr;
  std::vector<Widget*> stack{root};
  while (!stack.empty()) {
    Widget* w = stack.back();
    stack.pop_back();
    if (match(w)) return w;
    const size_t mark = stack.size();
    for (Node* child : w->getChildren()) {
      if (auto* cw = dynamic_cast<Widget*>(child)) stack.push_back(cw);
    }
    for (Node* child : w->getProtectedChildren()) {
      if (auto* cw = dynamic_cast<Widget*>(child)) stack.push_back(cw);
    }
    std::reverse(stack.begin() + static_cast<ptrdiff_t>(mark), stack.end());
  }
  return nullptr;
}

}  // namespace

Widget* Helper::seekWidgetByTag(Widget* root, int tag) {
  return seek(root, [tag](Widget* w) { return w->getTag() == tag; });
}

Widget* Helper::seekWidgetByName(Widget* root, const std::string& name) {
  return seek(root, [&name](Widget* w) { return w->getName() == name; });
}

Widget* Helper::seekActionWidgetByActionTag(Widget* root, int tag) {
  return seek(root, [tag](Widget* w) { return w->getActionTag() == tag; });
}

std::string Helper::getSubStringOfUTF8String(const std::string& text, unsigned int start, unsigned int length) {
  if (!cc_utf8_is_valid(text.data(), text.size())) return "";
  // Valid text: every character is a lead byte and its continuation bytes.
  auto next = [&text](size_t at) {
    do ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
  };
  size_t begin = 0;
  for (unsigned int i = 0; i < start && begin < text.size(); ++i) begin = next(begin);
  if (begin >= text.size()) return "";
  size_t end = begin;
  for (unsigned int i = 0; i < length && end < text.size(); ++i) end = next(end);
  return text.substr(begin, end - begin);
}

void Helper::doLayout(Node* rootNode) {
  if (!_activeLayout || !rootNode) return;
  // Held: a layout's children may run script (a rich text's custom node
  // entering) that lets go of nodes still to come.
  Vector<Node*> stack{rootNode};
  while (!stack.empty()) {
    Node* node = stack.back();
    KeepAlive alive(node);
    stack.popBack();
    if (auto* layout = dynamic_cast<Layout*>(node)) layout->forceDoLayout();
    const ptrdiff_t mark = stack.size();
    for (Node* child : node->getChildrenToWalk()) stack.pushBack(child);
    std::reverse(stack.begin() + mark, stack.end());
  }
}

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
