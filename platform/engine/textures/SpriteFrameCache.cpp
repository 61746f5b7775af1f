/*
 * Turns sprite-sheet dictionaries into SpriteFrame objects and keeps them in a map by name. The
 * file loaders meet in loadFile, which reads the property list, settles on a texture and passes
 * both to addFramesFromSheet; the text loader goes there directly. That method finds the format
 * once, then has readFrame check and convert each entry before a frame is made. The set of loaded
 * full paths runs beside the map: it stops repeated reads, and removals that should allow a sheet
 * to be loaded again must also clear its path.
 */
#include "textures/SpriteFrameCache.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "Director.h"
#include "FileUtils.h"
#include "Log.h"
#include "NamedRetained.h"
#include "shown.h"
#include "textures/SpriteFrame.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace cocos2d {

namespace {

// Numbers a sheet gives, as numbers or numeric text: finite and within the
// coordinate bound, else none.
bool coordinate(double v, float& out) {
  // The finite test is needed for NaN, which would pass the comparison after it. The bound itself
  // is accepted: 1048576 passes and 1048577 does not. The check is made on the double, before
  // narrowing to float.
  if (!std::isfinite(v) || std::fabs(v) > SpriteFrameCache::kMaxCoordinate) return false;
  out = static_cast<float>(v);
  return true;
}

bool numberAt(const ValueMap& dict, const char* key, float& out) {
  auto found = dict.find(key);
  if (found == dict.end()) return false;
  const Value& v = found->second;
  switch (v.getType()) {
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
    case Value::Type::UNSIGNED:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE: return coordinate(v.asDouble(), out);
    case Value::Type::STRING: {
      const std::string& text = v.asString();
      char* end = nullptr;
      double d = std::strtod(text.c_str(), &end);
      // The first test rejects text with no number at its start, such as an empty string, and the
      // second rejects leftovers, so "12" is read and "12px" is not.
      return end != text.c_str() && *end == '\0' && coordinate(d, out);
    }
    default: return false;
  }
}

// Reads "{a,b}" (count 2) or "{{a,b},{c,d}}" (count 4) into out; spaces are
// allowed between the parts.
class Braces {
 public:
  // Keeps a pointer into text and no copy, so the string must outlive the reader and stay
  // unchanged while it is in use.
  explicit Braces(const std::string& text) : _p(text.c_str()) {}

  bool pair(float* out) {
    // Each step moves the cursor and the first failure stops the chain, so out may be half written
    // when this returns false. Callers must not use it then.
    return expect('{') && number(out[0]) && expect(',') && number(out[1]) && expect('}');
  }
  // For "{{1,2},{30,40}}" the first pair fills out[0] and out[1] with 1 and 2, and the second
  // fills out[2] and out[3] with 30 and 40.
  bool rect(float* out) { return expect('{') && pair(out) && expect(',') && pair(out + 2) && expect('}'); }
  // The readers above stop after their closing brace. Without this check, text such as "{1,2}abc"
  // would count as a valid pair.
  bool atEnd() {
    skipSpaces();
    return *_p == '\0';
  }

 private:
  void skipSpaces() {
    while (*_p == ' ' || *_p == '\t' || *_p == '\n' || *_p == '\r') ++_p;
  }
  bool expect(char c) {
    skipSpaces();
    if (*_p != c) return false;
    ++_p;
    return true;
  }
  bool number(float& out) {
    skipSpaces();
    char* end = nullptr;
    double d = std::strtod(_p, &end);
    // strtod leaves end at its starting point when it finds no number. Otherwise the cursor moves
    // past the digits, even if the value then turns out to be beyond the bound.
    if (end == _p) return false;
    _p = end;
    return coordinate(d, out);
  }

