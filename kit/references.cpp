#include "kit/references.h"

#include <cstdint>
#include <unordered_map>

#include "AutoreleasePool.h"
#include "Ref.h"
#include "host/hooks.h"
#include "host/proxy.h"
#include "kit/hand_native.h"

namespace {

// The references scripts took with retain, per engine object. A script's
// release gives back one of these, or the one the frame's pool holds; every
// other reference is the engine's (a parent, the director, the scheduler),
// and taking it would free an object the engine still uses.
std::unordered_map<const cocos2d::Ref*, uint32_t> scriptReferences;

bool takeScriptReference(cocos2d::Ref* native) {
  auto held = scriptReferences.find(native);
  if (held != scriptReferences.end()) {
    if (--held->second == 0) scriptReferences.erase(held);
    return true;
  }
  cocos2d::PoolManager* pools = cocos2d::PoolManager::peekInstance();
  return pools && pools->getCurrentPool()->takeBack(native);
}

// A destroyed object's counts go with it; a host that begins or ends drops all.
const jsb::OnForget forgetReferences(jsb::forgetScriptReferences);

// The references a runtime's scripts kept are given back when it ends: the
// next runtime's scripts cannot name them, so nothing else ever would.
void giveBackScriptReferences(JSContext*) {
  std::unordered_map<const cocos2d::Ref*, uint32_t> kept;
  kept.swap(scriptReferences);
  for (auto& [native, count] : kept) {
    // Each object is alive until its last kept reference goes here.
    for (uint32_t i = 0; i < count; ++i) const_cast<cocos2d::Ref*>(native)->release();
  }
}
const jsb::OnShutdown giveBackAtShutdown(giveBackScriptReferences);

}  // namespace

namespace jsb {

bool retainThis(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  cocos2d::Ref* native =
      computedThis<cocos2d::Ref>(cx, args, Bare::InvalidNativeObjectStop);
  if (!native) return false;
  native->retain();
  ++scriptReferences[native];
  return jsb::returnUndefined(args);
}

bool releaseThis(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  cocos2d::Ref* native =
      computedThis<cocos2d::Ref>(cx, args, Bare::InvalidNativeObjectStop);
  if (!native) return false;
  // The last reference ends the engine object, and with it the binding.
  if (takeScriptReference(native)) native->release();
  return jsb::returnUndefined(args);
}

void forgetScriptReferences(const cocos2d::Ref* native) {
  if (native) {
    scriptReferences.erase(native);
  } else {
    scriptReferences.clear();
  }
}


}  // namespace jsb
