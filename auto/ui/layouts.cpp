// ccui.Layout, ccui.HBox, ccui.VBox and ccui.RelativeBox: prototype tables,
// then statics; and the ccui.Helper statics.
#include "ui/Helper.h"
#include "ui/Layout.h"
#include "ui/Widget.h"
#include "auto/ui/rows.h"

using namespace cocos2d;
using namespace cocos2d::ui;
using jsb::sig;
using Res = Widget::TextureResType;

// Declares the script natives of the cocos2d-x container widgets and of a set of static widget
// helpers. The three boxes bind little more than their creation, because their parent in the class
// table is Layout and the rest comes from its prototype. Helper has no usable constructor in
// script, so its members are called on the class itself. OVERLOAD rows here differ in argument
// count, which is enough to choose the signature.
JSB_UI_METHOD   (Layout, setBackGroundColorVector);
JSB_UI_METHOD   (Layout, setClippingType);
JSB_UI_METHOD   (Layout, setBackGroundColorType);
JSB_UI_METHOD   (Layout, setLoopFocus);
JSB_UI_METHOD   (Layout, setBackGroundImageColor);
JSB_UI_METHOD   (Layout, getBackGroundColorVector);
JSB_UI_METHOD   (Layout, getClippingType);
JSB_UI_METHOD   (Layout, isLoopFocus);
JSB_UI_METHOD   (Layout, removeBackGroundImage);
JSB_UI_METHOD   (Layout, getBackGroundColorOpacity);
JSB_UI_METHOD   (Layout, isClippingEnabled);
JSB_UI_METHOD   (Layout, setBackGroundImageOpacity);
JSB_UI_DEFAULTS (Layout, setBackGroundImage, void(const std::string&, Res), Res::LOCAL);
// Two colors are the start and end of a gradient, one color is a solid fill. Which of them is
// drawn depends on setBackGroundColorType, so set the type as well.
JSB_UI_OVERLOAD (Layout, setBackGroundColor,
                 sig<void(const Color3B&, const Color3B&)>,
                 sig<void(const Color3B&)>);
// Marks the layout as out of date and leaves the work for later; several requests before then cost
// one pass.
JSB_UI_METHOD   (Layout, requestDoLayout);
JSB_UI_METHOD   (Layout, getBackGroundImageCapInsets);
JSB_UI_METHOD   (Layout, getBackGroundColor);
JSB_UI_METHOD   (Layout, setClippingEnabled);
JSB_UI_METHOD   (Layout, getBackGroundImageColor);
JSB_UI_METHOD   (Layout, isBackGroundImageScale9Enabled);
JSB_UI_METHOD   (Layout, getBackGroundColorType);
JSB_UI_METHOD   (Layout, getBackGroundEndColor);
JSB_UI_METHOD   (Layout, setBackGroundColorOpacity);
JSB_UI_METHOD   (Layout, getBackGroundImageOpacity);
JSB_UI_METHOD   (Layout, isPassFocusToChild);
JSB_UI_METHOD   (Layout, setBackGroundImageCapInsets);
JSB_UI_METHOD   (Layout, getBackGroundImageTextureSize);
// Does the layout at once, for scripts that must read child positions right after a change.
JSB_UI_METHOD   (Layout, forceDoLayout);
JSB_UI_METHOD   (Layout, getLayoutType);
JSB_UI_METHOD   (Layout, setPassFocusToChild);
JSB_UI_METHOD   (Layout, getBackGroundStartColor);
JSB_UI_METHOD   (Layout, setBackGroundImageScale9Enabled);
JSB_UI_METHOD   (Layout, setLayoutType);
// Statics.
JSB_UI_METHOD   (Layout, create);
JSB_UI_METHOD   (Layout, createInstance);

// The boxes: a size, or nothing.
JSB_UI_METHOD   (HBox, initWithSize);
// One argument is the size and none creates a box without a given size; the same holds for the
// other two boxes.
JSB_UI_OVERLOAD (HBox, create, sig<HBox*(const Size&)>, sig<HBox*()>);
JSB_UI_METHOD   (VBox, initWithSize);
JSB_UI_OVERLOAD (VBox, create, sig<VBox*(const Size&)>, sig<VBox*()>);
JSB_UI_METHOD   (RelativeBox, initWithSize);
JSB_UI_OVERLOAD (RelativeBox, create, sig<RelativeBox*(const Size&)>, sig<RelativeBox*()>);

// ccui.Helper: statics only.
JSB_UI_METHOD   (Helper, getSubStringOfUTF8String);
// The flag is static and so applies to the whole program: while it is false, doLayout below does
// nothing.
JSB_UI_METHOD   (Helper, changeLayoutSystemActiveState);
JSB_UI_METHOD   (Helper, seekActionWidgetByActionTag);
// The text is a widget's name, hence the NAMES form; the tag and action tag searches take numbers
// and need none.
JSB_UI_NAMES    (Helper, seekWidgetByName);
// The root itself is tested first, then its children, each with its own subtree. If several
// widgets share a tag, the first one met is returned.
JSB_UI_METHOD   (Helper, seekWidgetByTag);
JSB_UI_METHOD   (Helper, restrictCapInsetRect);
JSB_UI_METHOD   (Helper, doLayout);
