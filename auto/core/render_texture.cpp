// cc.RenderTexture
#include "Image.h"
#include "kit/shapes.h"
#include "nodes/RenderTexture.h"
#include "nodes/Sprite.h"

using namespace cocos2d;
using jsb::sig;

// cc.RenderTexture — prototype table. clear and beginWithClear pass their
// colour numbers unchanged; setClearColor and getClearColor use 0-255.
// newImage hands script the engine's new image with the caller's reference.
JSB_METHOD   (RenderTexture, setVirtualViewport);
JSB_METHOD   (RenderTexture, clearStencil);
JSB_METHOD   (RenderTexture, getClearDepth);
JSB_METHOD   (RenderTexture, getClearStencil);
// Closes what begin or beginWithClear opened. Each begin needs its end, or later drawing stays in
// this texture's render group.
JSB_METHOD   (RenderTexture, end);
JSB_METHOD   (RenderTexture, setClearStencil);
JSB_METHOD   (RenderTexture, setSprite);
JSB_METHOD   (RenderTexture, getSprite);
JSB_METHOD   (RenderTexture, isAutoDraw);
JSB_METHOD   (RenderTexture, setKeepMatrix);
JSB_METHOD   (RenderTexture, setClearFlags);
JSB_METHOD   (RenderTexture, begin);
JSB_METHOD   (RenderTexture, setAutoDraw);
JSB_METHOD   (RenderTexture, setClearColor);
JSB_METHOD   (RenderTexture, endToLua);
// The counts 5, 4 and 6 differ, so the list order has no effect. Four numbers are the colour, the
// fifth is the depth and the sixth the stencil value.
JSB_OVERLOAD (RenderTexture, beginWithClear, sig<void(float, float, float, float, float)>,
              sig<void(float, float, float, float)>, sig<void(float, float, float, float, float, int)>);
JSB_METHOD   (RenderTexture, clearDepth);
JSB_METHOD   (RenderTexture, getClearColor);
JSB_METHOD   (RenderTexture, clear);
JSB_METHOD   (RenderTexture, getClearFlags);
// Rows read back from GL start at the bottom, so the default true turns the image upright. Passing
// false keeps the GL row order.
JSB_DEFAULTS (RenderTexture, newImage, Image*(bool), /*flipImage*/ true);
JSB_METHOD   (RenderTexture, setClearDepth);
// The fourth argument is the depth and stencil format. The three-argument form attaches no such
// buffer, so nodes that need a stencil, such as clipping ones, need the longer form.
JSB_OVERLOAD (RenderTexture, initWithWidthAndHeight,
              sig<bool(int, int, Texture2D::PixelFormat, unsigned int)>, sig<bool(int, int, Texture2D::PixelFormat)>);

// cc.RenderTexture — static table
JSB_OVERLOAD (RenderTexture, create, sig<RenderTexture*(int, int, Texture2D::PixelFormat)>,
              sig<RenderTexture*(int, int, Texture2D::PixelFormat, unsigned int)>, sig<RenderTexture*(int, int)>);
