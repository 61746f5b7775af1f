// Sprite frames by name, loaded from sprite-sheet property lists.
#pragma once

#include <map>
#include <set>
#include <string>

#include "Ref.h"
#include "SharedInstance.h"
#include "Value.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

// A sheet is a property list with a "frames" dictionary (frame name to frame
// values) and an optional "metadata" dictionary ("format", "textureFileName").
// Formats 0 (x, y, width, height, offsetX, offsetY, originalWidth,
// originalHeight), 1 and 2 (frame, offset, rotated, sourceSize) and 3
// (textureRect, spriteOffset, textureRotated, spriteSourceSize, aliases) are
// read. Sheets are untrusted: a frame with a missing or malformed value, or a
// number beyond kMaxCoordinate, is skipped with a log line. A name already in
// the cache keeps its frame.
class SpriteFrameCache : public Ref, public SharedInstance<SpriteFrameCache> {
 public:
  static constexpr float kMaxCoordinate = 1 << 20;

  SpriteFrameCache() = default;
  ~SpriteFrameCache() override;
  SpriteFrameCache(const SpriteFrameCache&) = delete;
  SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

  bool init() { return true; }

  // A file already loaded is not read again. Without a texture the sheet's
  // "textureFileName" (relative to the sheet) is loaded, else the sheet's
  // name with ".png" in place of its extension.
  void addSpriteFramesWithFile(const std::string& plist);
  void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
  void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
  // The sheet as text; no file is recorded as loaded.
  void addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

  // Retained under name, replacing the frame there; a null frame removes it.
  void addSpriteFrame(SpriteFrame* frame, const std::string& frameName);
  // Null for an unknown name, with a line naming the call and the name.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  // The same lookup for the engine's own calls: who names the call the game
  // made ("Sprite::setSpriteFrame") in the line; a null who asks without a
  // line, for a caller that says the miss itself.
  SpriteFrame* findSpriteFrame(const std::string& name, const char* who) const;
  size_t getSpriteFrameCount() const { return _frames.size(); }

  void removeSpriteFrames();
  // Frames nothing but the cache holds.
  void removeUnusedSpriteFrames();
  void removeSpriteFrameByName(const std::string& name);
  // The frames the sheet names; the file is no longer recorded as loaded.
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeSpriteFramesFromFileContent(const std::string& plistContent);
  void removeSpriteFramesFromTexture(Texture2D* texture);

 private:
  // name: the sheet as the game named it, for log lines.
  void addFramesFromSheet(const ValueMap& sheet, Texture2D* texture, const std::string& name);
  void removeFramesOfSheet(const ValueMap& sheet);
  void loadFile(const std::string& plist, const std::string* textureFileName, Texture2D* texture);

  std::map<std::string, SpriteFrame*> _frames;  // retained
  std::set<std::string> _loadedFiles;           // full paths
};

}  // namespace cocos2d
