// Menu items: labels, fonts, sprites, images and toggles.
#pragma once

#include <functional>
#include <string>

#include "Autoreleased.h"
#include "Color.h"
#include "Geometry.h"
#include "Node.h"
#include "Vector.h"

namespace cocos2d {

class SpriteFrame;

using ccMenuCallback = std::function<void(Ref*)>;

// Enabled and selected state, and the callable that activate calls with the
// item as sender.
class MenuItem : public Node {
 public:
  static MenuItem* create() { return makeAutoreleased<MenuItem>(); }
  static MenuItem* create(const ccMenuCallback& callback);

  bool initWithCallback(const ccMenuCallback& callback);
  void setCallback(const ccMenuCallback& callback) { _callback = callback; }
  bool hasCallback() const { return static_cast<bool>(_callback); }

  // Calls the callable only while enabled and when one is set.
  virtual void activate();
  virtual void selected() { _selected = true; }
  virtual void unselected() { _selected = false; }
  virtual bool isSelected() const { return _selected; }
  virtual void setEnabled(bool enabled) { _enabled = enabled; }
  virtual bool isEnabled() const { return _enabled; }

  // In the parent's space: position less the anchor's share of the size.
  Rect rect() const;

 protected:
  ccMenuCallback _callback;
  bool _enabled = true;
  bool _selected = false;
};

// A label node as the item's only shown child; the item takes its size.
class MenuItemLabel : public MenuItem {
 public:
  static MenuItemLabel* create() { return makeAutoreleased<MenuItemLabel>(); }
  static MenuItemLabel* create(Node* label);
  static MenuItemLabel* create(Node* label, const ccMenuCallback& callback);

  bool initWithLabel(Node* label, const ccMenuCallback& callback);
  Node* getLabel() const { return _label; }
  void setLabel(Node* label);
  // Forwarded to a label of a known kind; ignored for other nodes.
  void setString(const std::string& text);
  const Color3B& getDisabledColor() const { return _disabledColor; }
  void setDisabledColor(const Color3B& color) { _disabledColor = color; }

  // The label shows the disabled colour while the item is disabled.
  void setEnabled(bool enabled) override;

 protected:
  Node* _label = nullptr;  // a child
  Color3B _colorBackup = Color3B::WHITE;
  Color3B _disabledColor = Color3B(126, 126, 126);
};

// A character-map label.
class MenuItemAtlasFont : public MenuItemLabel {
 public:
  static MenuItemAtlasFont* create() { return makeAutoreleased<MenuItemAtlasFont>(); }
  static MenuItemAtlasFont* create(const std::string& value, const std::string& charMapFile, int itemWidth,
                                   int itemHeight, char startCharMap);
  static MenuItemAtlasFont* create(const std::string& value, const std::string& charMapFile, int itemWidth,
                                   int itemHeight, char startCharMap, const ccMenuCallback& callback);

  bool initWithString(const std::string& value, const std::string& charMapFile, int itemWidth, int itemHeight,
                      char startCharMap, const ccMenuCallback& callback);
};

// A system-font label; each item starts from the class-wide font defaults.
class MenuItemFont : public MenuItemLabel {
 public:
  static MenuItemFont* create() { return makeAutoreleased<MenuItemFont>(); }
  static MenuItemFont* create(const std::string& value);
  static MenuItemFont* create(const std::string& value, const ccMenuCallback& callback);

  static void setFontSize(int size);
  static int getFontSize();
  static void setFontName(const std::string& name);
  static const std::string& getFontName();

  bool initWithString(const std::string& value, const ccMenuCallback& callback);
  void setFontSizeObj(int size);
  int getFontSizeObj() const { return _fontSize; }
  void setFontNameObj(const std::string& name);
  const std::string& getFontNameObj() const { return _fontName; }

 protected:
  int _fontSize = getFontSize();
  std::string _fontName = getFontName();
};

// Normal, selected and disabled images (nodes), one visible by state.
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create() { return makeAutoreleased<MenuItemSprite>(); }
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, const ccMenuCallback& callback);
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback);

  bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback);
  Node* getNormalImage() const { return _normalImage; }
  Node* getSelectedImage() const { return _selectedImage; }
  Node* getDisabledImage() const { return _disabledImage; }
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  void replaceImage(Node*& slot, Node* image);
  void updateImagesVisibility();

  Node* _normalImage = nullptr;  // children
  Node* _selectedImage = nullptr;
  Node* _disabledImage = nullptr;
};

// Sprites made from image files or sprite frames.
class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create() { return makeAutoreleased<MenuItemImage>(); }
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled = "");
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, const ccMenuCallback& callback);

  bool init() override;
  bool initWithNormalImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                           const ccMenuCallback& callback);
  void setNormalSpriteFrame(SpriteFrame* frame);
  void setSelectedSpriteFrame(SpriteFrame* frame);
  void setDisabledSpriteFrame(SpriteFrame* frame);
};

// Sub-items of which one shows; activating selects the next, then calls back.
class MenuItemToggle : public MenuItem {
 public:
  static MenuItemToggle* create() { return makeAutoreleased<MenuItemToggle>(); }
  static MenuItemToggle* create(MenuItem* item);
  static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, const Vector<MenuItem*>& items);

  bool initWithItem(MenuItem* item);
  void addSubItem(MenuItem* item);
  void setSubItems(const Vector<MenuItem*>& items);
  const Vector<MenuItem*>& getSubItems() const { return _subItems; }
  unsigned int getSelectedIndex() const { return _selectedIndex; }
  // An index past the sub-items is ignored.
  void setSelectedIndex(unsigned int index);
  MenuItem* getSelectedItem() const;

  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  KeptVector<MenuItem*> _subItems{this};
  unsigned int _selectedIndex = 0;
  MenuItem* _shown = nullptr;  // the child showing the selected sub-item
};

}  // namespace cocos2d
