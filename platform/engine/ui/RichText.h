// Rich text: a widget laid out from elements (text, image, custom node),
// placed left to right and wrapped by the widget's width.
//
// It formats itself when visited, and when a layout places it, whenever
// what it was formatted from changed since: its elements (the list, or an
// element initialised again), a custom node's size, the vertical space,
// whether it ignores its content size, and its content size set from
// outside (the wrap width). So its size is right from the first frame it is
// in the running scene; formatText gives it at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Autoreleased.h"
#include "Color.h"
#include "Ref.h"
#include "Vector.h"
#include "ui/Widget.h"

namespace cocos2d {

class KeepAlive;

namespace ui {

class RichElement : public Ref {
 public:
  enum class Type { TEXT, IMAGE, CUSTOM };

  RichElement() : _stamp(nextStamp()) {}
  bool init(int tag, const Color3B& color, uint8_t opacity);
  Type getType() const { return _type; }
  // New for each element and at each init, so a rich text sees an element
  // initialised again.
  uint64_t getStamp() const { return _stamp; }
  int getTag() const { return _tag; }
  const Color3B& getColor() const { return _color; }
  uint8_t getOpacity() const { return _opacity; }

 protected:
  static uint64_t nextStamp();

  Type _type = Type::TEXT;
  uint64_t _stamp;
  int _tag = 0;
  Color3B _color;
  uint8_t _opacity = 0;
};

class RichElementText : public RichElement {
 public:
  RichElementText() { _type = Type::TEXT; }
  static RichElementText* create() { return makeAutoreleased<RichElementText>(); }
  static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                 const std::string& fontName, float fontSize);
  bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
            const std::string& fontName, float fontSize);
  const std::string& getText() const { return _text; }
  const std::string& getFontName() const { return _fontName; }
  float getFontSize() const { return _fontSize; }

 private:
  std::string _text;
  std::string _fontName;
  float _fontSize = 0.0f;
};

class RichElementImage : public RichElement {
 public:
  RichElementImage() { _type = Type::IMAGE; }
  static RichElementImage* create() { return makeAutoreleased<RichElementImage>(); }
  static RichElementImage* create(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath);
  bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath);
  const std::string& getFilePath() const { return _filePath; }

 private:
  std::string _filePath;
};

class RichElementCustomNode : public RichElement {
 public:
  RichElementCustomNode() { _type = Type::CUSTOM; }
  ~RichElementCustomNode() override;
  RichElementCustomNode(const RichElementCustomNode&) = delete;
  RichElementCustomNode& operator=(const RichElementCustomNode&) = delete;
  static RichElementCustomNode* create() { return makeAutoreleased<RichElementCustomNode>(); }
  static RichElementCustomNode* create(int tag, const Color3B& color, uint8_t opacity, Node* customNode);
  // The node is retained.
  bool init(int tag, const Color3B& color, uint8_t opacity, Node* customNode);
  Node* getCustomNode() const { return _customNode; }

 private:
  Kept<Node> _customNode{this};
};

class RichText : public Widget {
 public:
  static RichText* create() { return makeAutoreleased<RichText>(); }

  RichText() = default;
  ~RichText() override;
  RichText(const RichText&) = delete;
  RichText& operator=(const RichText&) = delete;

  // An index outside [0, size] appends, logged.
  void insertElement(RichElement* element, int index);
  void pushBackElement(RichElement* element);
  // An index outside the list does nothing, logged.
  void removeElement(int index);
  void removeElement(RichElement* element);
  const Vector<RichElement*>& getElements() const { return _elements; }

  void setVerticalSpace(float space) { _verticalSpace = space; }
  float getVerticalSpace() const { return _verticalSpace; }

  // Makes a renderer per element (a label per text, a sprite per image that
  // loads, the node itself for a custom element) and places them. Ignoring
  // its content size, the widget takes the size of what it placed;
  // otherwise it keeps its width, wraps at it, and takes the height.
  void formatText();
  // The renderers of the last formatText, in element order.
  const Vector<Node*>& getRenderers() const { return _renderers; }

  bool isContentLayoutStale() const override;
  void updateContentLayout() override { formatText(); }
  void visit() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, unsigned int parentFlags) override;

 protected:
  Widget* createCloneInstance() override { return RichText::create(); }
  void copyProperties(Widget* model) override;

 private:
  void clearRenderers();
  // Formats when what it formats from changed, held by alive through the
  // visit that follows.
  void formatIfStale(KeepAlive& alive);

  // What the last format was made from.
  struct FormattedElement {
    const RichElement* element;  // compared only, never used
    uint64_t stamp;
    Size customSize;  // a custom node's, when it was placed
  };

  KeptVector<RichElement*> _elements{this};
  KeptVector<Node*> _renderers{this};
  float _verticalSpace = 0.0f;
  bool _formatted = false;
  std::vector<FormattedElement> _formattedFrom;
  float _formattedSpace = 0.0f;
  bool _formattedIgnoring = false;
  Size _formattedSize;
};

}  // namespace ui
}  // namespace cocos2d
