// Each registration is a JSB_ControlButtonTarget the control keeps until it
// dies, whatever its user object becomes; jsb_control_targets finds the
// registrations of a script target object to recognise a repeated one.
#include "extension/control_targets.h"

#include <algorithm>
#include <new>
#include <vector>

#include "KeepAlive.h"
#include "Log.h"
#include "Ref.h"
#include "convert/conversions.h"
#include "extension/Control.h"
#include "host/held.h"
#include "host/hooks.h"
#include "host/moving_key_table.h"
#include "kit/call_script.h"
#include "kit/hand_native.h"
#include "kit/traits.h"

using cocos2d::Ref;
using cocos2d::extension::Control;

namespace form = jsb::form;

namespace {

// A control's target function: called with the control and the event.
using ControlAction = form::Callback<form::Named<void(Control*, int), "sender", "controlEvent">>;

class JSB_ControlButtonTarget;

// The registrations made with one script target object (or with none).
struct TargetEntry : JSObjectKeyed {
  std::vector<JSB_ControlButtonTarget*> targets;
};

JSObjectTable<TargetEntry> jsb_control_targets;
TargetEntry targetless;  // registrations without a target object; never in the table

class JSB_ControlButtonTarget : public Ref {
 public:
  ~JSB_ControlButtonTarget() override { forget(); }

  void onControlEvent(Ref* sender, Control::EventType event);

  // Both are held as long as the registration: a bound target too, whose
  // script object would otherwise go with its engine object.
  void setScriptTarget(JSObject* target) {
    if (target) targetRooted_ = target_.root(target, "JSB_ControlButtonTarget, target");
  }
  void setScriptCallback(JSObject* callback) {
    callback_.root(callback, "JSB_ControlButtonTarget, func");
  }

  bool matches(const Control* control, JSObject* callback, int events) const {
    return control_ == control && callback_.get() == callback && events_ == events;
  }

  Control* control_ = nullptr;  // the control that keeps this object
  int events_ = 1;
  TargetEntry* entry_ = nullptr;  // where jsb_control_targets lists it

  // Out of jsb_control_targets; the registration with the engine stays.
  void forget() {
    TargetEntry* entry = entry_;
    if (!entry) return;
    entry_ = nullptr;
    auto& list = entry->targets;
    list.erase(std::find(list.begin(), list.end(), this));
    if (list.empty() && entry != &targetless) {
      jsb_control_targets.remove(entry);
      delete entry;
    }
  }

 private:
  jsb::HeldObject callback_;
  jsb::HeldObject target_;
  bool targetRooted_ = false;
};

Control::Handler controlEventHandler() {
  return static_cast<Control::Handler>(&JSB_ControlButtonTarget::onControlEvent);
}

void JSB_ControlButtonTarget::onControlEvent(Ref* sender, Control::EventType event) {
  JSObject* senderObj = jsb::scriptObjectOf(sender);
  if (!senderObj) {
    cocos2d::log("Failed to get proxy for control button");
    return;
  }
  // Empty once its runtime ended: an earlier runtime's callback never runs.
  if (!callback_) return;
  cocos2d::KeepAlive alive(this);  // the callback may remove this registration
  jsb::callFunction(target_, callback_, sender, static_cast<int>(event));
}

TargetEntry* entryFor(JSObject* target) {
  return target ? jsb_control_targets.find(target) : &targetless;
}

// After a restart the table's keys belong to a runtime that is gone.
void forgetAllTargets(JSContext*) {
  auto drop = [](TargetEntry* entry) {
    for (JSB_ControlButtonTarget* t : entry->targets) t->entry_ = nullptr;
    entry->targets.clear();
  };
  jsb_control_targets.forEach([&](TargetEntry* entry) {
    drop(entry);
    jsb_control_targets.remove(entry);
    delete entry;
  });
  drop(&targetless);
}
const jsb::OnShutdown forgetTargetsAtShutdown(forgetAllTargets);

// The common part of both natives: `this`, the count, the events, then the
// target (an object, or null/undefined for none) and the callback.
struct TargetCall {
  Control* control = nullptr;
  int events = 0;
  JSObject* target = nullptr;
  JSObject* callback = nullptr;
};

bool readTargetCall(JSContext* cx, const JS::CallArgs& args, const jsb::Site& site,
                    cocos2d::KeepAlive& alive, TargetCall& out) {
  out.control = jsb::resolveThis<Control>(cx, args, site, jsb::Bare::InvalidNativeObject);
  if (!out.control) return false;
  if (args.length() != 3) return jsb::reportCount(cx, args.length(), 3);
  alive.add(out.control);  // converting the events may run script
  if (!jsval_to_int(cx, args[2], &out.events)) {
    return jsb::reportLogged(cx, site, jsb::Bare::BadControlEvent);
  }
  JS::HandleValue target = args[0];
  JS::HandleValue callback = args[1];
  const bool targetOk = target.isObject() || target.isNullOrUndefined();
  const bool callbackOk = callback.isObject() && JS::IsCallable(&callback.toObject());
  if (!targetOk || !callbackOk) return jsb::reportLogged(cx, site, jsb::Bare::BadArguments);
  out.target = target.isObject() ? &target.toObject() : nullptr;
  out.callback = &callback.toObject();
  return true;
}

JSB_ControlButtonTarget* findRegistration(const TargetCall& call) {
  TargetEntry* entry = entryFor(call.target);
  if (!entry) return nullptr;
  for (JSB_ControlButtonTarget* t : entry->targets) {
    if (t->matches(call.control, call.callback, call.events)) return t;
  }
  return nullptr;
}

}  // namespace

