/*
 * Resolves a widget's texture name to a size by one of two routes: the sprite frame cache for
 * PLIST, the director's texture cache for other types.
 */
#include "ui/TextureSize.h"

#include "Director.h"
#include "textures/SpriteFrame.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace cocos2d {
namespace ui {

std::optional<Size> widgetTextureSize(const std::string& name, Widget::TextureResType type, const char* who) {
  if (name.empty()) return std::nullopt;
  if (type == Widget::TextureResType::PLIST) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name, who);
    if (!frame) return std::nullopt;
    // The size before transparent edges were trimmed, not the area used in the atlas.
    return frame->getOriginalSize();
  }
  Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(name);
  if (!texture) return std::nullopt;
  return texture->getContentSize();
}

}  // namespace ui
}  // namespace cocos2d
