// The preset particle systems. Each has its own init() (its default number of
// particles) and initWithTotalParticles(n), which set the preset's values
// (ParticleExamples.cpp lists them). None has a texture: the stand-in ships
// no default image.
#pragma once

#include "particles/ParticleSystem.h"

namespace cocos2d {

#define MV_PARTICLE_PRESET(Name)                        \
  class Name : public ParticleSystemQuad {              \
   public:                                              \
    static Name* create();                              \
    static Name* createWithTotalParticles(int total);   \
    bool init() override;                               \
    bool initWithTotalParticles(int total) override;    \
  }

MV_PARTICLE_PRESET(ParticleExplosion);
MV_PARTICLE_PRESET(ParticleFire);
MV_PARTICLE_PRESET(ParticleFireworks);
MV_PARTICLE_PRESET(ParticleFlower);
MV_PARTICLE_PRESET(ParticleGalaxy);
MV_PARTICLE_PRESET(ParticleMeteor);
MV_PARTICLE_PRESET(ParticleRain);
MV_PARTICLE_PRESET(ParticleSmoke);
MV_PARTICLE_PRESET(ParticleSnow);
MV_PARTICLE_PRESET(ParticleSpiral);
MV_PARTICLE_PRESET(ParticleSun);

#undef MV_PARTICLE_PRESET

}  // namespace cocos2d
