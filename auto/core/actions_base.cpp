// cc.Action, cc.FiniteTimeAction, cc.ActionInterval, cc.ActionManager
#include "Node.h"
#include "Vector.h"
#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "kit/shapes.h"

using namespace cocos2d;

// cc.Action — prototype table
JSB_METHOD   (Action, startWithTarget);
JSB_METHOD   (Action, setOriginalTarget);
JSB_METHOD   (Action, clone);
JSB_METHOD   (Action, getOriginalTarget);
// In cocos2d-x this clears the target but leaves the original target, so getOriginalTarget still
// answers afterwards.
JSB_METHOD   (Action, stop);
JSB_METHOD   (Action, update);
JSB_METHOD   (Action, getTarget);
// Takes the seconds since the last frame, whereas update takes progress: 0.5 s into a 2 s interval
// action, update receives 0.25.
JSB_METHOD   (Action, step);
JSB_METHOD   (Action, setTag);
JSB_METHOD   (Action, getTag);
JSB_METHOD   (Action, setTarget);
JSB_METHOD   (Action, isDone);
JSB_METHOD   (Action, reverse);

// cc.FiniteTimeAction — prototype table
JSB_METHOD   (FiniteTimeAction, setDuration);
JSB_METHOD   (FiniteTimeAction, getDuration);

// cc.ActionInterval — prototype table
JSB_METHOD   (ActionInterval, getAmplitudeRate);
JSB_METHOD   (ActionInterval, initWithDuration);
JSB_METHOD   (ActionInterval, setAmplitudeRate);
JSB_METHOD   (ActionInterval, getElapsed);

// cc.ActionManager — prototype table ("ctor" is with the class table)
JSB_METHOD   (ActionManager, getActionByTag);
// Removes the first match on the target; removeAllActionsByTag goes on through the rest.
JSB_METHOD   (ActionManager, removeActionByTag);
JSB_METHOD   (ActionManager, removeAllActions);
JSB_METHOD   (ActionManager, addAction);
JSB_METHOD   (ActionManager, resumeTarget);
JSB_METHOD   (ActionManager, update);
JSB_METHOD   (ActionManager, pauseTarget);
JSB_METHOD   (ActionManager, getNumberOfRunningActionsInTarget);
JSB_METHOD   (ActionManager, removeAllActionsFromTarget);
JSB_METHOD   (ActionManager, resumeTargets);
JSB_METHOD   (ActionManager, removeAction);
JSB_METHOD   (ActionManager, removeAllActionsByTag);
// Returns the targets it paused, the list resumeTargets expects. Targets that were already paused
// are not in it, so handing it back leaves them paused.
JSB_METHOD   (ActionManager, pauseAllRunningActions);
