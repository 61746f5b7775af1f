// Script callbacks of asynchronous texture loads end with their runtime:
// every cache drops its pending callbacks before the context goes, so none
// is called, or unroots, afterwards.
#include "host/hooks.h"
#include "textures/TextureCache.h"

namespace {

void dropTextureCallbacks(JSContext*) { cocos2d::TextureCache::unbindAllImageAsyncEverywhere(); }

const jsb::OnShutdown dropTextureCallbacksAtShutdown(dropTextureCallbacks);

}  // namespace
