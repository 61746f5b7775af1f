#include "core/touch_delegate.h"

#include <new>

#include "Director.h"
#include "EventDispatcher.h"
#include "KeepAlive.h"
#include "Touch.h"
#include "events/EventListenerTouch.h"
#include "host/hooks.h"
#include "host/moving_key_table.h"
#include "host/scripting_core.h"
#include "kit/hand_native.h"

using cocos2d::EventListenerTouchAllAtOnce;
using cocos2d::EventListenerTouchOneByOne;

namespace {

const char kRootName[] = "JSB_TouchDelegateTarget, target";

// The delegates of one script object, in the order they were registered.
// Keyed by the object's address, so the table follows it when it moves.
struct DelegatesOf : JSObjectKeyed {
  std::vector<JSTouchDelegate*> delegates;
};

// A namespace-scope table, made before main: it must outlive the host,
// whose shutdown at exit unregisters what is still in it.
JSObjectTable<DelegatesOf> delegatesTable;

JSObjectTable<DelegatesOf>& delegatesByObject() { return delegatesTable; }

// The delegates of the ending runtime let go of their listeners and roots
// while the context still lives.
void unregisterAtShutdown(JSContext*) { JSTouchDelegate::unregisterAll(); }
const jsb::OnShutdown unregisterDelegatesAtShutdown(unregisterAtShutdown);

}  // namespace

JSTouchDelegate::JSTouchDelegate() = default;

JSTouchDelegate::~JSTouchDelegate() { removeListeners(); }

void JSTouchDelegate::setScriptObject(JSObject* obj) {
  if (obj) _obj.root(obj, kRootName);
  else _obj.reset();
}

// Takes listener's place in slot (the old one removed and released), and
// adds it to the director's dispatcher, which the delegate retains.
template <class L>
void JSTouchDelegate::install(L*& slot, L* listener, int priority) {
  dropListener(slot);
  listener->retain();
  slot = listener;
  cocos2d::EventDispatcher* dispatcher = cocos2d::Director::getInstance()->getEventDispatcher();
  if (dispatcher != _dispatcher) {
    if (dispatcher) dispatcher->retain();
    if (_dispatcher) _dispatcher->release();
    _dispatcher = dispatcher;
  }
  if (_dispatcher) _dispatcher->addEventListenerWithFixedPriority(listener, priority);
}

template <class L>
void JSTouchDelegate::dropListener(L*& slot) {
  if (!slot) return;
  if (_dispatcher) _dispatcher->removeEventListener(slot);
  slot->release();
  slot = nullptr;
}

void JSTouchDelegate::registerStandardDelegate(int priority) {
  auto* listener = EventListenerTouchAllAtOnce::create();
  if (!listener) return;
  listener->onTouchesBegan = [this](const std::vector<cocos2d::Touch*>& t, cocos2d::Event* e) {
    onTouchesBegan(t, e);
  };
  listener->onTouchesMoved = [this](const std::vector<cocos2d::Touch*>& t, cocos2d::Event* e) {
    onTouchesMoved(t, e);
  };
  listener->onTouchesEnded = [this](const std::vector<cocos2d::Touch*>& t, cocos2d::Event* e) {
    onTouchesEnded(t, e);
  };
  listener->onTouchesCancelled = [this](const std::vector<cocos2d::Touch*>& t,
                                        cocos2d::Event* e) { onTouchesCancelled(t, e); };
  install(_touchAllAtOnceListener, listener, priority);
}

void JSTouchDelegate::registerTargetedDelegate(int priority, bool swallowsTouches) {
  auto* listener = EventListenerTouchOneByOne::create();
  if (!listener) return;
  listener->setSwallowTouches(swallowsTouches);
  listener->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) {
    return onTouchBegan(t, e);
  };
  listener->onTouchMoved = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](cocos2d::Touch* t, cocos2d::Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](cocos2d::Touch* t, cocos2d::Event* e) {
    onTouchCancelled(t, e);
  };
  install(_touchOneByOneListener, listener, priority);
}

void JSTouchDelegate::removeListeners() {
  dropListener(_touchAllAtOnceListener);
  dropListener(_touchOneByOneListener);
  if (_dispatcher) {
    _dispatcher->release();
    _dispatcher = nullptr;
  }
}

