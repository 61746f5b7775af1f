// cc.ParticleBatchNode
#include "kit/shapes.h"
#include "particles/ParticleBatchNode.h"
#include "particles/ParticleSystem.h"
#include "textures/Texture2D.h"
#include "textures/TextureAtlas.h"

using namespace cocos2d;

// Prototype table. No script object can be bound to a texture atlas, so
// setTextureAtlas always fails and getTextureAtlas always gives null.
JSB_METHOD   (ParticleBatchNode, setTexture);
JSB_METHOD   (ParticleBatchNode, initWithTexture);
JSB_METHOD   (ParticleBatchNode, disableParticle);
JSB_METHOD   (ParticleBatchNode, getTexture);
JSB_METHOD   (ParticleBatchNode, setTextureAtlas);
JSB_METHOD   (ParticleBatchNode, initWithFile);
JSB_METHOD   (ParticleBatchNode, setBlendFunc);
JSB_METHOD   (ParticleBatchNode, removeAllChildrenWithCleanup);
JSB_METHOD   (ParticleBatchNode, getTextureAtlas);
JSB_METHOD   (ParticleBatchNode, getBlendFunc);
JSB_METHOD   (ParticleBatchNode, insertChild);
JSB_METHOD   (ParticleBatchNode, removeChildAtIndex);

// Static table: the capacity left out is 500.
JSB_DEFAULTS (ParticleBatchNode, create, ParticleBatchNode*(const std::string&, int), /*capacity*/ 500);
JSB_DEFAULTS (ParticleBatchNode, createWithTexture, ParticleBatchNode*(Texture2D*, int), /*capacity*/ 500);