  const char* _p;
};

// Accepts a string value and nothing else: a number stored under the key counts as missing, and
// out keeps its old content.
bool textAt(const ValueMap& dict, const char* key, std::string& out) {
  auto found = dict.find(key);
  if (found == dict.end() || found->second.getType() != Value::Type::STRING) return false;
  out = found->second.asString();
  return true;
}

bool rectAt(const ValueMap& dict, const char* key, Rect& out) {
  std::string text;
  float v[4];
  if (!textAt(dict, key, text)) return false;
  Braces in(text);
  // The origin may be negative but the width and height may not. The reader's result is tested
  // first because v is uninitialised until the parse succeeds.
  if (!in.rect(v) || !in.atEnd() || v[2] < 0 || v[3] < 0) return false;
  out = Rect(v[0], v[1], v[2], v[3]);
  return true;
}

bool pairAt(const ValueMap& dict, const char* key, float* out) {
  std::string text;
  if (!textAt(dict, key, text)) return false;
  Braces in(text);
  return in.pair(out) && in.atEnd();
}

bool flagAt(const ValueMap& dict, const char* key) {
  auto found = dict.find(key);
  return found != dict.end() && found->second.asBool();
}

// One frame's values; false (and a log line) when the entry is unusable.
struct FrameValues {
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size originalSize;
};

// The keys of the formats that write rectangles and points as text.
struct FrameKeys {
  const char* rect;
  const char* rotated;  // null: never rotated
  const char* offset;
  const char* originalSize;
};

bool readKeyed(const ValueMap& f, const FrameKeys& keys, FrameValues& out) {
  float pair[2];
  if (!rectAt(f, keys.rect, out.rect)) return false;
  // A null key must be caught before flagAt, which would build a map key from it.
  out.rotated = keys.rotated && flagAt(f, keys.rotated);
  // An absent offset keeps the default, but one that is present and malformed rejects the whole
  // frame. The original size below follows the same rule.
  if (f.count(keys.offset)) {
    if (!pairAt(f, keys.offset, pair)) return false;
    out.offset = Vec2(pair[0], pair[1]);
  }
  // The fallback for a sheet without a source size: the frame counts as untrimmed, and its size is
  // that of its rectangle.
  out.originalSize = out.rect.size;
  if (f.count(keys.originalSize)) {
    if (!pairAt(f, keys.originalSize, pair) || pair[0] < 0 || pair[1] < 0) return false;
    out.originalSize = Size(pair[0], pair[1]);
  }
  return true;
}

// Converts one entry by the sheet's format. Format 0 keeps each number under its own key, while 1
// to 3 share readKeyed and differ just in key names. On false, out may be partly filled and must
// be dropped.
bool readFrame(const ValueMap& f, int format, FrameValues& out) {
  switch (format) {
    case 0: {
      float x, y, w, h, ox = 0, oy = 0, ow, oh;
      if (!numberAt(f, "x", x) || !numberAt(f, "y", y) || !numberAt(f, "width", w) ||
          !numberAt(f, "height", h) || w < 0 || h < 0)
        return false;
      if (f.count("offsetX") && !numberAt(f, "offsetX", ox)) return false;
      if (f.count("offsetY") && !numberAt(f, "offsetY", oy)) return false;
      // Unlike the offsets above, an original size that is missing or unreadable falls back to the
      // frame's own width or height and does not reject the frame.
      if (!numberAt(f, "originalWidth", ow)) ow = w;
      if (!numberAt(f, "originalHeight", oh)) oh = h;
      out.rect = Rect(x, y, w, h);
      out.offset = Vec2(ox, oy);
      // The sign is dropped, so an originalWidth of -64 is stored as 64.
      out.originalSize = Size(std::fabs(ow), std::fabs(oh));
      return true;
    }
    case 1: return readKeyed(f, {"frame", nullptr, "offset", "sourceSize"}, out);
    case 2: return readKeyed(f, {"frame", "rotated", "offset", "sourceSize"}, out);
    // "sourceColorRect" (formats 1 and 2) says where the trimmed rectangle was: the offset already does.
    case 3: return readKeyed(f, {"textureRect", "textureRotated", "spriteOffset", "spriteSourceSize"}, out);
    default: return false;
  }
}

// The pointer returned leads into dict itself, so it is valid while dict lives and that entry
// stays in place.
const ValueMap* mapAt(const ValueMap& dict, const char* key) {
  auto found = dict.find(key);
  if (found == dict.end() || found->second.getType() != Value::Type::MAP) return nullptr;
  return &found->second.asValueMap();
}

// The sheet's format; -1 for one we do not read.
int formatOf(const ValueMap& sheet) {
  const ValueMap* metadata = mapAt(sheet, "metadata");
  // A sheet without metadata is read as format 0, as is one whose metadata lacks "format".
  if (!metadata) return 0;
  float format = 0;
  if (metadata->count("format") && !numberAt(*metadata, "format", format)) return -1;
  // Compared as a float before the cast, so that 1.5 is refused instead of being cut down to 1.
  return format == 0 || format == 1 || format == 2 || format == 3 ? static_cast<int>(format) : -1;
}

// Null when there is no director or no texture cache as well as when the image fails to load, so
// callers need a single test.
Texture2D* loadTexture(const std::string& path) {
  Director* director = Director::getInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  return cache ? cache->addImage(path) : nullptr;
}

}  // namespace

