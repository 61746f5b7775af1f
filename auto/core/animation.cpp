// cc.Animation, cc.AnimationFrame, cc.AnimationCache, cc.Animate
#include "Animation.h"
#include "actions/Animate.h"
#include "kit/names.h"
#include "kit/shapes.h"
#include "textures/SpriteFrame.h"
#include "textures/Texture2D.h"

using namespace cocos2d;
using jsb::sig;

// cc.Animation — prototype table. initWithSpriteFrames fills in a delay of 0
// and one loop.
JSB_METHOD   (Animation, getLoops);
JSB_METHOD   (Animation, addSpriteFrame);
JSB_METHOD   (Animation, setRestoreOriginalFrame);
JSB_METHOD   (Animation, clone);
JSB_METHOD   (Animation, getDuration);
JSB_METHOD   (Animation, initWithAnimationFrames);
JSB_METHOD   (Animation, init);
JSB_METHOD   (Animation, setFrames);
JSB_METHOD   (Animation, getFrames);
JSB_METHOD   (Animation, setLoops);
JSB_METHOD   (Animation, setDelayPerUnit);
JSB_METHOD   (Animation, addSpriteFrameWithFile);
JSB_METHOD   (Animation, getTotalDelayUnits);
JSB_METHOD   (Animation, getDelayPerUnit);
JSB_DEFAULTS (Animation, initWithSpriteFrames, bool(const Vector<SpriteFrame*>&, float, unsigned int),
              /*delay*/ 0, /*loops*/ 1u);
JSB_METHOD   (Animation, getRestoreOriginalFrame);
JSB_METHOD   (Animation, addSpriteFrameWithTexture);

// cc.Animation — static table. createWithAnimationFrames is the engine's
// create: two arguments with one loop, three, or none.
JSB_OVERLOAD_AS(Animation, "createWithAnimationFrames", create,
              sig<Animation*(const Vector<AnimationFrame*>&, float, unsigned int), /*loops*/ 1u>,
              sig<Animation*()>);
JSB_DEFAULTS (Animation, createWithSpriteFrames, Animation*(const Vector<SpriteFrame*>&, float, unsigned int),
              /*delay*/ 0, /*loops*/ 1u);

// cc.AnimationFrame — prototype table. getUserInfo exists in a constant and a
// non-constant form: the plain count message.
JSB_METHOD   (AnimationFrame, setSpriteFrame);
JSB_OVERLOAD (AnimationFrame, getUserInfo, sig<ValueMap&()>);
JSB_METHOD   (AnimationFrame, setDelayUnits);
JSB_METHOD   (AnimationFrame, clone);
JSB_METHOD   (AnimationFrame, getSpriteFrame);
JSB_METHOD   (AnimationFrame, getDelayUnits);
JSB_METHOD   (AnimationFrame, setUserInfo);
JSB_METHOD   (AnimationFrame, initWithSpriteFrame);

// cc.AnimationFrame — static table.
JSB_METHOD   (AnimationFrame, create);

// cc.AnimationCache — prototype table.
JSB_NAMES    (AnimationCache, getAnimation);
JSB_NAMES    (AnimationCache, addAnimation);
JSB_METHOD   (AnimationCache, init);
JSB_METHOD   (AnimationCache, addAnimationsWithDictionary);
JSB_NAMES    (AnimationCache, removeAnimation);
JSB_METHOD_AS(AnimationCache, "addAnimations", addAnimationsWithFile);

// cc.AnimationCache — static table.
JSB_METHOD   (AnimationCache, destroyInstance);
JSB_METHOD   (AnimationCache, getInstance);

// cc.Animate — prototype table. getAnimation exists in a constant and a
// non-constant form: the plain count message.
JSB_OVERLOAD (Animate, getAnimation, sig<Animation*()>);
JSB_METHOD   (Animate, initWithAnimation);
JSB_METHOD   (Animate, setAnimation);

// cc.Animate — static table.
JSB_METHOD   (Animate, create);
