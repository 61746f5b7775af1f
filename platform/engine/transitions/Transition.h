// Scene transitions: scenes that bring in another scene over a duration.
//
// The director runs a transition like any scene. The transition takes the
// running scene as its outgoing scene (it stays entered beside the incoming
// one, which the transition enters), plays its effect on the two for the
// duration, then finish() shows the incoming scene, hides the outgoing one
// and, on the next frame, has the director replace the transition by the
// incoming scene: the outgoing scene exits and the incoming one gets
// onEnterTransitionDidFinish. A transition made while another one runs goes
// on from the scene that one brings in: it is its outgoing scene, handed
// over entered when the new one replaces the running one, so transitions
// cut short, however fast, never nest. A transition that exits before it
// finished (replaced, popped, pushed over) exits both its scenes, but for
// the ones it hands over. Cleaning them up is the director's: it keeps the
// scenes a transition it keeps holds, shown or not, and cleans each up once
// nothing keeps it.
//
// The effects are our own choice of engine actions (each class says which);
// headless, they change the two scenes' position, scale, rotation, opacity
// and visibility, which finish() puts back as they were.
#pragma once

#include "Autoreleased.h"
#include "Color.h"
#include "Kept.h"
#include "Scene.h"

namespace cocos2d {

class Action;
class ActionInterval;
class LayerColor;
class ProgressTimer;

class TransitionScene : public Scene {
 public:
  // The values the engine gives an orientation; the bindings pass any int.
  enum class Orientation {
    LEFT_OVER = 0,
    RIGHT_OVER = 1,
    UP_OVER = 0,
    DOWN_OVER = 1,
  };

  // Transitions nest only when a script gives a transition as the scene to
  // bring in: at most this deep, so every walk of them fits the stack.
  static constexpr int MAX_NESTING = 128;

  // Autoreleased; null when initWithDuration refuses.
  static TransitionScene* create(float duration, Scene* scene);

  TransitionScene();
  ~TransitionScene() override;

  // Retains the incoming scene and takes the director's running scene as
  // the outgoing one (an empty scene when none runs), or, when the running
  // scene is a transition, the scene that one brings in (the one it takes
  // out, when scene is the same). Refuses (false, nothing changed, one line
  // "<class>::create: refused, <why>", "::initWithDuration" when called as
  // that) a null scene, the running scene, the transition itself, a change
  // while it runs or while it is another transition's scene, a scene that
  // keeps the transition alive ("…: refused, the object would keep itself
  // alive"), and nesting past MAX_NESTING.
  bool initWithDuration(float duration, Scene* scene);

  Scene* getInScene() const { return _inScene.get(); }
  Scene* getOutScene() const { return _outScene.get(); }
  float getDuration() const { return _duration; }

  // Ends the effect and asks for the replacement on the next frame. Nothing
  // on a transition without scenes.
  void finish();
  void hideOutShowIn();

  // A transition without scenes (never initialised) logs and stays empty:
  // it runs no effect and replaces nothing.
  void onEnter() override;
  void onExit() override;
  // Headless: visits the two scenes, the one on top last.
  void draw(Renderer* renderer, const Mat4& transform, unsigned int flags) override;

  // For the director: whether this transition, run now, takes running as its
  // outgoing scene (the director then leaves running entered).
  bool takesOutgoing(const Scene* running) const;
  // For the director, as this transition leaves for next: the scenes next
  // goes on with stay entered. True when next is the incoming scene this
  // transition entered (the director then gives it only
  // onEnterTransitionDidFinish); a transition next takes as its outgoing
  // scene this one's incoming scene, or its outgoing scene, whose exit has
  // started and which it then owes its onExit.
  bool handsOverTo(Scene* next);

 protected:
  // The engine's create(...) of a transition class T: a new T that init sets
  // up, autoreleased; null when init refuses, the line naming T's create.
  template <class T, class Init>
  static T* make(Init init) {
    return makeAutoreleasedWith<T>([&](T* made) {
      TransitionScene* t = made;
      t->_creating = true;
      const bool ok = init(made);
      t->_creating = false;
      return ok;
    });
  }

