// SpiderMonkey can be initialised once per process: JS_Init at the first
// runtime start, JS_ShutDown when the host is destroyed at process end.
#pragma once

// True when the engine is initialised (and was not shut down).
bool jsb_engine_init();
void jsb_engine_shutdown();
// The build id that .jsc files and the self-hosted cache are written and
// read with: the engine release and, where the library carries one, its
// GNU build id.
const char* jsb_engine_build_id();
// True when the build id names the exact library build, so bytes the
// engine encoded may be kept in a file for a later process.
bool jsb_engine_build_is_exact();
