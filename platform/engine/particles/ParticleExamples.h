// The preset particle systems.
#pragma once

#include "Autoreleased.h"
#include "particles/ParticleSystem.h"

namespace cocos2d {

class ParticleExplosion : public ParticleSystemQuad {
 public:
  static ParticleExplosion* create() { return makeAutoreleased<ParticleExplosion>(); }
};

class ParticleFire : public ParticleSystemQuad {
 public:
  static ParticleFire* create() { return makeAutoreleased<ParticleFire>(); }
};

class ParticleFireworks : public ParticleSystemQuad {
 public:
  static ParticleFireworks* create() { return makeAutoreleased<ParticleFireworks>(); }
};

class ParticleFlower : public ParticleSystemQuad {
 public:
  static ParticleFlower* create() { return makeAutoreleased<ParticleFlower>(); }
};

class ParticleGalaxy : public ParticleSystemQuad {
 public:
  static ParticleGalaxy* create() { return makeAutoreleased<ParticleGalaxy>(); }
};

class ParticleMeteor : public ParticleSystemQuad {
 public:
  static ParticleMeteor* create() { return makeAutoreleased<ParticleMeteor>(); }
};

class ParticleRain : public ParticleSystemQuad {
 public:
  static ParticleRain* create() { return makeAutoreleased<ParticleRain>(); }
};

class ParticleSmoke : public ParticleSystemQuad {
 public:
  static ParticleSmoke* create() { return makeAutoreleased<ParticleSmoke>(); }
};

class ParticleSnow : public ParticleSystemQuad {
 public:
  static ParticleSnow* create() { return makeAutoreleased<ParticleSnow>(); }
};

class ParticleSpiral : public ParticleSystemQuad {
 public:
  static ParticleSpiral* create() { return makeAutoreleased<ParticleSpiral>(); }
};

class ParticleSun : public ParticleSystemQuad {
 public:
  static ParticleSun* create() { return makeAutoreleased<ParticleSun>(); }
};

}  // namespace cocos2d
