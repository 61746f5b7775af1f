// Menu items: labels, fonts, sprites, images and toggles.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class MenuItem : public Node {
 public:
  static MenuItem* create() { return makeAutoreleased<MenuItem>(); }
};

class MenuItemLabel : public MenuItem {
 public:
  static MenuItemLabel* create() { return makeAutoreleased<MenuItemLabel>(); }
};

class MenuItemAtlasFont : public MenuItemLabel {
 public:
  static MenuItemAtlasFont* create() { return makeAutoreleased<MenuItemAtlasFont>(); }
};

class MenuItemFont : public MenuItemLabel {
 public:
  static MenuItemFont* create() { return makeAutoreleased<MenuItemFont>(); }
};

class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create() { return makeAutoreleased<MenuItemSprite>(); }
};

class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create() { return makeAutoreleased<MenuItemImage>(); }
};

class MenuItemToggle : public MenuItem {
 public:
  static MenuItemToggle* create() { return makeAutoreleased<MenuItemToggle>(); }
};

}  // namespace cocos2d
