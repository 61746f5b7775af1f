#include "app/launch_checks.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FileUtils.h"
#include "file_writer.h"
#include "mv_env.h"
#include "player_folders.h"
#include "shown.h"

namespace {

// Why the folder cannot take files, or "" when it can.
std::string unwritableReason(const std::string& folder) {
  if (int error = mv::makeFolders(folder, mv::kPlayerFolderMode)) return std::strerror(error);
  // Permissions alone do not say it (root, read-only mounts): write a file.
  std::string probe = folder + ".marrowvale-probe-XXXXXX";
  int fd = ::mkstemp(probe.data());
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return "";
}

}  // namespace

bool mv_app_switches_valid() {
  bool valid = true;
  for (const std::string& line : mv::invalidNumberSwitches()) {
    mv::writeShownLine(stderr, "Marrowvale: ", line, mv::kHostLineLength);
    valid = false;
  }
  return valid;
}

void mv_app_check_writable_path() {
  std::string folder = cocos2d::FileUtils::getInstance()->getWritablePath();
  std::string reason;
  if (folder.empty()) {
    // Named as the rules name it: the line says where the saves could not go.
    const mv::UnnamedFolder unnamed = mv::whyNoWritablePath();
    folder = unnamed.folder;
    reason = unnamed.why;
  } else {
    reason = unwritableReason(folder);
    if (reason.empty()) return;
  }
  mv::writeShownLine(stderr, "Marrowvale: ",
                     "the writable path " + folder + " cannot be used (" + reason +
                         "); local storage and achievements will not be saved",
                     mv::kHostLineLength);
}
