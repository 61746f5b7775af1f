// cc.Layer, cc.LayerColor, cc.LayerGradient, cc.LayerMultiplex, cc.LayerRGBA
// (their "ctor" rows, and cc.NodeRGBA's, are with the class table)
#include "kit/shapes.h"
#include "nodes/Layer.h"
#include "nodes/RGBA.h"

using namespace cocos2d;
using jsb::sig;

// cc.Layer — static table
JSB_METHOD   (Layer, create);

// cc.LayerColor — prototype table
JSB_METHOD   (LayerColor, changeWidthAndHeight);
JSB_METHOD   (LayerColor, getBlendFunc);
JSB_METHOD   (LayerColor, setBlendFunc);
JSB_METHOD   (LayerColor, changeWidth);
JSB_OVERLOAD_AS(LayerColor, "init", initWithColor,
              sig<bool(const Color4B&)>, sig<bool(const Color4B&, float, float)>);
JSB_METHOD   (LayerColor, changeHeight);

// cc.LayerColor — static table
JSB_OVERLOAD (LayerColor, create,
              sig<LayerColor*(const Color4B&, float, float)>, sig<LayerColor*(const Color4B&)>,
              sig<LayerColor*()>);

// cc.LayerGradient — prototype table
JSB_METHOD   (LayerGradient, getStartColor);
JSB_METHOD   (LayerGradient, isCompressedInterpolation);
JSB_METHOD   (LayerGradient, getStartOpacity);
JSB_METHOD   (LayerGradient, setVector);
JSB_METHOD   (LayerGradient, setStartOpacity);
JSB_METHOD   (LayerGradient, setCompressedInterpolation);
JSB_METHOD   (LayerGradient, setEndOpacity);
JSB_METHOD   (LayerGradient, getVector);
JSB_METHOD   (LayerGradient, setEndColor);
JSB_OVERLOAD (LayerGradient, initWithColor,
              sig<bool(const Color4B&, const Color4B&, const Vec2&)>,
              sig<bool(const Color4B&, const Color4B&)>);
JSB_METHOD   (LayerGradient, getEndColor);
JSB_METHOD   (LayerGradient, getEndOpacity);
JSB_METHOD   (LayerGradient, setStartColor);

// cc.LayerGradient — static table
JSB_OVERLOAD (LayerGradient, create,
              sig<LayerGradient*(const Color4B&, const Color4B&)>,
              sig<LayerGradient*(const Color4B&, const Color4B&, const Vec2&)>,
              sig<LayerGradient*()>);

// cc.LayerMultiplex — prototype table (its static create is hand-written)
JSB_METHOD   (LayerMultiplex, initWithArray);
JSB_METHOD   (LayerMultiplex, switchToAndReleaseMe);
JSB_METHOD   (LayerMultiplex, addLayer);
JSB_METHOD   (LayerMultiplex, switchTo);

// cc.LayerRGBA — static table (its prototype has no function of its own)
JSB_METHOD   (__LayerRGBA, create);
