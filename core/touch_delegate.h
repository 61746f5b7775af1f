// A script object registered as a touch delegate: an engine touch listener
// of its own, added to the director's dispatcher with a fixed priority, whose
// callbacks call the object's handlers with the touch (or the touches) only.
#pragma once

#include <jsapi.h>

#include <vector>

#include "Ref.h"
#include "host/held.h"

namespace cocos2d {
class Event;
class EventDispatcher;
class EventListenerTouchAllAtOnce;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace cocos2d

class JSTouchDelegate : public cocos2d::Ref {
 public:
  // Made with new; the registration owns the one reference and lets it go
  // in unregisterTouchDelegate.
  JSTouchDelegate();

  // Keeps obj alive (rooted) until unregistered, bound to a native or not:
  // the delegate calls it whatever becomes of the native.
  void setScriptObject(JSObject* obj);
  JSObject* getScriptObject() const { return _obj.get(); }

  // Replace this delegate's listener of the kind with a new one.
  void registerStandardDelegate(int priority);
  void registerTargetedDelegate(int priority, bool swallowsTouches);
  // Removes the root and both listeners, then releases the delegate.
  void unregisterTouchDelegate();

  // The listeners' callbacks. They call nothing once the runtime the
  // delegate was made in has ended.
  bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
  void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event);
  void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event);
  void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event);
  void onTouchesBegan(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event);
  void onTouchesMoved(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event);
  void onTouchesEnded(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event);
  void onTouchesCancelled(const std::vector<cocos2d::Touch*>& touches, cocos2d::Event* event);

  // ---- the delegates registered per script object
  // Lists delegate under obj (an object may have several). False when the
  // table could not grow; the caller then unregisters the delegate.
  static bool addDelegate(JSObject* obj, JSTouchDelegate* delegate);
  // Unregisters every delegate listed under obj; nothing when there is none.
  static void unregisterDelegatesOf(JSObject* obj);
  static size_t delegateCountOf(JSObject* obj);
  // Unregisters every delegate (runtime shutdown).
  static void unregisterAll();

 private:
  ~JSTouchDelegate() override;
  void callTouch(int code, cocos2d::Touch* touch);
  void callTouches(int code, const std::vector<cocos2d::Touch*>& touches);
  void removeListeners();
  template <class L>
  void install(L*& slot, L* listener, int priority);
  template <class L>
  void dropListener(L*& slot);

  jsb::HeldObject _obj;  // empty once the runtime it was made in has ended
  // Retained while registered: a listener that the dispatcher dropped (a
  // director restart removes every listener) is still safe to name.
  cocos2d::EventListenerTouchOneByOne* _touchOneByOneListener = nullptr;
  cocos2d::EventListenerTouchAllAtOnce* _touchAllAtOnceListener = nullptr;
  cocos2d::EventDispatcher* _dispatcher = nullptr;  // retained; where the listeners went
};
