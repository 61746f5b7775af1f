// A vector of engine objects that holds one reference on each element.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "Ref.h"

namespace cocos2d {

// Adding operations take one retain per slot filled and removing ones give back one release per
// slot emptied, so an object held twice carries two references from here. Reordering and
// whole-vector swaps leave the counts alone.
template <class T>
class Vector {
  static_assert(std::is_pointer_v<T>, "Vector holds pointers to Ref-derived objects");
  static_assert(std::is_convertible_v<T, Ref*>, "Vector holds pointers to Ref-derived objects");

 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;
  using reverse_iterator = typename std::vector<T>::reverse_iterator;
  using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

  Vector() = default;
  // Reserves room only: a capacity of 5 still gives size 0, unlike the one-argument form of
  // std::vector.
  explicit Vector(ptrdiff_t capacity) { reserve(capacity); }
  Vector(std::initializer_list<T> list) {
    for (T obj : list) pushBack(obj);
  }
  // Copying the std::vector duplicates bare pointers, so the new holder must then add its own
  // references.
  Vector(const Vector& other) : _data(other._data) { addRefForAll(); }
  // The references travel with the pointers, without a retain or release; clearing the source
  // keeps its destructor from releasing them a second time.
  Vector(Vector&& other) noexcept : _data(std::move(other._data)) { other._data.clear(); }
  ~Vector() { clear(); }

  Vector& operator=(const Vector& other) {
    if (this != &other) {
      // The copy retains the incoming elements before the old ones are released, which happens
      // when it leaves this scope holding them. An object present in both vectors therefore keeps
      // a reference throughout.
      Vector copy(other);
      swap(copy);
    }
    return *this;
  }
  Vector& operator=(Vector&& other) noexcept {
    if (this != &other) {
      // The elements held so far must give up their references first, as moving over _data would
      // drop the pointers without a release.
      clear();
      _data = std::move(other._data);
      other._data.clear();
    }
    return *this;
  }

  // Writing a different pointer through a mutable iterator bypasses the counting; reordering
  // through it, as std::sort does, keeps the counts right.
  iterator begin() { return _data.begin(); }
  const_iterator begin() const { return _data.begin(); }
  iterator end() { return _data.end(); }
  const_iterator end() const { return _data.end(); }
  const_iterator cbegin() const { return _data.cbegin(); }
  const_iterator cend() const { return _data.cend(); }
  reverse_iterator rbegin() { return _data.rbegin(); }
  const_reverse_iterator rbegin() const { return _data.rbegin(); }
  reverse_iterator rend() { return _data.rend(); }
  const_reverse_iterator rend() const { return _data.rend(); }

  void reserve(ptrdiff_t n) {
    // A negative n cast to size_t would become a huge request, so zero and below do nothing.
    if (n > 0) _data.reserve(static_cast<size_t>(n));
  }
  ptrdiff_t capacity() const { return static_cast<ptrdiff_t>(_data.capacity()); }
  ptrdiff_t size() const { return static_cast<ptrdiff_t>(_data.size()); }
  bool empty() const { return _data.empty(); }
  ptrdiff_t max_size() const { return static_cast<ptrdiff_t>(_data.max_size()); }

  // -1 when the object is not held.
  ptrdiff_t getIndex(T object) const {
    auto it = std::find(_data.begin(), _data.end(), object);
    return it == _data.end() ? -1 : it - _data.begin();
  }
  const_iterator find(T object) const { return std::find(_data.begin(), _data.end(), object); }
  iterator find(T object) { return std::find(_data.begin(), _data.end(), object); }

  // Indexes are not checked, as with std::vector::operator[].
  T at(ptrdiff_t index) const { return _data[static_cast<size_t>(index)]; }
  T front() const { return _data.front(); }
  T back() const { return _data.back(); }
  bool contains(T object) const { return find(object) != _data.end(); }

  bool equals(const Vector& other) const { return _data == other._data; }

  // Null objects are ignored by every adding operation.
  void pushBack(T object) {
    if (object == nullptr) return;
    _data.push_back(object);
    object->retain();
  }
  void pushBack(const Vector& other) {
    for (T obj : other._data) pushBack(obj);
  }
  void insert(ptrdiff_t index, T object) {
    if (object == nullptr) return;
    // The index may run from 0 to size(), where size() appends.
    _data.insert(_data.begin() + index, object);
    object->retain();
  }

  void popBack() {
    if (_data.empty()) return;
    T last = _data.back();
    _data.pop_back();
    last->release();
  }
  // Removes the first occurrence, or every one when removeAll is true.
  void eraseObject(T object, bool removeAll = false) {
    if (object == nullptr) return;
    if (removeAll) {
      for (auto it = _data.begin(); it != _data.end();) {
        if (*it == object) {
          // The erase returns the element after the gap, so the iterator is advanced by hand only
          // when nothing was removed.
          it = _data.erase(it);
          object->release();
        } else {
          ++it;
        }
      }
    } else {
      auto it = std::find(_data.begin(), _data.end(), object);
      if (it != _data.end()) {
        _data.erase(it);
        object->release();
      }
    }
  }
  iterator erase(iterator position) {
    T obj = *position;
    auto next = _data.erase(position);
    obj->release();
    return next;
  }
  iterator erase(iterator first, iterator last) {
    // Erasing the range loses its pointers, so they are saved first and released once the vector
    // is whole again.
    std::vector<T> gone(first, last);
    auto next = _data.erase(first, last);
    for (T obj : gone) obj->release();
    return next;
  }
  iterator erase(ptrdiff_t index) { return erase(_data.begin() + index); }

  // Releases after the element has left, so a release that destroys it never sees a half-updated vector.
  void clear() {
    std::vector<T> gone;
    gone.swap(_data);
    for (T obj : gone) obj->release();
  }

  void swap(T a, T b) {
    // Works on first occurrences: with [A, B, A], swapping A and B gives [B, A, A]. If either
    // object is missing, nothing moves.
    ptrdiff_t i = getIndex(a), j = getIndex(b);
    if (i < 0 || j < 0) return;
    std::swap(_data[static_cast<size_t>(i)], _data[static_cast<size_t>(j)]);
  }
  void swap(ptrdiff_t i, ptrdiff_t j) { std::swap(_data[static_cast<size_t>(i)], _data[static_cast<size_t>(j)]); }
  void swap(Vector& other) noexcept { _data.swap(other._data); }

  void replace(ptrdiff_t index, T object) {
    if (object == nullptr) return;
    // Retaining before releasing lets an object replace itself: with one reference the count goes
    // 1, 2, 1 rather than through 0.
    object->retain();
    T old = _data[static_cast<size_t>(index)];
    _data[static_cast<size_t>(index)] = object;
    old->release();
  }

  void reverse() { std::reverse(_data.begin(), _data.end()); }
  void shrinkToFit() { _data.shrink_to_fit(); }

  const std::vector<T>& getData() const { return _data; }

 private:
  void addRefForAll() {
    for (T obj : _data) obj->retain();
  }

  std::vector<T> _data;
};

}  // namespace cocos2d
