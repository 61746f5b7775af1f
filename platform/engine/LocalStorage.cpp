#include "LocalStorage.h"

#include <errno.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <new>
#include <thread>
#include <optional>
#include <utility>

#include "Log.h"
#include "end_due.h"
#include "file_writer.h"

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

// The file the store opened, as the system knows it: a file put under the
// store's name later (a backup restored, a sync) is another one.
std::optional<struct stat> g_opened;
// Set while SQLite opens the store: its first open is the store's file.
bool g_noteOpenedFile = false;

// Set when a wait for the lock ran out. Until a use of that kind gets
// through, uses try once without waiting: a lock held for minutes costs one
// wait, not one per call. A file that cannot be read cannot be written
// either, so a read that ran out stops writes waiting too.
bool g_readWaitRanOut = false;
bool g_writeWaitRanOut = false;

enum class Use { Read, Write };

// Whether the use in hand waits for the lock at all.
bool g_waitForLock = true;

// Set while a statement of a use steps: its reads and writes of the store's
// files may give up for the end's stop (givingUp, below).
bool g_mayGiveUp = false;
// Set when one did: SQLite failed the statement and rolled it back.
bool g_gaveUp = false;

// Waits for the lock in short sleeps, up to kWaitMs, and gives up at once
// when the end's stop falls due: the use then fails having changed nothing,
// and the game ends without waiting out the rest. count is SQLite's: 0 at
// the first try of a statement's step.
int waitForLock(void*, int count) {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point since;
  if (count == 0) since = Clock::now();
  if (!g_waitForLock || mv::endDue()) return 0;
  constexpr auto kLongest = std::chrono::milliseconds(kWaitMs);
  const auto waited = Clock::now() - since;
  if (waited >= kLongest) return 0;
  // Short at first, for a lock held only for a moment; never long enough to
  // keep a due stop waiting.
  const auto nap = std::chrono::milliseconds(count < 4 ? 1 << count : 20);
  std::this_thread::sleep_for(std::min<Clock::duration>(nap, kLongest - waited));
  return !mv::endDue();
}

void beginUse(Use use) {
  g_waitForLock = !(use == Use::Read ? g_readWaitRanOut : g_writeWaitRanOut);
  g_gaveUp = false;
}

// A use the end's stop gave up: the stop is its cause, not the lock nor the
// file.
bool givenUp(int rc) {
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) return false;
  return g_gaveUp || (rc == SQLITE_BUSY && mv::endDue());
}

void endUse(Use use, int rc) {
  if (givenUp(rc)) return;
  if (rc == SQLITE_BUSY) {
    g_writeWaitRanOut = true;
    if (use == Use::Read) g_readWaitRanOut = true;
  } else if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
    g_readWaitRanOut = false;
    if (use == Use::Write) g_writeWaitRanOut = false;
  }
}

// The in-memory store (no writable path) while it is not open: its next open
// takes it up again, so what a game saved there lasts for the process, a
// restart included, as it would in a file. Closed by localStorageEnd alone.
sqlite3* g_memorySetAside = nullptr;

