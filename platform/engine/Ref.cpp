#include "Ref.h"

#include <new>

#include "AutoreleasePool.h"
#include "ScriptSupport.h"

namespace cocos2d {

namespace {

// The destructions under way on this thread, nested, and the list the
// outermost keeps of the objects let go too deep inside them. Nothing to
// destroy at thread exit: a release during the statics' destruction finds it
// whole.
struct Destructions {
  unsigned depth = 0;
  std::vector<Ref*>* putOff = nullptr;
};
thread_local Destructions destructions;

}  // namespace

void WeakLink::drop(WeakLink* link) {
  if (link && --link->handles == 0 && !link->object) delete link;
}

WeakLink* Ref::weakLink() const {
  if (!_weakLink) _weakLink = new (std::nothrow) WeakLink{const_cast<Ref*>(this), 0};
  return _weakLink;
}

void Ref::cutWeakLink() const {
  if (!_weakLink) return;
  _weakLink->object = nullptr;
  if (_weakLink->handles == 0) delete _weakLink;
  _weakLink = nullptr;
}

Ref::~Ref() {
  cutWeakLink();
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
  if (--_referenceCount == 0) destroy();
}

void Ref::destroy() {
  // Taken back and let go again while it waits: it is deleted where it waits.
  if (_putOff) return;
  Destructions& under = destructions;
  if (under.depth >= kNestedDestructions) {
    _putOff = 1;
    // Nothing finds it through the engine's weak pointers while it waits.
    cutWeakLink();
    under.putOff->push_back(this);
    return;
  }
  if (under.depth > 0) {
    ++under.depth;
    delete this;
    --under.depth;
    return;
  }
  // The outermost: what is put off inside is deleted here, in the order it
  // was let go, each deletion nesting afresh.
  std::vector<Ref*> putOff;
  under.putOff = &putOff;
  under.depth = 1;
  delete this;
  // By index: each deletion may put off more.
  for (size_t i = 0; i < putOff.size(); ++i) {
    Ref* next = putOff[i];
    next->_putOff = 0;
    // Taken back while it waited (a destructor retained it): it lives on.
    if (next->_referenceCount == 0) delete next;
  }
  under.putOff = nullptr;
  under.depth = 0;
}

Ref* Ref::autorelease() {
  ++_autoreleasePending;
  PoolManager::getInstance()->getCurrentPool()->addObject(this);
  return this;
}

}  // namespace cocos2d
