/*
 * Combines actions into larger ones: in order, side by side, repeated, backwards in time or on
 * another node. A composite checks its inner actions with admit, stores them with holdInner and
 * then calls nestAround. Most turn their own time, 0 to 1, into a time for the inner action in
 * update; RepeatForever instead passes frame time on through step. Inner actions may run callbacks
 * that stop or rebuild the composite, so updates hold what they use with KeepAlive and some
 * compare the target and inner pointers again afterwards.
 */
#include "actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "KeepAlive.h"
#include "Node.h"
#include "actions/ActionInstant.h"
#include "actions/ActionMakers.h"

namespace cocos2d {

namespace {

// The shape of createWithTwoActions, which lets Sequence and Spawn share the joining code below.
template <class T>
using MakePair = T* (*)(FiniteTimeAction*, FiniteTimeAction*);

// The count actions from first, two or more, joined in pairs by make, in
// order: the first half (the larger, for an odd count) and the second. A
// list of any length nests only as deep as the logarithm of its length, and
// a list of two or three is joined from the left.
template <class T>
T* joinRange(const Vector<FiniteTimeAction*>& actions, ssize_t first, ssize_t count, MakePair<T> make) {
  // One action is used as it is and a longer range becomes a pair of its own. The count must be at
  // least two on entry, or the halves would not shrink to single actions.
  auto part = [&](ssize_t from, ssize_t n) -> FiniteTimeAction* {
    return n == 1 ? actions.at(from) : joinRange(actions, from, n, make);
  };
  // Rounds up: five actions split into three and two, and the three into two and one, giving ((a,
  // b), c) with (d, e).
  const ssize_t half = count - count / 2;
  FiniteTimeAction* one = part(first, half);
  // A failed half makes the whole join null, and the second half is not built once the first has
  // failed.
  FiniteTimeAction* two = one ? part(first + half, count - half) : nullptr;
  return two ? make(one, two) : nullptr;
}

// A single action is paired with an empty delay; none gives null.
template <class T>
T* joinAll(const Vector<FiniteTimeAction*>& actions, MakePair<T> make) {
  if (actions.empty()) return nullptr;
  // The pair needs two actions; a zero delay fills the second place without adding to the
  // duration.
  if (actions.size() == 1) return make(actions.at(0), DelayTime::create(0.0f));
  return joinRange(actions, 0, actions.size(), make);
}

}  // namespace

// ---- Sequence -----------------------------------------------------------------------

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
  return makeWith<Sequence>(&Sequence::initWithTwoActions, one, two);
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) {
  return joinAll<Sequence>(actions, &Sequence::createWithTwoActions);
}

Sequence::~Sequence() {
  // Empties the slots through holdInner, the same call that fills them. The cast gives the bare
  // null a pointer type.
  for (Kept<FiniteTimeAction>& action : _actions) holdInner(action, static_cast<FiniteTimeAction*>(nullptr));
}

bool Sequence::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
  // Refuses before any member is assigned, so a failed second init leaves the earlier pair in
  // place.
  if (!one || !two || !admit(one, two, "Sequence::initWithTwoActions")) return false;
  initWithDuration(one->getDuration() + two->getDuration());
  holdInner(_actions[0], one);
  holdInner(_actions[1], two);
  nestAround();
  // _last is the index of the part that is running, 0 or 1, or -1 when neither has been started in
  // this run.
  _last = -1;
  return true;
}

Sequence* Sequence::clone() const {
  if (!_actions[0] || !_actions[1]) return nullptr;
  // The copies are made first because a part may fail to clone; a null part makes the whole clone
  // null.
  FiniteTimeAction* one = _actions[0]->clone();
  FiniteTimeAction* two = _actions[1]->clone();
  return one && two ? createWithTwoActions(one, two) : nullptr;
}

