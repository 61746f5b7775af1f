#include "host/engine_init.h"

#include <js/BuildId.h>
#include <js/Initialization.h>
#include <jsapi.h>

#include <cstring>

#define MV_STR2(x) #x
#define MV_STR(x) MV_STR2(x)

namespace {

enum class State { Fresh, Ready, Failed, Down };
State state = State::Fresh;

// Stale .jsc files of another engine release are refused, not decoded.
constexpr const char kBuildId[] =
    "marrowvale-jsc-1/mozjs-" MV_STR(MOZJS_MAJOR_VERSION) "." MV_STR(MOZJS_MINOR_VERSION);

bool buildIdOp(JS::BuildIdCharVector* out) { return out->append(kBuildId, std::strlen(kBuildId)); }

}  // namespace

bool jsb_engine_init() {
  if (state == State::Fresh) {
    JS::SetProcessBuildIdOp(buildIdOp);
    state = JS_Init() ? State::Ready : State::Failed;
  }
  return state == State::Ready;
}

void jsb_engine_shutdown() {
  if (state != State::Ready) return;
  JS_ShutDown();
  state = State::Down;
}

const char* jsb_engine_build_id() { return kBuildId; }
