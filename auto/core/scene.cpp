// cc.Scene, cc.Scheduler
#include "EventCustom.h"
#include "Renderer.h"
#include "Scene.h"
#include "Scheduler.h"
#include "kit/shapes.h"
#include "nodes/Camera.h"

using namespace cocos2d;

// cc.Scene — prototype table ("ctor" is with the class table)
JSB_METHOD   (Scene, setCameraOrderDirty);
JSB_METHOD   (Scene, render);
JSB_METHOD   (Scene, onProjectionChanged);
JSB_METHOD   (Scene, initWithSize);
JSB_METHOD   (Scene, getDefaultCamera);

// cc.Scene — static table
JSB_METHOD   (Scene, createWithSize);
JSB_METHOD   (Scene, create);

// cc.Scheduler — prototype table
JSB_METHOD   (Scheduler, setTimeScale);
JSB_METHOD   (Scheduler, unscheduleAllWithMinPriority);
JSB_METHOD   (Scheduler, update);
JSB_METHOD   (Scheduler, unscheduleScriptEntry);
JSB_METHOD   (Scheduler, performFunctionInCocosThread);
JSB_METHOD   (Scheduler, unscheduleAll);
JSB_METHOD   (Scheduler, getTimeScale);
