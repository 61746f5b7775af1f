// Sprite frames by name, loaded from plist files.
#pragma once

#include <map>
#include <string>

#include "Ref.h"
#include "SharedInstance.h"

namespace cocos2d {

class SpriteFrame;

class SpriteFrameCache : public Ref, public SharedInstance<SpriteFrameCache> {
 public:
  SpriteFrameCache() = default;
  ~SpriteFrameCache() override;
  SpriteFrameCache(const SpriteFrameCache&) = delete;
  SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

  // Retained under name, replacing the frame there; a null frame removes it.
  void addSpriteFrame(SpriteFrame* frame, const std::string& frameName);
  // Null for an unknown name.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;

 private:
  std::map<std::string, SpriteFrame*> _frames;
};

}  // namespace cocos2d
