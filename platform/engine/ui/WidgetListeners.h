// The two ways a widget tells listeners about its events: a callable, and the
// older target-and-selector registration. Widgets raise every event through
// raiseWidgetEvent so both forms behave alike.
#pragma once

#include "KeepAlive.h"
#include "Ref.h"
#include "Weak.h"

namespace cocos2d {
namespace ui {

// A target-and-selector registration. The target is held weakly: a target
// freed while still registered is not called, it is simply gone.
template <class Selector>
class LegacyListener {
 public:
  void set(Ref* target, Selector selector) {
    _target = target;
    _selector = selector;
  }
  Ref* target() const { return _target.get(); }

  template <class Type>
  void raise(Ref* sender, Type type) const {
    Ref* target = _target.get();
    Selector selector = _selector;
    if (!target || !selector) return;
    // The listener may replace or drop its own registration while it runs.
    KeepAlive alive(target);
    (target->*selector)(sender, type);
  }

 private:
  Weak<Ref> _target;
  Selector _selector = nullptr;
};

// The selector first, then the callable (through a copy: it may replace
// itself). The sender is held through both: a listener may drop it.
template <class Selector, class LegacyType, class Callback, class Type>
void raiseWidgetEvent(Ref* sender, const LegacyListener<Selector>& legacy, LegacyType legacyType,
                      const Callback& callback, Type type) {
  KeepAlive alive(sender);
  legacy.raise(sender, legacyType);
  if (Callback copy = callback) copy(sender, type);
}

}  // namespace ui
}  // namespace cocos2d