void JSTouchDelegate::unregisterTouchDelegate() {
  _obj.reset();
  removeListeners();
  release();
}

// ---- callbacks ----------------------------------------------------------------------

bool JSTouchDelegate::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event*) {
  if (!_obj) return false;
  // The handler may unregister the very delegate that is calling it.
  cocos2d::KeepAlive alive(this, _touchOneByOneListener, touch);
  ScriptingCore* core = ScriptingCore::getInstance();
  JSContext* cx = core->getGlobalContext();
  JS::RootedObject owner(cx, _obj);
  JS::RootedValue result(cx);
  core->callTouchDelegateWithResult(0, touch, owner, &result);
  // Only a true claims the touch.
  return result.isTrue();
}

void JSTouchDelegate::callTouch(int code, cocos2d::Touch* touch) {
  if (!_obj) return;
  // The handler may unregister the very delegate that is calling it.
  cocos2d::KeepAlive alive(this, _touchOneByOneListener, touch);
  ScriptingCore* core = ScriptingCore::getInstance();
  JS::RootedObject owner(core->getGlobalContext(), _obj);
  core->callTouchDelegate(code, touch, owner);
}

void JSTouchDelegate::callTouches(int code, const std::vector<cocos2d::Touch*>& touches) {
  if (!_obj) return;
  // The handler may unregister the very delegate that is calling it.
  cocos2d::KeepAlive alive(this, _touchAllAtOnceListener);
  ScriptingCore* core = ScriptingCore::getInstance();
  JS::RootedObject owner(core->getGlobalContext(), _obj);
  core->callTouchesDelegate(code, touches, owner);
}

void JSTouchDelegate::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event*) { callTouch(1, touch); }
void JSTouchDelegate::onTouchEnded(cocos2d::Touch* touch, cocos2d::Event*) { callTouch(2, touch); }
void JSTouchDelegate::onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event*) {
  callTouch(3, touch);
}
void JSTouchDelegate::onTouchesBegan(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event*) {
  callTouches(0, touches);
}
void JSTouchDelegate::onTouchesMoved(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event*) {
  callTouches(1, touches);
}
void JSTouchDelegate::onTouchesEnded(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event*) {
  callTouches(2, touches);
}
void JSTouchDelegate::onTouchesCancelled(const std::vector<cocos2d::Touch*>& touches,
                                         cocos2d::Event*) {
  callTouches(3, touches);
}

// ---- delegates by script object -------------------------------------------------------

bool JSTouchDelegate::addDelegate(JSObject* obj, JSTouchDelegate* delegate) {
  if (!obj || !delegate) return false;
  auto& table = delegatesByObject();
  DelegatesOf* entry = table.find(obj);
  if (!entry) {
    entry = new (std::nothrow) DelegatesOf();
    if (!entry) return false;
    if (!entry->obj.hold(obj) || !table.add(entry)) {
      delete entry;
      return false;
    }
  }
  try {
    entry->delegates.push_back(delegate);
  } catch (const std::bad_alloc&) {
    if (entry->delegates.empty()) {
      table.remove(entry);
      delete entry;
    }
    return false;
  }
  return true;
}

namespace {

// Takes entry out of the table, then unregisters its delegates.
void unregisterEntry(DelegatesOf* entry) {
  std::vector<JSTouchDelegate*> delegates;
  delegates.swap(entry->delegates);
  delegatesByObject().remove(entry);
  delete entry;
  for (JSTouchDelegate* d : delegates) d->unregisterTouchDelegate();
}

}  // namespace

void JSTouchDelegate::unregisterDelegatesOf(JSObject* obj) {
  if (DelegatesOf* entry = delegatesByObject().find(obj)) unregisterEntry(entry);
}

size_t JSTouchDelegate::delegateCountOf(JSObject* obj) {
  DelegatesOf* entry = delegatesByObject().find(obj);
  return entry ? entry->delegates.size() : 0;
}

void JSTouchDelegate::unregisterAll() { delegatesByObject().forEach(unregisterEntry); }
