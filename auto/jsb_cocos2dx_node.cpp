// cc.Node
#include "Node.h"
#include "manual/jsb_kit.h"

using namespace cocos2d;
using jsb::sig;

// cc.Node — prototype table
JSB_OVERLOAD (Node, addChild,
              sig<void(Node*, int)>, sig<void(Node*)>,
              sig<void(Node*, int, int)>, sig<void(Node*, int, const std::string&)>);
// The engine has a const and a non-const getChildren, so the signature must be spelled out; this
// one selects the non-const form.
JSB_OVERLOAD (Node, getChildren, sig<Vector<Node*>&()>);
JSB_DEFAULTS (Node, removeChild, void(Node*, bool), /*cleanup*/ true);
JSB_DEFAULTS (Node, removeChildByTag, void(int, bool), /*cleanup*/ true);
// The script name and the engine member differ here. The cleanup flag has no default in this row,
// unlike in removeChild.
JSB_OVERLOAD_AS(Node, "removeAllChildren", removeAllChildrenWithCleanup, sig<void(bool)>);
JSB_OVERLOAD (Node, getParent, sig<Node*() const>);
JSB_METHOD   (Node, getTag);
JSB_METHOD   (Node, setTag);
JSB_METHOD   (Node, isRunning);
JSB_CTOR     (Node);

// cc.Node — static table
JSB_METHOD   (Node, create);
