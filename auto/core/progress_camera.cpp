// cc.ProgressTimer, cc.ProgressTo, cc.ProgressFromTo, cc.ActionCamera and
// cc.OrbitCamera ("ctor" rows are with the class table).
#include "actions/ActionCamera.h"
#include "actions/ActionProgress.h"
#include "kit/shapes.h"
#include "nodes/ProgressTimer.h"
#include "nodes/Sprite.h"

using namespace cocos2d;
using jsb::sig;

// cc.ProgressTimer
JSB_METHOD   (ProgressTimer, initWithSprite);
JSB_METHOD   (ProgressTimer, isReverseDirection);
JSB_METHOD   (ProgressTimer, setBarChangeRate);
JSB_METHOD   (ProgressTimer, getPercentage);
JSB_METHOD   (ProgressTimer, setSprite);
JSB_METHOD   (ProgressTimer, getType);
JSB_METHOD   (ProgressTimer, getSprite);
JSB_METHOD   (ProgressTimer, setMidpoint);
JSB_METHOD   (ProgressTimer, getBarChangeRate);
// One list, but the plain count message.
JSB_OVERLOAD (ProgressTimer, setReverseDirection, sig<void(bool)>);
JSB_METHOD   (ProgressTimer, getMidpoint);
JSB_METHOD   (ProgressTimer, setPercentage);
JSB_METHOD   (ProgressTimer, setType);
JSB_METHOD   (ProgressTimer, create);

// cc.ProgressTo, cc.ProgressFromTo
JSB_METHOD   (ProgressTo, initWithDuration);
JSB_METHOD   (ProgressTo, create);
JSB_METHOD   (ProgressFromTo, initWithDuration);
JSB_METHOD   (ProgressFromTo, create);

// cc.ActionCamera: three numbers, then a Vec3.
JSB_OVERLOAD (ActionCamera, setEye, sig<void(float, float, float)>, sig<void(const Vec3&)>);
JSB_METHOD   (ActionCamera, getEye);
JSB_METHOD   (ActionCamera, setUp);
JSB_METHOD   (ActionCamera, getCenter);
JSB_METHOD   (ActionCamera, setCenter);
JSB_METHOD   (ActionCamera, getUp);

// cc.OrbitCamera: sphericalRadius has out-parameters that never convert, so
// it always fails after the count.
JSB_METHOD   (OrbitCamera, sphericalRadius);
JSB_METHOD   (OrbitCamera, initWithDuration);
JSB_METHOD   (OrbitCamera, create);
