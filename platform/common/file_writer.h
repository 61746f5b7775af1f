// Writing a whole file over whatever the player's disk holds under its name.
// Opening the name itself would wait for ever on a FIFO, write through a
// symbolic link into the file it points to, and leave half a file behind a
// crash. So every writer of the game goes through here: the bytes go to a new
// file that this writer creates in the target's folder (exclusively, never
// through a link, never waiting), which is then renamed over the name. What
// stood there (a FIFO, a link, a stale file) is replaced unopened, and a
// link's target is never touched; a folder under the name is refused.
//
// The new file is "<name>.marrowvale-tmp.XXXXXX" beside the target: a mark
// of the game's own and six random letters or digits, so that no file a
// player or another program made is taken for one. It is held under an flock
// while it exists, so such a file of this user's that no one holds was left
// by a process that died before its rename: the next write of the name
// removes it. Nothing else under the name is ever removed.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct WriteOptions {
  // The new file's mode, less the umask: the game's own files 0666, the
  // player's private ones (the cache, Steam's) 0600.
  mode_t mode = 0666;
  // Saves reach the disk before the rename (and the rename after it), so a
  // crash or a power cut leaves the old file or the new one whole. A cache
  // that is checked when read does without.
  bool durable = true;
  // When not 0, the target's missing folders are made with this mode.
  mode_t folderMode = 0;
};

struct FileWriteResult {
  // errno of the failure; EISDIR for a folder under the name; ECANCELED when
  // the end's stop fell due (end_due.h) and the write was given up, the name
  // keeping what it had.
  int error = 0;

  bool ok() const { return error == 0; }
  // Given up for the stop: no failure of the path, so no line names it (the
  // stop has its own).
  bool givenUp() const { return error == ECANCELED; }
  // Why, for a log line: strerror of the failure.
  std::string reason() const;
};

FileWriteResult writeWholeFile(const std::string& path, const void* bytes, size_t size,
                               const WriteOptions& options = {});
FileWriteResult writeWholeFile(const std::string& path, const std::string& bytes,
                               const WriteOptions& options = {});
FileWriteResult writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes,
                               const WriteOptions& options = {});

// Makes folder and its missing parents with mode; 0 when it is a folder
// after, else the errno (ENOTDIR when something else stands in the way).
// The one way the game makes folders.
int makeFolders(const std::string& folder, mode_t mode);

// One file under both: the same device and inode.
bool sameFile(const struct stat& a, const struct stat& b);

// Whether path, not followed, still leads to fd's file.
bool stillNamed(const std::string& path, int fd);

// The lock a writer holds on its new file while it exists, tried without
// waiting. It tells a running process's file from a dead one's.
enum class FileLock {
  Taken,    // no process held it: fd holds it now, until closed
  Held,     // a running process holds it
  Unknown,  // the file system has no such locks
};
FileLock lockIfUnheld(int fd);

// Makes path as a new file holding content that is already locked when it
// appears under its name, so no other process ever finds it there unheld: an
// unnamed file linked there, or, where the file system has none (or no
// /proc), one of the writer's new files moved or linked there without
// replacing anything. Only where it has none of these (FAT) is it made
// empty, then locked, then given its content: so a file made so that is
// found empty may be one whose maker has not locked it yet. The descriptor
// holds the lock until closed; -1 with errno set, EEXIST when something
// stands under the name (or took it before the lock).
int createLockedFile(const std::string& path, mode_t mode, std::string_view content);

// Removes path while it still leads to fd's file, never a file made under
// the name since. 0 when the name is gone or leads elsewhere; else the
// errno of the removal.
int removeIfStillMine(const std::string& path, int fd);

// Removes the new files that writes of path left behind when their process
// died before the rename: "<name>.marrowvale-tmp.XXXXXX" beside it, a regular
// file of this user's whose lock no running writer holds. Every write does it first for its own name.
// A folder is read once, and again only when something other than this
// process's writes has changed it since.
void removeAbandonedWrites(const std::string& path);

// The path of the writer's new file of path whose random part is the six
// letters or digits given (a dead writer's leftover, for tests).
std::string newFileNameOf(const std::string& path, std::string_view unique);

}  // namespace mv
