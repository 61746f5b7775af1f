// cc.Image
#include "Image.h"
#include "kit/shapes.h"

using namespace cocos2d;

// cc.Image — prototype table. Raw pixels and mipmaps have no script form:
// getData and getMipmaps give null, initWithRawData always fails.
JSB_METHOD   (Image, getBitPerPixel);
JSB_METHOD   (Image, getData);
JSB_METHOD   (Image, getDataLen);
JSB_METHOD   (Image, getFileType);
JSB_METHOD   (Image, getHeight);
JSB_METHOD   (Image, getMipmaps);
JSB_METHOD   (Image, getNumberOfMipmaps);
JSB_METHOD   (Image, getRenderFormat);
JSB_METHOD   (Image, getWidth);
JSB_METHOD   (Image, hasAlpha);
JSB_METHOD   (Image, hasPremultipliedAlpha);
JSB_METHOD   (Image, initWithImageFile);
JSB_DEFAULTS (Image, initWithRawData, bool(const unsigned char*, ssize_t, int, int, int, bool),
              /*preMulti*/ false);
JSB_METHOD   (Image, isCompressed);
JSB_DEFAULTS (Image, saveToFile, bool(const std::string&, bool), /*isToRGB*/ true);

// cc.Image — static table
JSB_METHOD   (Image, setPVRImagesHavePremultipliedAlpha);
