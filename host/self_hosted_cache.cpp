#include "host/self_hosted_cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <js/Initialization.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "Log.h"
#include "host/engine_init.h"
#include "host/jsc_file.h"
#include "mv_env.h"
#include "regular_file.h"

namespace {

using Image = std::vector<uint8_t>;

constexpr char kFileName[] = "jsb.selfhosted";
constexpr char kMarkerSuffix[] = ".in-use";
// Far above what the engine writes (under 1 MiB); a larger file is not read.
constexpr uint64_t kLargestFile = 64 << 20;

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
// The marker, open and locked from before the file's bytes are first decoded
// until the engine is shut down: damaged bytecode may crash the decoder, or
// decode and crash the first script that runs it, so a process that dies
// at any point while it runs the file's code leaves it behind. The lock
// tells a running start's marker from a dead one's.
int markerFd = -1;

std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// The game runs the same without the file: one line for the whole process.
void reportUnusable(const std::string& path, const std::string& reason) {
  mayWrite = false;
  if (reported) return;
  reported = true;
  std::fprintf(stderr,
               "Marrowvale: the cache path %s cannot be used (%s); the script engine's own code "
               "is parsed at every start\n",
               path.c_str(), reason.c_str());
  std::fflush(stderr);
}

// Makes the folder and its missing parents for the player alone, as a cache
// folder is made; the reason it cannot be used, or "".
std::string makeFolder(const std::string& folder) {
  for (size_t at = folder.find('/', 1); at != std::string::npos; at = folder.find('/', at + 1)) {
    if (::mkdir(folder.substr(0, at).c_str(), 0700) != 0 && errno != EEXIST) {
      return std::strerror(errno);
    }
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return std::strerror(ENOTDIR);
  return "";
}

enum class Marker { None, Stale, Busy };

// A marker found at start was left by a start that died while it ran the
// file's code, unless a running start holds its lock right now.
Marker findMarker(const std::string& marker) {
  int fd = ::open(marker.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Marker::None : Marker::Stale;
  bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return busy ? Marker::Busy : Marker::Stale;
}

// The file goes unread. The marker goes only after it, so a file that
// cannot be removed is never used by a later start either.
void discardStale(const std::string& marker) {
  cocos2d::log("jsb: %s was in use by a start that did not end; it is made again",
               filePath.c_str());
  if (::unlink(filePath.c_str()) != 0 && errno != ENOENT) {
    reportUnusable(filePath, std::strerror(errno));
    return;
  }
  if (::unlink(marker.c_str()) != 0 && errno != ENOENT) {
    reportUnusable(marker, std::strerror(errno));
  }
}

// False when the marker cannot be made: the file is then not used.
bool claimMarker(const std::string& marker) {
  int fd = ::open(marker.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                  0600);
  if (fd < 0) {
    // EEXIST: another start made one since we looked; the file is its.
    if (errno == EEXIST) mayWrite = false;
    else reportUnusable(marker, std::strerror(errno));
    return false;
  }
  // A file system without locks leaves a plain marker, which still marks.
  (void)::flock(fd, LOCK_EX | LOCK_NB);
  markerFd = fd;
  return true;
}

void releaseMarker() {
  if (markerFd < 0) return;
  const std::string marker = filePath + kMarkerSuffix;
  struct stat mine {}, there {};
  // Removed while still locked, and only when it is ours: a start that took
  // it for a dead one's may have put its own in its place.
  if (::fstat(markerFd, &mine) == 0 && ::lstat(marker.c_str(), &there) == 0 &&
      mine.st_dev == there.st_dev && mine.st_ino == there.st_ino) {
    ::unlink(marker.c_str());
  }
  ::close(markerFd);
  markerFd = -1;
}

void loadFile() {
  fileTried = true;
  mayWrite = false;
  if (!jsb_engine_build_is_exact()) return;
  const std::string folder = jsb_self_hosted_cache_folder();
  if (folder.empty()) {
    reportUnusable("$HOME/.cache/marrowvale/", "HOME is not set");
    return;
  }
  const std::string why = makeFolder(folder);
  if (!why.empty()) {
    reportUnusable(folder, why);
    return;
  }
  filePath = folder + kFileName;
  mayWrite = true;
  const std::string marker = filePath + kMarkerSuffix;
  switch (findMarker(marker)) {
    case Marker::Busy:
      // Another start runs this file's code now; it heals the file if need be.
      mayWrite = false;
      return;
    case Marker::Stale:
      discardStale(marker);
      return;
    case Marker::None:
      break;
  }
  auto* image = new (std::nothrow) Image;
  if (!image) return;
  const uint8_t* bytes = nullptr;
  size_t length = 0;
  const mv::FileReadResult read =
      mv::readRegularFile(filePath, image, mv::ReadLimits{kLargestFile, /*ownedByUser*/ true});
  if (read.ok() &&
      jsb_jsc_unwrap(image->data(), image->size(), &bytes, &length, JscKind::SelfHosted) &&
      claimMarker(marker)) {
    kept = image;
    keptBytes = bytes;
    keptLength = length;
    return;
  }
  delete image;
}

// Temp file then rename: a reader sees the old file or the whole new one.
// mkstemp makes it readable by the player alone.
void writeWhole(const Image& bytes) {
  std::string temp = filePath + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    reportUnusable(filePath.substr(0, filePath.size() - (sizeof kFileName - 1)),
                   std::strerror(errno));
    return;
  }
  size_t done = 0;
  int error = 0;
  while (!error && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) done += size_t(n);
    else if (n < 0 && errno == EINTR) continue;
    else error = n < 0 ? errno : EIO;
  }
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && std::rename(temp.c_str(), filePath.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    reportUnusable(filePath, std::strerror(error));
  }
}

bool keepParsed(JSContext*, JS::SelfHostedCache bytes) {
  delete fresh;
  fresh = nullptr;
  try {
    fresh = new Image(jsb_jsc_wrap(bytes.data(), bytes.size(), JscKind::SelfHosted));
  } catch (const std::bad_alloc&) {
    // The next start parses again.
  }
  return true;
}

void retire(Image* image) {
  if (!image) return;
  try {
    retired.push_back(image);
  } catch (const std::bad_alloc&) {
    // Left allocated: a runtime may point into it.
  }
}

// The parse the engine handed over becomes the kept image and the file.
void adoptParse(bool ok) {
  Image* image = fresh;
  fresh = nullptr;
  const uint8_t* bytes = nullptr;
  size_t length = 0;
  if (!image || !ok ||
      !jsb_jsc_unwrap(image->data(), image->size(), &bytes, &length, JscKind::SelfHosted)) {
    delete image;
    return;
  }
  if (mayWrite) writeWhole(*image);
  retire(kept);
  kept = image;
  keptBytes = bytes;
  keptLength = length;
}

}  // namespace

