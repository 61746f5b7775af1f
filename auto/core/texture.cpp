// cc.Texture2D
#include "GLProgram.h"
#include "Image.h"
#include "kit/shapes.h"
#include "textures/Texture2D.h"

using namespace cocos2d;
using jsb::sig;

// cc.Texture2D — prototype table. Mipmap memory has no script form:
// initWithMipmaps converts its numbers and always fails.
JSB_METHOD_AS(Texture2D, "getShaderProgram", getGLProgram);
JSB_METHOD   (Texture2D, getMaxT);
JSB_METHOD   (Texture2D, getStringForFormat);
// Two arguments name the pixel format to store the image in; one leaves the choice to the engine.
JSB_OVERLOAD (Texture2D, initWithImage, sig<bool(Image*, Texture2D::PixelFormat)>, sig<bool(Image*)>);
JSB_METHOD_AS(Texture2D, "setShaderProgram", setGLProgram);
JSB_METHOD   (Texture2D, getMaxS);
JSB_METHOD   (Texture2D, releaseGLTexture);
JSB_METHOD   (Texture2D, hasPremultipliedAlpha);
JSB_METHOD   (Texture2D, initWithMipmaps);
JSB_METHOD   (Texture2D, getPixelsHigh);
// One argument asks about the format passed, none about the texture's own. The const is part of
// each member's type, so the lists must carry it.
JSB_OVERLOAD (Texture2D, getBitsPerPixelForFormat, sig<unsigned int(Texture2D::PixelFormat) const>,
              sig<unsigned int() const>);
JSB_METHOD   (Texture2D, getName);
// Two arguments take a FontDefinition. The longer list has defaults for its last three parameters:
// text, font name and size alone get Size(0, 0), CENTER and TOP, and five arguments leave only TOP
// to be filled in.
JSB_OVERLOAD (Texture2D, initWithString, sig<bool(const char*, const FontDefinition&)>,
              sig<bool(const char*, const std::string&, float, const Size&, TextHAlignment, TextVAlignment),
                  /*dimensions*/ [] { return Size(0, 0); }, /*hAlignment*/ TextHAlignment::CENTER,
                  /*vAlignment*/ TextVAlignment::TOP>);
JSB_METHOD   (Texture2D, setMaxT);
JSB_METHOD   (Texture2D, drawInRect);
JSB_METHOD   (Texture2D, getContentSize);
JSB_METHOD   (Texture2D, setAliasTexParameters);
JSB_METHOD   (Texture2D, setAntiAliasTexParameters);
JSB_METHOD   (Texture2D, generateMipmap);
JSB_METHOD   (Texture2D, getDescription);
JSB_METHOD   (Texture2D, getPixelFormat);
JSB_METHOD   (Texture2D, getContentSizeInPixels);
JSB_METHOD   (Texture2D, getPixelsWide);
JSB_METHOD   (Texture2D, drawAtPoint);
JSB_METHOD   (Texture2D, hasMipmaps);
JSB_METHOD   (Texture2D, setMaxS);

// cc.Texture2D — static table
JSB_METHOD   (Texture2D, setDefaultAlphaPixelFormat);
// The default is static engine state shared by all textures, so script that changes it for one
// load can read it here first and put it back.
JSB_METHOD   (Texture2D, getDefaultAlphaPixelFormat);
