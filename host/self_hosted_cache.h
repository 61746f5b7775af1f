// SpiderMonkey's own self-hosted JavaScript, parsed once: the engine's
// encoding of the first parse is kept in memory for every later context of
// the process, and in a file under the writable path for the next process.
// The file is never trusted: it is decoded only when its header (magic,
// exact engine build, length, checksum) checks out, and rewritten otherwise.
#pragma once

#include <jsapi.h>

#include <string>

// JS::InitSelfHostedCode for cx, from the kept bytes, else the file, else
// by parsing (keeping the bytes and rewriting the file).
bool jsb_init_self_hosted_code(JSContext* cx);

// Where the cache file is: "jsb.selfhosted" under the writable path.
std::string jsb_self_hosted_cache_path();

// Frees the kept bytes; the engine reads them until JS_ShutDown.
void jsb_self_hosted_cache_free();
