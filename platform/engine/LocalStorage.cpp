#include "LocalStorage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "Log.h"

namespace cocos2d {

namespace {

sqlite3* g_db = nullptr;
sqlite3_stmt* g_setItem = nullptr;
sqlite3_stmt* g_getItem = nullptr;
sqlite3_stmt* g_removeItem = nullptr;
sqlite3_stmt* g_clear = nullptr;

void finalizeAll() {
  for (sqlite3_stmt** stmt : {&g_setItem, &g_getItem, &g_removeItem, &g_clear}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
}

bool prepare(const char* sql, sqlite3_stmt** out) {
  return sqlite3_prepare_v2(g_db, sql, -1, out, nullptr) == SQLITE_OK;
}

void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  // Explicit length: embedded NULs are part of the text.
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Runs a statement that returns no rows and resets it for the next use.
void runOnce(sqlite3_stmt* stmt, const char* what) {
  if (sqlite3_step(stmt) != SQLITE_DONE) log("localStorage: %s failed: %s", what, sqlite3_errmsg(g_db));
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

}  // namespace

void localStorageInit(const std::string& fullpath) {
  if (g_db) return;
  const char* path = fullpath.empty() ? ":memory:" : fullpath.c_str();
  // A new store file is the player's alone; SQLite gives its journals the
  // same mode.
  if (!fullpath.empty()) {
    int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
  if (sqlite3_open(path, &g_db) != SQLITE_OK) {
    log("localStorage: cannot open %s: %s", path, g_db ? sqlite3_errmsg(g_db) : "out of memory");
    sqlite3_close(g_db);
    g_db = nullptr;
    return;
  }
  // Another process on the same file (a second instance) waits its turn
  // instead of failing at once.
  sqlite3_busy_timeout(g_db, 2000);
  sqlite3_stmt* create = nullptr;
  bool ok = prepare("CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY, value TEXT)", &create) &&
            sqlite3_step(create) == SQLITE_DONE;
  sqlite3_finalize(create);
  ok = ok && prepare("REPLACE INTO data (key, value) VALUES (?, ?)", &g_setItem) &&
       prepare("SELECT value FROM data WHERE key = ?", &g_getItem) &&
       prepare("DELETE FROM data WHERE key = ?", &g_removeItem) &&
       prepare("DELETE FROM data", &g_clear);
  if (!ok) {
    log("localStorage: cannot prepare %s: %s", path, sqlite3_errmsg(g_db));
    localStorageFree();
  }
}

void localStorageFree() {
  if (!g_db) return;
  finalizeAll();
  sqlite3_close(g_db);
  g_db = nullptr;
}

bool localStorageIsOpen() { return g_db != nullptr; }

void localStorageSetItem(const std::string& key, const std::string& value) {
  if (!g_db) return;
  bindText(g_setItem, 1, key);
  bindText(g_setItem, 2, value);
  runOnce(g_setItem, "setItem");
}

bool localStorageGetItem(const std::string& key, std::string* outValue) {
  if (!g_db) return false;
  bindText(g_getItem, 1, key);
  bool found = false;
  if (sqlite3_step(g_getItem) == SQLITE_ROW) {
    found = true;
    if (outValue) {
      const auto* text = static_cast<const char*>(sqlite3_column_blob(g_getItem, 0));
      int size = sqlite3_column_bytes(g_getItem, 0);
      outValue->assign(text ? text : "", text ? static_cast<size_t>(size) : 0);
    }
  }
  sqlite3_reset(g_getItem);
  sqlite3_clear_bindings(g_getItem);
  return found;
}

void localStorageRemoveItem(const std::string& key) {
  if (!g_db) return;
  bindText(g_removeItem, 1, key);
  runOnce(g_removeItem, "removeItem");
}

void localStorageClear() {
  if (!g_db) return;
  runOnce(g_clear, "clear");
}

}  // namespace cocos2d
