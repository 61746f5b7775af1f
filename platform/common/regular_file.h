// Reading a whole file that may be anything the player's disk holds. A FIFO
// or a device would hold a blocking open or read for ever, and a file that
// grows without end would exhaust memory, so every reader of the host and
// the stand-ins goes through here: the path is opened without blocking and
// read only when fstat on that descriptor says it is a regular file (no
// window for a swap between the check and the read), up to a size limit.
#pragma once

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace mv {

enum class FileRead {
  Read,        // the whole file is in out
  Missing,     // no such file (or a path through a missing folder)
  NotRegular,  // a directory, FIFO, socket or device: never read
  TooLarge,    // over the reader's limit: never read
  NotOwned,    // owned by another user, where the reader asked for the player's own
  Failed,      // open or read failed for another reason (errno is kept)
};

struct ReadLimits {
  // Largest size read; a larger file is refused unread.
  uint64_t maxBytes = UINT64_MAX;
  // Only a file owned by the user running the game is read.
  bool ownedByUser = false;
};

struct FileReadResult {
  FileRead status = FileRead::Failed;
  // errno of Missing and Failed; EISDIR for a folder; ECANCELED (Failed)
  // when the end's stop fell due (end_due.h) and the read was given up.
  int error = 0;
  uint64_t maxBytes = UINT64_MAX;

  bool ok() const { return status == FileRead::Read; }
  // Given up for the stop: no failure of the file, so no line names it (the
  // stop has its own).
  bool givenUp() const { return status == FileRead::Failed && error == ECANCELED; }
  // Why, for a log line: "not a regular file", "larger than 1048576 bytes",
  // "not owned by this user", or strerror of the failure.
  std::string reason() const;
};

// Reads path whole into out (replaced only when read).
FileReadResult readRegularFile(const std::string& path, std::string* out, ReadLimits limits = {});
FileReadResult readRegularFile(const std::string& path, std::vector<uint8_t>* out,
                               ReadLimits limits = {});

// The reader's checks without the read: Read when path opens as a regular
// file within the limits, with its size in *size.
FileReadResult checkRegularFile(const std::string& path, uint64_t* size, ReadLimits limits = {});

// True when path names a regular file (following links); false for a
// missing path, a directory, a FIFO or a device.
bool isRegularFile(const std::string& path);

}  // namespace mv
