// The store closes at every runtime shutdown, before anything else lets go:
// the next runtime's registrar opens it again.
#include "LocalStorage.h"
#include "host/hooks.h"

namespace {

void closeStore(JSContext*) { cocos2d::localStorageFree(); }

const jsb::OnShutdown closeStoreAtShutdown(closeStore, jsb::ShutdownStage::Opening);

}  // namespace
