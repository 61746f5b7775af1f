// ccui.ScrollView, ccui.ListView and ccui.PageView: prototype tables, then
// statics. Every instance native takes exactly its count.
#include "ui/ScrollView.h"
#include "auto/ui/rows.h"

using namespace cocos2d;
using namespace cocos2d::ui;

// Exposes the engine's scrolling containers to script, one row for each method, under the engine's
// own names. A plain row gives no signature, so it suits methods that need no choice between
// overloads and no filled-in defaults; a method that gains an overload needs another kind of row.
// ListView extends ScrollView in the engine, so its table holds just what a list adds.
JSB_UI_METHOD (ScrollView, scrollToTop);
JSB_UI_METHOD (ScrollView, scrollToPercentHorizontal);
JSB_UI_METHOD (ScrollView, isInertiaScrollEnabled);
JSB_UI_METHOD (ScrollView, scrollToPercentBothDirection);
JSB_UI_METHOD (ScrollView, getDirection);
JSB_UI_METHOD (ScrollView, scrollToBottomLeft);
JSB_UI_METHOD (ScrollView, getInnerContainer);
JSB_UI_METHOD (ScrollView, jumpToBottom);
JSB_UI_METHOD (ScrollView, setDirection);
JSB_UI_METHOD (ScrollView, scrollToTopLeft);
JSB_UI_METHOD (ScrollView, jumpToTopRight);
JSB_UI_METHOD (ScrollView, jumpToBottomLeft);
// The engine never lets the inner container be smaller than the view: asking for a width of 150 in
// a view 200 wide gives 200.
JSB_UI_METHOD (ScrollView, setInnerContainerSize);
JSB_UI_METHOD (ScrollView, getInnerContainerSize);
JSB_UI_METHOD (ScrollView, isBounceEnabled);
JSB_UI_METHOD (ScrollView, jumpToPercentVertical);
JSB_UI_METHOD (ScrollView, setInertiaScrollEnabled);
JSB_UI_METHOD (ScrollView, jumpToTopLeft);
JSB_UI_METHOD (ScrollView, jumpToPercentHorizontal);
JSB_UI_METHOD (ScrollView, jumpToBottomRight);
JSB_UI_METHOD (ScrollView, setBounceEnabled);
JSB_UI_METHOD (ScrollView, jumpToTop);
JSB_UI_METHOD (ScrollView, scrollToLeft);
// Has an effect only when the direction is BOTH; with any other, the engine returns without
// moving.
JSB_UI_METHOD (ScrollView, jumpToPercentBothDirection);
JSB_UI_METHOD (ScrollView, scrollToPercentVertical);
JSB_UI_METHOD (ScrollView, scrollToBottom);
JSB_UI_METHOD (ScrollView, scrollToBottomRight);
JSB_UI_METHOD (ScrollView, jumpToLeft);
JSB_UI_METHOD (ScrollView, scrollToRight);
JSB_UI_METHOD (ScrollView, jumpToRight);
JSB_UI_METHOD (ScrollView, scrollToTopRight);
// Statics.
JSB_UI_METHOD (ScrollView, create);
JSB_UI_METHOD (ScrollView, createInstance);

// Gives -1 for a widget that is not an item of the list.
JSB_UI_METHOD (ListView, getIndex);
JSB_UI_METHOD (ListView, removeAllItems);
JSB_UI_METHOD (ListView, setGravity);
JSB_UI_METHOD (ListView, pushBackCustomItem);
JSB_UI_METHOD (ListView, getItems);
JSB_UI_METHOD (ListView, removeItem);
JSB_UI_METHOD (ListView, getCurSelectedIndex);
// Inserts a clone of the model, so setItemModel must come first; without a model nothing is added.
JSB_UI_METHOD (ListView, insertDefaultItem);
// Only marks the list as dirty. The work is done at the next doLayout, so many changes cost one
// refresh, whereas refreshView does it at once.
JSB_UI_METHOD (ListView, requestRefreshView);
JSB_UI_METHOD (ListView, setItemsMargin);
JSB_UI_METHOD (ListView, refreshView);
JSB_UI_METHOD (ListView, removeLastItem);
JSB_UI_METHOD (ListView, getItemsMargin);
JSB_UI_METHOD (ListView, getItem);
JSB_UI_METHOD (ListView, setItemModel);
JSB_UI_METHOD (ListView, doLayout);
JSB_UI_METHOD (ListView, pushBackDefaultItem);
JSB_UI_METHOD (ListView, insertCustomItem);
// Statics.
JSB_UI_METHOD (ListView, create);
JSB_UI_METHOD (ListView, createInstance);

JSB_UI_METHOD (PageView, getCustomScrollThreshold);
JSB_UI_METHOD (PageView, getCurPageIndex);
JSB_UI_METHOD (PageView, addWidgetToPage);
JSB_UI_METHOD (PageView, isUsingCustomScrollThreshold);
JSB_UI_METHOD (PageView, getPage);
JSB_UI_METHOD (PageView, removePage);
// When off, a drag must cover half the page's width to turn the page, e.g. 240 for a page 480
// wide; when on, the custom distance counts instead.
JSB_UI_METHOD (PageView, setUsingCustomScrollThreshold);
JSB_UI_METHOD (PageView, setCustomScrollThreshold);
JSB_UI_METHOD (PageView, insertPage);
JSB_UI_METHOD (PageView, scrollToPage);
// Takes an index where removePage takes the page itself. The names differ, so neither row needs a
// signature.
JSB_UI_METHOD (PageView, removePageAtIndex);
JSB_UI_METHOD (PageView, getPages);
JSB_UI_METHOD (PageView, removeAllPages);
JSB_UI_METHOD (PageView, addPage);
// Statics.
JSB_UI_METHOD (PageView, create);
JSB_UI_METHOD (PageView, createInstance);
