#include "textures/SpriteFrameCache.h"

#include "textures/SpriteFrame.h"

namespace cocos2d {

SpriteFrameCache::~SpriteFrameCache() {
  for (auto& entry : _frames) entry.second->release();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
  if (frame) frame->retain();
  auto found = _frames.find(frameName);
  if (found != _frames.end()) {
    SpriteFrame* old = found->second;
    if (frame) found->second = frame;
    else _frames.erase(found);
    old->release();
  } else if (frame) {
    _frames.emplace(frameName, frame);
  }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto found = _frames.find(name);
  return found == _frames.end() ? nullptr : found->second;
}

}  // namespace cocos2d
