// An on/off switch: a tap toggles it; every setOn sends VALUE_CHANGED.
#pragma once

#include "extension/Control.h"

namespace cocos2d {

class Sprite;
class Label;

namespace extension {

// The state lives in _on and changes only through setOn once set-up is done. A touch toggles when
// it ends, not when it begins.
class ControlSwitch : public Control {
 public:
  static ControlSwitch* create(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite,
                               Sprite* thumbSprite);
  static ControlSwitch* create(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite,
                               Sprite* thumbSprite, Label* onLabel, Label* offLabel);
  ControlSwitch() = default;
  ~ControlSwitch() override;

  // Same as the longer overload with both labels null.
  bool initWithMaskSprite(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite,
                          Sprite* thumbSprite);
  // Returns false when a sprite is null or the base class fails to initialise; the labels are
  // optional.
  bool initWithMaskSprite(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite,
                          Sprite* thumbSprite, Label* onLabel, Label* offLabel);

  void setOn(bool isOn);
  void setOn(bool isOn, bool animated);
  bool isOn() const { return _on; }
  // True once the current or last touch has moved; a new accepted touch or a cancelled one clears
  // it.
  bool hasMoved() const { return _moved; }
  // In control space; a null touch gives the origin.
  Vec2 locationFromTouch(Touch* touch);

  Sprite* getMaskSprite() const { return _maskSprite; }
  Label* getOnLabel() const { return _onLabel; }
  Label* getOffLabel() const { return _offLabel; }

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 private:
  // False only until initWithMaskSprite succeeds, which turns it on.
  bool _on = false;
  bool _moved = false;
  Kept<Sprite> _maskSprite{this};
  Kept<Sprite> _onSprite{this};
  Kept<Sprite> _offSprite{this};
  Kept<Sprite> _thumbSprite{this};
  Kept<Label> _onLabel{this};
  Kept<Label> _offLabel{this};
};

}  // namespace extension
}  // namespace cocos2d
