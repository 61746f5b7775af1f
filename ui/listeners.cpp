/*
 * Lets scripts listen to widget events, through one shared template and a small struct for each
 * event kind. Called with a callback and a target, a native puts both in a wrapper, stores it in a
 * component on the widget and registers it with the engine as a target and selector. Called with a
 * callback alone, it registers a lambda that shares ownership of a function wrapper. Either way
 * the script function gets the sender and the event type as an integer.
 */
#include "ui/listeners.h"

#include <memory>
#include <new>

#include "host/script_object.h"
#include "kit/call_script.h"
#include "kit/function_wrapper.h"
#include "kit/hand_native.h"
#include "kit/traits.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/TextField.h"

using cocos2d::Ref;
namespace ui = cocos2d::ui;

namespace form = jsb::form;

namespace {

// A widget's listener: called with the widget and the event's type.
template <class Widget>
using Listener = form::Callback<form::Named<void(Widget*, int), "sender", "type">>;

}  // namespace

// ---- the wrapper and its component ------------------------------------------------

void JSStudioEventListenerWrapper::bindThisObject(const JS::Value& value) {
  // Rooted whether or not it is bound to a native: a bound object's binding
  // may end first, and the target must outlive nothing the wrapper calls.
  setThisObject(value);
}

// Runs in a fixed order: a wrapper that is no longer live or a scope that cannot be entered ends
// the event at once, then the sender's script object is made, and only then is the callback looked
// at.
void JSStudioEventListenerWrapper::onWidgetEvent(Ref* sender, int type) {
  if (!isLive()) return;
  jsb::ScriptScope scope;
  if (!scope) return;
  // The sender gets its script object even when nothing is called.
  if (sender) jsb_script_object_for<Ref>(scope.cx(), sender);
  // Comes before the callback test, so that what happened while making the sender's script object
  // is dealt with even when the next line returns.
  scope.report();
  // Registration does not check its callback argument, so null or undefined can get this far; such
  // a listener is simply silent.
  if (getCallbackFunction().isNullOrUndefined()) return;
  jsb::callFunction(thisObject(), callback(), sender, type);
}

// Only records the place; the storing is done by CallbacksComponent::store. Both must be given the
// same component and key, because isKept looks the wrapper up again by them.
void JSStudioEventListenerWrapper::keptIn(CallbacksComponent* component, const std::string& key) {
  _component = component;
  _key = key;
}

// True only while the component exists, is attached to an owner and still has this very wrapper
// under the key. After a second touch listener is added to a widget, "widgetTouchEvent" finds the
// second wrapper, so the first one answers false although its component is unchanged.
bool JSStudioEventListenerWrapper::isKept() const {
  CallbacksComponent* component = _component.get();
  return component && component->getOwner() && component->find(_key) == this;
}

// Pays back the one reference store took for each wrapper still in the map; replaced wrappers were
// released when they were replaced.
CallbacksComponent::~CallbacksComponent() {
  for (auto& entry : _wrappers) entry.second->release();
}

// Keeps one wrapper for a key, the latest. The retain comes first so that storing the wrapper
// already there is harmless: its count goes from 1 to 2 and the release of the old entry brings it
// back to 1, without passing through 0.
void CallbacksComponent::store(const std::string& key, JSStudioEventListenerWrapper* wrapper) {
  wrapper->retain();
  // emplace leaves an existing entry untouched, so added is false for a key in use and the swap
  // below is needed.
  auto [it, added] = _wrappers.emplace(key, wrapper);
  if (added) return;
  JSStudioEventListenerWrapper* old = it->second;
  it->second = wrapper;
  // Released last, when the map already names the new wrapper: if this frees the old one, no entry
  // points to it.
  old->release();
}

JSStudioEventListenerWrapper* CallbacksComponent::find(const std::string& key) const {
  auto it = _wrappers.find(key);
  return it == _wrappers.end() ? nullptr : it->second;
}

// ---- the seven natives ----------------------------------------------------------------

