// cc.ParticleSystem (the quad class that takes the name over) and the
// eleven presets.
#include "EventCustom.h"
#include "kit/shapes.h"
#include "particles/ParticleExamples.h"
#include "particles/ParticleSystem.h"
#include "textures/SpriteFrame.h"
#include "textures/Texture2D.h"

using namespace cocos2d;
using jsb::sig;

// cc.ParticleSystem (ParticleSystemQuad) — prototype table.
JSB_METHOD   (ParticleSystemQuad, setDisplayFrame);
JSB_METHOD   (ParticleSystemQuad, setTextureWithRect);
JSB_METHOD   (ParticleSystemQuad, listenRendererRecreated);

// Static table. One argument is a file path when it converts to text (a
// number does), else a dictionary (null and undefined give an empty one).
JSB_OVERLOAD (ParticleSystemQuad, create, sig<ParticleSystemQuad*(const std::string&)>,
              sig<ParticleSystemQuad*(ValueMap&)>, sig<ParticleSystemQuad*()>);
JSB_METHOD   (ParticleSystemQuad, createWithTotalParticles);

// The presets: init and initWithTotalParticles reach the preset's own
// initialisers. cc.ParticleFire's prototype table is empty; its objects reach
// the same initialisers through the inherited functions.
// cc.ParticleExplosion
JSB_METHOD   (ParticleExplosion, init);
JSB_METHOD   (ParticleExplosion, initWithTotalParticles);
JSB_METHOD   (ParticleExplosion, create);
JSB_METHOD   (ParticleExplosion, createWithTotalParticles);
// cc.ParticleFire
JSB_METHOD   (ParticleFire, create);
JSB_METHOD   (ParticleFire, createWithTotalParticles);
// cc.ParticleFireworks
JSB_METHOD   (ParticleFireworks, init);
JSB_METHOD   (ParticleFireworks, initWithTotalParticles);
JSB_METHOD   (ParticleFireworks, create);
JSB_METHOD   (ParticleFireworks, createWithTotalParticles);
// cc.ParticleFlower
JSB_METHOD   (ParticleFlower, init);
JSB_METHOD   (ParticleFlower, initWithTotalParticles);
JSB_METHOD   (ParticleFlower, create);
JSB_METHOD   (ParticleFlower, createWithTotalParticles);
// cc.ParticleGalaxy
JSB_METHOD   (ParticleGalaxy, init);
JSB_METHOD   (ParticleGalaxy, initWithTotalParticles);
JSB_METHOD   (ParticleGalaxy, create);
JSB_METHOD   (ParticleGalaxy, createWithTotalParticles);
// cc.ParticleMeteor
JSB_METHOD   (ParticleMeteor, init);
JSB_METHOD   (ParticleMeteor, initWithTotalParticles);
JSB_METHOD   (ParticleMeteor, create);
JSB_METHOD   (ParticleMeteor, createWithTotalParticles);
// cc.ParticleRain
JSB_METHOD   (ParticleRain, init);
JSB_METHOD   (ParticleRain, initWithTotalParticles);
JSB_METHOD   (ParticleRain, create);
JSB_METHOD   (ParticleRain, createWithTotalParticles);
// cc.ParticleSmoke
JSB_METHOD   (ParticleSmoke, init);
JSB_METHOD   (ParticleSmoke, initWithTotalParticles);
JSB_METHOD   (ParticleSmoke, create);
JSB_METHOD   (ParticleSmoke, createWithTotalParticles);
// cc.ParticleSnow
JSB_METHOD   (ParticleSnow, init);
JSB_METHOD   (ParticleSnow, initWithTotalParticles);
JSB_METHOD   (ParticleSnow, create);
JSB_METHOD   (ParticleSnow, createWithTotalParticles);
// cc.ParticleSpiral
JSB_METHOD   (ParticleSpiral, init);
JSB_METHOD   (ParticleSpiral, initWithTotalParticles);
JSB_METHOD   (ParticleSpiral, create);
JSB_METHOD   (ParticleSpiral, createWithTotalParticles);
// cc.ParticleSun
JSB_METHOD   (ParticleSun, init);
JSB_METHOD   (ParticleSun, initWithTotalParticles);
JSB_METHOD   (ParticleSun, create);
JSB_METHOD   (ParticleSun, createWithTotalParticles);
