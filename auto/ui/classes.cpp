// The UI class table: one row per registration, parents from this table or,
// for cc.ProtectedNode, cc.Node, cc.Component and cc.TextFieldTTF, from the
// core classes by engine type. js_cocos2dx_ui_registerAll below runs the
// registrations in their fixed order.
#include <iterator>

#include "Component.h"
#include "nodes/Label.h"
#include "nodes/ProtectedNode.h"
#include "ui/CocosGUI.h"
#include "kit/namespace.h"
#include "auto/ui/rows.h"

#include "auto/ui/register_all.h"

using namespace cocos2d;

//                  class                      parent                   constructor

// Roots: no parent prototype.
JSB_UI_CLASS_ROOT  (RichElement,                                        generated)
JSB_UI_CLASS_ROOT  (LayoutParameter,                                    generated)
JSB_UI_CLASS_ROOT  (Helper,                                             refuses)

// Children of core classes.
JSB_UI_CLASS_UNDER (Widget,                    cocos2d::ProtectedNode,  generated)
JSB_UI_CLASS_UNDER (Scale9Sprite,              cocos2d::Node,           generated)
JSB_UI_CLASS_UNDER (LayoutComponent,           cocos2d::Component,      generated)
JSB_UI_CLASS_UNDER (UICCTextField,             cocos2d::TextFieldTTF,   generated)

// Children of ccui.Widget.
JSB_UI_CLASS       (Layout,                    Widget,                  generated)
JSB_UI_CLASS       (CheckBox,                  Widget,                  generated)
JSB_UI_CLASS       (TextAtlas,                 Widget,                  generated)
JSB_UI_CLASS       (TextBMFont,                Widget,                  generated)
JSB_UI_CLASS       (LoadingBar,                Widget,                  generated)
JSB_UI_CLASS       (TextField,                 Widget,                  generated)
JSB_UI_CLASS       (RichText,                  Widget,                  generated)
JSB_UI_CLASS       (Slider,                    Widget,                  generated)
JSB_UI_CLASS       (Button,                    Widget,                  generated)
JSB_UI_CLASS       (ImageView,                 Widget,                  generated)
JSB_UI_CLASS       (EditBox,                   Widget,                  generated)
JSB_UI_CLASS       (Text,                      Widget,                  generated)

// Children of ccui.Layout and ccui.ScrollView.
JSB_UI_CLASS       (RelativeBox,               Layout,                  generated)
JSB_UI_CLASS       (VBox,                      Layout,                  generated)
JSB_UI_CLASS       (HBox,                      Layout,                  generated)
JSB_UI_CLASS       (ScrollView,                Layout,                  generated)
JSB_UI_CLASS       (PageView,                  Layout,                  generated)
JSB_UI_CLASS       (ListView,                  ScrollView,              generated)

// Children of ccui.RichElement and ccui.LayoutParameter.
JSB_UI_CLASS       (RichElementCustomNode,     RichElement,             generated)
JSB_UI_CLASS       (RichElementText,           RichElement,             generated)
JSB_UI_CLASS       (RichElementImage,          RichElement,             generated)
JSB_UI_CLASS       (LinearLayoutParameter,     LayoutParameter,         generated)
JSB_UI_CLASS       (RelativeLayoutParameter,   LayoutParameter,         generated)

// "ctor": the last entry of each prototype table that has one. The layout
// parameters have none; ccui.UICCTextField reaches cc.TextFieldTTF's.
JSB_UI_CTOR (Button);
// These rows name a class and no constructor argument types. Each one defines a separate native.
JSB_UI_CTOR (CheckBox);
JSB_UI_CTOR (EditBox);
// The rows are in alphabetical order, not parents first: HBox stands before its parent Layout.
// That is harmless because a row here only defines a function; the order that counts is the one in
// the registrations array below.
JSB_UI_CTOR (HBox);
JSB_UI_CTOR (ImageView);
JSB_UI_CTOR (Layout);
JSB_UI_CTOR (LayoutComponent);
JSB_UI_CTOR (ListView);
JSB_UI_CTOR (LoadingBar);
JSB_UI_CTOR (PageView);
JSB_UI_CTOR (RelativeBox);
JSB_UI_CTOR (RichElement);
JSB_UI_CTOR (RichElementCustomNode);
JSB_UI_CTOR (RichElementImage);
JSB_UI_CTOR (RichElementText);
JSB_UI_CTOR (RichText);
JSB_UI_CTOR (Scale9Sprite);
JSB_UI_CTOR (ScrollView);
JSB_UI_CTOR (Slider);
JSB_UI_CTOR (Text);
JSB_UI_CTOR (TextAtlas);
JSB_UI_CTOR (TextBMFont);
JSB_UI_CTOR (TextField);
JSB_UI_CTOR (VBox);
// This makes twenty-five ctor rows for the thirty class rows above. The five classes without one
// are Helper, whose constructor refuses, the three layout parameters and UICCTextField. A new
// class with its own ctor needs a row here as well as a class row and an entry in the array below.
JSB_UI_CTOR (Widget);

// Collects the thirty registration functions in an array, obtains the ccui object on the global,
// then calls each function with that object. The array is separate from the class rows above, so
// declaring a class there does not register it until it is also listed here.
void js_cocos2dx_ui_registerAll(JSContext* cx, JS::HandleObject global) {
// Pastes a class name into the name of its registration function: R(Widget) is
// js_cocos2dx_ui_Widget_register. The macro is undefined right after the array so that its short
// name does not reach later code.
#define R(Name) js_cocos2dx_ui_##Name##_register
  // Each registration reads its parent's prototype, so the order is fixed.
  static void (*const registrations[])(JSContext*, JS::HandleObject) = {
    /*  1 */ R(Widget), R(Layout), R(RelativeBox), R(CheckBox), R(TextAtlas), R(TextBMFont),
    /*  7 */ R(LoadingBar), R(TextField), R(RichText), R(Scale9Sprite), R(VBox), R(RichElement),
    /* 13 */ R(RichElementCustomNode), R(Slider), R(ScrollView), R(ListView), R(LayoutComponent),
    /* 18 */ R(Button), R(LayoutParameter), R(LinearLayoutParameter), R(ImageView), R(HBox),
    /* 23 */ R(RichElementText), R(PageView), R(Helper), R(EditBox), R(Text),
    /* 28 */ R(RichElementImage), R(RelativeLayoutParameter), R(UICCTextField),
  };
#undef R
  // Breaks the build when an entry is added or dropped without changing this number. The numbers
  // in the array give the position of each line's first entry: the last line starts at 28 and has
  // three entries, which makes 30. The count says nothing about order, so a new entry must be
  // placed after its parent by hand, as ListView at 16 follows ScrollView at 15.
  static_assert(std::size(registrations) == 30);

  // Rooted because the registrations allocate script objects, and a garbage collection during one
  // of them could otherwise free or move the object this points to.
  JS::RootedObject ccui(cx);
  // An existing ccui object is reused, so what other code has already put on it stays there.
  getOrCreateObjectProperty(cx, global, "ccui", &ccui);
  // With no namespace object there is nothing to register on, so no class is registered. The
  // function returns void, so the caller is not told.
  if (!ccui) return;
  // Runs in array order, which puts each parent's prototype in place before a child asks for it.
  // The registrations return nothing, so the loop goes through all of them whatever happens in
  // one.
  for (auto registration : registrations) registration(cx, ccui);
}