namespace {

using Wrapper = JSStudioEventListenerWrapper;
using SharedFunction = std::shared_ptr<JSFunctionWrapper>;

// The function form's call: (sender, event type) with this = the widget.
void callListener(const SharedFunction& fn, Ref* sender, int type) {
  fn->invoke(jsb::aCallback, sender, type);
}

// Type picks the onEvent instance that takes the engine's enum, and the cast turns it into the
// engine's own selector type. Calling through that pointer is valid only on a Wrapper, which is
// why the legacy functions accept nothing else as the target.
template <class Selector, class Type>
Selector selectorFor() {
  return static_cast<Selector>(&Wrapper::onEvent<Type>);
}

// One event kind: the widget class, the component key, and the engine's two
// registrations.
struct TouchKind {
  using W = ui::Widget;
  // The keys differ from kind to kind, so one slider can keep a touch wrapper and a slider wrapper
  // side by side; only a new listener of the same kind replaces the old.
  static constexpr const char* key = "widgetTouchEvent";
  static void legacy(W* w, Wrapper* l) { w->addTouchEventListener(l, selectorFor<ui::SEL_TouchEvent, ui::TouchEventType>()); }
  static void callable(W* w, SharedFunction fn) {
    // Captures the shared pointer by value, so the function wrapper lives as long as the engine
    // holds a copy of the lambda.
    w->addTouchEventListener([fn](Ref* s, W::TouchEventType t) { callListener(fn, s, static_cast<int>(t)); });
  }
};
struct CheckBoxKind {
  using W = ui::CheckBox;
  static constexpr const char* key = "checkBoxEventListener";
  // The two registrations use different enums, CheckBoxEventType here and W::EventType below; the
  // selector must be made for the first.
  static void legacy(W* w, Wrapper* l) {
    w->addEventListenerCheckBox(l, selectorFor<ui::SEL_SelectedStateEvent, ui::CheckBoxEventType>());
  }
  static void callable(W* w, SharedFunction fn) {
    w->addEventListener([fn](Ref* s, W::EventType t) { callListener(fn, s, static_cast<int>(t)); });
  }
};
struct SliderKind {
  using W = ui::Slider;
  static constexpr const char* key = "sliderEventListener";
  static void legacy(W* w, Wrapper* l) {
    w->addEventListenerSlider(l, selectorFor<ui::SEL_SlidPercentChangedEvent, ui::SliderEventType>());
  }
  static void callable(W* w, SharedFunction fn) {
    w->addEventListener([fn](Ref* s, W::EventType t) { callListener(fn, s, static_cast<int>(t)); });
  }
};
struct TextFieldKind {
  using W = ui::TextField;
  static constexpr const char* key = "textfieldEventListener";
  static void legacy(W* w, Wrapper* l) {
    // TextFiledEventType is the engine's spelling and has to stay as it is.
    w->addEventListenerTextField(l, selectorFor<ui::SEL_TextFieldEvent, ui::TextFiledEventType>());
  }
  static void callable(W* w, SharedFunction fn) {
    w->addEventListener([fn](Ref* s, W::EventType t) { callListener(fn, s, static_cast<int>(t)); });
  }
};
struct PageViewKind {
  using W = ui::PageView;
  static constexpr const char* key = "pageViewEventListener";
  static void legacy(W* w, Wrapper* l) {
    w->addEventListenerPageView(l, selectorFor<ui::SEL_PageViewEvent, ui::PageViewEventType>());
  }
  static void callable(W* w, SharedFunction fn) {
    w->addEventListener([fn](Ref* s, W::EventType t) { callListener(fn, s, static_cast<int>(t)); });
  }
};
struct ScrollViewKind {
  using W = ui::ScrollView;
  static constexpr const char* key = "scrollViewEventListener";
  static void legacy(W* w, Wrapper* l) {
    w->addEventListenerScrollView(l, selectorFor<ui::SEL_ScrollViewEvent, ui::ScrollviewEventType>());
  }
  static void callable(W* w, SharedFunction fn) {
    w->addEventListener([fn](Ref* s, W::EventType t) { callListener(fn, s, static_cast<int>(t)); });
  }
};
struct ListViewKind {
  using W = ui::ListView;
  // ListView derives from ScrollView, so this key must differ from the scroll view's for one
  // widget to keep a listener of both kinds.
  static constexpr const char* key = "listViewEventListener";
  static void legacy(W* w, Wrapper* l) {
    w->addEventListenerListView(l, selectorFor<ui::SEL_ListViewEvent, ui::ListViewEventType>());
  }
  static void callable(W* w, SharedFunction fn) {
    w->addEventListener([fn](Ref* s, W::EventType t) { callListener(fn, s, static_cast<int>(t)); });
  }
};

// Chooses the form by the number of arguments alone, two or one, after the widget has been found;
// their types are not tested here.
template <class Kind>
bool addListener(JSContext* cx, unsigned argc, JS::Value* vp, const jsb::Site& site) {
  using W = typename Kind::W;
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  W* widget = jsb::computedThis<W>(cx, args, site, jsb::Bare::InvalidNativeObject);
  if (!widget) return false;
  if (argc == 2) {
    auto* wrapper = new (std::nothrow) Wrapper();
    if (!wrapper) {
      JS_ReportOutOfMemory(cx);
      return false;
    }
    // Hands the creating reference to the autorelease pool, so the error return below needs no
    // cleanup. On success the component's own reference, taken in store, keeps the wrapper after
    // the pool lets go.
    wrapper->autorelease();
    cocos2d::Component* named = widget->getComponent(CallbacksComponent::kName);
    auto* component = dynamic_cast<CallbacksComponent*>(named);
    // A script's own component under that name is not taken for ours.
    if (named && !component) return jsb::reportLogged(cx, site, jsb::Bare::InvalidNativeObject);
    // The component is made by the first two-argument call on a widget; later calls, of whatever
    // kind, find it by name and share it.
    if (!component) {
      component = new CallbacksComponent();
      component->autorelease();
      widget->addComponent(component);
    }
    // The wrapper is stored, told its place and given its callback and target before the engine
    // hears of it, so no event can meet it half set up.
    component->store(Kind::key, wrapper);
    wrapper->keptIn(component, Kind::key);
    wrapper->setCallbackFunction(args[0]);
    wrapper->bindThisObject(args[1]);
    Kind::legacy(widget, wrapper);
    return jsb::returnUndefined(args);
  }
  // This form does not touch the component: a wrapper stored by an earlier two-argument call stays
  // under its key.
  if (argc == 1) {
    SharedFunction fn;
    // An allocation failure must become a script error here, since a C++ exception may not unwind
    // through the script engine that called the native.
    try {
      JSObject* self = args.thisv().isObject() ? &args.thisv().toObject() : nullptr;
      fn = std::make_shared<JSFunctionWrapper>(cx, self, args[0]);
    } catch (const std::bad_alloc&) {
      JS_ReportOutOfMemory(cx);
      return false;
    }
    Kind::callable(widget, std::move(fn));
    return jsb::returnUndefined(args);
  }
  // Reached with no arguments or with three or more; nothing has been registered by then.
  return jsb::reportPlain(cx, jsb::Bare::InvalidNumberOfArguments);
}

}  // namespace