  // Whether the incoming scene is drawn over the outgoing one.
  virtual bool inSceneOnTop() const { return true; }
  // Starts the effect, both scenes entered and their looks saved; none here.
  virtual void startEffect() {}
  // At half the duration; nothing here.
  virtual void halfway() {}
  // Removes what the effect added to the transition.
  virtual void endEffect() {}
  // Runs action on node as part of the effect (ended with it). Null is ignored.
  void runEffect(Node* node, Action* action);

  float _duration = 0.0f;

 private:
  // Kept, so no scene of a transition can hold it (as a child, say); set
  // only through the director, which keeps what a transition it keeps holds.
  Kept<Scene> _inScene{this};
  Kept<Scene> _outScene{this};
  struct Look {
    Vec2 position;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    uint8_t opacity = 255;
    Vec2 anchor;
    bool visible = true;
  };
  static Look lookOf(const Node* node);
  static void restore(Node* node, const Look& look);
  static int nestingOf(const Scene* scene);
  // Why bringing scene in over out is refused now; null when it is not.
  const char* refusal(const Scene* scene, const Scene* running, const Scene* out) const;
  // A scene slot changes only here: the director keeps what a transition it
  // keeps holds, and a transition counts the transitions that hold it. False,
  // nothing changed, when scene would keep this transition alive.
  bool setScene(Kept<Scene>& slot, Scene* scene, const char* who);
  void stopEffect();
  void setNewScene();

  Look _inLook, _outLook;
  bool _looksSaved = false;
  bool _started = false;      // entered as a transition (effect started)
  bool _enteredIn = false;    // this transition entered the incoming scene and owes it its exit
  bool _drawing = false;
  bool _creating = false;     // initialised by a create, which its line names
  // Transitions nested in this one and itself, and how many scene slots of
  // transitions hold it: a held transition's scenes never change, so its
  // nesting stays what its holders counted.
  int _nesting = 1;
  int _holders = 0;
};

#define CC_TRANSITION_CREATE(T)                                                   \
  static T* create(float duration, Scene* scene) {                                \
    return make<T>([&](T* x) { return x->initWithDuration(duration, scene); });   \
  }

// A transition with an orientation.
class TransitionSceneOriented : public TransitionScene {
 public:
  static TransitionSceneOriented* create(float duration, Scene* scene, Orientation orientation);

  bool initWithDuration(float duration, Scene* scene, Orientation orientation);
  Orientation getOrientation() const { return _orientation; }

 protected:
  // Flips the outgoing scene away and the incoming one in around the axis
  // at angleX degrees (two orbit camera halves), zooming out and in when asked.
  void flip(float angleX, bool zoom);

  Orientation _orientation = Orientation::LEFT_OVER;
};

#define CC_TRANSITION_ORIENTED_CREATE(T, byDefault)                                       \
  static T* create(float duration, Scene* scene, Orientation orientation) {               \
    return make<T>([&](T* x) { return x->initWithDuration(duration, scene, orientation); }); \
  }                                                                                       \
  static T* create(float duration, Scene* scene) {                                        \
    return create(duration, scene, Orientation::byDefault);                               \
  }

// The easing interface that some transitions implement beside their scene
// base. It is deliberately not a Ref: as a second Ref base it would give those
// transitions two reference counts. Script never gets an object of it alone.
class TransitionEaseScene {
 public:
  virtual ~TransitionEaseScene() = default;
  // The action as the transition eases it; here, unchanged.
  virtual ActionInterval* easeActionWithAction(ActionInterval* action) { return action; }
};

// Out: scales down and spins; in: scales up and spins after half the time.
class TransitionRotoZoom : public TransitionScene {
 public:
  CC_TRANSITION_CREATE(TransitionRotoZoom)