// The open database, its statements finalized; the caller closes it.
sqlite3* detachDb() {
  for (sqlite3_stmt** stmt : {&g_setItem, &g_getItem, &g_removeItem, &g_clear}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  g_opened.reset();
  return std::exchange(g_db, nullptr);
}

// Every close of the store comes here: a file closes, the in-memory store is
// set aside with what it holds.
void closeDb() {
  sqlite3* db = detachDb();
  if (db && storePath().empty()) g_memorySetAside = db;
  else sqlite3_close(db);
}

void setError(std::string* error, const char* reason) {
  if (error) *error = reason;
}

bool prepare(const char* sql, sqlite3_stmt** out) {
  return sqlite3_prepare_v2(g_db, sql, -1, out, nullptr) == SQLITE_OK;
}

// The unix VFS's own system calls, called by the replacements below.
using OpenCall = int (*)(const char*, int, int);
using ReadCall = ssize_t (*)(int, void*, size_t);
using PreadCall = ssize_t (*)(int, void*, size_t, off64_t);
using WriteCall = ssize_t (*)(int, const void*, size_t);
using PwriteCall = ssize_t (*)(int, const void*, size_t, off64_t);
OpenCall g_systemOpen = nullptr;
ReadCall g_systemRead = nullptr;
PreadCall g_systemPread = nullptr;
WriteCall g_systemWrite = nullptr;
PwriteCall g_systemPwrite = nullptr;

// One big value is one step of SQLite's machine (a progress handler never
// runs inside it), but it is read and written a page at a time: the first
// read or write after the stop fell due in a use fails, and SQLite fails the
// statement and rolls it back. What it reads and writes to roll back goes
// through.
bool givingUp() {
  if (!g_mayGiveUp || !mv::endDue()) return false;
  g_mayGiveUp = false;
  g_gaveUp = true;
  errno = ECANCELED;
  return true;
}

ssize_t readGivingUp(int fd, void* buffer, size_t size) {
  return givingUp() ? -1 : g_systemRead(fd, buffer, size);
}
ssize_t preadGivingUp(int fd, void* buffer, size_t size, off64_t at) {
  return givingUp() ? -1 : g_systemPread(fd, buffer, size, at);
}
ssize_t writeGivingUp(int fd, const void* buffer, size_t size) {
  return givingUp() ? -1 : g_systemWrite(fd, buffer, size);
}
ssize_t pwriteGivingUp(int fd, const void* buffer, size_t size, off64_t at) {
  return givingUp() ? -1 : g_systemPwrite(fd, buffer, size, at);
}

// SQLite opens the store's files by name (a hot journal is looked for at
// every use) with a blocking open: a FIFO made under one of their names while
// the game runs would hold it for ever. Every open SQLite makes goes through
// here: it never waits, and it gives SQLite only regular files, folders (the
// store's folder is opened for its sync) and the devices SQLite opens by its
// own names. Anything else fails as a file that cannot be opened.
int openRegularFiles(const char* path, int flags, int mode) {
  int fd = g_systemOpen(path, flags | O_NONBLOCK, mode);
  if (fd < 0) return fd;
  struct stat st {};
  int failure = 0;
  if (::fstat(fd, &st) != 0) {
    failure = errno;
  } else if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) && std::strcmp(path, "/dev/null") != 0 &&
             std::strcmp(path, "/dev/urandom") != 0) {
    failure = ENXIO;
  } else if (!(flags & O_NONBLOCK)) {
    int status = ::fcntl(fd, F_GETFL);
    if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) failure = errno;
  }
  if (failure == 0) {
    if (g_noteOpenedFile && S_ISREG(st.st_mode)) {
      g_opened = st;
      g_noteOpenedFile = false;
    }
    return fd;
  }
  ::close(fd);
  errno = failure;
  return -1;
}

// Puts replacement in place of the VFS's system call name, keeping the
// VFS's own in *system.
template <class Call>
void replaceSystemCall(sqlite3_vfs* vfs, const char* name, Call* system, Call replacement) {
  *system = reinterpret_cast<Call>(vfs->xGetSystemCall(vfs, name));
  if (*system) vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement));
}

// Once per process, before the store's first open. The VFS is shared by
// every SQLite user of the process: for them the replacements are the
// system's calls (no other user steps with g_mayGiveUp set).
void replaceSystemCalls() {
  [[maybe_unused]] static const bool replaced = [] {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || vfs->iVersion < 3 || !vfs->xGetSystemCall || !vfs->xSetSystemCall) return false;
    replaceSystemCall(vfs, "open", &g_systemOpen, openRegularFiles);
    replaceSystemCall(vfs, "read", &g_systemRead, readGivingUp);
    replaceSystemCall(vfs, "pread64", &g_systemPread, preadGivingUp);
    replaceSystemCall(vfs, "write", &g_systemWrite, writeGivingUp);
    replaceSystemCall(vfs, "pwrite64", &g_systemPwrite, pwriteGivingUp);
    return true;
  }();
}

// What keeps the store's files from being used: the store itself, or one of
// SQLite's side files beside it, there and no regular file. Side files are
// looked at before the store opens (SQLite does not open each of them at
// each open), and again to name the cause when a use fails. Nothing is
// removed, as it is not the game's. The store may be a link to the save;
// side files are SQLite's, so a link there is refused.
std::string unusableFile(const std::string& file) {
  if (file.empty()) return "";
  const std::string name = file.substr(file.rfind('/') + 1);
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return name + " is not a regular file";
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    if (::lstat((file + suffix).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      return name + suffix + " is not a regular file";
    }
  }
  return "";
}

