// The roots of the action tree and the two actions that act on a whole node.
#pragma once

#include <vector>

#include "Geometry.h"
#include "Kept.h"
#include "Ref.h"
#include "Weak.h"

namespace cocos2d {

class Node;
struct ActionTargetEntry;

// An action changes its target over time. The action manager drives it:
// startWithTarget once, then step(dt) every frame until isDone(), then stop().
// The base action does nothing and is done at once.
//
// Every member is safe on an action that never started or whose target has
// died: the targets are weak (they read null once the node is destroyed) and
// an action without a target leaves everything alone.
class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // A new action of the same class and settings, not started. Null from the
  // classes that cannot be copied.
  virtual Action* clone() const { return nullptr; }
  // The action that undoes this one, of the class the engine gives it; null
  // from the classes that have none.
  virtual Action* reverse() const { return nullptr; }

  virtual bool isDone() const { return true; }
  virtual void startWithTarget(Node* target);
  // Leaves the target alone from now on.
  virtual void stop();
  // One frame of dt seconds.
  virtual void step(float dt);
  // time runs from 0 to 1 over the action's life.
  virtual void update(float time);

  // How deeply composites may nest, as deep as the node tree may grow: every
  // walk of a composite (start, update, stop, clone, reverse) fits the stack.
  static constexpr int MAX_NESTING = 4096;

  // The actions a composite runs inside it (at most two); none for others.
  virtual int innerActions(const Action* (&out)[2]) const {
    (void)out;
    return 0;
  }
  // Levels from this action down to the deepest action inside it: 1 for an
  // action that holds none. Kept exact as inner actions are replaced, in
  // this composite and in every one that holds it.
  int getNesting() const { return _nesting; }

  Node* getTarget() const { return _target.get(); }
  void setTarget(Node* target);
  Node* getOriginalTarget() const { return _originalTarget.get(); }
  void setOriginalTarget(Node* target);
  int getTag() const { return _tag; }
  void setTag(int tag) { _tag = tag; }

 protected:
  // Not retained: the action manager retains the target while it runs.
  Weak<Node> _originalTarget;
  Weak<Node> _target;
  int _tag = INVALID_TAG;
  // 1, or one more than the deepest inner action.
  int _nesting = 1;

  // Whether this composite may take one (and two; a null one is left out)
  // as its inner actions in place of those it holds: neither may contain
  // this composite (running it would never end), and neither this one nor
  // any composite holding it may then nest deeper than MAX_NESTING. A
  // refusal writes one line naming who.
  bool admit(const Action* one, const Action* two, const char* who) const;
  // Puts inner in slot in place of what was there, which is released; inner
  // learns that this composite holds it. The caller has asked admit, and
  // then calls nestAround.
  template <class T>
  void holdInner(Kept<T>& slot, T* inner);
  // Takes the depth of the inner actions now held, and passes the change on
  // to every composite holding this one.
  void nestAround();

 private:
  friend class ActionManager;
  // The depth each composite holding this one (and each holding those)
  // takes when this one nests depth deep, and the composites whose depth
  // changes, as they are reached; false when one would pass MAX_NESTING and
  // stopPastMax asks to stop there. Nothing is written: nestAround takes them.
  struct HolderDepths;
  bool holderDepths(int depth, HolderDepths& reached, bool stopPastMax) const;
  void dropHolder(Action* holder);

  // The composites that hold this action, one entry per slot. A copy of an
  // action is held by none.
  struct Holders {
    std::vector<Action*> list;
    Holders() = default;
    Holders(const Holders&) {}
    Holders& operator=(const Holders&) { return *this; }
  } _holders;
  // Kept by the action manager that runs this action, so that it finds the
  // action's place without a search. A copy of an action runs nowhere.
  struct Running {
    ActionTargetEntry* entry = nullptr;  // null while no manager runs it
    unsigned long long added = 0;        // that manager's count of adds, at this one
    Running() = default;
    Running(const Running&) {}
    Running& operator=(const Running&) { return *this; }
  } _running;
};

