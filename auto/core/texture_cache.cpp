// cc.TextureCache
#include "Image.h"
#include "kit/shapes.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

using namespace cocos2d;
using jsb::sig;

// cc.TextureCache — prototype table. addImageAsync's callback is the kit's
// closure: `this` is the cache's script object, the argument the texture's
// or null; a value that is not a function loads without a callback.
JSB_METHOD   (TextureCache, reloadTexture);
JSB_METHOD   (TextureCache, unbindAllImageAsync);
JSB_METHOD   (TextureCache, removeTextureForKey);
JSB_METHOD   (TextureCache, removeAllTextures);
JSB_METHOD   (TextureCache, addImageAsync);
JSB_METHOD   (TextureCache, getDescription);
JSB_METHOD   (TextureCache, getCachedTextureInfo);
JSB_OVERLOAD (TextureCache, addImage, sig<Texture2D*(Image*, const std::string&)>,
              sig<Texture2D*(const std::string&)>);
JSB_METHOD   (TextureCache, unbindImageAsync);
JSB_METHOD   (TextureCache, getTextureForKey);
JSB_METHOD   (TextureCache, removeUnusedTextures);
JSB_METHOD   (TextureCache, removeTexture);
JSB_METHOD   (TextureCache, waitForQuit);