Sequence* Sequence::reverse() const {
  if (!_actions[0] || !_actions[1]) return nullptr;
  // Each part is reversed and their order is swapped too: a then b becomes b reversed, then a
  // reversed.
  FiniteTimeAction* two = _actions[1]->reverse();
  FiniteTimeAction* one = _actions[0]->reverse();
  return one && two ? createWithTwoActions(two, one) : nullptr;
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The first action's share of the time; all of it goes to the second
  // when there is no time at all.
  float split = _actions[0] && _duration > 0.0f ? _actions[0]->getDuration() / _duration : 0.0f;
  _split = std::max(0.0f, std::min(split, 1.0f));  // NaN reads as 0
  _last = -1;
}

void Sequence::stop() {
  // Only the part that is running needs stopping; update has already stopped the other one if it
  // ran. This precedes the base stop because it depends on the target.
  if (_last != -1 && _actions[_last] && getTarget()) _actions[_last]->stop();
  _last = -1;
  ActionInterval::stop();
}

void Sequence::update(float time) {
  Node* target = getTarget();
  if (!target || !_actions[0] || !_actions[1]) return;
  // A callback in either part may release this sequence or its parts, and the locals below must
  // stay valid for the comparison after the hand-over.
  KeepAlive alive(this, _actions[0], _actions[1]);
  FiniteTimeAction* one = _actions[0];
  FiniteTimeAction* two = _actions[1];

  int found;
  float local;
  // With parts of 1 and 3 seconds _split is 0.25: time 0.125 is halfway through the first part,
  // and time 0.625 gives (0.625 - 0.25) / 0.75, halfway through the second. The tests on _split
  // avoid dividing by zero when one part has no length; such a part gets 1, its end.
  if (time < _split) {
    found = 0;
    local = _split > 0.0f ? time / _split : 1.0f;
  } else {
    found = 1;
    local = _split < 1.0f ? (time - _split) / (1.0f - _split) : 1.0f;
  }

  if (found == 1 && _last != 1) {
    // The first action ends before the second begins, also when a large
    // step skipped it entirely.
    if (_last == -1) one->startWithTarget(target);
    one->update(1.0f);
    one->stop();
  } else if (found == 0 && _last == 1) {
    // Time runs backwards (a reversed sequence): undo the second.
    two->update(0.0f);
    two->stop();
  }
  // A callback inside may have stopped or re-made this sequence.
  if (getTarget() != target || one != _actions[0] || two != _actions[1]) return;

  FiniteTimeAction* current = found == 0 ? one : two;
  // A part that has finished is left alone on later updates, so its end is not applied again.
  if (found == _last && current->isDone()) return;
  if (found != _last) current->startWithTarget(target);
  // Recorded before the update, so that a stop coming from inside it finds the right part to stop.
  _last = found;
  current->update(local);
}

int Sequence::innerActions(const Action* (&out)[2]) const {
  out[0] = _actions[0];
  out[1] = _actions[1];
  return 2;
}

// ---- Spawn --------------------------------------------------------------------------

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
  return makeWith<Spawn>(&Spawn::initWithTwoActions, one, two);
}

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) {
  return joinAll<Spawn>(actions, &Spawn::createWithTwoActions);
}

Spawn::~Spawn() {
  holdInner(_one, static_cast<FiniteTimeAction*>(nullptr));
  holdInner(_two, static_cast<FiniteTimeAction*>(nullptr));
}

bool Spawn::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
  const char* who = "Spawn::initWithTwoActions";
  // The actions as given first, so that a refusal names the spawn, not
  // the sequence that pads the shorter; then with the padding's level.
  if (!one || !two || !admit(one, two, who)) return false;
  // The lengths of the actions as given; the longer becomes the length of the spawn.
  const float d1 = one->getDuration();
  const float d2 = two->getDuration();
  FiniteTimeAction* padded1 = one;
  FiniteTimeAction* padded2 = two;
  // Both sides must last equally long, because update gives them the same time. With lengths 1 and
  // 3 the first becomes a sequence of itself and a delay of 2; equal lengths need no padding.
  if (d1 > d2) padded2 = Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2));
  else if (d2 > d1) padded1 = Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1));
  if (!padded1 || !padded2 || !admit(padded1, padded2, who)) return false;
  initWithDuration(std::max(d1, d2));
  holdInner(_one, padded1);
  holdInner(_two, padded2);
  nestAround();
  return true;
}

