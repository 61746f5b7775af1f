// The store closes at every runtime shutdown, before anything else lets go:
// the next runtime's registrar opens it again. A store kept in memory (no
// writable path) lives on through a restart, as a file would, and goes with
// the host.
#include "LocalStorage.h"
#include "host/hooks.h"

namespace {

void closeStore(JSContext*) { cocos2d::localStorageFree(); }
void endStore(JSContext*) { cocos2d::localStorageEnd(); }

const jsb::OnShutdown closeStoreAtShutdown(closeStore, jsb::ShutdownStage::Opening);
const jsb::OnShutdown endStoreWithHost(endStore, jsb::ShutdownStage::HostEnd);

}  // namespace
