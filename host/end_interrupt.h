// Stops the running script when an end signal's grace is over, so a game
// stuck in a frame still ends as Director::end() does.
#pragma once

#include <jsapi.h>

// At a context's start: its interrupt callback, and the application's way
// to reach it from the end signals' thread.
void jsb_end_interrupt_attach(JSContext* cx);
// Before the context is destroyed: nothing reaches it any more.
void jsb_end_interrupt_detach();
// True once a script was stopped for the end.
bool jsb_end_interrupt_stopped();
