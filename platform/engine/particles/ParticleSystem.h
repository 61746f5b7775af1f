// Particle emitters: the base system and the one drawn as quads.
#pragma once

#include "Autoreleased.h"
#include "Node.h"

namespace cocos2d {

class ParticleSystem : public Node {
 public:
  static ParticleSystem* create() { return makeAutoreleased<ParticleSystem>(); }
};

// Script knows it as cc.ParticleSystem; the base keeps that name's "ctor".
class ParticleSystemQuad : public ParticleSystem {
 public:
  static ParticleSystemQuad* create() { return makeAutoreleased<ParticleSystemQuad>(); }
};

}  // namespace cocos2d