// The last "cannot open" line written. A cause that stays is written once,
// not at every use that tries the store again; it is written anew once the
// store has opened in between.
std::string& openFailureLogged() {
  static auto* line = new std::string();
  return *line;
}

void openFailed(const std::string& reason, std::string* error) {
  const std::string& file = storePath();
  std::string line = "localStorage: cannot open " + (file.empty() ? std::string(":memory:") : file) +
                     ": " + reason;
  if (line != openFailureLogged()) {
    logLine(line);
    openFailureLogged() = std::move(line);
  }
  setError(error, reason.c_str());
}

// The store's table, made when it is not there; SQLite's code for the step.
// A use of its own: making it writes, finding it there only reads.
int createTable(Use use) {
  beginUse(use);
  sqlite3_stmt* create = nullptr;
  int rc = sqlite3_prepare_v2(g_db, "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY, value TEXT)",
                              -1, &create, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(create);
  endUse(use, rc);
  sqlite3_finalize(create);
  return rc;
}

bool createSchema() {
  // Reading the schema is the first use that needs the file unlocked.
  return createTable(Use::Read) == SQLITE_DONE &&
         prepare("REPLACE INTO data (key, value) VALUES (?, ?)", &g_setItem) &&
         prepare("SELECT value FROM data WHERE key = ?", &g_getItem) &&
         prepare("DELETE FROM data WHERE key = ?", &g_removeItem) &&
         prepare("DELETE FROM data", &g_clear);
}

bool openStore(std::string* error) {
  replaceSystemCalls();
  const std::string& file = storePath();
  std::string reason = unusableFile(file);
  if (reason.empty()) {
    // A new store file is the player's alone, also one made through a link;
    // one already there keeps its mode. SQLite gives its journals the
    // store's mode.
    if (!file.empty()) {
      int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
      if (fd >= 0) ::close(fd);
    }
    g_noteOpenedFile = !file.empty();
    int rc = SQLITE_OK;
    if (file.empty() && g_memorySetAside) g_db = std::exchange(g_memorySetAside, nullptr);
    else rc = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &g_db);
    g_noteOpenedFile = false;
    if (g_db) sqlite3_busy_handler(g_db, waitForLock, nullptr);
    if (rc != SQLITE_OK || !createSchema()) {
      // A file refused while opening is named, as one seen before.
      reason = unusableFile(file);
      if (reason.empty()) reason = g_db ? sqlite3_errmsg(g_db) : "out of memory";
      // A database that never opened holds nothing to keep.
      if (rc != SQLITE_OK) sqlite3_close(detachDb());
    }
  }
  if (reason.empty()) {
    openFailureLogged().clear();
    return true;
  }
  closeDb();
  openFailed(reason, error);
  return false;
}

// Whether the store's name no longer leads to the file it opened: then the
// store lets go of that file, with one line. A removed file would take every
// later save with it; the store starts anew at the name instead. One stat
// per use.
bool letGoOfFileNoLongerNamed() {
  if (!g_opened) return false;
  struct stat st {};
  bool removed = ::stat(storePath().c_str(), &st) != 0;
  // The name cannot be looked at (a folder made unreadable): the open file is
  // all there is to use.
  if (removed && errno != ENOENT) return false;
  if (!removed && mv::sameFile(st, *g_opened)) return false;
  logLine("localStorage: " + storePath() +
          (removed ? " was removed; the store starts anew there" : " is another file now; the store opens it"));
  closeDb();
  return true;
}

