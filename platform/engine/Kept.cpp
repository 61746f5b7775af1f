#include "Kept.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "Log.h"

namespace cocos2d {

// ---- Keepers --------------------------------------------------------------------------

// More than one entry: a list while short, counts per owner once long, so
// that an object thousands of holds keep (a layer every step of a cut-scene
// aims at) lets each go at once.
struct Keepers::Many {
  static constexpr size_t kShort = 32;
  std::vector<const Ref*> list;
  std::unordered_map<const Ref*, unsigned> counts;
};

Keepers::~Keepers() {
  if (_word & 1) delete reinterpret_cast<Many*>(_word & ~uintptr_t(1));
}

void Keepers::add(const Ref* owner) {
  if (_word == 0) {
    _word = reinterpret_cast<uintptr_t>(owner);
    return;
  }
  if (!(_word & 1)) {
    auto* many = new Many;
    many->list.push_back(reinterpret_cast<const Ref*>(_word));
    _word = reinterpret_cast<uintptr_t>(many) | 1;
  }
  Many& many = *reinterpret_cast<Many*>(_word & ~uintptr_t(1));
  if (many.counts.empty() && many.list.size() < Many::kShort) {
    many.list.push_back(owner);
    return;
  }
  for (const Ref* listed : many.list) ++many.counts[listed];
  many.list.clear();
  ++many.counts[owner];
}

void Keepers::remove(const Ref* owner) {
  if (!(_word & 1)) {
    if (_word == reinterpret_cast<uintptr_t>(owner)) _word = 0;
    return;
  }
  auto* many = reinterpret_cast<Many*>(_word & ~uintptr_t(1));
  if (!many->counts.empty()) {
    auto found = many->counts.find(owner);
    if (found != many->counts.end() && --found->second == 0) many->counts.erase(found);
  } else {
    // From the back: holds are mostly let go last made first.
    auto found = std::find(many->list.rbegin(), many->list.rend(), owner);
    if (found != many->list.rend()) many->list.erase(std::next(found).base());
  }
  if (many->list.empty() && many->counts.empty()) {
    delete many;
    _word = 0;
  }
}

void Keepers::list(KeptRefs& out) const {
  if (_word == 0) return;
  if (!(_word & 1)) {
    out.push_back(reinterpret_cast<const Ref*>(_word));
    return;
  }
  const Many& many = *reinterpret_cast<const Many*>(_word & ~uintptr_t(1));
  out.insert(out.end(), many.list.begin(), many.list.end());
  for (const auto& [owner, count] : many.counts) out.push_back(owner);
}

// ---- Holds -----------------------------------------------------------------------------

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
}

bool Ref::keepsAny() const {
  for (const KeptHold* hold = _keptHolds; hold; hold = hold->_next) {
    if (!hold->holdsNone()) return true;
  }
  return false;
}

// ---- The walk ----------------------------------------------------------------------------

namespace {

// The objects a walk has listed past: searched in place while few, in a
// hash set once many.
class Seen {
 public:
  bool contains(const Ref* ref) const {
    if (_many) return _many->count(ref) != 0;
    return std::find(_few, _few + _count, ref) != _few + _count;
  }
  // False when ref was seen already.
  bool insert(const Ref* ref) {
    if (contains(ref)) return false;
    if (!_many && _count < kFew) {
      _few[_count++] = ref;
      return true;
    }
    if (!_many) _many = std::make_unique<std::unordered_set<const Ref*>>(_few, _few + _count);
    _many->insert(ref);
    return true;
  }

 private:
  static constexpr size_t kFew = 32;
  const Ref* _few[kFew];
  size_t _count = 0;
  std::unique_ptr<std::unordered_set<const Ref*>> _many;
};

// One direction of the walk: down through what objects keep, or up through
// what keeps them.
class Reach {
 public:
  Reach(const Ref* from, bool down) : _pending{from}, _down(down) {}

  bool finished() const { return _pending.empty(); }
  size_t work() const { return _work; }
  bool reached(const Ref* ref) const { return _seen.contains(ref); }

  // Takes the next object, true when it is target or one the other
  // direction reached (the two walks meet); else lists past it.
  bool step(const Ref* target, const Reach& other) {
    const Ref* ref = _pending.back();
    _pending.pop_back();
    if (ref == target || other.reached(ref)) return true;
    // What is kept may be shared: each object is listed once.
    if (!_seen.insert(ref)) return false;
    const size_t before = _pending.size();
    if (_down) ref->listKept(_pending);
    else ref->listKeepers(_pending);
    _work += 1 + (_pending.size() - before);
    return false;
  }

 private:
  KeptRefs _pending;
  Seen _seen;
  size_t _work = 0;
  bool _down;
};

// How far the walk up goes before the walk down takes its first step: up
// from an object is mostly a short line of ancestors, while one step down
// from a layer lists all its children.
constexpr size_t kUpFirst = 64;

}  // namespace

bool keepsAlive(const Ref* held, const Ref* holder) {
  if (!held || !holder) return false;
  if (held == holder) return true;
  // Nothing keeps holder (an action or composite just made), or held keeps
  // nothing (a leaf node): no walk to make.
  if (!holder->isKept() || !held->keepsAny()) return false;
  // Either walk alone answers once it has reached all it can; the one that
  // has listed less takes the next step.
  Reach down(held, true), up(holder, false);
  while (true) {
    const bool goDown = down.work() + kUpFirst < up.work();
    Reach& walk = goDown ? down : up;
    if (walk.finished()) return false;
    if (walk.step(goDown ? holder : held, goDown ? up : down)) return true;
  }
}

bool mayKeep(const Ref* owner, const Ref* value, const char* who) {
  if (!keepsAlive(value, owner)) return true;
  log("%s: refused, the object would keep itself alive", who);
  return false;
}

}  // namespace cocos2d