 protected:
  void startEffect() override;
};

// Out: shrinks and jumps away; in: jumps in and grows after half the time.
class TransitionJumpZoom : public TransitionScene {
 public:
  CC_TRANSITION_CREATE(TransitionJumpZoom)

 protected:
  void startEffect() override;
};

// In: starts a window away and moves to the origin (MoveTo, eased by EaseOut
// rate 2) over the outgoing scene.
class TransitionMoveInL : public TransitionScene, public TransitionEaseScene {
 public:
  CC_TRANSITION_CREATE(TransitionMoveInL)
  virtual ActionInterval* action();
  ActionInterval* easeActionWithAction(ActionInterval* action) override;

 protected:
  void startEffect() override;
  // Where the incoming scene starts.
  virtual Vec2 startOffset(const Size& win) const { return Vec2(-win.width, 0.0f); }
};

class TransitionMoveInR : public TransitionMoveInL {
 public:
  CC_TRANSITION_CREATE(TransitionMoveInR)

 protected:
  Vec2 startOffset(const Size& win) const override { return Vec2(win.width, 0.0f); }
};

class TransitionMoveInT : public TransitionMoveInL {
 public:
  CC_TRANSITION_CREATE(TransitionMoveInT)

 protected:
  Vec2 startOffset(const Size& win) const override { return Vec2(0.0f, win.height); }
};

class TransitionMoveInB : public TransitionMoveInL {
 public:
  CC_TRANSITION_CREATE(TransitionMoveInB)

 protected:
  Vec2 startOffset(const Size& win) const override { return Vec2(0.0f, -win.height); }
};

// Both scenes move by a window (MoveBy, eased by EaseOut rate 2): in from
// the left, the outgoing scene out to the right. The R, T and B classes
// have actions of their own direction.
class TransitionSlideInL : public TransitionScene, public TransitionEaseScene {
 public:
  CC_TRANSITION_CREATE(TransitionSlideInL)
  virtual ActionInterval* action();
  ActionInterval* easeActionWithAction(ActionInterval* action) override;

 protected:
  bool inSceneOnTop() const override { return false; }
  void startEffect() override;
  // The incoming scene's start, a window against the action's direction.
  Vec2 startOffset(const Size& win) const;
  // Where both scenes move.
  virtual Vec2 slide(const Size& win) const { return Vec2(win.width, 0.0f); }
};

class TransitionSlideInR : public TransitionSlideInL {
 public:
  CC_TRANSITION_CREATE(TransitionSlideInR)
  ActionInterval* action() override;

 protected:
  bool inSceneOnTop() const override { return true; }
  Vec2 slide(const Size& win) const override { return Vec2(-win.width, 0.0f); }
};

class TransitionSlideInB : public TransitionSlideInL {
 public:
  CC_TRANSITION_CREATE(TransitionSlideInB)
  ActionInterval* action() override;

 protected:
  bool inSceneOnTop() const override { return true; }
  Vec2 slide(const Size& win) const override { return Vec2(0.0f, win.height); }
};

class TransitionSlideInT : public TransitionSlideInL {
 public:
  CC_TRANSITION_CREATE(TransitionSlideInT)
  ActionInterval* action() override;

 protected:
  Vec2 slide(const Size& win) const override { return Vec2(0.0f, -win.height); }
};

// Out shrinks towards the right third, in grows from the left third
// (ScaleTo, eased by EaseOut rate 2).
class TransitionShrinkGrow : public TransitionScene, public TransitionEaseScene {
 public:
  CC_TRANSITION_CREATE(TransitionShrinkGrow)
  ActionInterval* easeActionWithAction(ActionInterval* action) override;

 protected:
  void startEffect() override;
};

// Flip around the vertical axis; by default the right side comes over.
class TransitionFlipX : public TransitionSceneOriented {
 public:
  CC_TRANSITION_ORIENTED_CREATE(TransitionFlipX, RIGHT_OVER)

