#include "mv_os.h"

#include "common/mv_env.h"

namespace mv::os {

std::string localeTagFromPosix(const std::string& posixName) {
  std::string name = posixName.substr(0, posixName.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return "";
  for (char& c : name) {
    if (c == '_') c = '-';
  }
  return name;
}

std::string userLocaleName() {
  std::string forced = env("MARROWVALE_LOCALE");
  if (!forced.empty()) return forced;
  // The same precedence the C library uses for message texts.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = env(name);
    if (!value.empty()) return localeTagFromPosix(value);
  }
  return "";
}

}  // namespace mv::os
