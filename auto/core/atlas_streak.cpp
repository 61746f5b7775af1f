// cc.AtlasNode, cc.MotionStreak
#include "kit/shapes.h"
#include "nodes/AtlasNode.h"
#include "nodes/MotionStreak.h"
#include "textures/Texture2D.h"
#include "textures/TextureAtlas.h"

using namespace cocos2d;
using jsb::sig;

// cc.AtlasNode — prototype table. No script object can be bound to a
// texture atlas: setTextureAtlas always fails, getTextureAtlas gives null.
JSB_METHOD   (AtlasNode, updateAtlasValues);
JSB_METHOD   (AtlasNode, initWithTileFile);
JSB_METHOD   (AtlasNode, getTexture);
JSB_METHOD   (AtlasNode, setTextureAtlas);
JSB_METHOD   (AtlasNode, setBlendFunc);
JSB_METHOD   (AtlasNode, getTextureAtlas);
JSB_METHOD   (AtlasNode, getBlendFunc);
JSB_METHOD   (AtlasNode, getQuadsToDraw);
JSB_METHOD   (AtlasNode, setTexture);
JSB_METHOD   (AtlasNode, initWithTexture);
JSB_METHOD   (AtlasNode, setQuadsToDraw);

// cc.AtlasNode — static table.
JSB_METHOD_SIG(AtlasNode, create, AtlasNode*(const std::string&, int, int, int));

// cc.MotionStreak — prototype table ("ctor" is declared with the class rows).
JSB_METHOD   (MotionStreak, reset);
JSB_METHOD   (MotionStreak, setTexture);
JSB_METHOD   (MotionStreak, getTexture);
JSB_METHOD   (MotionStreak, tintWithColor);
JSB_METHOD   (MotionStreak, setBlendFunc);
JSB_METHOD   (MotionStreak, setStartingPositionInitialized);
JSB_METHOD   (MotionStreak, getBlendFunc);
JSB_METHOD   (MotionStreak, isStartingPositionInitialized);
JSB_METHOD   (MotionStreak, isFastMode);
JSB_METHOD   (MotionStreak, getStroke);
JSB_OVERLOAD (MotionStreak, initWithFade,
              sig<bool(float, float, float, const Color3B&, Texture2D*)>,
              sig<bool(float, float, float, const Color3B&, const std::string&)>);
JSB_METHOD   (MotionStreak, setFastMode);
JSB_METHOD   (MotionStreak, setStroke);

// cc.MotionStreak — static table.
JSB_OVERLOAD (MotionStreak, create,
              sig<MotionStreak*(float, float, float, const Color3B&, Texture2D*)>,
              sig<MotionStreak*(float, float, float, const Color3B&, const std::string&)>);
