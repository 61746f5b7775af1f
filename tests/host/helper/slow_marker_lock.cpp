// Preloaded into a game by the self-hosted cache tests: every flock of a file
// under the cache marker's name waits MV_SLOW_MARKER_LOCK_MS first, so the
// moment between a start's open of a marker and its lock, which is
// otherwise a few microseconds, is long enough for another start to act in.
// With MV_NO_UNNAMED_FILES set, an unnamed file cannot be linked under a
// name, as where /proc is not mounted or the file system has no such files;
// with MV_NO_KEEPING_MOVES set too, no move keeps what stands under a name,
// as on NFS; with MV_NO_LINKS set too, no file has a second name, as on FAT.
#include <dlfcn.h>
#include <errno.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int flock(int fd, int operation) {
  using Flock = int (*)(int, int);
  static const Flock real = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
  char path[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
  const char suffix[] = "jsb.selfhosted.in-use";
  const size_t suffixLength = sizeof suffix - 1;
  if (n >= ssize_t(suffixLength) &&
      std::memcmp(path + n - suffixLength, suffix, suffixLength) == 0) {
    const char said[] = "slow marker lock\n";
    (void)!::write(STDERR_FILENO, said, sizeof said - 1);
    if (const char* ms = std::getenv("MV_SLOW_MARKER_LOCK_MS")) ::usleep(std::atoi(ms) * 1000);
  }
  return real(fd, operation);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  using Linkat = int (*)(int, const char*, int, const char*, int);
  static const Linkat real = reinterpret_cast<Linkat>(dlsym(RTLD_NEXT, "linkat"));
  if (std::getenv("MV_NO_UNNAMED_FILES") && std::strncmp(from, "/proc/self/fd/", 14) == 0) {
    const char said[] = "no unnamed files\n";
    (void)!::write(STDERR_FILENO, said, sizeof said - 1);
    errno = ENOENT;
    return -1;
  }
  return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) {
  using Renameat2 = int (*)(int, const char*, int, const char*, unsigned);
  static const Renameat2 real = reinterpret_cast<Renameat2>(dlsym(RTLD_NEXT, "renameat2"));
  if (std::getenv("MV_NO_KEEPING_MOVES") && (flags & RENAME_NOREPLACE)) {
    const char said[] = "no keeping moves\n";
    (void)!::write(STDERR_FILENO, said, sizeof said - 1);
    errno = EINVAL;
    return -1;
  }
  return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) {
  using Link = int (*)(const char*, const char*);
  static const Link real = reinterpret_cast<Link>(dlsym(RTLD_NEXT, "link"));
  if (std::getenv("MV_NO_LINKS")) {
    const char said[] = "no links\n";
    (void)!::write(STDERR_FILENO, said, sizeof said - 1);
    errno = EPERM;
    return -1;
  }
  return real(from, to);
}