SpriteFrameCache::~SpriteFrameCache() { releaseAll(_frames); }

void SpriteFrameCache::addFramesFromSheet(const ValueMap& sheet, Texture2D* texture, const std::string& name) {
  const ValueMap* frames = mapAt(sheet, "frames");
  if (!frames) {
    logLine("SpriteFrameCache: " + name + ": a sheet without a \"frames\" dictionary");
    return;
  }
  int format = formatOf(sheet);
  if (format < 0) {
    logLine("SpriteFrameCache: " + name + ": a sheet of a format we do not read");
    return;
  }
  for (const auto& entry : *frames) {
    // The whole entry is passed over, including its aliases, before any of its values are parsed.
    if (_frames.count(entry.first)) continue;
    // Declared inside the loop so that each entry starts from the defaults; a rotation or offset
    // from the previous frame can't leak into this one.
    FrameValues values;
    if (entry.second.getType() != Value::Type::MAP || !readFrame(entry.second.asValueMap(), format, values)) {
      logLine("SpriteFrameCache: " + name + ": frame '" + entry.first + "' skipped: missing or malformed values");
      continue;
    }
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, values.rect, values.rotated, values.offset,
                                                        values.originalSize);
    if (!frame) continue;
    addSpriteFrame(frame, entry.first);
    if (format != 3) continue;
    auto aliases = entry.second.asValueMap().find("aliases");
    if (aliases == entry.second.asValueMap().end() || aliases->second.getType() != Value::Type::VECTOR) continue;
    // Aliases are further names for the same SpriteFrame object, so a change made through one name
    // shows under the others. An alias that is already a name in the cache keeps the frame it has.
    for (const Value& alias : aliases->second.asValueVector()) {
      if (alias.getType() == Value::Type::STRING && !_frames.count(alias.asString())) {
        addSpriteFrame(frame, alias.asString());
      }
    }
  }
}

void SpriteFrameCache::removeFramesOfSheet(const ValueMap& sheet) {
  const ValueMap* frames = mapAt(sheet, "frames");
  if (!frames) return;
  for (const auto& entry : *frames) removeSpriteFrameByName(entry.first);
}

