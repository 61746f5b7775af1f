#include "host/self_hosted_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <js/Initialization.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "Log.h"
#include "file_writer.h"
#include "host/engine_init.h"
#include "host/jsc_file.h"
#include "player_folders.h"
#include "regular_file.h"
#include "shown.h"

namespace {

using Image = std::vector<uint8_t>;

constexpr char kFileName[] = "jsb.selfhosted";
constexpr char kMarkerSuffix[] = ".in-use";
constexpr char kCacheUnderHome[] = ".cache";
// Far above what the engine writes (under 1 MiB); a larger file is not read.
constexpr uint64_t kLargestFile = 64 << 20;

// What the process knows of the cache, from the first context's start until
// JS_ShutDown.
struct SelfHostedCache {
  // The image later contexts decode from. Never freed before JS_ShutDown:
  // every runtime that decoded it points into it.
  Image* kept = nullptr;
  const uint8_t* keptBytes = nullptr;
  size_t keptLength = 0;
  // Images given up (refused, or replaced by a parse): a runtime may still
  // point into them, so they too wait for JS_ShutDown.
  std::vector<Image*> retired;
  // The bytes of a parse, handed over by the engine inside InitSelfHostedCode.
  Image* fresh = nullptr;

  bool fileTried = false;
  std::string filePath;
  // False while the file must be left alone: no usable folder, or another
  // start runs its code right now.
  bool mayWrite = false;
  bool reported = false;
  // The marker, open and locked from before the file's bytes are first
  // decoded until the engine is shut down: damaged bytecode may crash the
  // decoder, or decode and crash the first script that runs it, so a process
  // that dies at any point while it runs the file's code leaves it behind.
  // The lock tells a running start's marker from a dead one's.
  int markerFd = -1;
};

SelfHostedCache selfHosted;

// The game runs the same without the file: one line for the whole process.
void reportUnusable(const std::string& path, const std::string& reason) {
  selfHosted.mayWrite = false;
  if (selfHosted.reported) return;
  selfHosted.reported = true;
  mv::writeShownLine(stderr, "Marrowvale: ",
                     "the cache path " + path + " cannot be used (" + reason +
                         "); the script engine's own code is parsed at every start",
                     mv::kHostLineLength);
}

enum class Marker { None, Stale, Busy, Unusable };

// A start locks its marker within microseconds of making it. Where that is
// two steps (a file system with neither unnamed files nor links), the marker
// is empty until locked: one found empty and unlocked is taken for a dead
// start's only once it is far older than that.
constexpr time_t kMarkerMadeWithin = 30;

bool beingMade(const struct stat& marker) {
  if (marker.st_size != 0) return false;
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  // A time ahead of the clock (another machine's, over NFS) counts as young.
  return now.tv_sec - marker.st_mtim.tv_sec < kMarkerMadeWithin;
}

// A marker found at start was left by a start that died while it ran the
// file's code, unless a running start holds its lock right now. A folder
// under its name can be neither removed nor made: the file goes unused. A
// stale marker comes back open and locked in *staleFd, so no other start
// takes it while it is removed.
Marker findMarker(const std::string& marker, int* staleFd) {
  for (int look = 0; look < 3; ++look) {
    int fd = ::open(marker.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Marker::None : Marker::Stale;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISDIR(opened.st_mode)) {
      ::close(fd);
      reportUnusable(marker, std::strerror(EISDIR));
      return Marker::Unusable;
    }
    // Not even tried: the lock taken here would be the one its start is
    // about to take.
    if (beingMade(opened) || mv::lockIfUnheld(fd) == mv::FileLock::Held) {
      ::close(fd);
      return Marker::Busy;
    }
    // Its start takes the name away before it lets go of the lock: a marker
    // no longer under the name was given up by a start that ended.
    if (mv::stillNamed(marker, fd)) {
      *staleFd = fd;
      return Marker::Stale;
    }
    ::close(fd);
  }
  // The name changed hands at every look: a start is under way there.
  return Marker::Busy;
}

// The file goes unread. The marker goes only after it, so a file that
// cannot be removed is never used by a later start either; and only while
// the name still leads to the one found, never a marker made since.
void discardStale(const std::string& marker, int staleFd) {
  cocos2d::logLine("jsb: " + selfHosted.filePath + " was in use by a start that did not end; it is made again");
  if (::unlink(selfHosted.filePath.c_str()) != 0 && errno != ENOENT) {
    reportUnusable(selfHosted.filePath, std::strerror(errno));
  } else if (staleFd < 0) {
    // Not opened (a link, say): nothing of a start's can be under the name.
    if (::unlink(marker.c_str()) != 0 && errno != ENOENT) reportUnusable(marker, std::strerror(errno));
  } else if (int error = mv::removeIfStillMine(marker, staleFd)) {
    reportUnusable(marker, std::strerror(error));
  }
  if (staleFd >= 0) ::close(staleFd);
}

// False when the marker cannot be made: the file is then not used.
bool claimMarker(const std::string& marker) {
  // Made already locked: no other start ever finds a running start's
  // marker unlocked, but while it is empty. It names the process, for a
  // player who wonders whose it is.
  int fd = mv::createLockedFile(marker, 0600, std::to_string(::getpid()) + "\n");
  if (fd < 0) {
    // EEXIST: another start made one since we looked; the file is its.
    if (errno == EEXIST) selfHosted.mayWrite = false;
    else reportUnusable(marker, std::strerror(errno));
    return false;
  }
  selfHosted.markerFd = fd;
  return true;
}

void releaseMarker() {
  if (selfHosted.markerFd < 0) return;
  // Removed while still locked, and only when it is ours: a start that took
  // it for a dead one's may have put its own in its place.
  (void)mv::removeIfStillMine(selfHosted.filePath + kMarkerSuffix, selfHosted.markerFd);
  ::close(selfHosted.markerFd);
  selfHosted.markerFd = -1;
}

void keep(Image* image, const uint8_t* bytes, size_t length) {
  selfHosted.kept = image;
  selfHosted.keptBytes = bytes;
  selfHosted.keptLength = length;
}

void loadFile() {
  selfHosted.fileTried = true;
  selfHosted.mayWrite = false;
  if (!jsb_engine_build_is_exact()) return;
  const std::string folder = jsb_self_hosted_cache_folder();
  if (folder.empty()) {
    const mv::UnnamedFolder unnamed = mv::whyNoPlayerFolder(kCacheUnderHome);
    reportUnusable(unnamed.folder, unnamed.why);
    return;
  }
  if (int error = mv::makeFolders(folder, mv::kPlayerFolderMode)) {
    reportUnusable(folder, std::strerror(error));
    return;
  }
  const std::string& file = selfHosted.filePath = folder + kFileName;
  // What starts killed between a write and its rename left behind.
  mv::removeAbandonedWrites(file);
  selfHosted.mayWrite = true;
  const std::string marker = file + kMarkerSuffix;
  int staleFd = -1;
  switch (findMarker(marker, &staleFd)) {
    case Marker::Busy:
      // Another start runs this file's code now; it heals the file if need be.
      selfHosted.mayWrite = false;
      return;
    case Marker::Stale:
      discardStale(marker, staleFd);
      return;
    case Marker::Unusable:
      return;
    case Marker::None:
      break;
  }
  auto* image = new (std::nothrow) Image;
  if (!image) return;
  const uint8_t* bytes = nullptr;
  size_t length = 0;
  const mv::FileReadResult read =
      mv::readRegularFile(file, image, mv::ReadLimits{kLargestFile, /*ownedByUser*/ true});
  if (read.ok() &&
      jsb_jsc_unwrap(image->data(), image->size(), &bytes, &length, JscKind::SelfHosted) &&
      claimMarker(marker)) {
    keep(image, bytes, length);
    return;
  }
  delete image;
}

// A reader sees the old file or the whole new one. The cache checks what it
// reads, so it need not reach the disk before the rename.
void writeWhole(const Image& bytes) {
  const mv::FileWriteResult written =
      mv::writeWholeFile(selfHosted.filePath, bytes, {.mode = 0600, .durable = false});
  // Given up for the stop, it is left for the next start: the path is fine.
  if (!written.ok() && !written.givenUp()) reportUnusable(selfHosted.filePath, written.reason());
}

bool keepParsed(JSContext*, JS::SelfHostedCache bytes) {
  delete selfHosted.fresh;
  selfHosted.fresh = nullptr;
  try {
    selfHosted.fresh = new Image(jsb_jsc_wrap(bytes.data(), bytes.size(), JscKind::SelfHosted));
  } catch (const std::bad_alloc&) {
    // The next start parses again.
  }
  return true;
}

void retire(Image* image) {
  if (!image) return;
  try {
    selfHosted.retired.push_back(image);
  } catch (const std::bad_alloc&) {
    // Left allocated: a runtime may point into it.
  }
}

// The parse the engine handed over becomes the kept image and the file.
void adoptParse(bool ok) {
  Image* image = std::exchange(selfHosted.fresh, nullptr);
  const uint8_t* bytes = nullptr;
  size_t length = 0;
  if (!image || !ok ||
      !jsb_jsc_unwrap(image->data(), image->size(), &bytes, &length, JscKind::SelfHosted)) {
    delete image;
    return;
  }
  if (selfHosted.mayWrite) writeWhole(*image);
  retire(selfHosted.kept);
  keep(image, bytes, length);
}

}  // namespace