Spawn* Spawn::clone() const {
  if (!_one || !_two) return nullptr;
  // Copies the padded sides, which are already equally long, so the new spawn adds no further
  // delay.
  FiniteTimeAction* one = _one->clone();
  FiniteTimeAction* two = _two->clone();
  return one && two ? createWithTwoActions(one, two) : nullptr;
}

Spawn* Spawn::reverse() const {
  if (!_one || !_two) return nullptr;
  // The padding is reversed with its action: a short action followed by a delay becomes the delay
  // followed by the reversed action, so it still mirrors the original timing.
  FiniteTimeAction* one = _one->reverse();
  FiniteTimeAction* two = _two->reverse();
  return one && two ? createWithTwoActions(one, two) : nullptr;
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!_one || !_two) return;
  _one->startWithTarget(target);
  _two->startWithTarget(target);
}

void Spawn::stop() {
  if (_one && _two && getTarget()) {
    // Stopping the first may release the second, so both are held until both have stopped.
    KeepAlive alive(_one, _two);
    _one->stop();
    _two->stop();
  }
  ActionInterval::stop();
}

void Spawn::update(float time) {
  Node* target = getTarget();
  if (!target || !_one || !_two) return;
  KeepAlive alive(this, _one, _two);
  FiniteTimeAction* two = _two;
  _one->update(time);
  // The first side may have stopped the spawn through a callback; the second then must not run. It
  // is reached through the local, which stays valid even if the member was replaced.
  if (getTarget() == target) two->update(time);
}

int Spawn::innerActions(const Action* (&out)[2]) const {
  out[0] = _one;
  out[1] = _two;
  return 2;
}

// ---- Repeat -------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  return makeWith<Repeat>(&Repeat::initWithAction, action, times);
}

Repeat::~Repeat() { holdInner(_innerAction, static_cast<FiniteTimeAction*>(nullptr)); }

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
  if (!action || !admit(action, nullptr, "Repeat::initWithAction")) return false;
  // Zero times gives zero duration, and update then does nothing.
  initWithDuration(action->getDuration() * static_cast<float>(times));
  holdInner(_innerAction, action);
  nestAround();
  _times = times;
  // _total counts the finished iterations of this run and is also the index of the current one.
  _total = 0;
  return true;
}

void Repeat::setInnerAction(FiniteTimeAction* action) {
  if (!action || !admit(action, nullptr, "Repeat::setInnerAction")) return;
  holdInner(_innerAction, action);
  nestAround();
}

Repeat* Repeat::clone() const {
  FiniteTimeAction* inner = _innerAction ? _innerAction->clone() : nullptr;
  return inner ? create(inner, _times) : nullptr;
}

Repeat* Repeat::reverse() const {
  FiniteTimeAction* inner = _innerAction ? _innerAction->reverse() : nullptr;
  return inner ? create(inner, _times) : nullptr;
}

bool Repeat::isDone() const { return ActionInterval::isDone(); }

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _total = 0;
  // The first iteration starts here; update starts the following ones as each finishes.
  if (_innerAction) _innerAction->startWithTarget(target);
}

void Repeat::stop() {
  if (_innerAction && getTarget()) _innerAction->stop();
  ActionInterval::stop();
}

