#include "ui/RichText.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "KeepAlive.h"
#include "Log.h"
#include "nodes/Label.h"
#include "nodes/Sprite.h"

namespace cocos2d {
namespace ui {

// ---- elements ----------------------------------------------------------------------------

bool RichElement::init(int tag, const Color3B& color, uint8_t opacity) {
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

RichElementCustomNode::~RichElementCustomNode() {
  if (_customNode) _customNode->release();
}

RichElementCustomNode* RichElementCustomNode::create(int tag, const Color3B& color, uint8_t opacity,
                                                     Node* customNode) {
  RichElementCustomNode* element = create();
  return element->init(tag, color, opacity, customNode) ? element : nullptr;
}

bool RichElementCustomNode::init(int tag, const Color3B& color, uint8_t opacity, Node* customNode) {
  RichElement::init(tag, color, opacity);
  if (customNode) customNode->retain();
  if (_customNode) _customNode->release();
  _customNode = customNode;
  return true;
}

// ---- the widget --------------------------------------------------------------------------

RichText::~RichText() { clearRenderers(); }

void RichText::insertElement(RichElement* element, int index) {
  if (!element) return;
  if (index < 0 || index > _elements.size()) {
    log("RichText::insertElement: index %d is outside the %td elements; appended", index, _elements.size());
    index = static_cast<int>(_elements.size());
  }
  _elements.insert(index, element);
}

void RichText::pushBackElement(RichElement* element) { _elements.pushBack(element); }

void RichText::removeElement(int index) {
  if (index < 0 || index >= _elements.size()) {
    log("RichText::removeElement: index %d is outside the %td elements", index, _elements.size());
    return;
  }
  _elements.erase(index);
}

void RichText::removeElement(RichElement* element) { _elements.eraseObject(element); }

void RichText::clearRenderers() {
  const Vector<Node*> renderers = _renderers;  // exit callbacks may format again
  for (Node* renderer : renderers) {
    if (renderer->getParent() == this) removeProtectedChild(renderer);
  }
  _renderers.clear();
}

void RichText::formatText() {
  // An enter or exit callback of a renderer may let go of this widget, or
  // change its elements.
  KeepAlive alive(this);
  clearRenderers();
  const Vector<RichElement*> elements = _elements;
  for (RichElement* element : elements) {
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
    if (!renderer) continue;
    if (element->getType() != RichElement::Type::CUSTOM) {
      renderer->setColor(element->getColor());
      renderer->setOpacity(element->getOpacity());
    }
    addProtectedChild(renderer);
    // A custom node placed elsewhere, or one that would make a cycle, is skipped.
    if (renderer->getParent() != this) continue;
    renderer->setAnchorPoint(Vec2::ZERO);
    _renderers.pushBack(renderer);
  }

  // Left to right, a new line when the next renderer passes the widget's width.
  const bool wraps = !isIgnoreContentAdaptWithSize() && getContentSize().width > 0;
  const float limit = wraps ? getContentSize().width : std::numeric_limits<float>::infinity();
  std::vector<std::vector<Node*>> lines(1);
  std::vector<float> heights(1, 0.0f);
  float x = 0, widest = 0;
  for (Node* renderer : _renderers) {
    const Size& size = renderer->getContentSize();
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
  total += _verticalSpace * static_cast<float>(lines.size() - 1);

  float y = total;
  for (size_t i = 0; i < lines.size(); ++i) {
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
}

void RichText::copyProperties(Widget* model) {
  Widget::copyProperties(model);
  if (auto* rich = dynamic_cast<RichText*>(model)) {
    _elements = rich->_elements;
    _verticalSpace = rich->_verticalSpace;
  }
}

}  // namespace ui
}  // namespace cocos2d
