/*
 * Runs a scene change as a scene of its own, which holds an outgoing and an incoming scene and
 * draws both while timed actions play on them. Initialising picks and checks the pair. onEnter
 * then takes over the outgoing scene, enters the incoming one, saves both looks and calls the
 * subclass's startEffect. Timers lead from there to finish, which restores the looks, and to
 * setNewScene, which asks the director to put the incoming scene in the transition's place. onExit
 * cleans up whenever the transition leaves, and settles which scenes it still has to exit.
 */
#include "transitions/Transition.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Director.h"
#include "KeepAlive.h"
#include "Kept.h"
#include "Log.h"
#include "Scheduler.h"
#include "actions/ActionAppearance.h"
#include "actions/ActionCamera.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ActionProgress.h"
#include "actions/ActionTransform.h"
#include "nodes/Layer.h"
#include "nodes/ProgressTimer.h"

namespace cocos2d {

namespace {

// The tag of the actions a transition runs on its scenes, so that ending
// the effect stops exactly those.
constexpr int kEffectTag = 0x54524e53;
// Each timer has its own key on the same target, so one can be cancelled without the others.
const char* const kFinishKey = "TransitionScene.finish";
const char* const kHalfwayKey = "TransitionScene.halfway";
const char* const kNewSceneKey = "TransitionScene.newScene";

Size winSize() { return Director::getInstance()->getWinSize(); }

// A part that could not be made turns the whole sequence into null, which runEffect ignores. The
// transition then still ends on its timers, just without that effect.
FiniteTimeAction* sequence(FiniteTimeAction* one, FiniteTimeAction* two) {
  return one && two ? Sequence::createWithTwoActions(one, two) : nullptr;
}

FiniteTimeAction* spawn(FiniteTimeAction* one, FiniteTimeAction* two) {
  return one && two ? Spawn::createWithTwoActions(one, two) : nullptr;
}

// The class of a transition as its lines name it ("TransitionFade").
std::string classOf(const TransitionScene* t) {
  // Dereferencing makes typeid report the object's dynamic class, so a refusal in the base class's
  // init still names TransitionFade.
  const char* mangled = typeid(*t).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // The mangled name serves as a fallback when demangling fails.
  std::string name = status == 0 && demangled ? demangled : mangled;
  // __cxa_demangle allocates its result with malloc, so it is freed here, after the copy into
  // name.
  std::free(demangled);
  constexpr std::string_view kSpace = "cocos2d::";
  if (name.starts_with(kSpace)) name.erase(0, kSpace.size());
  return name;
}

}  // namespace

// ---- TransitionScene ------------------------------------------------------------

TransitionScene* TransitionScene::create(float t, Scene* scene) {
  return make<TransitionScene>([&](TransitionScene* x) { return x->initWithDuration(t, scene); });
}

TransitionScene::TransitionScene() = default;

TransitionScene::~TransitionScene() {
  // Its timers call into this transition.
  getScheduler()->unscheduleAllForTarget(this);
  // The outgoing scene may outlive this transition, and its _exitOwedBy would then point at freed
  // memory.
  if (_outScene && _outScene->_exitOwedBy == this) _outScene->_exitOwedBy = nullptr;
  for (Scene* scene : {_inScene.get(), _outScene.get()}) {
    // Undoes the counting in setScene. The slots are released only after this body, so both scenes
    // are still alive here.
    if (auto* t = dynamic_cast<TransitionScene*>(scene)) --t->_holders;
  }
}

// A plain scene counts as 0, a transition as its own depth.
int TransitionScene::nestingOf(const Scene* scene) {
  auto* t = dynamic_cast<const TransitionScene*>(scene);
  return t ? t->_nesting : 0;
}

// Returns the reason as text for the log, or null when the pair is acceptable. It changes nothing,
// so a refused init leaves the transition as it was.
const char* TransitionScene::refusal(const Scene* scene, const Scene* running, const Scene* out) const {
  if (!scene) return "no scene to bring in";
  if (scene == this) return "a transition cannot bring itself in";
  // Its scenes are entered (or its holder counted its nesting).
  if (isRunning()) return "the transition is running";
  if (_holders > 0) return "the transition is a scene of another transition";
  if (scene == running) return "the scene to bring in is the running scene";
  // The new transition will be one deeper than its deepest scene: a scene of nesting 127 is
  // accepted and gives 128, one of 128 is refused.
  if (std::max(nestingOf(scene), nestingOf(out)) >= MAX_NESTING) {
    return "transitions would nest deeper than 128";
  }
  return nullptr;
}

bool TransitionScene::initWithDuration(float t, Scene* scene) {
  static_assert(MAX_NESTING == 128, "the refusal's line says 128");
  Scene* running = Director::getInstance()->getRunningScene();
  // Made while a transition runs, this one goes on from the scene that one
  // brings in (from the one it takes out, when this one brings in the same
  // again), not from the transition: however fast one replaces the other,
  // none nests in the next.
  Scene* out = running;
  if (auto* cut = dynamic_cast<TransitionScene*>(running); cut && cut->_inScene) {
    // With a transition from A to B running, a new one to C takes out B, and a new one to B takes
    // out A.
    out = scene == cut->_inScene ? cut->_outScene : cut->_inScene;
  }
  const char* why = refusal(scene, running, out);
  // With no scene running there is nothing to take out, so an empty scene stands in. It is made
  // only once the request has passed the checks.
  if (!out && !why) {
    out = Scene::create();
    if (!out) why = "no memory for an empty outgoing scene";
  }
  const std::string who = classOf(this) + (_creating ? "::create" : "::initWithDuration");
  if (why) {
    log("%s: refused, %s", who.c_str(), why);
    return false;
  }
  // All or nothing: the outgoing scene is checked first, and keeping the
  // incoming one adds no way back to this transition, so once that is kept
  // the outgoing one passes its slot's check too.
  if (!mayKeep(this, out, who.c_str()) || !setScene(_inScene, scene, who.c_str()) ||
      !setScene(_outScene, out, who.c_str())) {
    return false;
  }
  _duration = t;
  // Two plain scenes give 1; bringing in a transition of nesting 1 gives 2.
  _nesting = 1 + std::max(nestingOf(scene), nestingOf(out));
  return true;
}

// Fills a slot and keeps _holders equal to the number of slots a transition sits in, which refusal
// relies on. On failure both the slot's scene and the count stay as before.
bool TransitionScene::setScene(Kept<Scene>& slot, Scene* scene, const char* who) {
  Scene* const was = slot.get();
  // Without this exit, setting the same scene again would touch the counts for no change.
  if (was == scene) return true;
  // Counted out before the slot lets go of it, which may free it.
  auto* before = dynamic_cast<TransitionScene*>(was);
  if (before) --before->_holders;
  // Through the director, which keeps what a transition it keeps holds.
  if (!Director::getInstance()->setTransitionScene(this, slot, scene, who)) {
    // The old scene stays in its slot, so it is counted in again.
    if (before) ++before->_holders;
    return false;
  }
  if (auto* t = dynamic_cast<TransitionScene*>(scene)) ++t->_holders;
  return true;
}

// True when the running scene is the one this transition takes out, given that it also has a scene
// to bring in.
bool TransitionScene::takesOutgoing(const Scene* running) const {
  return running && _inScene && _outScene == running;
}

// Settles who must exit which scene when next follows this transition, so it has to run before
// onExit, which acts on the flags left here. True means next is the incoming scene and is already
// entered.
bool TransitionScene::handsOverTo(Scene* next) {
  auto* after = dynamic_cast<TransitionScene*>(next);
  // Both transitions take out the same scene, so the duty to call its onExit moves to the later
  // one. Otherwise this transition's onExit would exit a scene the next one still shows.
  if (after && _outScene && after->_outScene == _outScene && _outScene->_exitOwedBy == this) {
    _outScene->_exitOwedBy = after;
  }
  // If this transition did not enter the incoming scene, it has no exit of that scene to give up.
  if (!_enteredIn) return false;
  if (next == _inScene) {
    // Cleared so that onExit does not exit the scene that is taking over.
    _enteredIn = false;
    return true;
  }
  // It stays entered; the next transition tells it its exit started.
  if (after && after->_outScene == _inScene) _enteredIn = false;
  return false;
}

// Records what restore writes back, so the two must list the same properties. Effects can change
// any of these without undoing it themselves.
TransitionScene::Look TransitionScene::lookOf(const Node* node) {
  Look look;
  look.position = node->getPosition();
  look.scaleX = node->getScaleX();
  look.scaleY = node->getScaleY();
  look.rotation = node->getRotation();
  look.opacity = node->getOpacity();
  look.anchor = node->getAnchorPoint();
  look.visible = node->isVisible();
  return look;
}

void TransitionScene::restore(Node* node, const Look& look) {
  node->setPosition(look.position);
  node->setScale(look.scaleX, look.scaleY);
  node->setRotation(look.rotation);
  node->setOpacity(look.opacity);
  node->setAnchorPoint(look.anchor);
  node->setVisible(look.visible);
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  // A script's onEnter that calls the engine's enters here twice.
  if (_started) return;
  _started = true;
  // _started is already set, so onExit still does its cleanup for a transition without scenes.
  if (!_inScene || !_outScene) {
    log("TransitionScene: no incoming scene; the transition shows nothing and replaces nothing");
    return;
  }
  // A running outgoing scene is taken: told its exit started, and owed its
  // onExit, unless another transition took it (one that brings this one
  // in, or the one that handed it over).
  if (_outScene->isRunning() && !_outScene->_exitOwedBy) {
    _outScene->_exitOwedBy = this;
    _outScene->onExitTransitionDidStart();
  }
  // The incoming scene may be running already, for instance when an earlier transition entered it.
  // _enteredIn is set only if it was entered here, since that is what makes its exit this
  // transition's duty.
  if (!_inScene->isRunning()) {
    _enteredIn = true;
    _inScene->onEnter();
  }
  // Taken after the incoming scene's onEnter, so what that sets is kept, and before startEffect,
  // so nothing an effect changes gets saved.
  _inLook = lookOf(_inScene);
  _outLook = lookOf(_outScene);
  _looksSaved = true;
  startEffect();

  Scheduler* scheduler = getScheduler();
  // Both timers fire once after a delay: with a duration of 2, halfway comes after 1 second and
  // finish after 2.
  scheduler->schedule([this](float) { halfway(); }, this, 0.0f, 0, _duration / 2, false, kHalfwayKey);
  scheduler->schedule([this](float) { finish(); }, this, 0.0f, 0, _duration, false, kFinishKey);
}

// Effects pass in the results of create calls unchecked; a null one is dropped here. The tag is
// what lets stopEffect find the action again.
void TransitionScene::runEffect(Node* node, Action* action) {
  if (!node || !action) return;
  action->setTag(kEffectTag);
  node->runAction(action);
}

// Actions stop before the looks go back, so none can alter a restored scene. finish and onExit
// both come through here; _looksSaved lets the looks be written back once, so the second call does
// not undo what was set since.
void TransitionScene::stopEffect() {
  if (_inScene) _inScene->stopAllActionsByTag(kEffectTag);
  if (_outScene) _outScene->stopAllActionsByTag(kEffectTag);
  endEffect();
  if (_looksSaved) {
    _looksSaved = false;
    restore(_inScene, _inLook);
    restore(_outScene, _outLook);
  }
}

void TransitionScene::finish() {
  if (!_inScene || !_outScene) return;
  Scheduler* scheduler = getScheduler();
  // Both timers are cancelled, so neither halfway nor a second finish can follow.
  scheduler->unschedule(kHalfwayKey, this);
  scheduler->unschedule(kFinishKey, this);
  stopEffect();
  // Set after stopEffect, because restoring brings back each scene's saved visibility, which would
  // leave the outgoing scene showing.
  _inScene->setVisible(true);
  _outScene->setVisible(false);
  // Tried each frame until it exits: one finished while another transition
  // brought it in replaces itself once it runs.
  scheduler->schedule([this](float) { setNewScene(); }, this, 0.0f, CC_REPEAT_FOREVER, 0.0f, !isRunning(),
                      kNewSceneKey);
}

void TransitionScene::setNewScene() {
  Director* director = Director::getInstance();
  // Only the running transition replaces itself, and only while nothing
  // else is to take its place: a scene change asked for since stands.
  if (director->getRunningScene() != this || director->getSceneOnTop() != this || !_inScene) return;
  // Cancelled before the request, so the replacement is asked for once and not again on the next
  // frame.
  getScheduler()->unschedule(kNewSceneKey, this);
  director->replaceScene(_inScene);
}

void TransitionScene::hideOutShowIn() {
  if (_inScene) _inScene->setVisible(true);
  if (_outScene) _outScene->setVisible(false);
}

void TransitionScene::onExit() {
  Scene::onExit();
  // A second onExit, or one without an onEnter, must not settle the scenes' exits again.
  if (!_started) return;
  _started = false;
  Scheduler* scheduler = getScheduler();
  // Timers go first, so none can act on a transition that has left.
  scheduler->unschedule(kHalfwayKey, this);
  scheduler->unschedule(kFinishKey, this);
  scheduler->unschedule(kNewSceneKey, this);
  stopEffect();
  // Skipped when handsOverTo passed the debt on or another transition took the scene. The mark is
  // cleared before onExit, so code run by that call already sees the scene as free.
  if (_outScene && _outScene->_exitOwedBy == this) {
    _outScene->_exitOwedBy = nullptr;
    _outScene->onExit();
  }
  // Shown again for a scene that runs later (one below on the stack).
  if (_outScene) _outScene->setVisible(true);
  // Still set only if handsOverTo did not clear it.
  if (_enteredIn) {
    // Cut short, not handed over: the incoming scene leaves as a running
    // scene does.
    _enteredIn = false;
    _inScene->onExitTransitionDidStart();
    _inScene->onExit();
  }
}

void TransitionScene::draw(Renderer* renderer, const Mat4& transform, unsigned int flags) {
  // A transition placed inside its own scenes is drawn once.
  if (!_inScene || !_outScene || _drawing) return;
  _drawing = true;
  // The scene visited first ends up underneath, so inSceneOnTop alone decides which one covers the
  // other.
  Scene* below = inSceneOnTop() ? _outScene : _inScene;
  Scene* above = inSceneOnTop() ? _inScene : _outScene;
  // Visiting can run code that drops this transition or its scenes; all three are held until both
  // visits are done and _drawing is reset.
  KeepAlive alive(this, below, above);
  below->visit(renderer, transform, flags);
  above->visit(renderer, transform, flags);
  _drawing = false;
}

// ---- TransitionSceneOriented ------------------------------------------------------

TransitionSceneOriented* TransitionSceneOriented::create(float t, Scene* scene, Orientation orientation) {
  return make<TransitionSceneOriented>(
      [&](TransitionSceneOriented* x) { return x->initWithDuration(t, scene, orientation); });
}

bool TransitionSceneOriented::initWithDuration(float t, Scene* scene, Orientation orientation) {
  if (!TransitionScene::initWithDuration(t, scene)) return false;
  _orientation = orientation;
  return true;
}

// The outgoing scene turns to edge-on in the first half and is hidden, then the incoming one turns
// from edge-on to face the viewer. For RIGHT_OVER the first goes from 0 to 90 degrees and the
// second from 270 to 360; otherwise the signs are reversed.
void TransitionSceneOriented::flip(float angleX, bool zoom) {
  const float half = _duration / 2;
  const float turn = _orientation == Orientation::RIGHT_OVER ? 90.0f : -90.0f;
  FiniteTimeAction* outTurn = OrbitCamera::create(half, 1, 0, 0, turn, angleX, 0);
  FiniteTimeAction* inTurn = OrbitCamera::create(half, 1, 0, 3 * turn, turn, angleX, 0);
  if (zoom) {
    outTurn = spawn(outTurn, ScaleTo::create(half, 0.5f));
    inTurn = spawn(inTurn, ScaleTo::create(half, 1.0f));
    // The incoming scene starts at half size, where the outgoing one ends, and grows back to 1.0
    // during its turn.
    getInScene()->setScale(0.5f);
  }
  // Hidden until the Show in its sequence, which runs after the delay of half the duration.
  getInScene()->setVisible(false);
  runEffect(getOutScene(), sequence(outTurn, Hide::create()));
  runEffect(getInScene(), sequence(DelayTime::create(half), sequence(Show::create(), inTurn)));
}

// ---- the plain transitions -----------------------------------------------------------

void TransitionRotoZoom::startEffect() {
  const float half = _duration / 2;
  // The incoming scene waits almost invisibly small while the outgoing one shrinks and spins two
  // full turns, then does the same in reverse.
  getInScene()->setScale(0.001f);
  runEffect(getOutScene(), spawn(ScaleTo::create(half, 0.001f), RotateBy::create(half, 720.0f)));
  runEffect(getInScene(), sequence(DelayTime::create(half),
                               spawn(ScaleTo::create(half, 1.0f), RotateBy::create(half, 720.0f))));
}

void TransitionJumpZoom::startEffect() {
  const Size win = winSize();
  // Four equal steps: with a duration of 4 the outgoing scene shrinks in second 1 and jumps off to
  // the left in second 2, then the incoming one jumps in during second 3 and grows in second 4.
  const float quarter = _duration / 4;
  getInScene()->setScale(0.5f);
  // One screen width to the right, so the jump by minus that width lands it at 0.
  getInScene()->setPosition(Vec2(win.width, 0.0f));
  FiniteTimeAction* jump = JumpBy::create(quarter, Vec2(-win.width, 0.0f), win.width / 4, 2);
  // Each sequence needs a jump of its own, because an action keeps its target and progress while
  // it runs.
  runEffect(getOutScene(), sequence(ScaleTo::create(quarter, 0.5f), jump ? jump->clone() : nullptr));
  runEffect(getInScene(), sequence(DelayTime::create(2 * quarter), sequence(jump, ScaleTo::create(quarter, 1.0f))));
}

ActionInterval* TransitionMoveInL::action() { return MoveTo::create(_duration, Vec2(0.0f, 0.0f)); }

ActionInterval* TransitionMoveInL::easeActionWithAction(ActionInterval* action) {
  return action ? EaseOut::create(action, 2.0f) : nullptr;
}

// The move goes to the origin whatever the start, so a subclass picks the direction through
// startOffset alone.
void TransitionMoveInL::startEffect() {
  getInScene()->setPosition(startOffset(winSize()));
  runEffect(getInScene(), easeActionWithAction(action()));
}

// slide is the distance both scenes travel; startOffset uses it too, which keeps start and
// movement matched.
ActionInterval* TransitionSlideInL::action() { return MoveBy::create(_duration, slide(winSize())); }
ActionInterval* TransitionSlideInR::action() { return MoveBy::create(_duration, slide(winSize())); }
ActionInterval* TransitionSlideInB::action() { return MoveBy::create(_duration, slide(winSize())); }
ActionInterval* TransitionSlideInT::action() { return MoveBy::create(_duration, slide(winSize())); }

ActionInterval* TransitionSlideInL::easeActionWithAction(ActionInterval* action) {
  return action ? EaseOut::create(action, 2.0f) : nullptr;
}

// The reverse of the travel, so the incoming scene ends at the origin: a slide of (800, 0) starts
// it at (-800, 0).
Vec2 TransitionSlideInL::startOffset(const Size& win) const {
  const Vec2 by = slide(win);
  return Vec2(-by.x, -by.y);
}

void TransitionSlideInL::startEffect() {
  getInScene()->setPosition(startOffset(winSize()));
  runEffect(getInScene(), easeActionWithAction(action()));
  // action is called again for a second object, since one action cannot run on two scenes at once.
  runEffect(getOutScene(), easeActionWithAction(action()));
}

ActionInterval* TransitionShrinkGrow::easeActionWithAction(ActionInterval* action) {
  return action ? EaseOut::create(action, 2.0f) : nullptr;
}

void TransitionShrinkGrow::startEffect() {
  getInScene()->setScale(0.001f);
  // The two scenes scale around different points, at two thirds and one third of the width.
  // stopEffect puts the anchors back.
  getInScene()->setAnchorPoint(Vec2(2 / 3.0f, 0.5f));
  getOutScene()->setAnchorPoint(Vec2(1 / 3.0f, 0.5f));
  runEffect(getOutScene(), easeActionWithAction(ScaleTo::create(_duration, 0.01f)));
  runEffect(getInScene(), easeActionWithAction(ScaleTo::create(_duration, 1.0f)));
}

// ---- fades -------------------------------------------------------------------------

TransitionFade* TransitionFade::create(float t, Scene* scene, const Color3B& color) {
  return make<TransitionFade>([&](TransitionFade* x) { return x->initWithDuration(t, scene, color); });
}

// Leaves _fadeColor at the value it already has.
TransitionFade* TransitionFade::create(float t, Scene* scene) {
  return make<TransitionFade>([&](TransitionFade* x) { return x->initWithDuration(t, scene); });
}

bool TransitionFade::initWithDuration(float t, Scene* scene, const Color3B& color) {
  if (!TransitionScene::initWithDuration(t, scene)) return false;
  _fadeColor = color;
  return true;
}

bool TransitionFade::initWithDuration(float t, Scene* scene) { return TransitionScene::initWithDuration(t, scene); }

void TransitionFade::startEffect() {
  // Removes a layer left from an earlier start, so there is never more than one.
  endEffect();
  LayerColor* layer = LayerColor::create(Color4B(_fadeColor.r, _fadeColor.g, _fadeColor.b, 0));
  if (!layer) return;
  addChild(layer, 2);
  if (layer->getParent() != this) return;  // refused (a tree too deep)
  _layer = layer;
  // The incoming scene starts hidden, so the layer first fades in over the outgoing scene alone.
  // The layer is opaque at half the duration and clear again at the end.
  getInScene()->setVisible(false);
  const float half = _duration / 2;
  runEffect(_layer, sequence(FadeIn::create(half), FadeOut::create(half)));
}

void TransitionFade::endEffect() {
  if (!_layer) return;
  // stopEffect stops actions on the two scenes only; the fade on the layer ends with this cleanup.
  removeChild(_layer, true);
  // Makes the next call a no-op, since both finish and onExit lead here.
  _layer = nullptr;
}

void TransitionCrossFade::startEffect() {
  // FadeIn raises the opacity from 0 while the outgoing scene fades out over the same time.
  getInScene()->setOpacity(0);
  runEffect(getOutScene(), FadeOut::create(_duration));
  runEffect(getInScene(), FadeIn::create(_duration));
}

ActionInterval* TransitionTurnOffTiles::easeActionWithAction(ActionInterval* action) { return action; }

void TransitionTurnOffTiles::startEffect() {
  runEffect(getOutScene(), easeActionWithAction(FadeOut::create(_duration)));
}

// Takes half the duration and narrows the scene to nothing at full height. The rows version does
// the same to the height.
ActionInterval* TransitionSplitCols::action() { return ScaleTo::create(_duration / 2, 0.0f, 1.0f); }
ActionInterval* TransitionSplitRows::action() { return ScaleTo::create(_duration / 2, 1.0f, 0.0f); }

ActionInterval* TransitionSplitCols::easeActionWithAction(ActionInterval* action) {
  return action ? EaseInOut::create(action, 3.0f) : nullptr;
}

void TransitionSplitCols::startEffect() {
  // The outgoing scene collapses alone, with the incoming one hidden at the start.
  getInScene()->setVisible(false);
  runEffect(getOutScene(), easeActionWithAction(action()));
}

ActionInterval* TransitionFadeTR::fadeAway(const Vec2& delta) const {
  // A non-null result of spawn is a Spawn, which is an ActionInterval, so the downcast holds; null
  // stays null.
  return static_cast<ActionInterval*>(spawn(FadeOut::create(_duration), MoveBy::create(_duration, delta)));
}

// The signs set the direction: positive values move the fading scene right and up, negative ones
// left and down.
ActionInterval* TransitionFadeTR::actionWithSize(const Size& size) { return fadeAway(Vec2(size.width, size.height)); }
ActionInterval* TransitionFadeBL::actionWithSize(const Size& size) { return fadeAway(Vec2(-size.width, -size.height)); }
ActionInterval* TransitionFadeUp::actionWithSize(const Size& size) { return fadeAway(Vec2(0.0f, size.height)); }
ActionInterval* TransitionFadeDown::actionWithSize(const Size& size) { return fadeAway(Vec2(0.0f, -size.height)); }

ActionInterval* TransitionFadeTR::easeActionWithAction(ActionInterval* action) { return action; }

void TransitionFadeTR::startEffect() { runEffect(getOutScene(), easeActionWithAction(actionWithSize(winSize()))); }

// ---- page turn ---------------------------------------------------------------------

TransitionPageTurn* TransitionPageTurn::create(float t, Scene* scene, bool backwards) {
  return make<TransitionPageTurn>(
      [&](TransitionPageTurn* x) { return x->initWithDuration(t, scene, backwards); });
}

bool TransitionPageTurn::initWithDuration(float t, Scene* scene, bool backwards) {
  if (!TransitionScene::initWithDuration(t, scene)) return false;
  _back = backwards;
  return true;
}

// Moves by minus the given width, so a positive width goes left and a negative one right.
ActionInterval* TransitionPageTurn::actionWithSize(const Size& size) {
  return MoveBy::create(_duration, Vec2(-size.width, 0.0f));
}

void TransitionPageTurn::startEffect() {
  const Size win = winSize();
  if (!_back) {
    runEffect(getOutScene(), actionWithSize(win));
    return;
  }
  // Backwards, the incoming scene slides in from the left instead. With a width of 800 it starts
  // at -800, and the negated width makes the move +800, which ends at 0.
  getInScene()->setPosition(Vec2(-win.width, 0.0f));
  runEffect(getInScene(), actionWithSize(Size(-win.width, win.height)));
}

// ---- progress ----------------------------------------------------------------------

void TransitionProgress::startEffect() {
  endEffect();
  ProgressTimer* timer = makeTimer(winSize());
  if (!timer) return;
  // makeTimer returns a new object owned by the caller. Autorelease gives up that reference, so
  // the timer is freed even if addChild refuses it.
  timer->autorelease();
  addChild(timer, 2);
  if (timer->getParent() != this) return;  // refused (a tree too deep)
  _timer = timer;
  // Set at once, so a frame drawn before the action's first step already shows the starting
  // amount.
  _timer->setPercentage(fromPercentage());
  runEffect(_timer, ProgressFromTo::create(_duration, fromPercentage(), toPercentage()));
}

// Works as TransitionFade::endEffect does: removal also ends the timer's action, and a repeated
// call does nothing.
void TransitionProgress::endEffect() {
  if (!_timer) return;
  removeChild(_timer, true);
  _timer = nullptr;
}

namespace {
// Returns an owned object or null. With no sprite to take a size from, the content size is set by
// hand, and the position centres the timer on the given area.
ProgressTimer* wipe(const Size& size, ProgressTimer::Type type) {
  auto* timer = new (std::nothrow) ProgressTimer();
  if (!timer) return nullptr;
  timer->initWithSprite(nullptr);
  timer->setContentSize(size);
  timer->setType(type);
  timer->setPosition(Vec2(size.width / 2, size.height / 2));
  return timer;
}
// The midpoint is where the bar stays anchored, and the rate says which axes change with the
// percentage: (1, 0) only the width, (0, 1) only the height, (1, 1) both.
ProgressTimer* bar(const Size& size, const Vec2& midpoint, const Vec2& rate) {
  ProgressTimer* timer = wipe(size, ProgressTimer::Type::BAR);
  if (timer) {
    timer->setMidpoint(midpoint);
    timer->setBarChangeRate(rate);
  }
  return timer;
}
}  // namespace

ProgressTimer* TransitionProgressRadialCCW::makeTimer(const Size& size) const {
  return wipe(size, ProgressTimer::Type::RADIAL);
}

ProgressTimer* TransitionProgressRadialCW::makeTimer(const Size& size) const {
  ProgressTimer* timer = wipe(size, ProgressTimer::Type::RADIAL);
  if (timer) timer->setReverseDirection(true);
  return timer;
}

ProgressTimer* TransitionProgressHorizontal::makeTimer(const Size& size) const {
  // Anchored at x = 1, the right edge, with only the width changing.
  return bar(size, Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f));
}

ProgressTimer* TransitionProgressVertical::makeTimer(const Size& size) const {
  // Anchored at y = 0, the bottom edge, with only the height changing.
  return bar(size, Vec2(0.0f, 0.0f), Vec2(0.0f, 1.0f));
}

ProgressTimer* TransitionProgressInOut::makeTimer(const Size& size) const {
  // Changes in both directions around the centre.
  return bar(size, Vec2(0.5f, 0.5f), Vec2(1.0f, 1.0f));
}

// The same timer as TransitionProgressInOut makes, so a difference between the two has to come
// from elsewhere, such as the percentages startEffect asks for.
ProgressTimer* TransitionProgressOutIn::makeTimer(const Size& size) const {
  return bar(size, Vec2(0.5f, 0.5f), Vec2(1.0f, 1.0f));
}

}  // namespace cocos2d
