// A bitmap font as its .fnt text file describes it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Geometry.h"

namespace cocos2d {

struct BMFontDef {
  int charID = 0;
  Rect rect;  // in the page image
  int xOffset = 0;
  int yOffset = 0;
  int xAdvance = 0;
  int page = 0;
};

// The "common", "page" and "char" lines of the text format are read; other
// lines are skipped. The file is untrusted: a "char" whose id lies outside
// Unicode, whose page is not declared, or whose rectangle is negative or
// leaves the page's declared size is skipped with a log line, and so is a
// "page" whose id is outside the declared page count.
class BMFontConfiguration {
 public:
  // The most pages and characters one file may declare.
  static constexpr int kMaxPages = 256;
  static constexpr int kMaxCodePoint = 0x10FFFF;

  // Null (logged) when the file cannot be read or has no "common" line.
  static std::shared_ptr<const BMFontConfiguration> create(const std::string& fntFile);
  // From the text itself; dir is where page files are resolved.
  // name: the file as the game named it, for log lines.
  static std::shared_ptr<const BMFontConfiguration> parse(const std::string& text, const std::string& dir,
                                                          const std::string& name);

  int getCommonHeight() const { return _commonHeight; }
  int getBase() const { return _base; }
  int getScaleW() const { return _scaleW; }
  int getScaleH() const { return _scaleH; }
  // Page file paths by page id (empty where the file declared none).
  const std::vector<std::string>& getPages() const { return _pages; }
  const std::map<int, BMFontDef>& getCharacters() const { return _chars; }
  // Null for a character the font lacks.
  const BMFontDef* find(int charID) const;
  // A line, "BMFont: <file>: no character U+XXXX '<text>', not shown", the
  // first time a text asks this font for the character it lacks: a label
  // set every frame writes it once. text is the character as the text has it.
  void reportMissing(int charID, std::string_view text) const;

 private:
  std::string _name;  // the file, as the game named it, for its lines
  // Missing characters already reported; only a miss reaches it.
  mutable std::unordered_set<int> _reportedMissing;
  int _commonHeight = 0;
  int _base = 0;
  int _scaleW = 0;
  int _scaleH = 0;
  std::vector<std::string> _pages;
  std::map<int, BMFontDef> _chars;
};

}  // namespace cocos2d
