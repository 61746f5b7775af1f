// A second process holding a lock on an SQLite file, as another copy of the
// game or a backup tool would:
//
//   sqlite_lock_holder <file> exclusive|reserved [seconds]
//
// "exclusive" keeps readers and writers out, "reserved" only writers. Prints
// "locked" once the lock is held, then keeps it until its standard input
// ends (the test closes it, or dies) or the seconds (30 by default) run out.
#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s <file> exclusive|reserved [seconds]\n", argv[0]);
    return 2;
  }
  const char* begin = std::strcmp(argv[2], "exclusive") == 0  ? "BEGIN EXCLUSIVE"
                      : std::strcmp(argv[2], "reserved") == 0 ? "BEGIN IMMEDIATE"
                                                              : nullptr;
  int seconds = argc == 4 ? std::atoi(argv[3]) : 30;
  if (!begin || seconds <= 0) {
    std::fprintf(stderr, "sqlite_lock_holder: bad arguments\n");
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open(argv[1], &db) != SQLITE_OK ||
      sqlite3_exec(db, begin, nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "sqlite_lock_holder: %s\n", db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return 1;
  }
  std::printf("locked\n");
  std::fflush(stdout);

  // Any input or its end lets go; so does the time running out.
  pollfd in{STDIN_FILENO, POLLIN, 0};
  while (poll(&in, 1, seconds * 1000) < 0) {
  }
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return 0;
}
