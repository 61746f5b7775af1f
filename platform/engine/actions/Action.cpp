/*
 * Implements the start, step and stop cycle of actions, and the bookkeeping that keeps composites
 * from containing themselves or nesting too deep. An interval action turns the time given to step
 * into a fraction for update, while Speed scales that time before passing it to the action it
 * wraps. Taking an inner action goes through admit, then holdInner, then nestAround, which relies
 * on admit having ruled out cycles and excess depth. Holder lists point from an inner action up to
 * its composites, so a depth change can reach those above. Follow instead derives its target's
 * position from another node.
 */
#include "actions/Action.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Director.h"
#include "KeepAlive.h"
#include "Log.h"
#include "Node.h"
#include "actions/ActionMakers.h"

namespace cocos2d {

// Ties the two limits together: raising MAX_NESTING beyond what Ref allows for nested destructions
// fails to compile.
static_assert(Ref::kNestedDestructions >= Action::MAX_NESTING, "composites at their deepest are freed in nesting order");

namespace {

// min/max rather than std::clamp: a boundary pair may be unordered or NaN.
float clampTo(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

// ---- Action -------------------------------------------------------------------------

void Action::startWithTarget(Node* target) {
  _originalTarget = target;
  _target = target;
}

// Only the current target is cleared; the original one stays readable after a stop.
void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

void Action::setTarget(Node* target) { _target = target; }

void Action::setOriginalTarget(Node* target) { _originalTarget = target; }

// Scratch result of holderDepths, kept apart from the actions so that admit can test a change and
// discard it.
struct Action::HolderDepths {
  std::unordered_map<const Action*, int> depths;
  std::vector<Action*> changed;  // in the order reached; one may come again
};

bool Action::admit(const Action* one, const Action* two, const char* who) const {
  // Only an action some composite holds can be inside another.
  const bool inside = one == this || two == this ||
                      (!_holders.list.empty() && (keepsAlive(one, this) || keepsAlive(two, this)));
  if (inside) {
    log("%s: refused, the action would contain itself", who);
    return false;
  }
  // Nor may it keep this one through a node it keeps (a targeted action's).
  if (!mayKeep(this, one, who) || !mayKeep(this, two, who)) return false;
  // The depth this composite would have with the new inner actions: one that nests 3 levels gives
  // 4.
  const int depth = 1 + std::max(one ? one->_nesting : 0, two ? two->_nesting : 0);
  HolderDepths reached;
  if (depth > MAX_NESTING || !holderDepths(depth, reached, true)) {
    log("%s: refused, the actions would nest deeper than %d levels", who, MAX_NESTING);
    return false;
  }
  return true;
}

// Recomputes from the inner actions held now, so it must run after holdInner. Depths may shrink as
// well as grow, and an empty composite falls back to 1.
void Action::nestAround() {
  const Action* inner[2] = {nullptr, nullptr};
  const int count = innerActions(inner);
  int depth = 1;
  for (int i = 0; i < count; ++i) {
    if (inner[i]) depth = std::max(depth, 1 + inner[i]->_nesting);
  }
  HolderDepths reached;
  holderDepths(depth, reached, false);
  _nesting = depth;
  // A holder listed twice is harmless, since the map has its final depth both times.
  for (Action* holder : reached.changed) holder->_nesting = reached.depths.at(holder);
}

// Walks upward with a worklist rather than recursion. If this action goes from 2 levels to 3 and a
// Speed holds it, that Speed goes from 3 to 4 and is queued so that its own holders are looked at
// next.
bool Action::holderDepths(int depth, HolderDepths& reached, bool stopPastMax) const {
  // Composites may share inner actions: the holders form a graph without
  // cycles, walked until no depth changes.
  reached.depths[this] = depth;
  // Prefers a depth found during this walk and falls back to the stored one, which is still
  // current for actions not reached.
  auto depthOf = [&reached](const Action* action) {
    auto found = reached.depths.find(action);
    return found == reached.depths.end() ? action->_nesting : found->second;
  };
  std::vector<const Action*> pending{this};
  while (!pending.empty()) {
    const Action* changed = pending.back();
    pending.pop_back();
    for (Action* holder : changed->_holders.list) {
      const Action* inner[2] = {nullptr, nullptr};
      const int count = holder->innerActions(inner);
      int held = 1;
      for (int i = 0; i < count; ++i) {
        // The other slot counts too: a holder whose second inner action is deeper keeps its depth,
        // and the walk stops there.
        if (inner[i]) held = std::max(held, 1 + depthOf(inner[i]));
      }
      if (held > MAX_NESTING && stopPastMax) return false;
      if (held != depthOf(holder)) {
        reached.depths[holder] = held;
        reached.changed.push_back(holder);
        pending.push_back(holder);
      }
    }
  }
  return true;
}

void Action::dropHolder(Action* holder) {
  auto& list = _holders.list;
  // Removes a single entry, because an action held in both slots of one composite is listed twice
  // and the other slot still counts.
  auto found = std::find(list.begin(), list.end(), holder);
  if (found != list.end()) list.erase(found);
}

// ---- ActionInstant ------------------------------------------------------------------

void ActionInstant::step(float) { update(1.0f); }

// ---- ActionInterval -----------------------------------------------------------------

bool ActionInterval::initWithDuration(float duration) {
  // The comparison also turns a NaN duration into 0, along with negative ones.
  _duration = duration > 0.0f ? duration : 0.0f;
  _elapsed = 0.0f;
  _firstTick = true;
  _started = false;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  // Resetting the clock here lets the same action be started again after it has finished.
  _elapsed = 0.0f;
  _firstTick = true;
  _started = true;
}

void ActionInterval::step(float dt) {
  // With a duration of 2 and steps of 0.5, the first step gives update(0), the second 0.25 and the
  // fifth 1.
  if (_firstTick) {
    _firstTick = false;
    _elapsed = 0.0f;
  } else {
    _elapsed += dt;
  }
  float t = _duration > 0.0f ? _elapsed / _duration : 1.0f;
  // NaN (an infinite duration reached by an infinite elapsed time) counts as the start.
  update(t > 0.0f ? std::min(t, 1.0f) : 0.0f);
}

// ---- Speed --------------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) {
  return makeWith<Speed>(&Speed::initWithAction, action, speed);
}

// Takes this speed off the inner action's holder list, which would otherwise keep a pointer to a
// destroyed composite if the inner action lives on.
Speed::~Speed() { holdInner(_innerAction, static_cast<ActionInterval*>(nullptr)); }

bool Speed::initWithAction(ActionInterval* action, float speed) {
  if (!action || !admit(action, nullptr, "Speed::initWithAction")) return false;
  holdInner(_innerAction, action);
  nestAround();
  _speed = speed;
  return true;
}

void Speed::setInnerAction(ActionInterval* action) {
  // Null skips the check and empties the slot, after which the speed counts as done.
  if (action && !admit(action, nullptr, "Speed::setInnerAction")) return;
  holdInner(_innerAction, action);
  nestAround();
}

Speed* Speed::clone() const {
  // An inner action that cannot be copied makes the whole clone null rather than a speed with
  // nothing inside.
  ActionInterval* inner = _innerAction ? _innerAction->clone() : nullptr;
  return inner ? create(inner, _speed) : nullptr;
}

Speed* Speed::reverse() const {
  ActionInterval* inner = _innerAction ? _innerAction->reverse() : nullptr;
  return inner ? create(inner, _speed) : nullptr;
}

bool Speed::isDone() const { return !_innerAction || _innerAction->isDone(); }

void Speed::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  if (_innerAction) _innerAction->startWithTarget(target);
}

void Speed::stop() {
  // Must come before the base stop, which clears the target tested here. A second stop therefore
  // doesn't reach the inner action.
  if (_innerAction && getTarget()) _innerAction->stop();
  Action::stop();
}

void Speed::step(float dt) {
  if (!_innerAction || !getTarget()) return;
  KeepAlive alive(this, _innerAction);
  // At speed 2 a frame of 0.1 seconds reaches the inner action as 0.2; at speed 0 it receives no
  // time.
  _innerAction->step(dt * _speed);
}

int Speed::innerActions(const Action* (&out)[2]) const {
  // The slot may be null though the count is 1, so callers test the pointer.
  out[0] = _innerAction;
  return 1;
}

// ---- Follow -------------------------------------------------------------------------

Follow* Follow::create(Node* followedNode, const Rect& rect) {
  return makeWith<Follow>(&Follow::initWithTarget, followedNode, rect);
}

Follow::~Follow() = default;

bool Follow::initWithTarget(Node* followedNode, const Rect& rect) {
  if (!followedNode) return false;
  if (!_followedNode.set(followedNode, "Follow::initWithTarget")) return false;
  _worldRect = rect;
  // The zero rectangle, the default argument, means following without limits.
  _boundarySet = !rect.equals(Rect::ZERO);
  _boundaryFullyCovered = false;

  // The screen size is read only here, so the half size and boundaries keep the values from this
  // moment.
  const Size screen = Director::getInstance()->getWinSize();
  _halfScreenSize = Vec2(screen.width / 2.0f, screen.height / 2.0f);
  if (_boundarySet) {
    // The target's position range that keeps the screen inside the rectangle.
    _leftBoundary = -(rect.getMaxX() - screen.width);
    // For a 480 by 320 screen and a 1000 by 320 rectangle at the origin, x may run from -520 to 0
    // and y is fixed at 0.
    _rightBoundary = -rect.getMinX();
    _topBoundary = -rect.getMinY();
    _bottomBoundary = -(rect.getMaxY() - screen.height);
    // A rectangle narrower than the screen: stay centred on it.
    if (_rightBoundary < _leftBoundary) {
      // A rectangle 200 wide at x 0 on a 480 wide screen gives 280 and 0, which meet at 140: it
      // then spans 140 to 340, around the middle at 240.
      _rightBoundary = _leftBoundary = (_leftBoundary + _rightBoundary) / 2.0f;
    }
    if (_topBoundary < _bottomBoundary) {
      _topBoundary = _bottomBoundary = (_topBoundary + _bottomBoundary) / 2.0f;
    }
    // Both axes must have collapsed to a single value; with just one fixed, step still moves the
    // target along the other.
    _boundaryFullyCovered = _topBoundary == _bottomBoundary && _leftBoundary == _rightBoundary;
  }
  return true;
}

Follow* Follow::clone() const { return _followedNode ? create(_followedNode, _worldRect) : nullptr; }

Follow* Follow::reverse() const { return clone(); }

bool Follow::isDone() const { return !_followedNode || !_followedNode->isRunning(); }

void Follow::step(float) {
  Node* target = getTarget();
  if (!target || !_followedNode) return;
  // On a 480 by 320 screen, a followed node at (300, 100) asks for the target at (-60, 60), which
  // brings that point to the centre (240, 160).
  const Vec2 wanted = _halfScreenSize - _followedNode->getPosition();
  if (!_boundarySet) {
    target->setPosition(wanted);
    return;
  }
  if (_boundaryFullyCovered) return;
  target->setPosition(Vec2(clampTo(wanted.x, _leftBoundary, _rightBoundary),
                           clampTo(wanted.y, _bottomBoundary, _topBoundary)));
}

}  // namespace cocos2d
