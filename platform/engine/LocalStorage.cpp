#include "LocalStorage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

#include "Log.h"

namespace cocos2d {

namespace {

// How long a use waits for another process (a second copy of the game, a
// backup tool) to let go of the file.
constexpr int kWaitMs = 2000;

sqlite3* g_db = nullptr;
sqlite3_stmt* g_setItem = nullptr;
sqlite3_stmt* g_getItem = nullptr;
sqlite3_stmt* g_removeItem = nullptr;
sqlite3_stmt* g_clear = nullptr;

// Between init and free the store is wanted: one that could not open is
// tried again at its next use. Free forgets it, so nothing reopens a store
// the runtime's shutdown closed.
bool g_wanted = false;

// Never destroyed: a host ended from a static destructor still frees the store.
std::string& storePath() {
  static auto* path = new std::string();
  return *path;
}

// Set when a wait for the lock ran out. Until a use of that kind gets
// through, uses try once without waiting: a lock held for minutes costs one
// wait, not one per call. A file that cannot be read cannot be written
// either, so a read that ran out stops writes waiting too.
bool g_readWaitRanOut = false;
bool g_writeWaitRanOut = false;

enum class Use { Read, Write };

void beginUse(Use use) {
  bool ranOut = use == Use::Read ? g_readWaitRanOut : g_writeWaitRanOut;
  sqlite3_busy_timeout(g_db, ranOut ? 0 : kWaitMs);
}

void endUse(Use use, int rc) {
  if (rc == SQLITE_BUSY) {
    g_writeWaitRanOut = true;
    if (use == Use::Read) g_readWaitRanOut = true;
  } else if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
    g_readWaitRanOut = false;
    if (use == Use::Write) g_writeWaitRanOut = false;
  }
}

void closeDb() {
  for (sqlite3_stmt** stmt : {&g_setItem, &g_getItem, &g_removeItem, &g_clear}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  sqlite3_close(g_db);
  g_db = nullptr;
}

void setError(std::string* error, const char* reason) {
  if (error) *error = reason;
}

bool prepare(const char* sql, sqlite3_stmt** out) {
  return sqlite3_prepare_v2(g_db, sql, -1, out, nullptr) == SQLITE_OK;
}

// SQLite opens its side files by name with a blocking open (a hot journal is
// looked for at every open): a FIFO under one of their names would hold the
// game for ever. One that is there and is no regular file keeps the store
// shut, with the reason; nothing is removed, as it is not the game's.
std::string unusableSideFile(const std::string& file) {
  const std::string name = file.substr(file.rfind('/') + 1);
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    struct stat st {};
    if (::lstat((file + suffix).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      return name + suffix + " is not a regular file";
    }
  }
  return "";
}

bool openStore(std::string* error) {
  const std::string& file = storePath();
  const char* path = file.empty() ? ":memory:" : file.c_str();
  const std::string sideFile = file.empty() ? "" : unusableSideFile(file);
  if (!sideFile.empty()) {
    log("localStorage: cannot open %s: %s", path, sideFile.c_str());
    setError(error, sideFile.c_str());
    return false;
  }
  // A new store file is the player's alone; SQLite gives its journals the
  // same mode.
  if (!file.empty()) {
    int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
  if (sqlite3_open(path, &g_db) != SQLITE_OK) {
    const char* reason = g_db ? sqlite3_errmsg(g_db) : "out of memory";
    log("localStorage: cannot open %s: %s", path, reason);
    setError(error, reason);
    closeDb();
    return false;
  }
  // Reading the schema is the first use that needs the file unlocked.
  beginUse(Use::Read);
  sqlite3_stmt* create = nullptr;
  int rc = sqlite3_prepare_v2(g_db, "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY, value TEXT)",
                              -1, &create, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(create);
  endUse(Use::Read, rc);
  sqlite3_finalize(create);
  bool ok = rc == SQLITE_DONE && prepare("REPLACE INTO data (key, value) VALUES (?, ?)", &g_setItem) &&
            prepare("SELECT value FROM data WHERE key = ?", &g_getItem) &&
            prepare("DELETE FROM data WHERE key = ?", &g_removeItem) &&
            prepare("DELETE FROM data", &g_clear);
  if (!ok) {
    const char* reason = sqlite3_errmsg(g_db);
    log("localStorage: cannot open %s: %s", path, reason);
    setError(error, reason);
    closeDb();
  }
  return ok;
}

// The open store, opened again when an earlier attempt failed. A failure
// logs its one line here.
bool ensureOpen(const char* what, std::string* error) {
  if (g_db) return true;
  if (!g_wanted) {
    log("localStorage: %s failed: the store is closed", what);
    setError(error, "the store is closed");
    return false;
  }
  return openStore(error);
}

// A use that failed: its one log line, and the reason for the caller.
void storeUseFailed(const char* what, const char* reason, std::string* error) {
  log("localStorage: %s failed: %s", what, reason);
  setError(error, reason);
}

// Explicit length: embedded NULs are part of the text. Text SQLite refuses
// (past its length limit) fails here: left unbound, it would be NULL.
bool bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8) == SQLITE_OK;
}

void resetForNextUse(sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

// Runs a statement that returns no rows, once its texts are bound, and
// resets it for the next use. One statement is its own transaction: a failed
// one changed nothing.
bool runWrite(sqlite3_stmt* stmt, bool bound, const char* what, std::string* error) {
  bool ok = false;
  if (bound) {
    beginUse(Use::Write);
    int rc = sqlite3_step(stmt);
    endUse(Use::Write, rc);
    ok = rc == SQLITE_DONE;
  }
  if (!ok) storeUseFailed(what, sqlite3_errmsg(g_db), error);
  resetForNextUse(stmt);
  return ok;
}

// The value of the row g_getItem stepped to. A null blob is the empty text,
// unless SQLite ran out of memory making it.
bool copyFoundValue(std::string* out, std::string* error) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(g_getItem, 0));
  int size = sqlite3_column_bytes(g_getItem, 0);
  if (!text && sqlite3_errcode(g_db) == SQLITE_NOMEM) {
    storeUseFailed("getItem", sqlite3_errmsg(g_db), error);
    return false;
  }
  if (!out) return true;
  try {
    out->assign(text ? text : "", text ? static_cast<size_t>(size) : 0);
  } catch (const std::bad_alloc&) {
    storeUseFailed("getItem", "out of memory", error);
    return false;
  }
  return true;
}

}  // namespace