void Repeat::update(float time) {
  Node* target = getTarget();
  if (!target || !_innerAction || _times == 0) return;
  KeepAlive alive(this, _innerAction);
  FiniteTimeAction* inner = _innerAction;

  // Iterations done, with the fraction of the current one.
  double position = static_cast<double>(time) * _times;
  // Written as a negated test so that NaN also becomes 0; the conversion to unsigned below needs a
  // finite value that is not negative.
  if (!(position > 0.0)) position = 0.0;
  if (position > _times) position = _times;
  // With 4 times, time 0.6 gives position 2.4: two iterations are done and the third is at 0.4. At
  // time 1 whole equals _times and no iteration is left to update.
  const auto whole = static_cast<unsigned int>(std::floor(position));

  if (whole < _total) {
    // Time went backwards: run again from that iteration.
    inner->stop();
    // Going from position 2.4 back to 1.5 sets _total from 2 to 1 and restarts the inner action,
    // which the last step below then moves to 0.5.
    _total = whole;
    inner->startWithTarget(target);
  }
  // Each iteration passed is brought to its end and stopped before the next starts, so a long
  // frame still applies the end of each one. The budget bounds the work done in one update.
  for (unsigned int budget = kMaxCatchUp; _total < whole && budget > 0; --budget) {
    inner->update(1.0f);
    inner->stop();
    ++_total;
    // The inner action may have run a callback that stopped this repeat or gave it another action;
    // going on would restart something no longer wanted.
    if (getTarget() != target || inner != _innerAction) return;
    // After the last iteration the inner action stays stopped.
    if (_total < _times) inner->startWithTarget(target);
  }
  if (_total < whole) {
    // Too many to finish one by one in this update: skip to where time is.
    _total = whole;
    // The loop left the inner action started. It is stopped only if no iteration remains;
    // otherwise it carries on as the current one.
    if (_total == _times) inner->stop();
  }
  // An instant action acts on any update: it runs only when its iteration ends.
  if (_total < _times && !dynamic_cast<ActionInstant*>(inner)) {
    // The fraction already done of the current iteration, at least 0 and below 1.
    inner->update(static_cast<float>(position - whole));
  }
}

int Repeat::innerActions(const Action* (&out)[2]) const {
  out[0] = _innerAction;
  return 1;
}

// ---- RepeatForever ------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
  return makeWith<RepeatForever>(&RepeatForever::initWithAction, action);
}

RepeatForever::~RepeatForever() { holdInner(_innerAction, static_cast<ActionInterval*>(nullptr)); }

bool RepeatForever::initWithAction(ActionInterval* action) {
  if (!action || !admit(action, nullptr, "RepeatForever::initWithAction")) return false;
  holdInner(_innerAction, action);
  nestAround();
  return true;
}

void RepeatForever::setInnerAction(ActionInterval* action) {
  if (!action || !admit(action, nullptr, "RepeatForever::setInnerAction")) return;
  holdInner(_innerAction, action);
  nestAround();
}

RepeatForever* RepeatForever::clone() const {
  ActionInterval* inner = _innerAction ? _innerAction->clone() : nullptr;
  return inner ? create(inner) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* inner = _innerAction ? _innerAction->reverse() : nullptr;
  return inner ? create(inner) : nullptr;
}

// The inner action keeps its own clock; this class only starts it again whenever it is done.
void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (_innerAction) _innerAction->startWithTarget(target);
}

void RepeatForever::stop() {
  if (_innerAction && getTarget()) _innerAction->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  Node* target = getTarget();
  if (!target || !_innerAction) return;
  KeepAlive alive(this, _innerAction);
  ActionInterval* inner = _innerAction;
  inner->step(dt);
  // Checked after the step because a callback in it may have stopped this action or replaced the
  // inner one, in which case there is nothing to restart.
  if (!inner->isDone() || getTarget() != target || inner != _innerAction) return;
  // Start again, carrying the time past the end into the new run (at most
  // one run's worth: the rest comes in later frames).
  const float duration = inner->getDuration();
  float over = inner->getElapsed() - duration;
  if (!(over > 0.0f)) over = 0.0f;
  // Only the remainder is carried: with a duration of 0.5 and 1.75 elapsed, over is 1.25 and
  // becomes 0.25, so the phase is right and the two whole runs between are not played. A zero
  // duration carries nothing, which also avoids fmod by zero.
  if (over > duration) over = duration > 0.0f ? std::fmod(over, duration) : 0.0f;
  inner->startWithTarget(target);
  // Opens the new run at its beginning before the carried time is added.
  inner->step(0.0f);
  inner->step(over);
}

int RepeatForever::innerActions(const Action* (&out)[2]) const {
  out[0] = _innerAction;
  return 1;
}

