/*
 * Turns a text-format bitmap-font description into a shared, read-only configuration of line
 * height, page files and characters by id. create reads the file and works out its directory, then
 * parse goes through it line by line, using split for the fields and Line::integer for numbers. A
 * common line has to precede the page and char lines, because it sets the page list and texture
 * size they are checked against. Bad page and char lines are logged and skipped, while a missing
 * common line or an unusable line height rejects the whole font.
 */
#include "nodes/LabelBMFontConfiguration.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "FileUtils.h"
#include "Log.h"
#include "shown.h"

namespace cocos2d {

namespace {

// One line's keyword and its key=value pairs (values may be quoted).
struct Line {
  std::string keyword;
  std::map<std::string, std::string> values;

  // False when the key is absent or not an int.
  bool integer(const char* key, int* out) const {
    auto it = values.find(key);
    // Each failure leaves *out alone, so a default set by the caller survives. Empty values are
    // refused here because strtol would read them as 0 without an error.
    if (it == values.end() || it->second.empty()) return false;
    // strtol signals overflow through errno and does not clear it on success, so it is reset
    // first. The *end test refuses trailing text: "-3" reads as -3, but "12px" fails.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    if (errno || *end || v < INT_MIN || v > INT_MAX) return false;
    *out = static_cast<int>(v);
    return true;
  }
};

// For char id=65 x=2 the keyword is char and the values are id=65 and x=2. A key without '=' gets
// an empty value, and a repeated key keeps its last one. A '\r' ends an unquoted value, so CRLF
// line ends do not spoil numbers.
Line split(const std::string& text) {
  Line line;
  size_t i = 0;
  const auto skipSpace = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
  };
  skipSpace();
  while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') line.keyword += text[i++];
  while (true) {
    skipSpace();
    if (i >= text.size()) break;
    std::string key, value;
    while (i < text.size() && text[i] != '=' && text[i] != ' ' && text[i] != '\t') key += text[i++];
    if (i < text.size() && text[i] == '=') {
      ++i;
      if (i < text.size() && text[i] == '"') {
        const size_t close = text.find('"', i + 1);
        const size_t stop = close == std::string::npos ? text.size() : close;
        // Drops both quotes: in a="bc" the opening quote is at 2 and the closing one at 5, so 5 -
        // 2 - 1 = 2 characters are taken. An unclosed quote runs to the end of the line.
        value = text.substr(i + 1, stop - i - 1);
        i = close == std::string::npos ? text.size() : close + 1;
      } else {
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') value += text[i++];
      }
    }
    line.values[key] = value;
  }
  return line;
}

}  // namespace

std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::create(const std::string& fntFile) {
  FileUtils* files = FileUtils::getInstance();
  std::string text;
  if (!files->readFileForLoader("BMFont", fntFile, &text)) return nullptr;
  const std::string full = files->fullPathForFilename(fntFile);
  // The slash stays in the prefix, since parse joins it directly to page names: fonts/a.fnt gives
  // fonts/.
  const size_t slash = full.find_last_of('/');
  auto font = parse(text, slash == std::string::npos ? std::string() : full.substr(0, slash + 1), fntFile);
  if (!font) logLine("BMFont: " + fntFile + " is not a bitmap font in the text format");
  return font;
}

std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::parse(const std::string& text,
                                                                      const std::string& dir,
                                                                      const std::string& name) {
  auto font = std::make_shared<BMFontConfiguration>();
  font->_name = name;
  auto logAt = [&](int lineNumber, const char* what) {
    logLine("BMFont: " + name + ": line " + std::to_string(lineNumber) + ": " + what);
  };
  bool common = false;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    const Line line = split(raw);
    if (line.keyword == "common") {
      int pages = 1;
      // A lineHeight of 0 is accepted; a missing, malformed or negative one rejects the font.
      if (!line.integer("lineHeight", &font->_commonHeight) || font->_commonHeight < 0) {
        logAt(lineNumber, "no usable lineHeight");
        return nullptr;
      }
      line.integer("base", &font->_base);
      // 0 means the size is unknown and switches off the matching bounds check for char
      // rectangles.
      if (!line.integer("scaleW", &font->_scaleW) || font->_scaleW < 0) font->_scaleW = 0;
      if (!line.integer("scaleH", &font->_scaleH) || font->_scaleH < 0) font->_scaleH = 0;
      // An absent count means one page. A bad one becomes 0, which also bounds the allocation
      // below; page and char lines that follow then fail their page check.
      if (line.values.count("pages") && (!line.integer("pages", &pages) || pages < 0 || pages > kMaxPages)) {
        logAt(lineNumber, "page count out of range");
        pages = 0;
      }
      font->_pages.assign(static_cast<size_t>(pages), std::string());
      common = true;
    } else if (line.keyword == "page") {
      int id = -1;
      auto file = line.values.find("file");
      if (!line.integer("id", &id) || id < 0 || static_cast<size_t>(id) >= font->_pages.size() ||
          file == line.values.end()) {
        logAt(lineNumber, "page outside the declared pages, skipped");
        continue;
      }
      font->_pages[static_cast<size_t>(id)] = dir + file->second;
    } else if (line.keyword == "char") {
      BMFontDef def;
      int x = 0, y = 0, w = 0, h = 0;
      const bool read = line.integer("id", &def.charID) && line.integer("x", &x) && line.integer("y", &y) &&
                        line.integer("width", &w) && line.integer("height", &h);
      // These four are optional: a missing or malformed value keeps the default in BMFontDef.
      line.integer("xoffset", &def.xOffset);
      line.integer("yoffset", &def.yOffset);
      line.integer("xadvance", &def.xAdvance);
      line.integer("page", &def.page);
      // The sums are done in long long so they cannot overflow int. Touching the edge is allowed:
      // with scaleW 256 and x 250, a width of 6 passes and 7 fails.
      const bool inPage = x >= 0 && y >= 0 && w >= 0 && h >= 0 &&
                          (font->_scaleW == 0 || static_cast<long long>(x) + w <= font->_scaleW) &&
                          (font->_scaleH == 0 || static_cast<long long>(y) + h <= font->_scaleH);
      if (!read || def.charID < 0 || def.charID > kMaxCodePoint || def.page < 0 ||
          static_cast<size_t>(def.page) >= font->_pages.size() || !inPage) {
        logAt(lineNumber, "character id, page or rectangle out of range, skipped");
        continue;
      }
      def.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
      // A repeated id replaces the earlier entry.
      font->_chars[def.charID] = def;
    }
  }
  if (!common) return nullptr;
  return font;
}

// The result points into this configuration's map, so it must not outlive the configuration.
const BMFontDef* BMFontConfiguration::find(int charID) const {
  auto it = _chars.find(charID);
  return it == _chars.end() ? nullptr : &it->second;
}

void BMFontConfiguration::reportMissing(int charID, std::string_view text) const {
  // insert reports false for an id already in the set, which limits the log to one line per
  // character and font.
  if (!_reportedMissing.insert(charID).second) return;
  // Holds the longest result, "U+" with eight hex digits and the terminator, 11 bytes; id 65 gives
  // U+0041.
  char point[16];
  std::snprintf(point, sizeof point, "U+%04X", static_cast<unsigned>(charID));
  logLine("BMFont: " + _name + ": no character " + point + " '" + std::string(text) + "', not shown");
}

}  // namespace cocos2d
