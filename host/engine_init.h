// SpiderMonkey can be initialised once per process: JS_Init at the first
// runtime start, JS_ShutDown when the host is destroyed at process end.
#pragma once

// True when the engine is initialised (and was not shut down).
bool jsb_engine_init();
void jsb_engine_shutdown();
// The build id that .jsc files are written and read with.
const char* jsb_engine_build_id();
