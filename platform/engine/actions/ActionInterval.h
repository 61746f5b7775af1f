// Interval actions: composition, movement and appearance.
#pragma once

#include "actions/Action.h"

namespace cocos2d {

class Sequence : public ActionInterval {};
class Spawn : public ActionInterval {};
class Repeat : public ActionInterval {};
class RepeatForever : public ActionInterval {};
class ReverseTime : public ActionInterval {};
// Runs an action on a target other than the one running it.
class TargetedAction : public ActionInterval {};
class DelayTime : public ActionInterval {};

class MoveBy : public ActionInterval {};
class MoveTo : public MoveBy {};
class JumpBy : public ActionInterval {};
class JumpTo : public JumpBy {};
class BezierBy : public ActionInterval {};
class BezierTo : public BezierBy {};
class RotateBy : public ActionInterval {};
class RotateTo : public ActionInterval {};
class ScaleTo : public ActionInterval {};
class ScaleBy : public ScaleTo {};
class SkewTo : public ActionInterval {};
class SkewBy : public SkewTo {};

class Blink : public ActionInterval {};
class FadeTo : public ActionInterval {};
class FadeIn : public FadeTo {};
class FadeOut : public FadeTo {};
class TintTo : public ActionInterval {};
class TintBy : public ActionInterval {};

// Plays an animation's frames on a sprite.
class Animate : public ActionInterval {};

}  // namespace cocos2d