// ---- ReverseTime --------------------------------------------------------------------

ReverseTime* ReverseTime::create(FiniteTimeAction* action) {
  return makeWith<ReverseTime>(&ReverseTime::initWithAction, action);
}

ReverseTime::~ReverseTime() { holdInner(_other, static_cast<FiniteTimeAction*>(nullptr)); }

bool ReverseTime::initWithAction(FiniteTimeAction* action) {
  if (!action || !admit(action, nullptr, "ReverseTime::initWithAction")) return false;
  initWithDuration(action->getDuration());
  holdInner(_other, action);
  nestAround();
  return true;
}

ReverseTime* ReverseTime::clone() const {
  FiniteTimeAction* inner = _other ? _other->clone() : nullptr;
  return inner ? create(inner) : nullptr;
}

ReverseTime* ReverseTime::reverse() const {
  // Reversed twice runs forwards again.
  ReverseTime* once = clone();
  return once ? create(once) : nullptr;
}

void ReverseTime::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (_other) _other->startWithTarget(target);
}

void ReverseTime::stop() {
  if (_other && getTarget()) _other->stop();
  ActionInterval::stop();
}

void ReverseTime::update(float time) {
  if (!_other || !getTarget()) return;
  KeepAlive alive(this, _other);
  // At time 0.25 the inner action is shown at 0.75. It therefore begins at its end and finishes at
  // its start, and has to accept times that run downwards.
  _other->update(1.0f - time);
}

int ReverseTime::innerActions(const Action* (&out)[2]) const {
  out[0] = _other;
  return 1;
}

// ---- TargetedAction -----------------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
  return makeWith<TargetedAction>(&TargetedAction::initWithTarget, target, action);
}

TargetedAction::~TargetedAction() {
  holdInner(_action, static_cast<FiniteTimeAction*>(nullptr));
}

bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action) {
  if (!target || !action || !admit(action, nullptr, "TargetedAction::initWithTarget")) return false;
  // The target is set before the action is stored, so a refused target leaves the earlier action
  // and duration unchanged.
  if (!_forcedTarget.set(target, "TargetedAction::initWithTarget")) return false;
  initWithDuration(action->getDuration());
  holdInner(_action, action);
  nestAround();
  return true;
}

void TargetedAction::setForcedTarget(Node* forcedTarget) { _forcedTarget.set(forcedTarget, "TargetedAction::setForcedTarget"); }

TargetedAction* TargetedAction::clone() const {
  FiniteTimeAction* inner = _action ? _action->clone() : nullptr;
  // Without a forced target there is nothing to aim the copy at, so the result is null. The copy
  // acts on the same node as this one.
  return inner && _forcedTarget ? create(_forcedTarget, inner) : nullptr;
}

TargetedAction* TargetedAction::reverse() const {
  FiniteTimeAction* inner = _action ? _action->reverse() : nullptr;
  return inner && _forcedTarget ? create(_forcedTarget, inner) : nullptr;
}

void TargetedAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // This action keeps the node it was started on as its own target, while the inner one gets the
  // forced target. The later checks of getTarget therefore tell whether this action is running,
  // not whether the forced target is there.
  if (_action) _action->startWithTarget(_forcedTarget);
}

void TargetedAction::stop() {
  if (_action && getTarget()) _action->stop();
  ActionInterval::stop();
}

void TargetedAction::update(float time) {
  if (!_action || !getTarget()) return;
  KeepAlive alive(this, _action);
  _action->update(time);
}

int TargetedAction::innerActions(const Action* (&out)[2]) const {
  // Only the first place is filled, so a caller must go by the returned count.
  out[0] = _action;
  return 1;
}

// ---- DelayTime ----------------------------------------------------------------------

DelayTime* DelayTime::create(float d) { return makeWith<DelayTime>(&ActionInterval::initWithDuration, d); }

DelayTime* DelayTime::clone() const { return create(_duration); }

// Waiting is the same in both directions, so the reverse is a new delay of equal length.
DelayTime* DelayTime::reverse() const { return create(_duration); }

}  // namespace cocos2d
