// Key/value store over SQLite: table data(key TEXT PRIMARY KEY, value TEXT).
// Main thread only.
#pragma once

#include <string>

namespace cocos2d {

// Opens (creating when needed) the database file; an empty path opens an
// in-memory database. A second init while open keeps the open database.
void localStorageInit(const std::string& fullpath);
// Closes the database; a no-op when closed.
void localStorageFree();
// Keys and values are UTF-8 text; embedded NULs are kept.
void localStorageSetItem(const std::string& key, const std::string& value);
// False (outValue untouched) when the key is absent or the store is closed.
bool localStorageGetItem(const std::string& key, std::string* outValue);
void localStorageRemoveItem(const std::string& key);
void localStorageClear();
bool localStorageIsOpen();

}  // namespace cocos2d
