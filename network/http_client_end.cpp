// The engine's HTTP client ends with the host: its worker is asked to stop
// (the process's end waits for it, bounded, with the other network workers),
// and the undelivered responses go with what they hold while the runtime
// lives.
#include "host/hooks.h"
#include "network/HttpClient.h"

namespace {

void endHttpClient(JSContext*) { cocos2d::network::HttpClient::destroyInstance(); }

const jsb::OnShutdown endHttpClientWithHost(endHttpClient, jsb::ShutdownStage::HostEnd);

}  // namespace
