// The scene transitions (the "ctor" of cc.TransitionScene is with the class
// table). Inherited natives keep the name of the class that defines them.
#include "Scene.h"
#include "actions/Action.h"
#include "kit/shapes.h"
#include "transitions/Transition.h"

using namespace cocos2d;
using jsb::sig;
using Orientation = TransitionScene::Orientation;

// cc.TransitionScene
JSB_METHOD   (TransitionScene, getInScene);
JSB_METHOD   (TransitionScene, finish);
JSB_METHOD   (TransitionScene, initWithDuration);
JSB_METHOD   (TransitionScene, getDuration);
JSB_METHOD   (TransitionScene, hideOutShowIn);
JSB_METHOD   (TransitionScene, create);

// cc.TransitionSceneOriented
JSB_METHOD   (TransitionSceneOriented, initWithDuration);
JSB_METHOD   (TransitionSceneOriented, create);

// cc.TransitionEaseScene: reached only through call or apply on another
// class's object; `this` must have the ease interface.
JSB_METHOD   (TransitionEaseScene, easeActionWithAction);

// cc.TransitionCrossFade
JSB_METHOD   (TransitionCrossFade, create);

// cc.TransitionFade: two arguments take the engine's colour.
JSB_OVERLOAD (TransitionFade, initWithDuration,
              sig<bool(float, Scene*)>, sig<bool(float, Scene*, const Color3B&)>);
JSB_OVERLOAD (TransitionFade, create,
              sig<TransitionFade*(float, Scene*)>, sig<TransitionFade*(float, Scene*, const Color3B&)>);

// cc.TransitionFadeTR and its subclasses
JSB_METHOD   (TransitionFadeTR, easeActionWithAction);
JSB_METHOD   (TransitionFadeTR, actionWithSize);
JSB_METHOD   (TransitionFadeTR, create);
JSB_METHOD   (TransitionFadeBL, create);
JSB_METHOD   (TransitionFadeUp, create);
JSB_METHOD   (TransitionFadeDown, create);

// The flips and zoom flips: two arguments take the engine's orientation.
JSB_OVERLOAD (TransitionFlipX, create,
              sig<TransitionFlipX*(float, Scene*)>, sig<TransitionFlipX*(float, Scene*, Orientation)>);
JSB_OVERLOAD (TransitionFlipY, create,
              sig<TransitionFlipY*(float, Scene*)>, sig<TransitionFlipY*(float, Scene*, Orientation)>);
JSB_OVERLOAD (TransitionFlipAngular, create,
              sig<TransitionFlipAngular*(float, Scene*)>, sig<TransitionFlipAngular*(float, Scene*, Orientation)>);
JSB_OVERLOAD (TransitionZoomFlipX, create,
              sig<TransitionZoomFlipX*(float, Scene*)>, sig<TransitionZoomFlipX*(float, Scene*, Orientation)>);
JSB_OVERLOAD (TransitionZoomFlipY, create,
              sig<TransitionZoomFlipY*(float, Scene*)>, sig<TransitionZoomFlipY*(float, Scene*, Orientation)>);
JSB_OVERLOAD (TransitionZoomFlipAngular, create,
              sig<TransitionZoomFlipAngular*(float, Scene*)>,
              sig<TransitionZoomFlipAngular*(float, Scene*, Orientation)>);

// cc.TransitionJumpZoom, cc.TransitionRotoZoom
JSB_METHOD   (TransitionJumpZoom, create);
JSB_METHOD   (TransitionRotoZoom, create);

// cc.TransitionShrinkGrow
JSB_METHOD   (TransitionShrinkGrow, easeActionWithAction);
JSB_METHOD   (TransitionShrinkGrow, create);

// cc.TransitionMoveInL and its subclasses
JSB_METHOD   (TransitionMoveInL, action);
JSB_METHOD   (TransitionMoveInL, easeActionWithAction);
JSB_METHOD   (TransitionMoveInL, create);
JSB_METHOD   (TransitionMoveInR, create);
JSB_METHOD   (TransitionMoveInT, create);
JSB_METHOD   (TransitionMoveInB, create);

// cc.TransitionSlideInL and its subclasses
JSB_METHOD   (TransitionSlideInL, action);
JSB_METHOD   (TransitionSlideInL, easeActionWithAction);
JSB_METHOD   (TransitionSlideInL, create);
JSB_METHOD   (TransitionSlideInR, create);
JSB_METHOD   (TransitionSlideInT, create);
JSB_METHOD   (TransitionSlideInB, create);

// cc.TransitionSplitCols, cc.TransitionSplitRows
JSB_METHOD   (TransitionSplitCols, action);
JSB_METHOD   (TransitionSplitCols, easeActionWithAction);
JSB_METHOD   (TransitionSplitCols, create);
JSB_METHOD   (TransitionSplitRows, create);

// cc.TransitionTurnOffTiles
JSB_METHOD   (TransitionTurnOffTiles, easeActionWithAction);
JSB_METHOD   (TransitionTurnOffTiles, create);

// cc.TransitionPageTurn
JSB_METHOD   (TransitionPageTurn, actionWithSize);
JSB_METHOD   (TransitionPageTurn, initWithDuration);
JSB_METHOD   (TransitionPageTurn, create);

// cc.TransitionProgress and its subclasses
JSB_METHOD   (TransitionProgress, create);
JSB_METHOD   (TransitionProgressRadialCCW, create);
JSB_METHOD   (TransitionProgressRadialCW, create);
JSB_METHOD   (TransitionProgressHorizontal, create);
JSB_METHOD   (TransitionProgressVertical, create);
JSB_METHOD   (TransitionProgressInOut, create);
JSB_METHOD   (TransitionProgressOutIn, create);
