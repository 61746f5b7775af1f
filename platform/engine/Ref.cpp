#include "Ref.h"

#include <new>

#include "AutoreleasePool.h"
#include "ScriptSupport.h"

namespace cocos2d {

void WeakLink::drop(WeakLink* link) {
  if (link && --link->handles == 0 && !link->object) delete link;
}

WeakLink* Ref::weakLink() const {
  if (!_weakLink) _weakLink = new (std::nothrow) WeakLink{const_cast<Ref*>(this), 0};
  return _weakLink;
}

Ref::~Ref() {
  // Weak handles read null from here on.
  if (_weakLink) {
    _weakLink->object = nullptr;
    if (_weakLink->handles == 0) delete _weakLink;
  }
  // The script side may still map this object to a script object.
  if (auto* engine = ScriptEngineManager::destructionListener()) engine->forgetNativeObject(this);
  // Released once too often (a script's unbalanced release): the pool must
  // not release it again when it drains.
  if (_autoreleasePending) {
    if (PoolManager* manager = PoolManager::peekInstance()) manager->getCurrentPool()->forget(this);
  }
}

void Ref::retain() { ++_referenceCount; }

void Ref::release() {
  // A release past zero is a caller bug; ignoring it beats a double delete.
  if (_referenceCount == 0) return;
  if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
  ++_autoreleasePending;
  PoolManager::getInstance()->getCurrentPool()->addObject(this);
  return this;
}

}  // namespace cocos2d
