// cc.ParticleSystem as first registered: the plain particle system, whose
// prototype every particle object inherits (Object.getPrototypeOf of the
// quad's prototype).
#include "kit/shapes.h"
#include "particles/ParticleBatchNode.h"
#include "particles/ParticleSystem.h"
#include "textures/Texture2D.h"

using namespace cocos2d;
using jsb::sig;

// Prototype table. initParticle and updateQuadWithParticle take a particle
// record, which has no script form: they always fail their arguments.
JSB_METHOD   (ParticleSystem, getStartSizeVar);
JSB_METHOD   (ParticleSystem, getTexture);
JSB_METHOD   (ParticleSystem, isFull);
JSB_METHOD   (ParticleSystem, getBatchNode);
JSB_METHOD   (ParticleSystem, getStartColor);
JSB_METHOD   (ParticleSystem, getPositionType);
JSB_METHOD   (ParticleSystem, setPosVar);
JSB_METHOD   (ParticleSystem, getEndSpin);
// The rotate-per-second and radius properties belong to radius mode. Their accessors assert in
// debug builds when the emitter is in gravity mode, so call setEmitterMode first.
JSB_METHOD   (ParticleSystem, setRotatePerSecondVar);
JSB_METHOD   (ParticleSystem, getStartSpinVar);
JSB_METHOD   (ParticleSystem, getRadialAccelVar);
JSB_METHOD   (ParticleSystem, getEndSizeVar);
// Tangential and radial acceleration, speed, gravity and the rotation-is-direction flag belong to
// gravity mode, and their accessors assert in debug builds in radius mode.
JSB_METHOD   (ParticleSystem, setTangentialAccel);
JSB_METHOD   (ParticleSystem, getRadialAccel);
JSB_METHOD   (ParticleSystem, setStartRadius);
JSB_METHOD   (ParticleSystem, setRotatePerSecond);
JSB_METHOD   (ParticleSystem, setEndSize);
JSB_METHOD   (ParticleSystem, getGravity);
JSB_METHOD   (ParticleSystem, getTangentialAccel);
JSB_METHOD   (ParticleSystem, setEndRadius);
JSB_METHOD   (ParticleSystem, getSpeed);
JSB_METHOD   (ParticleSystem, getAngle);
JSB_METHOD   (ParticleSystem, setEndColor);
JSB_METHOD   (ParticleSystem, setStartSpin);
JSB_METHOD   (ParticleSystem, setDuration);
// Allocates the particle storage and resets the emitter to its defaults, among them gravity mode,
// so properties set before this call can be lost.
JSB_METHOD   (ParticleSystem, initWithTotalParticles);
JSB_METHOD   (ParticleSystem, setTexture);
JSB_METHOD   (ParticleSystem, getPosVar);
JSB_METHOD   (ParticleSystem, updateWithNoTime);
JSB_METHOD   (ParticleSystem, isBlendAdditive);
JSB_METHOD   (ParticleSystem, getSpeedVar);
JSB_METHOD   (ParticleSystem, setPositionType);
// Ends emission only: particles already alive play out their remaining life. resetSystem makes the
// emitter active again and expires the particles still alive.
JSB_METHOD   (ParticleSystem, stopSystem);
JSB_METHOD   (ParticleSystem, getSourcePosition);
JSB_METHOD   (ParticleSystem, setLifeVar);
// The call is virtual, so the object's class decides the outcome. The plain system can only go up
// to the count it allocated, while a quad system reallocates its storage to grow.
JSB_METHOD   (ParticleSystem, setTotalParticles);
JSB_METHOD   (ParticleSystem, setEndColorVar);
JSB_METHOD   (ParticleSystem, updateQuadWithParticle);
// Position of this system's first quad in the atlas of its batch node, so it matters only while a
// batch node is set.
JSB_METHOD   (ParticleSystem, getAtlasIndex);
JSB_METHOD   (ParticleSystem, getStartSize);
JSB_METHOD   (ParticleSystem, setStartSpinVar);
JSB_METHOD   (ParticleSystem, resetSystem);
JSB_METHOD   (ParticleSystem, setAtlasIndex);
JSB_METHOD   (ParticleSystem, setTangentialAccelVar);
JSB_METHOD   (ParticleSystem, setEndRadiusVar);
JSB_METHOD   (ParticleSystem, getEndRadius);
JSB_METHOD   (ParticleSystem, isActive);
JSB_METHOD   (ParticleSystem, setRadialAccelVar);
JSB_METHOD   (ParticleSystem, setStartSize);
JSB_METHOD   (ParticleSystem, setSpeed);
JSB_METHOD   (ParticleSystem, getStartSpin);
JSB_METHOD   (ParticleSystem, getRotatePerSecond);
JSB_METHOD   (ParticleSystem, initParticle);
// Choose the mode before setting motion values, because the gravity and radius groups each check
// it.
JSB_METHOD   (ParticleSystem, setEmitterMode);
JSB_METHOD   (ParticleSystem, getDuration);
JSB_METHOD   (ParticleSystem, setSourcePosition);
JSB_METHOD   (ParticleSystem, getEndSpinVar);
// True selects additive blending. False does not bring back an earlier blend function but picks
// one to suit the texture, so call setBlendFunc afterwards if a custom one is needed.
JSB_METHOD   (ParticleSystem, setBlendAdditive);
JSB_METHOD   (ParticleSystem, setLife);
JSB_METHOD   (ParticleSystem, setAngleVar);
JSB_METHOD   (ParticleSystem, setRotationIsDir);
JSB_METHOD   (ParticleSystem, setEndSizeVar);
JSB_METHOD   (ParticleSystem, setAngle);
JSB_METHOD   (ParticleSystem, setBatchNode);
JSB_METHOD   (ParticleSystem, getTangentialAccelVar);
JSB_METHOD   (ParticleSystem, getEmitterMode);
JSB_METHOD   (ParticleSystem, setEndSpinVar);
JSB_METHOD   (ParticleSystem, initWithFile);
JSB_METHOD   (ParticleSystem, getAngleVar);
JSB_METHOD   (ParticleSystem, setStartColor);
JSB_METHOD   (ParticleSystem, getRotatePerSecondVar);
JSB_METHOD   (ParticleSystem, getEndSize);
JSB_METHOD   (ParticleSystem, getLife);
JSB_METHOD   (ParticleSystem, setSpeedVar);
// When set, the system removes itself from its parent, with cleanup, once its last particle has
// died. Script that means to restart it with resetSystem should leave this off.
JSB_METHOD   (ParticleSystem, setAutoRemoveOnFinish);
JSB_METHOD   (ParticleSystem, setGravity);
JSB_METHOD   (ParticleSystem, postStep);
// Counted in particles per second. Loading from a dictionary in gravity or radius mode derives it
// as total particles over life: 100 particles living 2 seconds give 50.
JSB_METHOD   (ParticleSystem, setEmissionRate);
JSB_METHOD   (ParticleSystem, getEndColorVar);
JSB_METHOD   (ParticleSystem, getRotationIsDir);
JSB_METHOD   (ParticleSystem, getEmissionRate);
JSB_METHOD   (ParticleSystem, getEndColor);
JSB_METHOD   (ParticleSystem, getLifeVar);
// A variance spreads values to both sides of the base: a start size of 10 with a variance of 4
// gives sizes from 6 to 14. Negative sizes are raised to 0.
JSB_METHOD   (ParticleSystem, setStartSizeVar);
// Returns false and adds nothing once the system is full, that is when the live count has reached
// the total.
JSB_METHOD   (ParticleSystem, addParticle);
JSB_METHOD   (ParticleSystem, getStartRadius);
JSB_METHOD   (ParticleSystem, getParticleCount);
JSB_METHOD   (ParticleSystem, getStartRadiusVar);
JSB_METHOD   (ParticleSystem, getBlendFunc);
JSB_METHOD   (ParticleSystem, setStartColorVar);
JSB_METHOD   (ParticleSystem, setEndSpin);
JSB_METHOD   (ParticleSystem, setRadialAccel);
// The second argument is the folder in which the texture named by the dictionary is looked up. The
// count alone separates the two forms.
JSB_OVERLOAD (ParticleSystem, initWithDictionary, sig<bool(ValueMap&, const std::string&)>, sig<bool(ValueMap&)>);
JSB_METHOD   (ParticleSystem, isAutoRemoveOnFinish);
JSB_METHOD   (ParticleSystem, getTotalParticles);
JSB_METHOD   (ParticleSystem, setStartRadiusVar);
JSB_METHOD   (ParticleSystem, setBlendFunc);
JSB_METHOD   (ParticleSystem, getEndRadiusVar);
JSB_METHOD   (ParticleSystem, getStartColorVar);

// Static table.
JSB_METHOD_SIG(ParticleSystem, create, ParticleSystem*(const std::string&));
JSB_METHOD   (ParticleSystem, createWithTotalParticles);
