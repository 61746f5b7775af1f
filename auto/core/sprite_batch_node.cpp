// cc.SpriteBatchNode
#include "kit/shapes.h"
#include "nodes/Sprite.h"
#include "nodes/SpriteBatchNode.h"
#include "textures/Texture2D.h"
#include "textures/TextureAtlas.h"

using namespace cocos2d;

// cc.SpriteBatchNode — prototype table. The capacity left out is 29. No
// script object can be bound to a texture atlas, so setTextureAtlas always
// fails and getTextureAtlas always gives null.
JSB_METHOD   (SpriteBatchNode, appendChild);
JSB_METHOD   (SpriteBatchNode, addSpriteWithoutQuad);
JSB_METHOD   (SpriteBatchNode, reorderBatch);
JSB_DEFAULTS (SpriteBatchNode, initWithTexture, bool(Texture2D*, ssize_t), /*capacity*/ ssize_t{29});
JSB_METHOD   (SpriteBatchNode, getBlendFunc);
JSB_METHOD   (SpriteBatchNode, lowestAtlasIndexInChild);
JSB_METHOD   (SpriteBatchNode, atlasIndexForChild);
JSB_METHOD   (SpriteBatchNode, setTextureAtlas);
JSB_DEFAULTS (SpriteBatchNode, initWithFile, bool(const std::string&, ssize_t), /*capacity*/ ssize_t{29});
JSB_METHOD   (SpriteBatchNode, getTexture);
JSB_METHOD   (SpriteBatchNode, increaseAtlasCapacity);
JSB_METHOD   (SpriteBatchNode, getTextureAtlas);
JSB_METHOD   (SpriteBatchNode, insertQuadFromSprite);
JSB_METHOD   (SpriteBatchNode, setTexture);
JSB_METHOD   (SpriteBatchNode, rebuildIndexInOrder);
JSB_METHOD   (SpriteBatchNode, highestAtlasIndexInChild);
JSB_METHOD   (SpriteBatchNode, removeChildAtIndex);
JSB_METHOD   (SpriteBatchNode, removeSpriteFromAtlas);
JSB_METHOD   (SpriteBatchNode, setBlendFunc);

// cc.SpriteBatchNode — static table.
JSB_DEFAULTS (SpriteBatchNode, create, SpriteBatchNode*(const std::string&, ssize_t), /*capacity*/ ssize_t{29});
JSB_DEFAULTS (SpriteBatchNode, createWithTexture, SpriteBatchNode*(Texture2D*, ssize_t), /*capacity*/ ssize_t{29});
