// cc.Menu, cc.MenuItem, cc.MenuItemLabel, cc.MenuItemAtlasFont, cc.MenuItemFont,
// cc.MenuItemSprite, cc.MenuItemImage, cc.MenuItemToggle (their "ctor" rows
// are with the class table; create, _create, setCallback and the menu
// layouts by counts are hand-written)
#include "kit/shapes.h"
#include "nodes/Menu.h"
#include "nodes/MenuItem.h"
#include "textures/SpriteFrame.h"

using namespace cocos2d;

// cc.Menu — prototype table
JSB_METHOD   (Menu, initWithArray);
JSB_METHOD   (Menu, setEnabled);
JSB_METHOD   (Menu, alignItemsVertically);
JSB_METHOD   (Menu, isEnabled);
JSB_METHOD   (Menu, alignItemsHorizontallyWithPadding);
JSB_METHOD   (Menu, alignItemsVerticallyWithPadding);
JSB_METHOD   (Menu, alignItemsHorizontally);

// cc.MenuItem — prototype table
JSB_METHOD   (MenuItem, setEnabled);
JSB_METHOD   (MenuItem, activate);
JSB_METHOD   (MenuItem, initWithCallback);
JSB_METHOD   (MenuItem, isEnabled);
JSB_METHOD   (MenuItem, selected);
JSB_METHOD   (MenuItem, isSelected);
JSB_METHOD   (MenuItem, unselected);
JSB_METHOD   (MenuItem, rect);

// cc.MenuItemLabel — prototype table
JSB_METHOD   (MenuItemLabel, setLabel);
JSB_METHOD   (MenuItemLabel, getDisabledColor);
JSB_METHOD   (MenuItemLabel, setString);
JSB_METHOD   (MenuItemLabel, initWithLabel);
JSB_METHOD   (MenuItemLabel, setDisabledColor);
JSB_METHOD   (MenuItemLabel, getLabel);

// cc.MenuItemAtlasFont — prototype table
JSB_METHOD   (MenuItemAtlasFont, initWithString);

// cc.MenuItemFont — prototype table: the per-item accessors under the
// static accessors' names
JSB_METHOD_AS(MenuItemFont, "setFontName", setFontNameObj);
JSB_METHOD_AS(MenuItemFont, "getFontSize", getFontSizeObj);
JSB_METHOD_AS(MenuItemFont, "setFontSize", setFontSizeObj);
JSB_METHOD   (MenuItemFont, initWithString);
JSB_METHOD_AS(MenuItemFont, "getFontName", getFontNameObj);

// cc.MenuItemFont — static table
JSB_METHOD   (MenuItemFont, setFontName);
JSB_METHOD   (MenuItemFont, getFontSize);
JSB_METHOD   (MenuItemFont, getFontName);
JSB_METHOD   (MenuItemFont, setFontSize);

// cc.MenuItemSprite — prototype table
JSB_METHOD   (MenuItemSprite, setEnabled);
JSB_METHOD   (MenuItemSprite, selected);
JSB_METHOD   (MenuItemSprite, setNormalImage);
JSB_METHOD   (MenuItemSprite, setDisabledImage);
JSB_METHOD   (MenuItemSprite, initWithNormalSprite);
JSB_METHOD   (MenuItemSprite, setSelectedImage);
JSB_METHOD   (MenuItemSprite, getDisabledImage);
JSB_METHOD   (MenuItemSprite, getSelectedImage);
JSB_METHOD   (MenuItemSprite, getNormalImage);
JSB_METHOD   (MenuItemSprite, unselected);

// cc.MenuItemImage — prototype table
JSB_METHOD   (MenuItemImage, setDisabledSpriteFrame);
JSB_METHOD   (MenuItemImage, setSelectedSpriteFrame);
JSB_METHOD   (MenuItemImage, setNormalSpriteFrame);
JSB_METHOD   (MenuItemImage, init);
JSB_METHOD   (MenuItemImage, initWithNormalImage);

// cc.MenuItemToggle — prototype table
JSB_METHOD   (MenuItemToggle, setSubItems);
JSB_METHOD   (MenuItemToggle, initWithItem);
JSB_METHOD   (MenuItemToggle, getSelectedIndex);
JSB_METHOD   (MenuItemToggle, addSubItem);
JSB_METHOD   (MenuItemToggle, getSelectedItem);
JSB_METHOD   (MenuItemToggle, setSelectedIndex);
