// The core class table: one row per registration, parents first.
#include "Node.h"
#include "Scene.h"
#include "manual/jsb_class.h"
#include "manual/jsb_namespace.h"

//         script name   engine class   parent   constructor
JSB_CLASS (Node,         Node,          none,    generated)
JSB_CLASS (Scene,        Scene,         Node,    generated)

void js_cocos2dx_registerAll(JSContext* cx, JS::HandleObject global) {
  JS::RootedObject ns(cx);
  getOrCreateObjectProperty(cx, global, "cc", &ns);
  if (!ns) return;
  js_cocos2dx_Node_register(cx, ns);
  js_cocos2dx_Scene_register(cx, ns);
}
