// Reference counting shared by every engine object.
#pragma once

#include <vector>

namespace cocos2d {

class Ref;
class KeptHold;
using KeptRefs = std::vector<const Ref*>;

// What weak handles (Weak.h) share with their object: cleared when it dies,
// freed when the last handle goes.
struct WeakLink {
  Ref* object;
  unsigned handles;
  static void drop(WeakLink* link);
};

class Ref {
 public:
  void retain();
  // Deletes the object when the count reaches zero.
  void release();
  // Hands one reference to the current autorelease pool, drained at frame end.
  Ref* autorelease();
  unsigned int getReferenceCount() const { return _referenceCount; }

  // The link weak handles keep; made on first use. Null only when memory ran out.
  WeakLink* weakLink() const;

  // Where the installed script engine keeps this object's binding: a hint
  // it validates and clears itself; the engine never reads it.
  void* scriptBindingHint() const { return _scriptBindingHint; }
  void setScriptBindingHint(void* hint) const { _scriptBindingHint = hint; }

  // Adds to out every object this one keeps (retains) that may keep others
  // in turn: its Kept members' (Kept.h) and what listKeptBesideHolds adds.
  void listKept(KeptRefs& out) const;

  virtual ~Ref();

 protected:
  Ref() = default;
  Ref(const Ref&) : _referenceCount(1) {}
  Ref& operator=(const Ref&) { return *this; }

  // What a class keeps other than through Kept members: a node's children,
  // a composite action's inner actions.
  virtual void listKeptBesideHolds(KeptRefs& out) const { (void)out; }

 private:
  friend class AutoreleasePool;
  friend class KeptHold;
  // The Kept members of this object, last made first.
  KeptHold* _keptHolds = nullptr;
  unsigned int _referenceCount = 1;
  // Releases the autorelease pool still owes this object.
  unsigned int _autoreleasePending = 0;
  mutable WeakLink* _weakLink = nullptr;
  mutable void* _scriptBindingHint = nullptr;
};

// Selector form used by the scheduler's target/selector API.
typedef void (Ref::*SEL_SCHEDULE)(float);
#define CC_SCHEDULE_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_SCHEDULE>(&_SELECTOR)

}  // namespace cocos2d
