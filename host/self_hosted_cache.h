// SpiderMonkey's own self-hosted JavaScript, parsed once: the engine's
// encoding of the first parse is kept in memory for every later context of
// the process, and in a file under the platform's cache folder for the next
// process. The file is a cache, never trusted and never needed:
// - it is read only when it is a regular file of the player's and its header
//   (magic, exact engine build, length, checksum) checks out;
// - a file the engine refuses is replaced by the parse at once;
// - a marker next to it, held from before the engine decodes it until the
//   engine is shut down, tells the next start that a process died while it
//   ran the file's code (a crash in the decoder or in damaged code, a kill):
//   that file is removed unread and made again;
// - a folder that cannot be used leaves the parse in memory, with one line
//   on standard error; a write the end's stop gave up says nothing, and the
//   next start writes the file;
// - it is written through the one writer, so a start killed before its
//   rename leaves a new file of the writer's behind, which a later start
//   removes when no running start holds it.
#pragma once

#include <jsapi.h>

#include <string>

// JS::InitSelfHostedCode for cx, from the kept bytes, else the file, else
// by parsing (keeping the bytes and rewriting the file).
bool jsb_init_self_hosted_code(JSContext* cx);

// The cache folder, ending with "/": MARROWVALE_CACHE_PATH, else
// "$XDG_CACHE_HOME/marrowvale/", else "$HOME/.cache/marrowvale/"; "" when
// none can be named (mv::playerFolder). The file is "jsb.selfhosted" in it; "jsb.selfhosted.in-use"
// beside it is the marker.
std::string jsb_self_hosted_cache_folder();

// Frees the kept bytes (the engine reads them until JS_ShutDown) and lets go
// of the marker: the file's code ran through to the end.
void jsb_self_hosted_cache_free();
