/*
 * Turns a list of elements into child nodes and places them in lines, and does so again when
 * something they were made from has changed. Each visit compares the present state with a snapshot
 * from the last format and calls formatText if they differ, before the base visit runs. An element
 * carries a stamp that init renews, so the snapshot also notices an element initialised again in
 * place. A format removes the old renderers, makes new ones, breaks them into lines by width,
 * places them from the top down, and then sets the content size and stores the snapshot, in that
 * order.
 */
#include "ui/RichText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "KeepAlive.h"
#include "Log.h"
#include "nodes/Label.h"
#include "nodes/Sprite.h"

namespace cocos2d {
namespace ui {

namespace {

// NaN equals NaN here: a size a script set to NaN is no change at each frame.
bool sameFormatInput(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
// Each side goes through the NaN rule by itself, so a size with one NaN side can still count as
// unchanged.
bool sameFormatInput(const Size& a, const Size& b) {
  return sameFormatInput(a.width, b.width) && sameFormatInput(a.height, b.height);
}

}  // namespace

// ---- elements ----------------------------------------------------------------------------

uint64_t RichElement::nextStamp() {
  // The first stamp is 1, and the count goes up at each call. The increment is not atomic, so
  // elements have to be made and initialised on one thread.
  static uint64_t last = 0;
  return ++last;
}

bool RichElement::init(int tag, const Color3B& color, uint8_t opacity) {
  // The stamp is renewed even when the values are the same as before, which costs one more format
  // of the texts that hold the element.
  _stamp = nextStamp();
  _tag = tag;
  _color = color;
  _opacity = opacity;
  return true;
}

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize) {
  RichElementText* element = create();
  return element->init(tag, color, opacity, text, fontName, fontSize) ? element : nullptr;
}

bool RichElementText::init(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                           const std::string& fontName, float fontSize) {
  RichElement::init(tag, color, opacity);
  _text = text;
  _fontName = fontName;
  _fontSize = fontSize;
  return true;
}

RichElementImage* RichElementImage::create(int tag, const Color3B& color, uint8_t opacity,
                                           const std::string& filePath) {
  RichElementImage* element = create();
  return element->init(tag, color, opacity, filePath) ? element : nullptr;
}

bool RichElementImage::init(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath) {
  RichElement::init(tag, color, opacity);
  _filePath = filePath;
  return true;
}

RichElementCustomNode::~RichElementCustomNode() = default;

RichElementCustomNode* RichElementCustomNode::create(int tag, const Color3B& color, uint8_t opacity,
                                                     Node* customNode) {
  RichElementCustomNode* element = create();
  return element->init(tag, color, opacity, customNode) ? element : nullptr;
}

bool RichElementCustomNode::init(int tag, const Color3B& color, uint8_t opacity, Node* customNode) {
  // The node is taken first: when it is refused, the element keeps its old stamp, tag and colour.
  if (!_customNode.set(customNode, "RichElementCustomNode::init")) return false;
  RichElement::init(tag, color, opacity);
  return true;
}

// ---- the widget --------------------------------------------------------------------------

RichText::~RichText() { clearRenderers(); }

void RichText::insertElement(RichElement* element, int index) {
  if (!element) return;
  // The size itself is a valid index here: with 3 elements, 3 appends silently, while 4 is logged
  // and then appends too.
  if (index < 0 || index > _elements.size()) {
    log("RichText::insertElement: index %d is outside the %td elements; appended", index, _elements.size());
    index = static_cast<int>(_elements.size());
  }
  _elements.insert(index, element, "RichText::insertElement");
}

void RichText::pushBackElement(RichElement* element) { _elements.pushBack(element, "RichText::pushBackElement"); }

void RichText::removeElement(int index) {
  // Unlike in insertElement the size is out of range here: with 3 elements the last valid index is
  // 2.
  if (index < 0 || index >= _elements.size()) {
    log("RichText::removeElement: index %d is outside the %td elements", index, _elements.size());
    return;
  }
  _elements.erase(index);
}

void RichText::removeElement(RichElement* element) { _elements.eraseObject(element); }

void RichText::clearRenderers() {
  const Vector<Node*> renderers = _renderers;  // exit callbacks may format again
  // Last first: each is then at the back of the protected children, and
  // clearing n of them costs n, not n².
  for (auto it = renderers.rbegin(); it != renderers.rend(); ++it) {
    // An exit callback may already have moved or removed a later renderer, so the parent is
    // checked at each turn.
    if ((*it)->getParent() == this) removeProtectedChild(*it);
  }
  _renderers.clear();
}

bool RichText::isContentLayoutStale() const {
  // The size compared is the one formatText left behind, so its own resizing does not make the
  // text stale. The equal counts let the loop below use one index for both lists.
  if (!_formatted || !sameFormatInput(_verticalSpace, _formattedSpace) ||
      isIgnoreContentAdaptWithSize() != _formattedIgnoring || !sameFormatInput(getContentSize(), _formattedSize) ||
      static_cast<size_t>(_elements.size()) != _formattedFrom.size()) {
    return true;
  }
  for (size_t i = 0; i < _formattedFrom.size(); ++i) {
    const RichElement* element = _elements.at(static_cast<ptrdiff_t>(i));
    const FormattedElement& was = _formattedFrom[i];
    // The old pointer is not followed, since its element may be gone. A new element at the same
    // address is told apart by its stamp.
    if (element != was.element || element->getStamp() != was.stamp) return true;
    if (element->getType() != RichElement::Type::CUSTOM) continue;
    const Node* custom = static_cast<const RichElementCustomNode*>(element)->getCustomNode();
    // Whoever else holds a custom node can resize it without an init of the element, which the
    // stamp would not show.
    if (custom && !sameFormatInput(custom->getContentSize(), was.customSize)) return true;
  }
  return false;
}

void RichText::formatIfStale(KeepAlive& alive) {
  if (!isContentLayoutStale()) return;
  alive.add(this);  // a renderer's enter or exit may let go of this widget
  formatText();
}

void RichText::visit() {
  KeepAlive alive;
  formatIfStale(alive);
  Widget::visit();
}

void RichText::visit(Renderer* renderer, const Mat4& parentTransform, unsigned int parentFlags) {
  KeepAlive alive;
  formatIfStale(alive);
  Widget::visit(renderer, parentTransform, parentFlags);
}

void RichText::formatText() {
  // An enter or exit callback of a renderer may let go of this widget, or
  // change its elements (then the next visit formats again).
  KeepAlive alive(this);
  // Custom nodes are used again in the new layout, so they have to be detached before they are
  // added below.
  clearRenderers();
  // The loop walks a copy, because a callback may change _elements while renderers are added.
  const Vector<RichElement*> elements = _elements;
  std::vector<FormattedElement> from;
  for (RichElement* element : elements) {
    // The stamp is read before the renderer is added. If a callback then initialises the element
    // again, the stored stamp is the older one and the next visit formats once more.
    from.push_back({element, element->getStamp(), Size()});
    Node* renderer = nullptr;
    switch (element->getType()) {
      case RichElement::Type::TEXT: {
        auto* text = static_cast<RichElementText*>(element);
        renderer = Label::createWithSystemFont(text->getText(), text->getFontName(), text->getFontSize());
        break;
      }
      case RichElement::Type::IMAGE:
        renderer = Sprite::create(static_cast<RichElementImage*>(element)->getFilePath());
        break;
      case RichElement::Type::CUSTOM:
        renderer = static_cast<RichElementCustomNode*>(element)->getCustomNode();
        break;
    }
    // An element without a renderer keeps its entry in from, so the counts still match and a
    // missing image is not tried again at each visit.
    if (!renderer) continue;
    // A custom node keeps its own colour and opacity.
    if (element->getType() != RichElement::Type::CUSTOM) {
      renderer->setColor(element->getColor());
      renderer->setOpacity(element->getOpacity());
    }
    addProtectedChild(renderer);
    // Stored before the parent check, so that a skipped custom node does not look resized at each
    // visit.
    from.back().customSize = renderer->getContentSize();
    // A custom node placed elsewhere, or one that would make a cycle, is skipped.
    if (renderer->getParent() != this) continue;
    renderer->setAnchorPoint(Vec2::ZERO);
    _renderers.pushBack(renderer, "RichText::formatText");
  }

  // Left to right, a new line when the next renderer passes the widget's width.
  const bool wraps = !isIgnoreContentAdaptWithSize() && getContentSize().width > 0;
  // With an infinite limit everything lands in one line. A width of zero or NaN fails the test
  // above and gives that too.
  const float limit = wraps ? getContentSize().width : std::numeric_limits<float>::infinity();
  std::vector<std::vector<Node*>> lines(1);
  std::vector<float> heights(1, 0.0f);
  float x = 0, widest = 0;
  for (Node* renderer : _renderers) {
    const Size& size = renderer->getContentSize();
    // The first test gives a renderer wider than the limit a line of its own, with no empty line
    // before it. At a limit of 100, widths 40, 50 and 30 make two lines, as 90 + 30 passes 100.
    if (!lines.back().empty() && x + size.width > limit) {
      lines.emplace_back();
      heights.push_back(0.0f);
      x = 0;
    }
    lines.back().push_back(renderer);
    x += size.width;
    widest = std::max(widest, x);
    heights.back() = std::max(heights.back(), size.height);
  }
  float total = 0;
  for (float h : heights) total += h;
  // The space lies between lines: heights 20 and 30 with a space of 5 give 55. There is at least
  // one line, if an empty one, so the count less one is not negative.
  total += _verticalSpace * static_cast<float>(lines.size() - 1);

  float y = total;
  for (size_t i = 0; i < lines.size(); ++i) {
    // y becomes the line's lower edge, on which its renderers stand. In the example of 55, the
    // first line gets 55 - 20 = 35 and the second 35 - 5 - 30 = 0.
    y -= heights[i];
    float lineX = 0;
    for (Node* renderer : lines[i]) {
      renderer->setPosition(Vec2(lineX, y));
      lineX += renderer->getContentSize().width;
    }
    y -= _verticalSpace;
  }
  if (isIgnoreContentAdaptWithSize()) setContentSize(Size(widest, total));
  else setContentSize(Size(getContentSize().width, total));
  // The snapshot follows setContentSize, so that it holds the size this format produced.
  _formatted = true;
  _formattedFrom = std::move(from);
  _formattedSpace = _verticalSpace;
  _formattedIgnoring = isIgnoreContentAdaptWithSize();
  _formattedSize = getContentSize();
}

void RichText::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  if (auto* rich = dynamic_cast<RichText*>(model)) {
    // The element objects are shared with the model, so an init on one of them makes both texts
    // format again.
    _elements.assign(rich->_elements, "RichText::copyProperties");
    _verticalSpace = rich->_verticalSpace;
  }
}

}  // namespace ui
}  // namespace cocos2d