// The open store, opened again when an earlier attempt failed, or when its
// name leads to another file now. A failure logs its one line here.
bool ensureOpen(const char* what, std::string* error) {
  if (g_db && !letGoOfFileNoLongerNamed()) return true;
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

// Whether the store's table is gone, asked after a statement of the store's
// could not be made again for the file's schema.
bool tableMissing() {
  sqlite3_stmt* find = nullptr;
  int rc = sqlite3_prepare_v2(g_db, "SELECT 1 FROM sqlite_master WHERE name = 'data' COLLATE NOCASE", -1,
                              &find, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(find);
  sqlite3_finalize(find);
  return rc == SQLITE_DONE;
}

// How a step of a use ended: SQLite's code, and its reason when it failed.
struct Stepped {
  int rc;
  std::string reason;
  bool ok() const { return rc == SQLITE_ROW || rc == SQLITE_DONE; }
};

Stepped stepOnce(sqlite3_stmt* stmt, Use use) {
  beginUse(use);
  g_mayGiveUp = true;
  int rc = sqlite3_step(stmt);
  g_mayGiveUp = false;
  endUse(use, rc);
  Stepped stepped{rc, ""};
  if (!stepped.ok()) stepped.reason = sqlite3_errmsg(g_db);
  return stepped;
}

// Steps stmt, its texts bound: every use of the store goes through here. A
// store emptied where it is (an empty backup copied over it, a sync tool that
// truncates first) or whose table another program dropped is the same file
// without its table: the table is made again as at a first start, with one
// line, and the step runs once more, so the use in hand goes through. Nothing
// is removed or emptied here: what another copy of the game saved since stays.
Stepped step(sqlite3_stmt* stmt, Use use) {
  Stepped stepped = stepOnce(stmt, use);
  if (stepped.rc != SQLITE_ERROR || !tableMissing()) return stepped;
  // Its texts stay bound for the step again.
  sqlite3_reset(stmt);
  int rc = createTable(Use::Write);
  if (rc != SQLITE_DONE) return {rc, sqlite3_errmsg(g_db)};
  logLine("localStorage: " + storePath() + " was emptied; the store starts anew there");
  return stepOnce(stmt, use);
}

// Explicit length: embedded NULs are part of the text. Text SQLite refuses
// (past its length limit) fails here: left unbound, it would be NULL. Not
// copied (a save can be hundreds of MB): every use clears its bindings
// before it returns, while the caller's text still lives.
bool bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8) == SQLITE_OK;
}

void resetForNextUse(sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

// A write given up part-way can leave its journal hot (the store's file
// part-written): SQLite rolls it back at the store's next read, now when
// that is quick, else at the next start, as the end cannot wait for a big
// one. Either way the store holds what it held before the write.
void rollBackNowWhenSmall() {
  constexpr off_t kQuickRollBack = 16 << 20;
  struct stat journal {};
  if (storePath().empty() || ::stat((storePath() + "-journal").c_str(), &journal) != 0 ||
      journal.st_size > kQuickRollBack) {
    return;
  }
  sqlite3_exec(g_db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
}

// Resets stmt, which stepped as told, for the next use; a failed step is
// reported. When one of the store's files is found unusable, that is the
// cause: the store shuts as one that could not open, with that one line, and
// opens again at a use once the file is gone.
bool endStep(sqlite3_stmt* stmt, const Stepped& stepped, const char* what, std::string* error) {
  resetForNextUse(stmt);
  if (stepped.ok()) return true;
  if (givenUp(stepped.rc)) {
    rollBackNowWhenSmall();
    setError(error, "the game is ending");
    return false;
  }
  std::string cause = unusableFile(storePath());
  if (cause.empty()) {
    storeUseFailed(what, stepped.reason.c_str(), error);
  } else {
    closeDb();
    openFailed(cause, error);
  }
  return false;
}

// Runs a statement that returns no rows, once its texts are bound, and
// resets it for the next use. One statement is its own transaction: a failed
// one changed nothing.
bool runWrite(sqlite3_stmt* stmt, bool bound, const char* what, std::string* error) {
  if (!bound) {
    storeUseFailed(what, sqlite3_errmsg(g_db), error);
    resetForNextUse(stmt);
    return false;
  }
  return endStep(stmt, step(stmt, Use::Write), what, error);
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
  g_readWaitRanOut = g_writeWaitRanOut = false;
  // Before the path goes: it tells a file from the in-memory store.
  if (g_db) closeDb();
  storePath().clear();
}

void localStorageEnd() {
  localStorageFree();
  sqlite3_close(std::exchange(g_memorySetAside, nullptr));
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
  if (!bindText(g_getItem, 1, key)) {
    storeUseFailed("getItem", sqlite3_errmsg(g_db), error);
    resetForNextUse(g_getItem);
    return LocalStorageRead::Failed;
  }
  Stepped stepped = step(g_getItem, Use::Read);
  LocalStorageRead result = LocalStorageRead::Absent;
  if (stepped.rc == SQLITE_ROW) {
    result = copyFoundValue(outValue, error) ? LocalStorageRead::Found : LocalStorageRead::Failed;
  }
  if (!endStep(g_getItem, stepped, "getItem", error)) result = LocalStorageRead::Failed;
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
