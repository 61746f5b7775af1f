// cc.Place, cc.Show, cc.Hide, cc.ToggleVisibility, cc.FlipX, cc.FlipY,
// cc.RemoveSelf, cc._CallFunc (cc.CallFunc has hand-written functions only)
#include "Node.h"
#include "actions/ActionInstant.h"
#include "kit/shapes.h"

using namespace cocos2d;

// cc.Place — prototype and static tables
JSB_METHOD   (Place, initWithPosition);
JSB_METHOD   (Place, create);

// cc.Show, cc.Hide, cc.ToggleVisibility — static tables
JSB_METHOD   (Show, create);
JSB_METHOD   (Hide, create);
JSB_METHOD   (ToggleVisibility, create);

// cc.FlipX, cc.FlipY — prototype and static tables
JSB_METHOD   (FlipX, initWithFlipX);
JSB_METHOD   (FlipX, create);
JSB_METHOD   (FlipY, initWithFlipY);
JSB_METHOD   (FlipY, create);

// cc.RemoveSelf — prototype and static tables; create() cleans up
JSB_METHOD   (RemoveSelf, init);
JSB_DEFAULTS (RemoveSelf, create, RemoveSelf*(bool), /*isNeedCleanUp*/ true);

// cc._CallFunc — prototype table
JSB_METHOD   (CallFunc, execute);
