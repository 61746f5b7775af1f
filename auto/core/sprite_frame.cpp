// cc.SpriteFrame, cc.SpriteFrameCache
#include "kit/names.h"
#include "kit/shapes.h"
#include "textures/SpriteFrame.h"
#include "textures/SpriteFrameCache.h"
#include "textures/Texture2D.h"

using namespace cocos2d;
using jsb::sig;

// cc.SpriteFrame — prototype table. The five-argument lists come before the
// two-argument ones, which leave rotation, offset and original size to the engine.
JSB_METHOD   (SpriteFrame, clone);
JSB_METHOD   (SpriteFrame, setRotated);
JSB_METHOD   (SpriteFrame, setTexture);
JSB_METHOD   (SpriteFrame, getOffset);
JSB_METHOD   (SpriteFrame, setRectInPixels);
JSB_METHOD   (SpriteFrame, getTexture);
JSB_METHOD   (SpriteFrame, getRect);
JSB_METHOD   (SpriteFrame, setOffsetInPixels);
JSB_METHOD   (SpriteFrame, getRectInPixels);
JSB_METHOD   (SpriteFrame, setOriginalSize);
JSB_METHOD   (SpriteFrame, getOriginalSizeInPixels);
JSB_METHOD   (SpriteFrame, setOriginalSizeInPixels);
JSB_METHOD   (SpriteFrame, setOffset);
JSB_OVERLOAD (SpriteFrame, initWithTexture,
              sig<bool(Texture2D*, const Rect&, bool, const Vec2&, const Size&)>, sig<bool(Texture2D*, const Rect&)>);
JSB_METHOD   (SpriteFrame, isRotated);
JSB_OVERLOAD (SpriteFrame, initWithTextureFilename,
              sig<bool(const std::string&, const Rect&, bool, const Vec2&, const Size&)>,
              sig<bool(const std::string&, const Rect&)>);
JSB_METHOD   (SpriteFrame, setRect);
JSB_METHOD   (SpriteFrame, getOffsetInPixels);
JSB_METHOD   (SpriteFrame, getOriginalSize);

// cc.SpriteFrame — static table.
JSB_OVERLOAD (SpriteFrame, create,
              sig<SpriteFrame*(const std::string&, const Rect&, bool, const Vec2&, const Size&)>,
              sig<SpriteFrame*(const std::string&, const Rect&)>);
JSB_OVERLOAD (SpriteFrame, createWithTexture,
              sig<SpriteFrame*(Texture2D*, const Rect&, bool, const Vec2&, const Size&)>,
              sig<SpriteFrame*(Texture2D*, const Rect&)>);

// cc.SpriteFrameCache — prototype table. addSpriteFrames tries the second
// argument as a texture file name first, so an object is always a texture
// and null or a boolean matches no list.
JSB_METHOD   (SpriteFrameCache, addSpriteFramesWithFileContent);
JSB_NAMES    (SpriteFrameCache, addSpriteFrame);
JSB_OVERLOAD_AS(SpriteFrameCache, "addSpriteFrames", addSpriteFramesWithFile,
              sig<void(const std::string&, const std::string&)>, sig<void(const std::string&, Texture2D*)>,
              sig<void(const std::string&)>);
JSB_NAMES_AS(SpriteFrameCache, "getSpriteFrame", getSpriteFrameByName);
JSB_METHOD   (SpriteFrameCache, removeSpriteFramesFromFile);
JSB_METHOD   (SpriteFrameCache, init);
JSB_METHOD   (SpriteFrameCache, removeSpriteFrames);
JSB_METHOD   (SpriteFrameCache, removeUnusedSpriteFrames);
JSB_METHOD   (SpriteFrameCache, removeSpriteFramesFromFileContent);
JSB_NAMES    (SpriteFrameCache, removeSpriteFrameByName);
JSB_METHOD   (SpriteFrameCache, isSpriteFramesWithFileLoaded);
JSB_METHOD   (SpriteFrameCache, removeSpriteFramesFromTexture);

// cc.SpriteFrameCache — static table. A destroyed cache ends its script
// object's binding; the next getInstance makes a new cache and object.
JSB_METHOD   (SpriteFrameCache, destroyInstance);
JSB_METHOD   (SpriteFrameCache, getInstance);