void localStorageInit(const std::string& fullpath) {
  if (g_db) return;
  g_wanted = true;
  storePath() = fullpath;
  // Each start waits for the file again.
  g_readWaitRanOut = g_writeWaitRanOut = false;
  openStore(nullptr);
}

void localStorageFree() {
  g_wanted = false;
  storePath().clear();
  g_readWaitRanOut = g_writeWaitRanOut = false;
  if (g_db) closeDb();
}

bool localStorageIsOpen() { return g_db != nullptr; }

bool localStorageSetItem(const std::string& key, const std::string& value, std::string* error) {
  if (!ensureOpen("setItem", error)) return false;
  bool bound = bindText(g_setItem, 1, key) && bindText(g_setItem, 2, value);
  return runWrite(g_setItem, bound, "setItem", error);
}

LocalStorageRead localStorageGetItem(const std::string& key, std::string* outValue,
                                     std::string* error) {
  if (!ensureOpen("getItem", error)) return LocalStorageRead::Failed;
  LocalStorageRead result = LocalStorageRead::Failed;
  if (!bindText(g_getItem, 1, key)) {
    storeUseFailed("getItem", sqlite3_errmsg(g_db), error);
  } else {
    beginUse(Use::Read);
    int rc = sqlite3_step(g_getItem);
    endUse(Use::Read, rc);
    if (rc == SQLITE_DONE) {
      result = LocalStorageRead::Absent;
    } else if (rc != SQLITE_ROW) {
      storeUseFailed("getItem", sqlite3_errmsg(g_db), error);
    } else if (copyFoundValue(outValue, error)) {
      result = LocalStorageRead::Found;
    }
  }
  resetForNextUse(g_getItem);
  return result;
}

bool localStorageRemoveItem(const std::string& key, std::string* error) {
  if (!ensureOpen("removeItem", error)) return false;
  return runWrite(g_removeItem, bindText(g_removeItem, 1, key), "removeItem", error);
}

bool localStorageClear(std::string* error) {
  if (!ensureOpen("clear", error)) return false;
  return runWrite(g_clear, /*bound*/ true, "clear", error);
}

}  // namespace cocos2d
