#include "mv_os.h"

#include <cctype>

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
  // The switch wins even when it names no locale ("C").
  std::string forced = env("MARROWVALE_LOCALE");
  if (!forced.empty()) return localeTagFromPosix(forced);
  // The same precedence the C library uses for message texts.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = env(name);
    if (!value.empty()) return localeTagFromPosix(value);
  }
  return "";
}

std::string localeLanguage(const std::string& tag) {
  std::string language;
  for (char c : tag) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return language;
}

}  // namespace mv::os
