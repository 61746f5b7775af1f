#include "file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <unordered_map>

#include "end_due.h"
#include "shown.h"

namespace mv {

namespace {

constexpr size_t kLongestName = 255;  // NAME_MAX of the file systems the game meets
// A new file is "<name>.marrowvale-tmp.XXXXXX". The mark is what makes it
// ours: a player's "save.plist.bak022" or another program's temporary never
// carries it, so no such file is ever taken for a dead writer's.
constexpr std::string_view kMark = ".marrowvale-tmp.";
constexpr size_t kUniqueLength = 6;
constexpr int kAttempts = 100;

// The folder ("" or ending with "/") and the name in it.
struct Place {
  std::string folder;
  std::string name;
};

Place placeOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

const char* folderOrHere(const std::string& folder) { return folder.empty() ? "." : folder.c_str(); }

// "<name>" and the mark, cut so that the new file's whole name stays a valid name.
std::string temporaryPrefix(const std::string& name) {
  return name.substr(0, kLongestName - kMark.size() - kUniqueLength) + std::string(kMark);
}

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kAlphabetSize = sizeof kAlphabet - 1;

// "<something>.marrowvale-tmp.XXXXXX": a new file of some name.
bool hasTemporaryForm(std::string_view entry) {
  if (entry.size() <= kMark.size() + kUniqueLength) return false;
  const size_t unique = entry.size() - kUniqueLength;
  return entry.substr(unique - kMark.size(), kMark.size()) == kMark &&
         entry.find_first_not_of(kAlphabet, unique) == std::string_view::npos;
}

// One of this writer's new files of the name whose prefix is given.
bool isTemporaryOf(std::string_view entry, std::string_view prefix) {
  return entry.size() == prefix.size() + kUniqueLength && entry.substr(0, prefix.size()) == prefix &&
         hasTemporaryForm(entry);
}

void fillUnique(char* out) {
  unsigned char random[kUniqueLength];
  if (::getrandom(random, sizeof random, GRND_NONBLOCK) != ssize_t(sizeof random)) {
    // No entropy yet (early boot): the clock, the process and a count differ enough,
    // and the exclusive create settles any clash.
    static std::atomic<uint64_t> count{0};
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    uint64_t mixed = uint64_t(now.tv_nsec) ^ (uint64_t(now.tv_sec) << 30) ^
                     (uint64_t(::getpid()) << 40) ^ (++count * 0x9E3779B97F4A7C15ull);
    for (unsigned char& byte : random) {
      byte = static_cast<unsigned char>(mixed);
      mixed = (mixed >> 8) | (mixed << 56);
    }
  }
  for (size_t i = 0; i < kUniqueLength; ++i) out[i] = kAlphabet[random[i] % kAlphabetSize];
}

// A new file named folder + prefix + six letters, open and locked; -1 with
// errno set.
int createTemporary(const std::string& folder, const std::string& prefix, mode_t mode, std::string* made) {
  const std::string base = folder + prefix;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string candidate = base + std::string(kUniqueLength, 'X');
    fillUnique(&candidate[base.size()]);
    int fd = ::open(candidate.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // A start that tidies the folder may have taken it for a dead writer's
    // between the create and the lock: it removes it, so take another. A
    // file system without locks leaves the file unlocked, which still writes.
    if (lockIfUnheld(fd) == FileLock::Held || !stillNamed(candidate, fd)) {
      ::close(fd);
      continue;
    }
    *made = std::move(candidate);
    return fd;
  }
  errno = EEXIST;
  return -1;
}

// A big file takes seconds to write: between chunks the write gives up when
// the end's stop falls due, and the new file goes, so the name keeps what it had.
int writeAll(int fd, const unsigned char* bytes, size_t size) {
  size_t done = 0;
  while (done < size) {
    if (endDue()) return ECANCELED;
    ssize_t n = ::write(fd, bytes + done, std::min(size - done, kEndChunk));
    if (n > 0) {
      done += size_t(n);
    } else if (n < 0 && errno != EINTR) {
      return errno;
    } else if (n == 0) {
      return EIO;
    }
  }
  return 0;
}

// The rename itself reaches the disk. It is done either way: a folder that
// cannot be synced is left to the system.
void syncFolder(const std::string& folder) {
  int fd = ::open(folderOrHere(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// A folder as one look saw it: any entry made, removed or renamed there
// moves its change time.
struct FolderStamp {
  dev_t device = 0;
  ino_t inode = 0;
  timespec changed {};

  bool operator==(const FolderStamp& other) const {
    return device == other.device && inode == other.inode && changed.tv_sec == other.changed.tv_sec &&
           changed.tv_nsec == other.changed.tv_nsec;
  }
};

FolderStamp stampFrom(const struct stat& st) { return {st.st_dev, st.st_ino, st.st_ctim}; }

std::optional<FolderStamp> stampOf(const std::string& folder) {
  struct stat st {};
  if (::stat(folderOrHere(folder), &st) != 0) return std::nullopt;
  return stampFrom(st);
}

std::optional<FolderStamp> stampOf(int dirFd) {
  struct stat st {};
  if (::fstat(dirFd, &st) != 0) return std::nullopt;
  return stampFrom(st);
}

// The new files of any name in a folder, as of its stamp.
struct Listing {
  FolderStamp stamp;
  std::vector<std::string> leftovers;
};

// One listing per folder written in, so that a game writing thousands of
// assets into one folder reads it once rather than once per asset.
struct Listings {
  std::mutex mutex;
  std::unordered_map<std::string, Listing> byFolder;
};

Listings& listings() {
  // Never destroyed: a write may still come while the process exits.
  static Listings& all = *new Listings;
  return all;
}

bool listTemporaries(int dirFd, std::vector<std::string>* found) {
  const int own = ::dup(dirFd);
  DIR* dir = own < 0 ? nullptr : ::fdopendir(own);
  if (!dir) {
    if (own >= 0) ::close(own);
    return false;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) continue;
    if (hasTemporaryForm(entry->d_name)) found->emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return true;
}

enum class Leftover { Removed, Gone, Kept };

// A regular file of this user's that no running writer holds, still the one
// under its name, will never be renamed by anyone: it goes. Anything else is
// not opened, so a device under such a name is never acted on, and a file of
// another user's in a folder the game may change is left to its owner.
Leftover removeIfAbandoned(int dirFd, const std::string& name) {
  struct stat listed {};
  if (::fstatat(dirFd, name.c_str(), &listed, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? Leftover::Gone : Leftover::Kept;
  }
  if (!S_ISREG(listed.st_mode) || listed.st_uid != ::geteuid()) return Leftover::Kept;
  const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Leftover::Kept;
  struct stat opened {}, there {};
  // Unlinked while locked: the lock is taken after the open, so the name is
  // looked at again before it goes (its writer may have renamed it between).
  const bool removed = ::fstat(fd, &opened) == 0 && sameFile(opened, listed) &&
                       lockIfUnheld(fd) == FileLock::Taken &&
                       ::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
                       sameFile(opened, there) && ::unlinkat(dirFd, name.c_str(), 0) == 0;
  ::close(fd);
  return removed ? Leftover::Removed : Leftover::Kept;
}

// Removes the leftovers of place's name. Returns the folder's stamp once done,
// which the write hands to noteOwnChanges; nullopt when the folder cannot be read.
std::optional<FolderStamp> removeLeftovers(const Place& place) {
  std::optional<FolderStamp> stamp = stampOf(place.folder);
  if (!stamp) return std::nullopt;
  const std::string prefix = temporaryPrefix(place.name);
  const auto isLeftover = [&](const std::string& entry) { return isTemporaryOf(entry, prefix); };
  Listings& all = listings();
  std::lock_guard<std::mutex> hold(all.mutex);
  Listing& listing = all.byFolder[place.folder];
  // The common case: a folder only this process changed, nothing of the name's.
  if (listing.stamp == *stamp && std::none_of(listing.leftovers.begin(), listing.leftovers.end(), isLeftover)) {
    return stamp;
  }
  const int dirFd = ::open(folderOrHere(place.folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return std::nullopt;
  if (!(listing.stamp == *stamp)) {
    // Stamped before it is read: a change while it is read shows next time.
    listing = {};
    stamp = stampOf(dirFd);
    if (stamp && listTemporaries(dirFd, &listing.leftovers)) listing.stamp = *stamp;
    else stamp.reset();
  }
  bool removed = false;
  if (stamp) {
    std::erase_if(listing.leftovers, [&](const std::string& entry) {
      if (!isLeftover(entry)) return false;
      const Leftover left = removeIfAbandoned(dirFd, entry);
      removed |= left == Leftover::Removed;
      return left != Leftover::Kept;
    });
  }
  // Its own removals are no news to the listing.
  if (removed && (stamp = stampOf(dirFd))) listing.stamp = *stamp;
  ::close(dirFd);
  return stamp;
}

// A write's own changes to the folder are no news to its listing. What
// another process changed meanwhile shows only when it changes the folder
// again, or at the next start.
void noteOwnChanges(const std::string& folder, const FolderStamp& before) {
  const std::optional<FolderStamp> after = stampOf(folder);
  if (!after) return;
  Listings& all = listings();
  std::lock_guard<std::mutex> hold(all.mutex);
  auto found = all.byFolder.find(folder);
  if (found != all.byFolder.end() && found->second.stamp == before) found->second.stamp = *after;
}

}  // namespace

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool stillNamed(const std::string& path, int fd) {
  struct stat mine {}, named {};
  return ::fstat(fd, &mine) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(mine, named);
}

int removeIfStillMine(const std::string& path, int fd) {
  if (!stillNamed(path, fd)) return 0;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

FileLock lockIfUnheld(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLock::Taken;
  return errno == EWOULDBLOCK ? FileLock::Held : FileLock::Unknown;
}

std::string FileWriteResult::reason() const { return std::strerror(error); }

int makeFolders(const std::string& folder, mode_t mode) {
  if (folder.empty() || hasNulByte(folder)) return ENOENT;
  const std::string whole = folder.back() == '/' ? folder : folder + "/";
  for (size_t at = whole.find('/', 1); at != std::string::npos; at = whole.find('/', at + 1)) {
    if (::mkdir(whole.substr(0, at).c_str(), mode) != 0 && errno != EEXIST) return errno;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

FileWriteResult writeWholeFile(const std::string& path, const void* bytes, size_t size,
                               const WriteOptions& options) {
  if (path.empty() || hasNulByte(path)) return {ENOENT};
  const Place place = placeOf(path);
  if (place.name.empty() || place.name == "." || place.name == "..") return {EISDIR};
  if (options.folderMode != 0 && !place.folder.empty()) {
    if (int error = makeFolders(place.folder, options.folderMode)) return {error};
  }
  // Found now rather than by the rename, after every byte was written.
  struct stat there {};
  if (::lstat(path.c_str(), &there) == 0 && S_ISDIR(there.st_mode)) return {EISDIR};

  const std::optional<FolderStamp> listed = removeLeftovers(place);
  std::string temporary;
  int fd = createTemporary(place.folder, temporaryPrefix(place.name), options.mode, &temporary);
  if (fd < 0) return {errno};
  int error = writeAll(fd, static_cast<const unsigned char*>(bytes), size);
  // The sync may take as long again: a due stop leaves the old file instead.
  if (!error && options.durable && endDue()) error = ECANCELED;
  if (!error && options.durable && ::fsync(fd) != 0) error = errno;
  // Renamed while still locked, so no tidying start removes it first.
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error) (void)removeIfStillMine(temporary, fd);
  // After fsync a close has nothing left to report; a file that is not
  // durable is one its reader checks.
  ::close(fd);
  if (!error && options.durable) syncFolder(place.folder);
  if (listed) noteOwnChanges(place.folder, *listed);
  return {error};
}

FileWriteResult writeWholeFile(const std::string& path, const std::string& bytes,
                               const WriteOptions& options) {
  return writeWholeFile(path, bytes.data(), bytes.size(), options);
}

FileWriteResult writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes,
                               const WriteOptions& options) {
  return writeWholeFile(path, bytes.data(), bytes.size(), options);
}

namespace {

// Best effort: a file left empty by a full disk is only taken for one
// still being made a while longer.
void writeContent(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    content.remove_prefix(size_t(n));
  }
}

}  // namespace

int createLockedFile(const std::string& path, mode_t mode, std::string_view content) {
  const Place place = placeOf(path);
  if (path.empty() || hasNulByte(path) || place.name.empty()) {
    errno = ENOENT;
    return -1;
  }
  int fd = ::open(folderOrHere(place.folder), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
  if (fd >= 0) {
    // A file system without locks leaves a plain file, which still marks.
    (void)lockIfUnheld(fd);
    writeContent(fd, content);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return fd;
    const int error = errno;
    ::close(fd);
    if (error != ENOENT && error != EPERM && error != EXDEV) {
      errno = error;
      return -1;
    }
  }
  // A start killed before the move left its new file: it goes first.
  const std::optional<FolderStamp> listed = removeLeftovers(place);
  std::string temporary;
  fd = createTemporary(place.folder, temporaryPrefix(place.name), mode, &temporary);
  if (fd < 0) return -1;
  writeContent(fd, content);
  int error = 0;
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
    error = errno;
    // No such move (NFS, 9p): a second link, which never replaces either.
    if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) {
      error = ::link(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
    }
  }
  (void)removeIfStillMine(temporary, fd);
  if (listed) noteOwnChanges(place.folder, *listed);
  if (error == 0) return fd;
  ::close(fd);
  if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS) {
    errno = error;
    return -1;
  }
  // Neither (FAT): made empty, then locked, then given its content.
  fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  // Held, or no longer under the name: another process took it for a dead
  // one's before the lock came, and it is that process's now.
  if (lockIfUnheld(fd) == FileLock::Held || !stillNamed(path, fd)) {
    ::close(fd);
    errno = EEXIST;
    return -1;
  }
  writeContent(fd, content);
  return fd;
}

std::string newFileNameOf(const std::string& path, std::string_view unique) {
  const Place place = placeOf(path);
  return place.folder + temporaryPrefix(place.name) + std::string(unique);
}

void removeAbandonedWrites(const std::string& path) {
  if (path.empty() || hasNulByte(path)) return;
  const Place place = placeOf(path);
  if (place.name.empty() || place.name == "." || place.name == "..") return;
  (void)removeLeftovers(place);
}

}  // namespace mv
