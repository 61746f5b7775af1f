/*
 * Animates a node's opacity, colour and visibility over time. Each action stores its settings at
 * init and records the target's current look in startWithTarget, which therefore has to run before
 * update. The fades and tints compute every update from that recorded start through mix, never
 * from the previous frame, so updates may repeat or come out of order. Blink only toggles
 * visibility and puts the recorded state back in stop.
 */
#include "actions/ActionAppearance.h"

#include <cmath>

#include "Node.h"
#include "actions/ActionMakers.h"

namespace cocos2d {

namespace {

// A component between from and from + delta at time t, within 0 to 255:
// scripts may call update with any time, and a NaN or an out-of-range value
// must never reach the 8-bit cast.
uint8_t mix(float from, float delta, float t) {
  const float v = from + delta * t;
  // Written as a negated test because every comparison with NaN is false: NaN lands here and
  // becomes 0, where v <= 0.0f would let it through.
  if (!(v > 0.0f)) return 0;
  if (v >= 255.0f) return 255;
  // The cast drops the fraction: halfway from 0 to 255 is 127.5, which gives 127.
  return static_cast<uint8_t>(v);
}

}  // namespace

// ---- FadeTo, FadeIn, FadeOut --------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return makeTimed<FadeTo>(duration, opacity); }

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
  ActionInterval::initWithDuration(duration);
  _toOpacity = opacity;
  return true;
}

FadeTo* FadeTo::clone() const { return create(_duration, _toOpacity); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) _fromOpacity = target->getOpacity();
}

void FadeTo::update(float time) {
  Node* target = getTarget();
  if (!target) return;
  // The delta is signed, so one formula fades both ways: from 200 to 50 it is -150, and time 0.5
  // gives 125.
  target->setOpacity(mix(_fromOpacity, static_cast<float>(_toOpacity) - _fromOpacity, time));
}

void FadeTo::startUndoing(Node* target, uint8_t otherwise) {
  // The qualified name matters: a virtual call would reach FadeIn's or FadeOut's override, which
  // calls startUndoing again without end.
  FadeTo::startWithTarget(target);
  FadeTo* undone = _reverseAction.get();
  // Rewritten on every start, so the opacity given at creation does not decide where these fades
  // end. If a fade in started at 40, its reverse ends at 40 instead of 0.
  _toOpacity = undone ? undone->getFromOpacity() : otherwise;
}

FadeIn* FadeIn::create(float duration) { return makeTimed<FadeIn>(duration, uint8_t{255}); }

FadeIn* FadeIn::clone() const { return create(_duration); }

// The new fade reads this one's first opacity only when it starts, so this fade should have
// started by then. The const_cast is there because the weak link takes a non-const pointer;
// startUndoing only reads through it.
FadeTo* FadeIn::reverse() const {
  FadeOut* back = FadeOut::create(_duration);
  if (back) back->setReverseAction(const_cast<FadeIn*>(this));
  return back;
}

FadeOut* FadeOut::create(float duration) { return makeTimed<FadeOut>(duration, uint8_t{0}); }

// The copy has no reverse action, so it fades to 0 even when this one was undoing a fade in.
FadeOut* FadeOut::clone() const { return create(_duration); }

FadeTo* FadeOut::reverse() const {
  FadeIn* back = FadeIn::create(_duration);
  if (back) back->setReverseAction(const_cast<FadeOut*>(this));
  return back;
}

// ---- TintTo, TintBy -----------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return makeTimed<TintTo>(duration, red, green, blue);
}

TintTo* TintTo::create(float duration, const Color3B& color) {
  return makeTimed<TintTo>(duration, color.r, color.g, color.b);
}

bool TintTo::initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  ActionInterval::initWithDuration(duration);
  _to = Color3B(red, green, blue);
  return true;
}

TintTo* TintTo::clone() const { return create(_duration, _to); }

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) _from = target->getColor();
}

void TintTo::update(float time) {
  Node* target = getTarget();
  if (!target) return;
  target->setColor(Color3B(mix(_from.r, static_cast<float>(_to.r) - _from.r, time),
                           mix(_from.g, static_cast<float>(_to.g) - _from.g, time),
                           mix(_from.b, static_cast<float>(_to.b) - _from.b, time)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  return makeTimed<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  ActionInterval::initWithDuration(duration);
  _deltaR = deltaRed;
  _deltaG = deltaGreen;
  _deltaB = deltaBlue;
  return true;
}

TintBy* TintBy::clone() const { return create(_duration, _deltaR, _deltaG, _deltaB); }

TintBy* TintBy::reverse() const {
  // -(-32768) wraps to -32768, as the engine's 16-bit negation does.
  auto negate = [](int16_t d) { return static_cast<int16_t>(-static_cast<int>(d)); };
  return create(_duration, negate(_deltaR), negate(_deltaG), negate(_deltaB));
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  // The components are copied as a fixed base. Adding the delta to the live colour on each update
  // would make it pile up frame after frame.
  const Color3B& c = target->getColor();
  _fromR = c.r;
  _fromG = c.g;
  _fromB = c.b;
}

void TintBy::update(float time) {
  Node* target = getTarget();
  if (!target) return;
  // With red at 200 and a delta of 100, time 0.25 gives 225, while time 1 reaches 300 and is held
  // at 255.
  target->setColor(Color3B(mix(_fromR, _deltaR, time), mix(_fromG, _deltaG, time), mix(_fromB, _deltaB, time)));
}

// ---- Blink --------------------------------------------------------------------------

Blink* Blink::create(float duration, int blinks) { return makeTimed<Blink>(duration, blinks); }

bool Blink::initWithDuration(float duration, int blinks) {
  ActionInterval::initWithDuration(duration);
  _times = blinks;
  return true;
}

Blink* Blink::clone() const { return create(_duration, _times); }

Blink* Blink::reverse() const { return create(_duration, _times); }

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) _originalState = target->isVisible();
}

void Blink::stop() {
  // An action stopped during a hidden half would otherwise leave the target invisible.
  if (Node* target = getTarget()) target->setVisible(_originalState);
  ActionInterval::stop();
}

void Blink::update(float time) {
  Node* target = getTarget();
  if (!target || isDone()) return;
  // Each blink is hidden for the first half of its slice, shown for the second.
  const float slice = 1.0f / static_cast<float>(_times);
  // With 4 blinks a slice is 0.25: time 0.3 leaves 0.05, hidden, and time 0.4 leaves 0.15, shown.
  // The shown half makes the target visible even if it began hidden.
  const float m = std::fmod(time, slice);
  target->setVisible(m > slice / 2.0f);
}

}  // namespace cocos2d