std::string jsb_self_hosted_cache_folder() {
  return mv::playerFolder("MARROWVALE_CACHE_PATH", "XDG_CACHE_HOME", kCacheUnderHome);
}

bool jsb_init_self_hosted_code(JSContext* cx) {
  if (!selfHosted.fileTried) loadFile();
  if (selfHosted.kept) {
    const bool fromFile = selfHosted.markerFd >= 0;
    // With a writer: bytes the engine refuses make it parse, and that parse
    // replaces them, in memory and in the file, at once.
    bool ok = JS::InitSelfHostedCode(
        cx, JS::SelfHostedCache(selfHosted.keptBytes, selfHosted.keptLength), keepParsed);
    if (!ok) {
      // Never offered again: the next context parses and rewrites the file,
      // and the next process finds none.
      if (fromFile && selfHosted.mayWrite) ::unlink(selfHosted.filePath.c_str());
      releaseMarker();
      retire(selfHosted.kept);
      keep(nullptr, nullptr, 0);
      delete std::exchange(selfHosted.fresh, nullptr);
      return false;
    }
    // Refused: what runs is our own parse, which needs no marker.
    if (selfHosted.fresh) releaseMarker();
    adoptParse(true);
    return true;
  }
  bool ok = JS::InitSelfHostedCode(cx, nullptr, keepParsed);
  adoptParse(ok);
  return ok;
}

void jsb_self_hosted_cache_free() {
  releaseMarker();
  delete selfHosted.kept;
  keep(nullptr, nullptr, 0);
  for (Image* image : selfHosted.retired) delete image;
  selfHosted.retired.clear();
  delete std::exchange(selfHosted.fresh, nullptr);
  selfHosted.fileTried = false;
}
