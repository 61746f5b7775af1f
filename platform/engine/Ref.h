// Reference counting shared by every engine object.
#pragma once

#include <cstdint>
#include <vector>

namespace cocos2d {

class Ref;
class KeptHold;
using KeptRefs = std::vector<const Ref*>;

// The objects that keep one object through Kept members (Kept.h), one entry
// per hold: the way up from an object to everything that keeps it alive. One
// word while at most one hold keeps it.
class Keepers {
 public:
  Keepers() = default;
  Keepers(const Keepers&) = delete;
  Keepers& operator=(const Keepers&) = delete;
  ~Keepers();

  void add(const Ref* owner);
  // Removes one entry of owner.
  void remove(const Ref* owner);
  // Adds each owner to out, once however many of its holds keep the object.
  void list(KeptRefs& out) const;
  bool empty() const { return _word == 0; }

 private:
  struct Many;
  // 0, the one owner, or a Many with the low bit set.
  uintptr_t _word = 0;
};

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
  // Deletes the object when the count reaches zero. A release inside
  // destructions nested kNestedDestructions deep puts the object off, to be
  // deleted (count still zero) once the outermost destruction ends, before
  // that release returns: letting go of a chain of holds of any length never
  // runs out of stack, and what a chain no longer than that hears as it is
  // freed comes in the order nesting gives. An object put off reads as gone
  // through its weak handles at once.
  void release();
  // As deep as the tree and composite actions nest: either, freed at its
  // deepest, is heard in nesting order.
  static constexpr unsigned kNestedDestructions = 4096;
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
  // in turn: the values of its Kept members (Kept.h).
  void listKept(KeptRefs& out) const;
  // Whether one of its Kept members holds anything.
  bool keepsAny() const;
  // Adds to out every object that keeps this one through a Kept member.
  void listKeepers(KeptRefs& out) const { _keepers.list(out); }
  bool isKept() const { return !_keepers.empty(); }

  virtual ~Ref();

 protected:
  Ref() = default;
  Ref(const Ref&) : _referenceCount(1) {}
  Ref& operator=(const Ref&) { return *this; }

 private:
  friend class AutoreleasePool;
  friend class KeptHold;
  // The count has reached zero: deletes the object now or puts it off.
  void destroy();
  // Weak handles read null from here on.
  void cutWeakLink() const;

  // The Kept members of this object, last made first.
  KeptHold* _keptHolds = nullptr;
  // The owners of the Kept members that hold this object.
  Keepers _keepers;
  unsigned int _referenceCount = 1;
  // Releases the autorelease pool still owes this object.
  unsigned int _autoreleasePending : 31 = 0;
  // Waiting in the list of objects put off (see release).
  unsigned int _putOff : 1 = 0;
  mutable WeakLink* _weakLink = nullptr;
  mutable void* _scriptBindingHint = nullptr;
};

// Selector form used by the scheduler's target/selector API.
typedef void (Ref::*SEL_SCHEDULE)(float);
#define CC_SCHEDULE_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_SCHEDULE>(&_SELECTOR)

}  // namespace cocos2d