// The natives from here on differ only in their name and Kind. The site names the native for the
// errors addListener reports.
bool js_cocos2dx_UIWidget_addTouchEventListener(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_UIWidget_addTouchEventListener");
  return addListener<TouchKind>(cx, argc, vp, site);
}
// Describes the two forms addListener accepts, two arguments and one; a change to its counts has
// to be made in these lists as well.
JSB_FORMS(js_cocos2dx_UIWidget_addTouchEventListener,
          form::Named<void(Listener<ui::Widget>, form::Object), "callback", "target">,
          form::Named<void(Listener<ui::Widget>), "callback">);
bool js_cocos2dx_UICheckBox_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_UICheckBox_addEventListener");
  return addListener<CheckBoxKind>(cx, argc, vp, site);
}
JSB_FORMS(js_cocos2dx_UICheckBox_addEventListener,
          form::Named<void(Listener<ui::CheckBox>, form::Object), "callback", "target">,
          form::Named<void(Listener<ui::CheckBox>), "callback">);
bool js_cocos2dx_UISlider_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_UISlider_addEventListener");
  return addListener<SliderKind>(cx, argc, vp, site);
}
JSB_FORMS(js_cocos2dx_UISlider_addEventListener,
          form::Named<void(Listener<ui::Slider>, form::Object), "callback", "target">,
          form::Named<void(Listener<ui::Slider>), "callback">);
bool js_cocos2dx_UITextField_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_UITextField_addEventListener");
  return addListener<TextFieldKind>(cx, argc, vp, site);
}
JSB_FORMS(js_cocos2dx_UITextField_addEventListener,
          form::Named<void(Listener<ui::TextField>, form::Object), "callback", "target">,
          form::Named<void(Listener<ui::TextField>), "callback">);
bool js_cocos2dx_UIPageView_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_UIPageView_addEventListener");
  return addListener<PageViewKind>(cx, argc, vp, site);
}
JSB_FORMS(js_cocos2dx_UIPageView_addEventListener,
          form::Named<void(Listener<ui::PageView>, form::Object), "callback", "target">,
          form::Named<void(Listener<ui::PageView>), "callback">);
bool js_cocos2dx_UIScrollView_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_UIScrollView_addEventListener");
  return addListener<ScrollViewKind>(cx, argc, vp, site);
}
JSB_FORMS(js_cocos2dx_UIScrollView_addEventListener,
          form::Named<void(Listener<ui::ScrollView>, form::Object), "callback", "target">,
          form::Named<void(Listener<ui::ScrollView>), "callback">);
// Needs a ListView as its this value, because ListViewKind::W decides which class addListener
// looks for.
bool js_cocos2dx_UIListView_addEventListener(JSContext* cx, unsigned argc, JS::Value* vp) {
  JSB_SITE("js_cocos2dx_UIListView_addEventListener");
  return addListener<ListViewKind>(cx, argc, vp, site);
}
JSB_FORMS(js_cocos2dx_UIListView_addEventListener,
          form::Named<void(Listener<ui::ListView>, form::Object), "callback", "target">,
          form::Named<void(Listener<ui::ListView>), "callback">);
