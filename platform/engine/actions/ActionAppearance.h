// Interval actions that change how their target looks: opacity, colour and
// visibility.
#pragma once

#include <cstdint>

#include "Color.h"
#include "Weak.h"
#include "actions/Action.h"

namespace cocos2d {

// Fades from the target's opacity when it starts to the given one.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);

  FadeTo* clone() const override;
  FadeTo* reverse() const override { return nullptr; }

  bool initWithDuration(float duration, uint8_t opacity);
  uint8_t getFromOpacity() const { return _fromOpacity; }
  uint8_t getToOpacity() const { return _toOpacity; }

  void startWithTarget(Node* target) override;
  void update(float time) override;

 protected:
  // The fade this one undoes (FadeIn, FadeOut): it ends at the opacity that
  // one started from. Kept weakly, as the engine keeps it: it reads as none
  // once it has been destroyed.
  void setReverseAction(FadeTo* action) { _reverseAction = action; }
  FadeTo* getReverseAction() const { return _reverseAction.get(); }
  // Starts toward the reverse action's first opacity, or otherwise without one.
  void startUndoing(Node* target, uint8_t otherwise);

  uint8_t _toOpacity = 0;
  uint8_t _fromOpacity = 0;

 private:
  Weak<FadeTo> _reverseAction;
};

// Fades in to full opacity, or out to none, unless undoing a reverse action.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);

  FadeIn* clone() const override;
  // A fade out whose reverse action is this fade.
  FadeTo* reverse() const override;

  using FadeTo::getReverseAction;
  using FadeTo::setReverseAction;

  void startWithTarget(Node* target) override { startUndoing(target, 255); }
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);

  FadeOut* clone() const override;
  FadeTo* reverse() const override;

  using FadeTo::getReverseAction;
  using FadeTo::setReverseAction;

  void startWithTarget(Node* target) override { startUndoing(target, 0); }
};

// Tints from the target's colour when it starts to the given one.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color);

  TintTo* clone() const override;
  TintTo* reverse() const override { return nullptr; }

  bool initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue);

  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  Color3B _to;
  Color3B _from;
};

// Tints by signed deltas per component; the colour stays within 0 to 255.
class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

  TintBy* clone() const override;
  TintBy* reverse() const override;

  bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  int16_t getDeltaR() const { return _deltaR; }
  int16_t getDeltaG() const { return _deltaG; }
  int16_t getDeltaB() const { return _deltaB; }

  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  int16_t _deltaR = 0;
  int16_t _deltaG = 0;
  int16_t _deltaB = 0;
  int16_t _fromR = 0;
  int16_t _fromG = 0;
  int16_t _fromB = 0;
};

// Hides and shows the target `blinks` times; it ends as visible as it began.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int blinks);

  Blink* clone() const override;
  Blink* reverse() const override;

  bool initWithDuration(float duration, int blinks);
  int getTimes() const { return _times; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float time) override;

 private:
  int _times = 0;
  bool _originalState = true;
};

}  // namespace cocos2d
