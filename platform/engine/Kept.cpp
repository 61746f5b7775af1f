#include "Kept.h"

#include <unordered_set>

#include "Log.h"

namespace cocos2d {

KeptHold::KeptHold(Ref* owner) : _owner(owner), _next(owner->_keptHolds) {
  if (_next) _next->_prev = this;
  owner->_keptHolds = this;
}

KeptHold::~KeptHold() {
  if (_prev) {
    _prev->_next = _next;
  } else {
    _owner->_keptHolds = _next;
  }
  if (_next) _next->_prev = _prev;
}

void Ref::listKept(KeptRefs& out) const {
  for (const KeptHold* hold = _keptHolds; hold; hold = hold->_next) hold->listKept(out);
  listKeptBesideHolds(out);
}

bool keepsAlive(const Ref* held, const Ref* holder) {
  if (!held || !holder) return false;
  if (held == holder) return true;
  KeptRefs pending;
  held->listKept(pending);
  if (pending.empty()) return false;  // a leaf: no set to make
  // What is kept may be shared: each object is visited once.
  std::unordered_set<const Ref*> seen{held};
  while (!pending.empty()) {
    const Ref* ref = pending.back();
    pending.pop_back();
    if (ref == holder) return true;
    if (seen.insert(ref).second) ref->listKept(pending);
  }
  return false;
}

bool mayKeep(const Ref* owner, const Ref* value, const char* who) {
  if (!keepsAlive(value, owner)) return true;
  log("%s: refused, the object would keep itself alive", who);
  return false;
}

}  // namespace cocos2d
