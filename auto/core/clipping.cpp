// cc.ClippingNode, cc.ParallaxNode, cc.ProtectedNode
#include "kit/shapes.h"
#include "nodes/ClippingNode.h"
#include "nodes/ParallaxNode.h"
#include "nodes/ProtectedNode.h"

using namespace cocos2d;
using jsb::sig;

// cc.ClippingNode — prototype table (its init is hand-written)
JSB_METHOD   (ClippingNode, hasContent);
JSB_METHOD   (ClippingNode, setInverted);
JSB_METHOD   (ClippingNode, setStencil);
JSB_METHOD   (ClippingNode, getAlphaThreshold);
JSB_METHOD   (ClippingNode, getStencil);
JSB_METHOD   (ClippingNode, setAlphaThreshold);
JSB_METHOD   (ClippingNode, isInverted);

// cc.ClippingNode — static table
JSB_OVERLOAD (ClippingNode, create, sig<ClippingNode*(Node*)>, sig<ClippingNode*()>);

// cc.ParallaxNode — prototype table ("ctor" is with the class table). The
// parallax array has no script form: the getter yields null and the setter
// always fails its argument.
JSB_OVERLOAD (ParallaxNode, getParallaxArray, sig<_ccArray*()>);
JSB_METHOD_SIG(ParallaxNode, addChild, void(Node*, int, const Vec2&, const Vec2&));
JSB_METHOD   (ParallaxNode, removeAllChildrenWithCleanup);
JSB_METHOD   (ParallaxNode, setParallaxArray);

// cc.ParallaxNode — static table
JSB_METHOD   (ParallaxNode, create);

// cc.ProtectedNode — prototype table
JSB_OVERLOAD (ProtectedNode, addProtectedChild,
              sig<void(Node*, int)>, sig<void(Node*)>, sig<void(Node*, int, int)>);
JSB_METHOD   (ProtectedNode, disableCascadeColor);
JSB_DEFAULTS (ProtectedNode, removeProtectedChildByTag, void(int, bool), /*cleanup*/ true);
JSB_METHOD   (ProtectedNode, reorderProtectedChild);
JSB_METHOD   (ProtectedNode, removeAllProtectedChildrenWithCleanup);
JSB_METHOD   (ProtectedNode, disableCascadeOpacity);
JSB_METHOD   (ProtectedNode, sortAllProtectedChildren);
JSB_METHOD   (ProtectedNode, getProtectedChildByTag);
JSB_DEFAULTS (ProtectedNode, removeProtectedChild, void(Node*, bool), /*cleanup*/ true);
JSB_METHOD   (ProtectedNode, removeAllProtectedChildren);

// cc.ProtectedNode — static table
JSB_METHOD   (ProtectedNode, create);
