#include "Ref.h"

#include "AutoreleasePool.h"
#include "ScriptSupport.h"

namespace cocos2d {

Ref::~Ref() {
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
