// A layer that routes touches to its menu items.
#pragma once

#include "Autoreleased.h"
#include "Value.h"
#include "Vector.h"
#include "nodes/Layer.h"

namespace cocos2d {

class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

// The items are the menu's children. While it runs, the menu claims a touch
// that begins on an enabled, visible item, selects it, follows it across
// items and activates the item under the touch when it ends.
class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* createWithArray(const Vector<MenuItem*>& items);

  Menu() = default;
  ~Menu() override;

  bool init() override;
  bool initWithArray(const Vector<MenuItem*>& items);

  virtual void setEnabled(bool enabled) { _enabled = enabled; }
  virtual bool isEnabled() const { return _enabled; }

  void alignItemsVertically();
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontally();
  void alignItemsHorizontallyWithPadding(float padding);
  // Each number is the count of items in one row (column); other values are
  // skipped. Items beyond the counts are left where they are.
  void alignItemsInColumnsWithArray(const ValueVector& rows);
  void alignItemsInRowsWithArray(const ValueVector& columns);

  void onEnter() override;
  void onExit() override;

  // The item being tracked by the current touch, if any.
  MenuItem* getSelectedItem() const { return _selectedItem; }

 private:
  bool touchBegan(Touch* touch);
  void touchMoved(Touch* touch);
  void touchEnded(Touch* touch);
  void touchCancelled();
  MenuItem* itemForTouch(Touch* touch);
  void select(MenuItem* item);

  bool _enabled = true;
  bool _tracking = false;
  Kept<MenuItem> _selectedItem{this};  // while tracked
  EventListenerTouchOneByOne* _listener = nullptr;  // retained
};

}  // namespace cocos2d
