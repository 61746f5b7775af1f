// Script objects as scroll-view delegates and table-view delegates and data
// sources, and the natives that install them.
#pragma once

#include <jsapi.h>

#include "Ref.h"
#include "extension/TableView.h"
#include "host/held.h"

// Each forwards the engine's calls to the method of the same name on its
// script object, when that method exists and the view (and cell) have script
// objects. The view retains it while installed. Plain objects are rooted
// under "TableViewDelegate" (both delegate kinds) or "TableViewDataSource".
namespace jsb {

// What both delegate kinds share: the object and the scroll and zoom calls.
template <class Interface>
class ScrollForwarder : public cocos2d::Ref, public Interface {
 public:
  void setScriptDelegate(JSObject* obj);
  JSObject* getScriptDelegate() const { return _obj.get(); }

  void scrollViewDidScroll(cocos2d::extension::ScrollView* view) override;
  void scrollViewDidZoom(cocos2d::extension::ScrollView* view) override;

 protected:
  jsb::HeldObject _obj;
};

}  // namespace jsb

class JSB_ScrollViewDelegate : public jsb::ScrollForwarder<cocos2d::extension::ScrollViewDelegate> {};

class JSB_TableViewDelegate : public jsb::ScrollForwarder<cocos2d::extension::TableViewDelegate> {
 public:
  void tableCellTouched(cocos2d::extension::TableView* table,
                        cocos2d::extension::TableViewCell* cell) override;
  void tableCellHighlight(cocos2d::extension::TableView* table,
                          cocos2d::extension::TableViewCell* cell) override;
  void tableCellUnhighlight(cocos2d::extension::TableView* table,
                            cocos2d::extension::TableViewCell* cell) override;
  void tableCellWillRecycle(cocos2d::extension::TableView* table,
                            cocos2d::extension::TableViewCell* cell) override;
};

// Missing or failing methods answer the zero size, no cell and no cells.
class JSB_TableViewDataSource : public cocos2d::Ref, public cocos2d::extension::TableViewDataSource {
 public:
  void setScriptDataSource(JSObject* obj);
  JSObject* getScriptDataSource() const { return _obj.get(); }

  // "tableCellSizeForIndex", else "cellSizeForTable".
  cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
  // A result that is not a bound cc.TableViewCell is reported and answers null.
  cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table,
                                                      ssize_t idx) override;
  ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;

 private:
  jsb::HeldObject _obj;
};

// cc.ScrollView.prototype.setDelegate(delegate)
bool js_cocos2dx_CCScrollView_setDelegate(JSContext* cx, unsigned argc, JS::Value* vp);
// cc.TableView.prototype.setDelegate(delegate), .setDataSource(source)
bool js_cocos2dx_CCTableView_setDelegate(JSContext* cx, unsigned argc, JS::Value* vp);
bool js_cocos2dx_CCTableView_setDataSource(JSContext* cx, unsigned argc, JS::Value* vp);
// cc.TableView.prototype._init(source, size[, container])
bool js_cocos2dx_CCTableView_init(JSContext* cx, unsigned argc, JS::Value* vp);
// cc.TableView.create(source, size[, container])
bool js_cocos2dx_CCTableView_create(JSContext* cx, unsigned argc, JS::Value* vp);
