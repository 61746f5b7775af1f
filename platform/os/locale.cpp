#include "mv_os.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/mv_env.h"

namespace mv::os {

namespace {

bool isLocaleLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isLocaleDigit(char c) { return c >= '0' && c <= '9'; }

bool allLetters(std::string_view text) {
  for (char c : text) {
    if (!isLocaleLetter(c)) return false;
  }
  return true;
}

// ASCII only: the game's locale must not follow the C library's.
std::string inCase(std::string_view text, bool upper) {
  std::string out(text);
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

struct LocaleParts {
  std::string language;
  std::string region;
};

// A tag's language and region, laid out as language (2 to 8 letters), up to
// three extended languages of 3 letters after a short one, a script of 4
// letters, then the region, which is read only when it is 2 letters.
// Anything but subtags of 1 to 8 ASCII letters and digits joined by single
// dashes is a damaged name, of which nothing is read, so the language and
// the country never come from different readings and neither ever carries
// a control byte or text that is not UTF-8.
LocaleParts localeParts(std::string_view tag) {
  std::vector<std::string_view> subtags;
  for (size_t start = 0;;) {
    const size_t dash = tag.find('-', start);
    const size_t end = dash == std::string_view::npos ? tag.size() : dash;
    const std::string_view subtag = tag.substr(start, end - start);
    if (subtag.empty() || subtag.size() > 8) return {};
    for (char c : subtag) {
      if (!isLocaleLetter(c) && !isLocaleDigit(c)) return {};
    }
    subtags.push_back(subtag);
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  const std::string_view language = subtags[0];
  // One letter is a private ("x-...") or old ("i-...") tag: no language.
  if (language.size() < 2 || !allLetters(language)) return {};
  LocaleParts parts{inCase(language, false), ""};
  size_t i = 1;
  auto lettersAt = [&](size_t at, size_t count) {
    return at < subtags.size() && subtags[at].size() == count && allLetters(subtags[at]);
  };
  if (language.size() <= 3) {
    while (i <= 3 && lettersAt(i, 3)) ++i;
  }
  if (lettersAt(i, 4)) ++i;
  // A region of 3 digits ("419", Latin America) is an area, not a country:
  // a game maps the code to a country, so it reads as none.
  if (lettersAt(i, 2)) parts.region = inCase(subtags[i], true);
  return parts;
}

// A codeset ("UTF-8", "ISO-8859-15") or a modifier ("euro", "latin") is
// ASCII letters, digits and the punctuation of charset names. Anything else
// (a blank, a control byte, a byte that is not ASCII, a second "@") or an
// empty part is damage.
bool isCleanNamePart(std::string_view part) {
  if (part.empty()) return false;
  for (char c : part) {
    if (!isLocaleLetter(c) && !isLocaleDigit(c) && std::string_view("-_.:+").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// What follows the language and region: ".codeset", then "@modifier", each
// optional.
bool isCleanNameTail(std::string_view tail) {
  const size_t at = std::min(tail.find('@'), tail.size());
  const std::string_view codeset = tail.substr(0, at), modifier = tail.substr(at);
  return (codeset.empty() || isCleanNamePart(codeset.substr(1))) &&
         (modifier.empty() || isCleanNamePart(modifier.substr(1)));
}

}  // namespace

std::string localeTagFromPosix(const std::string& posixName) {
  const size_t tail = std::min(posixName.find_first_of(".@"), posixName.size());
  // The tail is dropped, so it is checked here: a name damaged there is
  // damaged as a whole, and names nothing.
  if (!isCleanNameTail(std::string_view(posixName).substr(tail))) return "";
  std::string name = posixName.substr(0, tail);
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

std::string localeLanguage(const std::string& tag) { return localeParts(tag).language; }

std::string localeRegion(const std::string& tag) { return localeParts(tag).region; }

}  // namespace mv::os