std::string jsb_self_hosted_cache_folder() {
  std::string folder = mv::env("MARROWVALE_CACHE_PATH");
  if (folder.empty()) {
    std::string base = mv::env("XDG_CACHE_HOME");
    // The base directory rules ignore a relative path.
    if (base.empty() || base[0] != '/') {
      const std::string home = mv::env("HOME");
      if (home.empty()) return "";
      base = withSlash(home) + ".cache";
    }
    folder = withSlash(base) + "marrowvale";
  }
  return withSlash(folder);
}

std::string jsb_self_hosted_cache_path() {
  const std::string folder = jsb_self_hosted_cache_folder();
  return folder.empty() ? "" : folder + kFileName;
}

bool jsb_init_self_hosted_code(JSContext* cx) {
  if (!fileTried) loadFile();
  if (kept) {
    const bool fromFile = markerFd >= 0;
    // With a writer: bytes the engine refuses make it parse, and that parse
    // replaces them, in memory and in the file, at once.
    bool ok = JS::InitSelfHostedCode(cx, JS::SelfHostedCache(keptBytes, keptLength), keepParsed);
    if (!ok) {
      // Never offered again: the next context parses and rewrites the file,
      // and the next process finds none.
      if (fromFile && mayWrite) ::unlink(filePath.c_str());
      releaseMarker();
      retire(kept);
      kept = nullptr;
      keptBytes = nullptr;
      keptLength = 0;
      delete fresh;
      fresh = nullptr;
      return false;
    }
    // Refused: what runs is our own parse, which needs no marker.
    if (fresh) releaseMarker();
    adoptParse(true);
    return true;
  }
  bool ok = JS::InitSelfHostedCode(cx, nullptr, keepParsed);
  adoptParse(ok);
  return ok;
}

void jsb_self_hosted_cache_free() {
  releaseMarker();
  delete kept;
  kept = nullptr;
  keptBytes = nullptr;
  keptLength = 0;
  for (Image* image : retired) delete image;
  retired.clear();
  delete fresh;
  fresh = nullptr;
  fileTried = false;
}
