// cc.Sequence, cc.Spawn, cc.Repeat, cc.RepeatForever, cc.Speed, cc.ReverseTime,
// cc.DelayTime, cc.TargetedAction, cc.Follow, cc.ActionTween
#include <string>

#include "Node.h"
#include "actions/Action.h"
#include "actions/ActionInterval.h"
#include "actions/ActionTween.h"
#include "kit/shapes.h"

using namespace cocos2d;
using jsb::sig;

// cc.Sequence — prototype table (create is hand-written)
JSB_METHOD   (Sequence, initWithTwoActions);

// cc.Spawn — prototype table (create is hand-written)
JSB_METHOD   (Spawn, initWithTwoActions);

// cc.Repeat — prototype and static tables
JSB_METHOD   (Repeat, setInnerAction);
JSB_METHOD   (Repeat, initWithAction);
JSB_METHOD   (Repeat, getInnerAction);
JSB_METHOD   (Repeat, create);

// cc.RepeatForever — prototype and static tables
JSB_METHOD   (RepeatForever, setInnerAction);
JSB_METHOD   (RepeatForever, initWithAction);
JSB_METHOD   (RepeatForever, getInnerAction);
JSB_METHOD   (RepeatForever, create);

// cc.Speed — prototype and static tables
JSB_METHOD   (Speed, setInnerAction);
JSB_METHOD_AS(Speed, "_getSpeed", getSpeed);
JSB_METHOD_AS(Speed, "_setSpeed", setSpeed);
JSB_METHOD   (Speed, initWithAction);
JSB_METHOD   (Speed, getInnerAction);
JSB_METHOD   (Speed, create);

// cc.ReverseTime — prototype and static tables
JSB_METHOD   (ReverseTime, initWithAction);
JSB_METHOD   (ReverseTime, create);

// cc.DelayTime — static table
JSB_METHOD   (DelayTime, create);

// cc.TargetedAction — prototype table ("ctor" is with the class table) and static table
JSB_OVERLOAD (TargetedAction, getForcedTarget, sig<Node*()>);
JSB_METHOD   (TargetedAction, initWithTarget);
JSB_METHOD   (TargetedAction, setForcedTarget);
JSB_METHOD   (TargetedAction, create);

// cc.Follow — prototype and static tables; a missing world rectangle is Rect::ZERO
JSB_METHOD   (Follow, setBoundarySet);
JSB_DEFAULTS (Follow, initWithTarget, bool(Node*, const Rect&), /*rect*/ [] { return Rect::ZERO; });
JSB_METHOD   (Follow, isBoundarySet);
JSB_DEFAULTS (Follow, create, Follow*(Node*, const Rect&), /*rect*/ [] { return Rect::ZERO; });

// cc.ActionTween — prototype table ("ctor" is with the class table) and static table
JSB_METHOD   (ActionTween, initWithDuration);
JSB_METHOD   (ActionTween, create);
