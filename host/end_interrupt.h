// Stops the running script when an end signal's grace is over, so a game
// stuck in a frame still ends as Director::end() does.
#pragma once

#include <jsapi.h>

// At a context's start: its interrupt callback, and the application's way
// to reach it from the end signals' thread.
void jsb_end_interrupt_attach(JSContext* cx);
// Before the context is destroyed: nothing reaches it any more.
void jsb_end_interrupt_detach();

// Set on the main thread when the end first stops a script; read through
// jsb_end_interrupt_stopped.
extern bool jsb_end_stopped_script;

// True once a script was stopped for the end. From then on no script runs:
// the engine's calls into script make none, and a native whose engine call
// reached script returns false with nothing pending, so the script that
// called it stops too instead of going on. Every native's return reads it,
// so it stays one load.
inline bool jsb_end_interrupt_stopped() { return jsb_end_stopped_script; }
