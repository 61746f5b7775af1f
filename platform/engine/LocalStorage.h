// Key/value store over SQLite: table data(key TEXT PRIMARY KEY, value TEXT).
// Main thread only.
//
// Another process holding the file locked is waited for up to 2 s. When such
// a wait runs out, later uses try once without waiting until one gets
// through, so a long-held lock costs the game one wait, not one per call.
#pragma once

#include <string>

namespace cocos2d {

// Opens (creating when needed) the database file; an empty path opens the
// in-memory database, the same one each time until localStorageEnd, with
// what it holds. A second init while open keeps the open database.
// A store that cannot open now is opened again at its next use, until
// localStorageFree. One whose file or side file is found to be no regular
// file (a FIFO made under the journal's name while the game runs) is shut
// the same way: its uses fail with that reason, never waiting on the file,
// until it is gone. "cannot open" is logged once per cause, and again only
// after the store has opened in between. The store follows its name: when a
// use finds it leads to another file (a backup restored) or to none, the
// store closes, with one line, and opens what the name leads to now, a new
// store when the file was removed. A store emptied where it is (truncated,
// an empty file copied over it) or whose table another program dropped has
// its table made again by the use that finds it gone, with one line, and
// that use goes through. A store file made here is 0600, also through a link.
void localStorageInit(const std::string& fullpath);
// Closes the database and forgets its path; a no-op when closed. The
// in-memory database is kept for the next in-memory init.
void localStorageFree();
// Frees the store and lets the in-memory database go: the host's end.
void localStorageEnd();
// Keys and values are UTF-8 text; embedded NULs are kept. Each write is
// whole or not at all: false, with SQLite's reason in *error, when the store
// could not carry it out (the file locked past the wait, read-only, full).
// Once the end's stop is due (end_due.h) a use gives up as it goes, a big
// value's too, with "the game is ending": a write then changed nothing.
bool localStorageSetItem(const std::string& key, const std::string& value,
                         std::string* error = nullptr);
bool localStorageRemoveItem(const std::string& key, std::string* error = nullptr);
bool localStorageClear(std::string* error = nullptr);
// What a read found. A read that failed is not an absent key: a game that
// took it for one would start anew and save over the player's save.
enum class LocalStorageRead { Found, Absent, Failed };
// Found fills *outValue; Absent and Failed leave it untouched, Failed with
// SQLite's reason in *error (the store could not open, the file locked past
// the wait, any other error).
[[nodiscard]] LocalStorageRead localStorageGetItem(const std::string& key, std::string* outValue,
                                                   std::string* error = nullptr);
bool localStorageIsOpen();

}  // namespace cocos2d
