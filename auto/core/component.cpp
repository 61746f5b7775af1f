// cc.Component, cc.ComponentContainer
#include "Component.h"
#include "Node.h"
#include "kit/lifecycle_dispatch.h"
#include "kit/names.h"
#include "kit/shapes.h"

using namespace cocos2d;
using jsb::sig;

// cc.Component — prototype table ("ctor" is with the class table). The host
// calls a script's own "update" only when it is not this update native.
JSB_METHOD   (Component, setEnabled);
JSB_NAMES    (Component, setName);
JSB_METHOD   (Component, isEnabled);
JSB_METHOD   (Component, update);
static const jsb::LifecycleBase componentUpdate(jsb::LifecycleKind::Component, kComponentOnUpdate,
                                                jsb::checked<js_cocos2dx_Component_update>);
JSB_METHOD   (Component, getOwner);
JSB_METHOD   (Component, init);
JSB_METHOD   (Component, setOwner);
JSB_NAMES    (Component, getName);

// cc.Component — static table
JSB_METHOD   (Component, create);

// cc.ComponentContainer — prototype table
JSB_METHOD   (ComponentContainer, visit);
JSB_NAMES_OVERLOAD (ComponentContainer, remove,
                    sig<bool(Component*)>, sig<bool(const std::string&)>);
JSB_METHOD   (ComponentContainer, removeAll);
JSB_METHOD   (ComponentContainer, add);
JSB_METHOD   (ComponentContainer, isEmpty);
JSB_NAMES_AS(ComponentContainer, "getComponent", get);
