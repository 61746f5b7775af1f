// What engine objects keep (retain) that may keep others in turn, and the one
// gate every such hold passes: no object may keep itself alive, directly or
// through what it keeps, or it and all it keeps would never be freed.
#pragma once

#include <algorithm>
#include <cstddef>

#include "Ref.h"
#include "Vector.h"

namespace cocos2d {

// True when held is holder or keeps it, directly or through what it keeps
// (children, user objects, inner actions: every Kept member). Exact; it costs
// about twice the smaller of what held keeps and what keeps holder, as it
// walks down from held and up from holder at once.
bool keepsAlive(const Ref* held, const Ref* holder);

// Whether owner may keep value: false when value is owner or keeps it, with
// one line "<who>: refused, the object would keep itself alive".
bool mayKeep(const Ref* owner, const Ref* value, const char* who);

// A member through which its owner keeps others. It links itself into the
// owner's list of holds when made, and enters the owner among the keepers of
// each value it holds, so the walks above see every hold there is, both
// ways; every value it takes passes mayKeep.
class KeptHold {
 public:
  KeptHold(const KeptHold&) = delete;
  KeptHold& operator=(const KeptHold&) = delete;

 protected:
  explicit KeptHold(Ref* owner);
  ~KeptHold();
  Ref* owner() const { return _owner; }

  // The owner among value's keepers, and out again; the caller retains and
  // releases.
  void enter(Ref* value) const { value->_keepers.add(_owner); }
  void leave(Ref* value) const { value->_keepers.remove(_owner); }

 private:
  friend class Ref;
  virtual void listKept(KeptRefs& out) const = 0;
  virtual bool holdsNone() const = 0;

  Ref* _owner;
  KeptHold* _prev = nullptr;
  KeptHold* _next = nullptr;
};

// One kept object, or none.
template <class T>
class Kept final : public KeptHold {
 public:
  explicit Kept(Ref* owner) : KeptHold(owner) {}
  ~Kept() {
    if (Ref* old = _ref) {
      _value = nullptr;
      _ref = nullptr;
      leave(old);
      old->release();
    }
  }

  T* get() const { return _value; }
  operator T*() const { return _value; }
  T* operator->() const { return _value; }

  // Keeps value in place of the one kept so far; false, keeping the old one,
  // when value would keep the owner alive. who names the caller in the line.
  bool set(T* value, const char* who) {
    if (value && value != _value && !mayKeep(owner(), value, who)) return false;
    set(value);
    return true;
  }

 private:
  // Unchecked: only for letting go.
  void set(T* value) {
    if (value == _value) return;
    Ref* ref = value;
    if (ref) {
      enter(ref);
      ref->retain();
    }
    Ref* old = _ref;
    _value = value;
    _ref = ref;
    // Released last: its destructor may reach this owner again.
    if (old) {
      leave(old);
      old->release();
    }
  }
  void listKept(KeptRefs& out) const override {
    if (_ref) out.push_back(_ref);
  }
  bool holdsNone() const override { return !_ref; }

  T* _value = nullptr;
  // The same object as a Ref, so that letting go needs no complete T.
  Ref* _ref = nullptr;
};

// A kept list: every object added passes the gate.
template <class T>
class KeptVector final : public KeptHold {
 public:
  explicit KeptVector(Ref* owner) : KeptHold(owner) {}
  ~KeptVector() { clear(); }

  const Vector<T>& get() const { return _items; }
  operator const Vector<T>&() const { return _items; }
  ptrdiff_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  T at(ptrdiff_t index) const { return _items.at(index); }
  bool contains(T value) const { return _items.contains(value); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  bool pushBack(T value, const char* who) {
    if (!value || !mayKeep(owner(), value, who)) return false;
    enter(value);
    _items.pushBack(value);
    return true;
  }
  // All or nothing: false, keeping the list, when one of items would keep
  // the owner alive.
  bool assign(const Vector<T>& items, const char* who) {
    for (T value : items) {
      if (!mayKeep(owner(), value, who)) return false;
    }
    Vector<T> gone(items);
    for (T value : gone) enter(value);
    std::swap(gone, _items);
    for (T value : gone) leave(value);
    return true;  // the old items are released last
  }
  bool insert(ptrdiff_t index, T value, const char* who) {
    if (!value || !mayKeep(owner(), value, who)) return false;
    enter(value);
    _items.insert(index, value);
    return true;
  }
  void erase(ptrdiff_t index) {
    leave(_items.at(index));
    _items.erase(index);
  }
  void eraseObject(T value) {
    const ptrdiff_t index = _items.getIndex(value);
    if (index >= 0) erase(index);
  }
  void clear() {
    Vector<T> gone;
    std::swap(gone, _items);
    for (T value : gone) leave(value);
  }  // released after the list is empty
  // Puts the items in the order less gives, keeping equal ones in theirs.
  template <class Less>
  void stableSort(Less less) {
    std::stable_sort(_items.begin(), _items.end(), less);
  }

 private:
  void listKept(KeptRefs& out) const override {
    for (T value : _items) out.push_back(value);
  }
  bool holdsNone() const override { return _items.empty(); }

  Vector<T> _items;
};

}  // namespace cocos2d
