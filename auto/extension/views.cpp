// cc.ScrollView, cc.TableView and cc.TableViewCell: the prototype and static
// tables, in table order. Their "ctor" rows are in classes.cpp; setDelegate,
// setDataSource, _init and cc.TableView.create are hand-written.
#include "extension/cocos-ext.h"
#include "auto/extension/rows.h"

using namespace cocos2d;
using namespace cocos2d::extension;
using jsb::sig;

// cc.ScrollView
JSB_EXT_METHOD   (ScrollView, isClippingToBounds);
JSB_EXT_METHOD   (ScrollView, setContainer);
// The second argument is a duration in seconds, where setContentOffset takes a flag in that place.
JSB_EXT_METHOD   (ScrollView, setContentOffsetInDuration);
JSB_EXT_METHOD   (ScrollView, setZoomScaleInDuration);
// The zoom animation of setZoomScaleInDuration runs through this hook: an ActionTween hands it the
// current value and a key.
JSB_EXT_METHOD   (ScrollView, updateTweenAction);
JSB_EXT_METHOD   (ScrollView, setMaxScale);
JSB_EXT_METHOD   (ScrollView, hasVisibleParents);
JSB_EXT_METHOD   (ScrollView, getDirection);
JSB_EXT_METHOD   (ScrollView, getContainer);
JSB_EXT_METHOD   (ScrollView, setMinScale);
JSB_EXT_METHOD   (ScrollView, getZoomScale);
JSB_EXT_METHOD   (ScrollView, updateInset);
// A second argument must be a bound node: null is no "no container".
JSB_EXT_DEFAULTS (ScrollView, initWithViewSize, bool(Size, Node*), /*container*/ nullptr);
// No default value follows the signature, so the argument is required, unlike in the pause without
// arguments that the engine's Node has.
JSB_EXT_DEFAULTS (ScrollView, pause, void(Ref*));
JSB_EXT_METHOD   (ScrollView, setDirection);
JSB_EXT_METHOD   (ScrollView, setBounceable);
// A call with the offset alone runs with animated false, so the container jumps there at once;
// pass true to scroll.
JSB_EXT_DEFAULTS (ScrollView, setContentOffset, void(Vec2, bool), /*animated*/ false);
JSB_EXT_METHOD   (ScrollView, isDragging);
JSB_EXT_METHOD   (ScrollView, isTouchEnabled);
JSB_EXT_METHOD   (ScrollView, isBounceable);
JSB_EXT_METHOD   (ScrollView, setTouchEnabled);
JSB_EXT_METHOD   (ScrollView, getContentOffset);
// The counterpart of pause, and its argument is required in the same way.
JSB_EXT_DEFAULTS (ScrollView, resume, void(Ref*));
JSB_EXT_METHOD   (ScrollView, setClippingToBounds);
JSB_EXT_METHOD   (ScrollView, setViewSize);
JSB_EXT_METHOD   (ScrollView, getViewSize);
JSB_EXT_METHOD   (ScrollView, maxContainerOffset);
JSB_EXT_METHOD   (ScrollView, isTouchMoved);
JSB_EXT_METHOD   (ScrollView, isNodeVisible);
JSB_EXT_METHOD   (ScrollView, minContainerOffset);
// One argument sets the scale, two add the animated flag. The counts differ, so the order of these
// signatures has no effect.
JSB_EXT_OVERLOAD (ScrollView, setZoomScale, sig<void(float, bool)>, sig<void(float)>);
// Takes nothing, or a size with an optional container. The nullptr belongs to the second signature
// alone and serves calls that pass just a size.
JSB_EXT_OVERLOAD (ScrollView, create, sig<ScrollView*()>, sig<ScrollView*(Size, Node*), /*container*/ nullptr>);

// cc.TableView
JSB_EXT_METHOD   (TableView, updateCellAtIndex);
JSB_EXT_METHOD   (TableView, setVerticalFillOrder);
JSB_EXT_METHOD   (TableView, scrollViewDidZoom);
// The row uses the C++ name as the script name, so the leading underscore is part of the name
// scripts call.
JSB_EXT_METHOD   (TableView, _updateContentSize);
JSB_EXT_METHOD   (TableView, getVerticalFillOrder);
JSB_EXT_METHOD   (TableView, removeCellAtIndex);
// A native of its own, bound to TableView's member rather than to the one ScrollView has, with the
// same default for the container.
JSB_EXT_DEFAULTS (TableView, initWithViewSize, bool(Size, Node*), /*container*/ nullptr);
JSB_EXT_METHOD   (TableView, scrollViewDidScroll);
JSB_EXT_METHOD   (TableView, reloadData);
JSB_EXT_METHOD   (TableView, insertCellAtIndex);
JSB_EXT_METHOD   (TableView, cellAtIndex);
// Yields a cell that has gone out of use, or none if no such cell is waiting; the data source then
// has to create one.
JSB_EXT_METHOD   (TableView, dequeueCell);

// cc.TableViewCell
JSB_EXT_METHOD   (TableViewCell, reset);
JSB_EXT_METHOD   (TableViewCell, getIdx);
JSB_EXT_METHOD   (TableViewCell, setIdx);
JSB_EXT_METHOD   (TableViewCell, create);
