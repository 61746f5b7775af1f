// What engine objects keep (retain) that may keep others in turn, and the one
// gate every such hold passes: no object may keep itself alive, directly or
// through what it keeps, or it and all it keeps would never be freed.
#pragma once

#include <cstddef>

#include "Ref.h"
#include "Vector.h"

namespace cocos2d {

// True when held is holder or keeps it, directly or through what it keeps
// (children, user objects, every Kept member, an action's inner actions).
bool keepsAlive(const Ref* held, const Ref* holder);

// Whether owner may keep value: false when value is owner or keeps it, with
// one line "<who>: refused, the object would keep itself alive".
bool mayKeep(const Ref* owner, const Ref* value, const char* who);

// A member through which its owner keeps others. It links itself into the
// owner's list of holds when made, so the walk above sees every hold there
// is, and every value it takes passes mayKeep.
class KeptHold {
 public:
  KeptHold(const KeptHold&) = delete;
  KeptHold& operator=(const KeptHold&) = delete;

 protected:
  explicit KeptHold(Ref* owner);
  ~KeptHold();
  Ref* owner() const { return _owner; }

 private:
  friend class Ref;
  virtual void listKept(KeptRefs& out) const = 0;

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
    if (ref) ref->retain();
    Ref* old = _ref;
    _value = value;
    _ref = ref;
    // Released last: its destructor may reach this owner again.
    if (old) old->release();
  }
  void listKept(KeptRefs& out) const override {
    if (_ref) out.push_back(_ref);
  }

  T* _value = nullptr;
  // The same object as a Ref, so that letting go needs no complete T.
  Ref* _ref = nullptr;
};

// A kept list: every object added passes the gate.
template <class T>
class KeptVector final : public KeptHold {
 public:
  explicit KeptVector(Ref* owner) : KeptHold(owner) {}

  const Vector<T>& get() const { return _items; }
  operator const Vector<T>&() const { return _items; }
  ptrdiff_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  T at(ptrdiff_t index) const { return _items.at(index); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  bool pushBack(T value, const char* who) {
    if (!value || !mayKeep(owner(), value, who)) return false;
    _items.pushBack(value);
    return true;
  }
  // All or nothing: false, keeping the list, when one of items would keep
  // the owner alive.
  bool assign(const Vector<T>& items, const char* who) {
    for (T value : items) {
      if (!mayKeep(owner(), value, who)) return false;
    }
    _items = items;
    return true;
  }
  bool insert(ptrdiff_t index, T value, const char* who) {
    if (!value || !mayKeep(owner(), value, who)) return false;
    _items.insert(index, value);
    return true;
  }
  void erase(ptrdiff_t index) { _items.erase(_items.begin() + index); }
  void eraseObject(T value) { _items.eraseObject(value); }
  void clear() {
    Vector<T> gone;
    std::swap(gone, _items);  // released after the list is empty
  }

 private:
  void listKept(KeptRefs& out) const override {
    for (T value : _items) out.push_back(value);
  }

  Vector<T> _items;
};

}  // namespace cocos2d
