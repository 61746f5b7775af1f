// cc.Sprite
#include "kit/names.h"
#include "kit/shapes.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"
#include "textures/SpriteFrame.h"
#include "textures/Texture2D.h"
#include "textures/TextureAtlas.h"

using namespace cocos2d;
using jsb::sig;

// cc.Sprite — prototype table. An object argument is the engine object
// (unbound: the bare invalid-object message); anything else goes to the name form.
// No script object can be bound to a texture atlas, so setTextureAtlas
// always fails and getTextureAtlas always gives null.
JSB_NAMES_OVERLOAD (Sprite, setSpriteFrame, sig<void(SpriteFrame*)>, sig<void(const std::string&)>);
JSB_OVERLOAD (Sprite, setTexture, sig<void(Texture2D*)>, sig<void(const std::string&)>);
JSB_METHOD   (Sprite, getTexture);
JSB_METHOD   (Sprite, setFlippedY);
JSB_METHOD   (Sprite, setFlippedX);
JSB_METHOD   (Sprite, setRotationSkewX);
JSB_METHOD   (Sprite, setRotationSkewY);
JSB_OVERLOAD (Sprite, initWithTexture, sig<bool(Texture2D*, const Rect&)>, sig<bool(Texture2D*)>,
              sig<bool(Texture2D*, const Rect&, bool)>);
JSB_METHOD   (Sprite, getBatchNode);
JSB_METHOD   (Sprite, getOffsetPosition);
JSB_METHOD   (Sprite, removeAllChildrenWithCleanup);
JSB_OVERLOAD (Sprite, setTextureRect, sig<void(const Rect&, bool, const Size&)>, sig<void(const Rect&)>);
JSB_NAMES    (Sprite, initWithSpriteFrameName);
JSB_METHOD   (Sprite, isFrameDisplayed);
JSB_METHOD   (Sprite, getAtlasIndex);
JSB_METHOD   (Sprite, setBatchNode);
JSB_METHOD   (Sprite, getBlendFunc);
JSB_NAMES    (Sprite, setDisplayFrameWithAnimationName);
JSB_METHOD   (Sprite, setTextureAtlas);
JSB_METHOD   (Sprite, getSpriteFrame);
JSB_METHOD   (Sprite, isDirty);
JSB_METHOD   (Sprite, setAtlasIndex);
JSB_METHOD   (Sprite, setDirty);
JSB_METHOD   (Sprite, isTextureRectRotated);
JSB_METHOD   (Sprite, getTextureRect);
JSB_OVERLOAD (Sprite, initWithFile, sig<bool(const std::string&, const Rect&)>, sig<bool(const std::string&)>);
JSB_METHOD   (Sprite, setBlendFunc);
JSB_METHOD   (Sprite, getTextureAtlas);
JSB_METHOD   (Sprite, initWithSpriteFrame);
JSB_METHOD   (Sprite, isFlippedX);
JSB_METHOD   (Sprite, isFlippedY);
JSB_METHOD   (Sprite, setVertexRect);

// cc.Sprite — static table. createWithTexture with two arguments passes
// false for the rotated flag.
JSB_OVERLOAD (Sprite, create, sig<Sprite*(const std::string&)>, sig<Sprite*()>,
              sig<Sprite*(const std::string&, const Rect&)>);
JSB_OVERLOAD (Sprite, createWithTexture, sig<Sprite*(Texture2D*, const Rect&, bool), /*rotated*/ false>,
              sig<Sprite*(Texture2D*)>);
JSB_NAMES    (Sprite, createWithSpriteFrameName);
JSB_METHOD   (Sprite, createWithSpriteFrame);
