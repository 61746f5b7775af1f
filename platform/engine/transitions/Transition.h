// Scene transitions: scenes that bring in another scene over a duration.
#pragma once

#include "Autoreleased.h"
#include "Scene.h"

namespace cocos2d {

class TransitionScene : public Scene {
 public:
  static TransitionScene* create() { return makeAutoreleased<TransitionScene>(); }
};

// A transition with an orientation (left over, right over, up over, down over).
class TransitionSceneOriented : public TransitionScene {
 public:
  static TransitionSceneOriented* create() { return makeAutoreleased<TransitionSceneOriented>(); }
};

// The easing interface that some transitions implement beside their scene
// base. It is deliberately not a Ref: as a second Ref base it would give those
// transitions two reference counts. Script never gets an object of it alone.
class TransitionEaseScene {
 public:
  virtual ~TransitionEaseScene() = default;
};

class TransitionRotoZoom : public TransitionScene {
 public:
  static TransitionRotoZoom* create() { return makeAutoreleased<TransitionRotoZoom>(); }
};

class TransitionJumpZoom : public TransitionScene {
 public:
  static TransitionJumpZoom* create() { return makeAutoreleased<TransitionJumpZoom>(); }
};

class TransitionMoveInL : public TransitionScene, public TransitionEaseScene {
 public:
  static TransitionMoveInL* create() { return makeAutoreleased<TransitionMoveInL>(); }
};

class TransitionMoveInR : public TransitionMoveInL {
 public:
  static TransitionMoveInR* create() { return makeAutoreleased<TransitionMoveInR>(); }
};

class TransitionMoveInT : public TransitionMoveInL {
 public:
  static TransitionMoveInT* create() { return makeAutoreleased<TransitionMoveInT>(); }
};

class TransitionMoveInB : public TransitionMoveInL {
 public:
  static TransitionMoveInB* create() { return makeAutoreleased<TransitionMoveInB>(); }
};

class TransitionSlideInL : public TransitionScene, public TransitionEaseScene {
 public:
  static TransitionSlideInL* create() { return makeAutoreleased<TransitionSlideInL>(); }
};

class TransitionSlideInR : public TransitionSlideInL {
 public:
  static TransitionSlideInR* create() { return makeAutoreleased<TransitionSlideInR>(); }
};

class TransitionSlideInB : public TransitionSlideInL {
 public:
  static TransitionSlideInB* create() { return makeAutoreleased<TransitionSlideInB>(); }
};

class TransitionSlideInT : public TransitionSlideInL {
 public:
  static TransitionSlideInT* create() { return makeAutoreleased<TransitionSlideInT>(); }
};

class TransitionShrinkGrow : public TransitionScene, public TransitionEaseScene {
 public:
  static TransitionShrinkGrow* create() { return makeAutoreleased<TransitionShrinkGrow>(); }
};

class TransitionFlipX : public TransitionSceneOriented {
 public:
  static TransitionFlipX* create() { return makeAutoreleased<TransitionFlipX>(); }
};

class TransitionFlipY : public TransitionSceneOriented {
 public:
  static TransitionFlipY* create() { return makeAutoreleased<TransitionFlipY>(); }
};

class TransitionFlipAngular : public TransitionSceneOriented {
 public:
  static TransitionFlipAngular* create() { return makeAutoreleased<TransitionFlipAngular>(); }
};

class TransitionZoomFlipX : public TransitionSceneOriented {
 public:
  static TransitionZoomFlipX* create() { return makeAutoreleased<TransitionZoomFlipX>(); }
};

class TransitionZoomFlipY : public TransitionSceneOriented {
 public:
  static TransitionZoomFlipY* create() { return makeAutoreleased<TransitionZoomFlipY>(); }
};

class TransitionZoomFlipAngular : public TransitionSceneOriented {
 public:
  static TransitionZoomFlipAngular* create() { return makeAutoreleased<TransitionZoomFlipAngular>(); }
};

class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create() { return makeAutoreleased<TransitionFade>(); }
};

class TransitionCrossFade : public TransitionScene {
 public:
  static TransitionCrossFade* create() { return makeAutoreleased<TransitionCrossFade>(); }
};

class TransitionTurnOffTiles : public TransitionScene, public TransitionEaseScene {
 public:
  static TransitionTurnOffTiles* create() { return makeAutoreleased<TransitionTurnOffTiles>(); }
};

class TransitionSplitCols : public TransitionScene, public TransitionEaseScene {
 public:
  static TransitionSplitCols* create() { return makeAutoreleased<TransitionSplitCols>(); }
};

class TransitionSplitRows : public TransitionSplitCols {
 public:
  static TransitionSplitRows* create() { return makeAutoreleased<TransitionSplitRows>(); }
};

class TransitionFadeTR : public TransitionScene, public TransitionEaseScene {
 public:
  static TransitionFadeTR* create() { return makeAutoreleased<TransitionFadeTR>(); }
};

class TransitionFadeBL : public TransitionFadeTR {
 public:
  static TransitionFadeBL* create() { return makeAutoreleased<TransitionFadeBL>(); }
};

class TransitionFadeUp : public TransitionFadeTR {
 public:
  static TransitionFadeUp* create() { return makeAutoreleased<TransitionFadeUp>(); }
};

class TransitionFadeDown : public TransitionFadeTR {
 public:
  static TransitionFadeDown* create() { return makeAutoreleased<TransitionFadeDown>(); }
};

class TransitionPageTurn : public TransitionScene {
 public:
  static TransitionPageTurn* create() { return makeAutoreleased<TransitionPageTurn>(); }
};

class TransitionProgress : public TransitionScene {
 public:
  static TransitionProgress* create() { return makeAutoreleased<TransitionProgress>(); }
};

class TransitionProgressRadialCCW : public TransitionProgress {
 public:
  static TransitionProgressRadialCCW* create() { return makeAutoreleased<TransitionProgressRadialCCW>(); }
};

class TransitionProgressRadialCW : public TransitionProgress {
 public:
  static TransitionProgressRadialCW* create() { return makeAutoreleased<TransitionProgressRadialCW>(); }
};

class TransitionProgressHorizontal : public TransitionProgress {
 public:
  static TransitionProgressHorizontal* create() { return makeAutoreleased<TransitionProgressHorizontal>(); }
};

class TransitionProgressVertical : public TransitionProgress {
 public:
  static TransitionProgressVertical* create() { return makeAutoreleased<TransitionProgressVertical>(); }
};

class TransitionProgressInOut : public TransitionProgress {
 public:
  static TransitionProgressInOut* create() { return makeAutoreleased<TransitionProgressInOut>(); }
};

class TransitionProgressOutIn : public TransitionProgress {
 public:
  static TransitionProgressOutIn* create() { return makeAutoreleased<TransitionProgressOutIn>(); }
};

}  // namespace cocos2d