 protected:
  void startEffect() override { flip(0.0f, false); }
};

// Flip around the horizontal axis; by default the top comes over.
class TransitionFlipY : public TransitionSceneOriented {
 public:
  CC_TRANSITION_ORIENTED_CREATE(TransitionFlipY, UP_OVER)

 protected:
  void startEffect() override { flip(90.0f, false); }
};

// Flip around a diagonal; by default the right side comes over.
class TransitionFlipAngular : public TransitionSceneOriented {
 public:
  CC_TRANSITION_ORIENTED_CREATE(TransitionFlipAngular, RIGHT_OVER)

 protected:
  void startEffect() override { flip(-45.0f, false); }
};

class TransitionZoomFlipX : public TransitionSceneOriented {
 public:
  CC_TRANSITION_ORIENTED_CREATE(TransitionZoomFlipX, RIGHT_OVER)

 protected:
  void startEffect() override { flip(0.0f, true); }
};

class TransitionZoomFlipY : public TransitionSceneOriented {
 public:
  CC_TRANSITION_ORIENTED_CREATE(TransitionZoomFlipY, UP_OVER)

 protected:
  void startEffect() override { flip(90.0f, true); }
};

class TransitionZoomFlipAngular : public TransitionSceneOriented {
 public:
  CC_TRANSITION_ORIENTED_CREATE(TransitionZoomFlipAngular, RIGHT_OVER)

 protected:
  void startEffect() override { flip(-45.0f, true); }
};

// A layer of the colour fades in over the outgoing scene, the scenes swap
// at half the time, and the layer fades out over the incoming one.
class TransitionFade : public TransitionScene {
 public:
  // Two arguments: the engine's colour, black.
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
  static TransitionFade* create(float duration, Scene* scene);

  bool initWithDuration(float duration, Scene* scene, const Color3B& color);
  // The colour stays as it is (black unless set before).
  bool initWithDuration(float duration, Scene* scene);
  const Color3B& getFadeColor() const { return _fadeColor; }

 protected:
  void startEffect() override;
  void halfway() override { hideOutShowIn(); }
  void endEffect() override;

 private:
  Color3B _fadeColor = Color3B(0, 0, 0);
  LayerColor* _layer = nullptr;  // a child while the effect runs
};

// Out fades out (FadeOut) while in fades in (FadeIn) over it.
class TransitionCrossFade : public TransitionScene {
 public:
  CC_TRANSITION_CREATE(TransitionCrossFade)

 protected:
  void startEffect() override;
};

// Out fades out (FadeOut) over the incoming scene.
class TransitionTurnOffTiles : public TransitionScene, public TransitionEaseScene {
 public:
  CC_TRANSITION_CREATE(TransitionTurnOffTiles)
  ActionInterval* easeActionWithAction(ActionInterval* action) override;

 protected:
  bool inSceneOnTop() const override { return false; }
  void startEffect() override;
};

// Out squeezes shut in half the time (ScaleTo: columns close sideways, rows
// close vertically; eased by EaseInOut rate 3), then the scenes swap.
class TransitionSplitCols : public TransitionScene, public TransitionEaseScene {
 public:
  CC_TRANSITION_CREATE(TransitionSplitCols)
  virtual ActionInterval* action();
  ActionInterval* easeActionWithAction(ActionInterval* action) override;

 protected:
  void startEffect() override;
  void halfway() override { hideOutShowIn(); }
};

class TransitionSplitRows : public TransitionSplitCols {
 public:
  CC_TRANSITION_CREATE(TransitionSplitRows)
  ActionInterval* action() override;
};

// Out fades out and moves away towards a corner or side by the size given
// to actionWithSize (a Spawn of FadeOut and MoveBy), over the incoming scene.
class TransitionFadeTR : public TransitionScene, public TransitionEaseScene {
 public:
  CC_TRANSITION_CREATE(TransitionFadeTR)
  virtual ActionInterval* actionWithSize(const Size& size);
  ActionInterval* easeActionWithAction(ActionInterval* action) override;

