// ccui.Widget: the prototype table, then the statics.
#include "Touch.h"
#include "ui/LayoutParameter.h"
#include "ui/Widget.h"
#include "kit/callbacks.h"
#include "auto/ui/rows.h"

using namespace cocos2d;
using namespace cocos2d::ui;
using jsb::sig;

// Exposes to script what the engine's widgets have in common: size and position, touch, focus,
// brightness and cloning. Most rows bind an engine method under its own name; the exceptions are a
// renamed init, an overload told apart by argument count and the callback name accessors, which
// have a row kind of their own. The natives keep no state here, so what a setter stores lives in
// the engine's widget and is read back by its getter.
JSB_UI_METHOD    (Widget, setLayoutComponentEnabled);
// The parts are fractions of the parent's size, not hundredths: (0.5, 0.5) in a parent of 200 by
// 100 gives 100 by 50. setPositionPercent uses the same scale.
JSB_UI_METHOD    (Widget, setSizePercent);
JSB_UI_METHOD    (Widget, getCustomSize);
JSB_UI_METHOD    (Widget, getLeftBoundary);
JSB_UI_METHOD    (Widget, setFlippedX);
JSB_UI_NAMES     (Widget, setCallbackName);
JSB_UI_METHOD    (Widget, getVirtualRenderer);
JSB_UI_METHOD    (Widget, setPropagateTouchEvents);
JSB_UI_METHOD    (Widget, isUnifySizeEnabled);
JSB_UI_METHOD    (Widget, getSizePercent);
JSB_UI_METHOD    (Widget, setPositionPercent);
JSB_UI_METHOD    (Widget, setSwallowTouches);
JSB_UI_METHOD    (Widget, getLayoutSize);
JSB_UI_METHOD    (Widget, setHighlighted);
JSB_UI_METHOD    (Widget, setPositionType);
JSB_UI_METHOD    (Widget, isIgnoreContentAdaptWithSize);
JSB_UI_METHOD    (Widget, getVirtualRendererSize);
JSB_UI_METHOD    (Widget, isHighlighted);
JSB_UI_METHOD    (Widget, getLayoutParameter);
JSB_UI_METHOD    (Widget, addCCSEventListener);
JSB_UI_METHOD    (Widget, getPositionType);
JSB_UI_METHOD    (Widget, getTopBoundary);
// With true the widget takes its renderer's size; with false it goes back to the custom size.
JSB_UI_METHOD    (Widget, ignoreContentAdaptWithSize);
JSB_UI_METHOD    (Widget, findNextFocusedWidget);
JSB_UI_METHOD    (Widget, isEnabled);
JSB_UI_METHOD    (Widget, isFocused);
JSB_UI_METHOD    (Widget, getTouchBeganPosition);
JSB_UI_METHOD    (Widget, isTouchEnabled);
JSB_UI_NAMES     (Widget, getCallbackName);
JSB_UI_METHOD    (Widget, getActionTag);
JSB_UI_METHOD    (Widget, getWorldPosition);
JSB_UI_METHOD    (Widget, isFocusEnabled);
JSB_UI_METHOD    (Widget, setFocused);
JSB_UI_METHOD    (Widget, setActionTag);
JSB_UI_METHOD    (Widget, setTouchEnabled);
JSB_UI_METHOD    (Widget, setFlippedY);
// Needs no signature, unlike ImageView's "_init", because the widget's init takes no arguments and
// has no second form.
JSB_UI_METHOD_AS (Widget, "_init", init);
JSB_UI_METHOD    (Widget, setEnabled);
JSB_UI_METHOD    (Widget, getRightBoundary);
JSB_UI_METHOD    (Widget, setBrightStyle);
JSB_UI_METHOD    (Widget, setLayoutParameter);
// Copies the widget's child widgets as well as its own properties.
JSB_UI_METHOD    (Widget, clone);
JSB_UI_METHOD    (Widget, setFocusEnabled);
JSB_UI_METHOD    (Widget, getBottomBoundary);
JSB_UI_METHOD    (Widget, isBright);
JSB_UI_METHOD    (Widget, dispatchFocusEvent);
JSB_UI_METHOD    (Widget, setUnifySizeEnabled);
JSB_UI_METHOD    (Widget, isPropagateTouchEvents);
// The engine keeps the focused widget in a static, so the answer is the same whichever widget is
// asked.
JSB_UI_METHOD    (Widget, getCurrentFocusedWidget);
JSB_UI_METHOD    (Widget, hitTest);
JSB_UI_METHOD    (Widget, isLayoutComponentEnabled);
JSB_UI_METHOD    (Widget, requestFocus);
// Without an argument the engine uses the parent's size; with one, the given size stands in for
// it.
JSB_UI_OVERLOAD  (Widget, updateSizeAndPosition, sig<void(const Size&)>, sig<void()>);
JSB_UI_METHOD    (Widget, onFocusChange);
JSB_UI_METHOD    (Widget, getTouchMovePosition);
JSB_UI_METHOD    (Widget, getSizeType);
JSB_UI_METHOD    (Widget, getCallbackType);
JSB_UI_METHOD    (Widget, getTouchEndPosition);
JSB_UI_METHOD    (Widget, getPositionPercent);
// Hands the touch to the parent widget's interceptTouchEvent; with no parent widget it ends here.
JSB_UI_METHOD    (Widget, propagateTouchEvent);
// A widget holds one click listener, so a second call replaces the first.
JSB_UI_METHOD    (Widget, addClickEventListener);
JSB_UI_METHOD    (Widget, isFlippedX);
JSB_UI_METHOD    (Widget, isFlippedY);
JSB_UI_METHOD    (Widget, isClippingParentContainsPoint);
JSB_UI_METHOD    (Widget, setSizeType);
JSB_UI_METHOD    (Widget, interceptTouchEvent);
JSB_UI_METHOD    (Widget, setBright);
JSB_UI_METHOD    (Widget, setCallbackType);
JSB_UI_METHOD    (Widget, isSwallowTouches);

// Statics.
JSB_UI_METHOD    (Widget, enableDpadNavigation);
JSB_UI_METHOD    (Widget, create);
