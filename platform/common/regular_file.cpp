#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <new>

#include "end_due.h"
#include "shown.h"

namespace mv {

namespace {

FileReadResult failure(FileRead status, const ReadLimits& limits, int error = 0) {
  return {status, error, limits.maxBytes};
}

// Opens without blocking: open(2) on a FIFO with no writer waits for one,
// and a device may wait for a carrier. O_NOCTTY keeps a terminal from
// becoming the game's.
FileReadResult openChecked(const std::string& path, const ReadLimits& limits, int* fd,
                           uint64_t* size) {
  if (hasNulByte(path)) return failure(FileRead::Missing, limits, ENOENT);
  int opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (opened < 0) {
    int error = errno;
    bool missing = error == ENOENT || error == ENOTDIR;
    return failure(missing ? FileRead::Missing : FileRead::Failed, limits, error);
  }
  struct stat st {};
  FileReadResult result = failure(FileRead::Read, limits);
  if (::fstat(opened, &st) != 0) {
    result = failure(FileRead::Failed, limits, errno);
  } else if (!S_ISREG(st.st_mode)) {
    result.status = FileRead::NotRegular;
    // A folder is told apart, for readers that name it as the system does.
    if (S_ISDIR(st.st_mode)) result.error = EISDIR;
  } else if (limits.ownedByUser && st.st_uid != ::geteuid()) {
    result.status = FileRead::NotOwned;
  } else if (uint64_t(st.st_size) > limits.maxBytes) {
    result.status = FileRead::TooLarge;
  }
  if (!result.ok()) {
    ::close(opened);
    return result;
  }
  *fd = opened;
  *size = uint64_t(st.st_size);
  return result;
}

// Reads what fstat counted and no more, so a file that grows while it is
// read cannot pass the limit; one that shrank ends where it ends. A big file
// takes seconds: between chunks the read gives up when the end's stop falls
// due, and nothing is read.
template <class Buffer>
FileReadResult readChecked(const std::string& path, Buffer* out, const ReadLimits& limits) {
  int fd = -1;
  uint64_t size = 0;
  FileReadResult opened = openChecked(path, limits, &fd, &size);
  if (!opened.ok()) return opened;
  // Reserved, not filled: the buffer grows a chunk at a time as it is read,
  // so filling it is part of each chunk's work too.
  Buffer content;
  try {
    content.reserve(size_t(size));
  } catch (const std::bad_alloc&) {
    ::close(fd);
    return failure(FileRead::Failed, limits, ENOMEM);
  }
  size_t done = 0;
  int error = 0;
  while (done < size_t(size)) {
    if (endDue()) {
      error = ECANCELED;
      break;
    }
    content.resize(done + std::min(size_t(size) - done, kEndChunk));
    ssize_t n = ::read(fd, content.data() + done, content.size() - done);
    if (n > 0) {
      done += size_t(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
      break;
    }
  }
  ::close(fd);
  if (error) return failure(FileRead::Failed, limits, error);
  content.resize(done);
  out->swap(content);
  return opened;
}

}  // namespace

FileReadResult readRegularFile(const std::string& path, std::string* out, ReadLimits limits) {
  return readChecked(path, out, limits);
}

FileReadResult readRegularFile(const std::string& path, std::vector<uint8_t>* out,
                               ReadLimits limits) {
  return readChecked(path, out, limits);
}

FileReadResult checkRegularFile(const std::string& path, uint64_t* size, ReadLimits limits) {
  int fd = -1;
  FileReadResult result = openChecked(path, limits, &fd, size);
  if (fd >= 0) ::close(fd);
  return result;
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && !hasNulByte(path) && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FileReadResult::reason() const {
  switch (status) {
    case FileRead::Read:
      return "read";
    case FileRead::NotRegular:
      return "not a regular file";
    case FileRead::TooLarge:
      return "larger than " + std::to_string(maxBytes) + " bytes";
    case FileRead::NotOwned:
      return "not owned by this user";
    case FileRead::Missing:
    case FileRead::Failed:
      break;
  }
  return std::strerror(error);
}

}  // namespace mv