 protected:
  bool inSceneOnTop() const override { return false; }
  void startEffect() override;
  // FadeOut and MoveBy(delta) together over the duration.
  ActionInterval* fadeAway(const Vec2& delta) const;
};

class TransitionFadeBL : public TransitionFadeTR {
 public:
  CC_TRANSITION_CREATE(TransitionFadeBL)
  ActionInterval* actionWithSize(const Size& size) override;
};

class TransitionFadeUp : public TransitionFadeTR {
 public:
  CC_TRANSITION_CREATE(TransitionFadeUp)
  ActionInterval* actionWithSize(const Size& size) override;
};

class TransitionFadeDown : public TransitionFadeTR {
 public:
  CC_TRANSITION_CREATE(TransitionFadeDown)
  ActionInterval* actionWithSize(const Size& size) override;
};

// Forwards, the outgoing page turns away to the left; backwards, the
// incoming page turns in from the left (MoveBy of the size's width).
class TransitionPageTurn : public TransitionScene {
 public:
  static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);

  bool initWithDuration(float duration, Scene* scene, bool backwards);
  ActionInterval* actionWithSize(const Size& size);
  bool isBackwards() const { return _back; }

 protected:
  bool inSceneOnTop() const override { return _back; }
  void startEffect() override;

 private:
  bool _back = true;
};

// A progress timer over the two scenes wipes from one percentage to another
// (ProgressFromTo). The base class has no timer of its own.
class TransitionProgress : public TransitionScene {
 public:
  CC_TRANSITION_CREATE(TransitionProgress)
  // The running timer; null outside the effect and for the base class.
  ProgressTimer* getProgressTimer() const { return _timer; }

 protected:
  bool inSceneOnTop() const override { return false; }
  void startEffect() override;
  void endEffect() override;
  // A timer of size set up for the kind of wipe, not autoreleased; null: none.
  virtual ProgressTimer* makeTimer(const Size& size) const { return nullptr; }
  virtual float fromPercentage() const { return 100.0f; }
  virtual float toPercentage() const { return 0.0f; }

 private:
  ProgressTimer* _timer = nullptr;  // a child while the effect runs
};

class TransitionProgressRadialCCW : public TransitionProgress {
 public:
  CC_TRANSITION_CREATE(TransitionProgressRadialCCW)

 protected:
  ProgressTimer* makeTimer(const Size& size) const override;
};

class TransitionProgressRadialCW : public TransitionProgress {
 public:
  CC_TRANSITION_CREATE(TransitionProgressRadialCW)

 protected:
  ProgressTimer* makeTimer(const Size& size) const override;
};

class TransitionProgressHorizontal : public TransitionProgress {
 public:
  CC_TRANSITION_CREATE(TransitionProgressHorizontal)

 protected:
  ProgressTimer* makeTimer(const Size& size) const override;
};

class TransitionProgressVertical : public TransitionProgress {
 public:
  CC_TRANSITION_CREATE(TransitionProgressVertical)

 protected:
  ProgressTimer* makeTimer(const Size& size) const override;
};

// The incoming scene grows from the middle.
class TransitionProgressInOut : public TransitionProgress {
 public:
  CC_TRANSITION_CREATE(TransitionProgressInOut)

 protected:
  bool inSceneOnTop() const override { return true; }
  ProgressTimer* makeTimer(const Size& size) const override;
  float fromPercentage() const override { return 0.0f; }
  float toPercentage() const override { return 100.0f; }
};

// The outgoing scene shrinks to the middle.
class TransitionProgressOutIn : public TransitionProgress {
 public:
  CC_TRANSITION_CREATE(TransitionProgressOutIn)

 protected:
  ProgressTimer* makeTimer(const Size& size) const override;
};

}  // namespace cocos2d
