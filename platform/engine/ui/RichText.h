// Rich text: a widget laid out from elements (text, image, custom node),
// placed left to right and wrapped by the widget's width.
#pragma once

#include <cstdint>
#include <string>

#include "Autoreleased.h"
#include "Color.h"
#include "Ref.h"
#include "Vector.h"
#include "ui/Widget.h"

namespace cocos2d {
namespace ui {

class RichElement : public Ref {
 public:
  enum class Type { TEXT, IMAGE, CUSTOM };

  bool init(int tag, const Color3B& color, uint8_t opacity);
  Type getType() const { return _type; }
  int getTag() const { return _tag; }
  const Color3B& getColor() const { return _color; }
  uint8_t getOpacity() const { return _opacity; }

 protected:
  Type _type = Type::TEXT;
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
  Node* _customNode = nullptr;  // retained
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
  // loads, the node itself for a custom element) and places them.
  void formatText();
  // The renderers of the last formatText, in element order.
  const Vector<Node*>& getRenderers() const { return _renderers; }

 protected:
  Widget* createCloneInstance() override { return RichText::create(); }
  void copyProperties(Widget* model) override;

 private:
  void clearRenderers();

  Vector<RichElement*> _elements;
  Vector<Node*> _renderers;
  float _verticalSpace = 0.0f;
};

}  // namespace ui
}  // namespace cocos2d