bool js_cocos2dx_CCControl_addTargetWithActionForControlEvents(JSContext* cx, unsigned argc,
                                                               JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCControl_addTargetWithActionForControlEvents");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  cocos2d::KeepAlive alive;
  TargetCall call;
  if (!readTargetCall(cx, args, site, alive, call)) return false;
  if (findRegistration(call)) return jsb::returnUndefined(args);

  TargetEntry* entry = entryFor(call.target);
  bool newEntry = false;
  if (!entry) {
    entry = new (std::nothrow) TargetEntry();
    if (!entry || !entry->obj.hold(call.target)) {
      delete entry;
      JS_ReportOutOfMemory(cx);
      return false;
    }
    newEntry = true;
  }
  auto* t = new (std::nothrow) JSB_ControlButtonTarget();
  if (!t || (newEntry && !jsb_control_targets.add(entry))) {
    delete t;
    if (newEntry) delete entry;
    JS_ReportOutOfMemory(cx);
    return false;
  }
  t->setScriptTarget(call.target);
  t->setScriptCallback(call.callback);
  t->events_ = call.events;
  t->control_ = call.control;
  t->entry_ = entry;
  entry->targets.push_back(t);

  call.control->keepTarget(t);
  t->release();
  call.control->addTargetWithActionForControlEvents(
      t, controlEventHandler(), static_cast<Control::EventType>(call.events));
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCControl_addTargetWithActionForControlEvents,
          form::Named<void(form::Object, ControlAction, int), "target", "action", "controlEvents">);

bool js_cocos2dx_CCControl_removeTargetWithActionForControlEvents(JSContext* cx, unsigned argc,
                                                                  JS::Value* vp) {
  JSB_SITE("js_cocos2dx_CCControl_removeTargetWithActionForControlEvents");
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  cocos2d::KeepAlive alive;
  TargetCall call;
  if (!readTargetCall(cx, args, site, alive, call)) return false;
  const auto events = static_cast<Control::EventType>(call.events);
  if (JSB_ControlButtonTarget* t = findRegistration(call)) {
    // The object stays with the control (its roots too) until the control dies.
    t->forget();
    call.control->removeTargetWithActionForControlEvents(t, controlEventHandler(), events);
  } else {
    call.control->removeTargetWithActionForControlEvents(nullptr, controlEventHandler(), events);
  }
  return jsb::returnUndefined(args);
}
JSB_FORMS(js_cocos2dx_CCControl_removeTargetWithActionForControlEvents,
          form::Named<void(form::Object, ControlAction, int), "target", "action", "controlEvents">);

size_t jsb_control_target_count() {
  size_t count = targetless.targets.size();
  jsb_control_targets.forEach([&](TargetEntry* entry) { count += entry->targets.size(); });
  return count;
}