// The texture comes from the first source that applies: the texture argument, textureFileName, the
// sheet's metadata, then the sheet's own name. A null argument means that source was not given.
void SpriteFrameCache::loadFile(const std::string& plist, const std::string* textureFileName, Texture2D* texture) {
  FileUtils* files = FileUtils::getInstance();
  std::string fullPath = files->fullPathForFilename(plist);
  // An empty path means the name was not resolved, so it must not match a record of another file.
  if (!fullPath.empty() && _loadedFiles.count(fullPath)) return;
  std::optional<ValueMap> read = files->readValueMapForLoader("SpriteFrameCache", plist);
  if (!read) return;
  ValueMap& sheet = *read;
  if (sheet.empty()) {
    logLine("SpriteFrameCache: " + plist + " is not a sprite sheet");
    return;
  }
  if (!texture) {
    std::string path;
    if (textureFileName) {
      path = *textureFileName;
    } else {
      const ValueMap* metadata = mapAt(sheet, "metadata");
      std::string named;
      if (metadata && textAt(*metadata, "textureFileName", named) && !named.empty()) {
        path = files->fullPathFromRelativeFile(named, fullPath);
      } else {
        size_t slash = plist.find_last_of('/');
        size_t dot = plist.find_last_of('.');
        // The last dot counts as an extension only when it comes after the last slash:
        // "ui/hero.plist" gives "ui/hero.png", while "ui.v2/hero" has its dot in the folder name
        // and gives "ui.v2/hero.png".
        path = (dot != std::string::npos && (slash == std::string::npos || dot > slash) ? plist.substr(0, dot)
                                                                                        : plist) +
               ".png";
      }
    }
    texture = loadTexture(path);
    // Leaving here, before the path is recorded, lets a later call try the same sheet again.
    if (!texture) return;  // the image loader said why
  }
  addFramesFromSheet(sheet, texture, plist);
  _loadedFiles.insert(fullPath);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { loadFile(plist, nullptr, nullptr); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
  loadFile(plist, &textureFileName, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
  // Passed on, a null texture would make loadFile look for an image by itself, which the caller of
  // this overload did not ask for.
  if (!texture) return;
  loadFile(plist, nullptr, texture);
}

void SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture) {
  // The parser takes its length as an int, so longer text is refused before the cast could change
  // its size.
  if (!texture || plistContent.size() > static_cast<size_t>(INT_MAX)) return;
  ValueMap sheet =
      FileUtils::getInstance()->getValueMapFromData(plistContent.data(), static_cast<int>(plistContent.size()));
  // Text has no file name.
  addFramesFromSheet(sheet, texture, "<sheet text>");
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
  return !fullPath.empty() && _loadedFiles.count(fullPath) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
  putRetained(_frames, frameName, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  return findSpriteFrame(name, "SpriteFrameCache::getSpriteFrameByName");
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name, const char* who) const {
  SpriteFrame* frame = findNamed(_frames, name);
  // Nothing is drawn for a missing frame: without this line a misspelt name
  // would be silent.
  if (!frame && who) logLine(std::string(who) + ": no sprite frame '" + name + "'");
  return frame;
}

void SpriteFrameCache::removeSpriteFrames() {
  releaseAll(_frames);
  _loadedFiles.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  // Which sheets are still whole is not known: any may be loaded again.
  if (releaseWhere(_frames, [](SpriteFrame* frame) { return frame->getReferenceCount() == 1; })) {
    _loadedFiles.clear();
  }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { addSpriteFrame(nullptr, name); }

// The sheet is read again because the cache doesn't record which file a frame came from. Removal
// goes by name, so a frame put under one of those names by other means goes too. If the file can't
// be read, the frames and the loaded record stay.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  FileUtils* files = FileUtils::getInstance();
  std::optional<ValueMap> sheet = files->readValueMapForLoader("SpriteFrameCache", plist);
  if (!sheet) return;
  removeFramesOfSheet(*sheet);
  _loadedFiles.erase(files->fullPathForFilename(plist));
}

void SpriteFrameCache::removeSpriteFramesFromFileContent(const std::string& plistContent) {
  if (plistContent.size() > static_cast<size_t>(INT_MAX)) return;
  removeFramesOfSheet(
      FileUtils::getInstance()->getValueMapFromData(plistContent.data(), static_cast<int>(plistContent.size())));
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
  releaseWhere(_frames, [texture](SpriteFrame* frame) { return frame->usesTexture(texture); });
}

}  // namespace cocos2d