template <class T>
void Action::holdInner(Kept<T>& slot, T* inner) {
  Action* old = slot.get();
  if (inner == slot.get()) return;
  if (old) old->dropHolder(this);
  if (inner) static_cast<Action*>(inner)->_holders.list.push_back(this);
  // The slot releases the old one last, as its destructor may reach this
  // composite again. Its gate allows what admit allowed.
  if (slot.set(inner, "Action::holdInner")) return;
  static_cast<Action*>(inner)->dropHolder(this);
  if (old) old->_holders.list.push_back(this);
}

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
 public:
  FiniteTimeAction* clone() const override { return nullptr; }
  FiniteTimeAction* reverse() const override { return nullptr; }

  float getDuration() const { return _duration; }
  void setDuration(float duration) { _duration = duration; }

 protected:
  float _duration = 0.0f;
};

// Acts once, in its first step, and is done at once.
class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant* clone() const override { return nullptr; }
  ActionInstant* reverse() const override { return nullptr; }

  bool isDone() const override { return true; }
  void step(float dt) override;
};

// Spreads its effect over its duration: each step calls update(elapsed /
// duration), clamped to [0, 1]. The first step after starting counts no time,
// so update(0) always comes first; a zero duration goes straight to update(1).
class ActionInterval : public FiniteTimeAction {
 public:
  ActionInterval* clone() const override { return nullptr; }
  ActionInterval* reverse() const override { return nullptr; }

  bool initWithDuration(float duration);
  float getElapsed() const { return _elapsed; }

  // How strongly an effect acts; stored for the effects that read it.
  void setAmplitudeRate(float amp) { _amplitudeRate = amp; }
  float getAmplitudeRate() const { return _amplitudeRate; }

  bool isDone() const override { return _elapsed >= _duration && _started; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;

 protected:
  float _elapsed = 0.0f;
  float _amplitudeRate = 1.0f;
  bool _firstTick = true;
  bool _started = false;
};

// Runs an inner action with its time scaled by the speed: each step passes
// dt * speed on. Done when the inner action is (at once without one).
class Speed : public Action {
 public:
  static Speed* create(ActionInterval* action, float speed);
  ~Speed() override;

  Speed* clone() const override;
  Speed* reverse() const override;

  bool initWithAction(ActionInterval* action, float speed);
  // Replaces the inner action; one that would contain this speed is refused.
  void setInnerAction(ActionInterval* action);
  ActionInterval* getInnerAction() const { return _innerAction; }
  float getSpeed() const { return _speed; }
  void setSpeed(float speed) { _speed = speed; }

  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  int innerActions(const Action* (&out)[2]) const override;

 private:
  Kept<ActionInterval> _innerAction{this};
  float _speed = 0.0f;
};

// Keeps a followed node in the middle of the screen by moving its target the
// other way. With a world rectangle (boundary set), the target never moves
// so far that the screen shows anything outside the rectangle; a rectangle
// no larger than the screen leaves the target where it is. Done when the
// followed node stops running.
class Follow : public Action {
 public:
  static Follow* create(Node* followedNode, const Rect& rect = Rect::ZERO);
  ~Follow() override;

  Follow* clone() const override;
  // Following has no opposite: a copy.
  Follow* reverse() const override;

  bool initWithTarget(Node* followedNode, const Rect& rect = Rect::ZERO);
  bool isBoundarySet() const { return _boundarySet; }
  void setBoundarySet(bool value) { _boundarySet = value; }

  bool isDone() const override;
  void step(float dt) override;

 private:
  Kept<Node> _followedNode{this};
  Rect _worldRect;
  bool _boundarySet = false;
  bool _boundaryFullyCovered = false;
  Vec2 _halfScreenSize;
  float _leftBoundary = 0.0f;
  float _rightBoundary = 0.0f;
  float _topBoundary = 0.0f;
  float _bottomBoundary = 0.0f;
};

}  // namespace cocos2d
