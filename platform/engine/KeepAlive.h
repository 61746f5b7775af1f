// Keeping engine objects alive across calls that may run script.
#pragma once

#include <cstddef>
#include <vector>

#include "Ref.h"

namespace cocos2d {

// Holds a reference to each object given (nulls are skipped) until the scope
// ends. A delegate, data source, listener, target or callback may drop the
// last other reference to the object whose method calls it, to that
// object's container or to the cells it works on. A method that calls out
// takes one before its first call out, naming everything it touches after
// the call:
//
//   void TableView::reloadData() {
//     KeepAlive alive(this);
//     Nesting nesting(alive, _nesting, "reloadData");
//     ...
//
// Locals declared after it are destroyed before it, so their destructors
// run on live objects too.
class KeepAlive {
 public:
  KeepAlive() = default;
  // Engine objects, or members that convert to one (a Kept member).
  template <class... R>
  explicit KeepAlive(const R&... objects) {
    (add(objects), ...);
  }
  template <class R>
  explicit KeepAlive(const std::vector<R*>& objects) {
    for (R* object : objects) add(object);
  }
  ~KeepAlive() {
    for (size_t i = _more.size(); i > 0; --i) _more[i - 1]->release();
    for (size_t i = _count; i > 0; --i) _held[i - 1]->release();
  }
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;

  // One more, for something found after the scope began. An object in its
  // destructor (count 0) is skipped: giving its reference back would delete
  // it a second time.
  void add(Ref* object) {
    if (!object || object->getReferenceCount() == 0) return;
    if (_count < kInline) _held[_count++] = object;
    else _more.push_back(object);
    object->retain();
  }

 private:
  static constexpr size_t kInline = 4;
  Ref* _held[kInline];
  size_t _count = 0;
  std::vector<Ref*> _more;
};

}  // namespace cocos2d
