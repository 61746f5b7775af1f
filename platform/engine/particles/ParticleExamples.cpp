/*
 * Builds the ready-made particle effects from a table of constants, one row per effect. A macro
 * gives each effect class its factories and init methods: init() passes the row's default count to
 * initWithTotalParticles(), which first runs the base initialisation and then calls apply() to
 * copy the row onto the system. That order matters, because the base step resets the emitter mode
 * and blend function, and apply() derives the emission rate from the total the base has already
 * clamped. The rows are shared and constant, so what a caller changes on one system later does not
 * reach another.
 */
#include "particles/ParticleExamples.h"

#include "Director.h"

namespace cocos2d {

namespace {

// One preset's values. Positions are a fraction of the window plus points;
// an emission rate of 0 means total particles / life (duration for the
// explosion, which emits everything at once).
struct Preset {
  // Only the default count used by init(); a caller's own count replaces it, and a derived
  // emission rate then follows the caller's count.
  int total;
  // Seconds of emission, or kInf to emit until stopped. The negative kInf also makes apply()
  // divide by life instead of duration.
  float duration;
  Vec2 gravity;
  float speed, speedVar;
  float radialAccel, radialAccelVar;
  float tangentialAccel, tangentialAccelVar;
  // Degrees, counter-clockwise from the positive x axis: 90 sends particles up and -90 down. The
  // variance goes both ways, so 90 with 10 spreads over 80 to 100, and 360 covers every direction.
  float angle, angleVar;
  // In an 800 by 600 window, {0.5, 0} plus {0, 60} gives the point (400, 60).
  Vec2 positionOfWindow, positionOffset;
  Vec2 posVarOfWindow, posVarOffset;
  float life, lifeVar;
  // An endSize of kSame keeps each particle at the size it was born with, its random share
  // included.
  float startSize, startSizeVar, endSize;
  Color4F startColor, startColorVar, endColor, endColorVar;
  float emissionRate;
  bool additive;
};

constexpr float kInf = ParticleSystem::DURATION_INFINITY;
constexpr float kSame = ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE;

//                          total dur   gravity      speed      radial      tangential angle     position of win / +pts      posVar of win / +pts      life      start size      colours (start, var, end, var)                                                   rate  additive
const Preset kExplosion = {700, 0.1f, {0, 0},     70, 40,    0, 0,       0, 0,     90, 360,  {0.5f, 0.5f}, {0, 0},      {0, 0}, {0, 0},           5, 2,     15, 10, kSame,  {0.7f, 0.1f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 0}, 0, false};
// Rises from 60 points above the middle of the bottom edge. The derived rate is 250 / 3, about 83
// particles a second.
const Preset kFire      = {250, kInf, {0, 0},     60, 20,    0, 0,       0, 0,     90, 10,   {0.5f, 0}, {0, 60},      {0, 0}, {40, 20},         3, 0.25f, 54, 10, kSame,  {0.76f, 0.25f, 0.12f, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0},              0, true};
// A particle launched straight up at 180 loses 90 a second, so it peaks after about 2 seconds and
// falls for the rest of its 3.5.
const Preset kFireworks = {1500, kInf, {0, -90},  180, 50,   0, 0,       0, 0,     90, 20,   {0.5f, 0.5f}, {0, 0},      {0, 0}, {0, 0},           3.5f, 1,  8, 2, kSame,    {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.1f}, {0.1f, 0.1f, 0.1f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.2f}, 0, false};
const Preset kFlower    = {250, kInf, {0, 0},     80, 10,    -60, 0,     15, 0,    90, 360,  {0.5f, 0.5f}, {0, 0},      {0, 0}, {0, 0},           4, 1,     30, 10, kSame,  {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0, 1}, {0, 0, 0, 0},          0, true};
// The negative radial value pulls towards the emitter while the tangential one pushes sideways,
// which bends the paths into a swirl.
const Preset kGalaxy    = {200, kInf, {0, 0},     60, 10,    -80, 0,     80, 0,    90, 360,  {0.5f, 0.5f}, {0, 0},      {0, 0}, {0, 0},           4, 1,     37, 10, kSame,  {0.12f, 0.25f, 0.76f, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0},              0, true};
const Preset kMeteor    = {150, kInf, {-200, 200}, 15, 5,    0, 0,       0, 0,     90, 360,  {0.5f, 0.5f}, {0, 0},      {0, 0}, {0, 0},           2, 1,     60, 10, kSame,  {0.2f, 0.4f, 0.7f, 1}, {0, 0, 0.2f, 0.1f}, {0, 0, 0, 1}, {0, 0, 0, 0},            0, true};
// Falls from the whole top edge: the centre plus or minus half the window width. At 20 a second
// and 4.5 seconds of life about 90 particles are alive, so the total of 1000 is not what limits
// it.
const Preset kRain      = {1000, kInf, {10, -10}, 130, 30,   0, 1,       0, 1,     -90, 5,   {0.5f, 1}, {0, 0},         {0.5f, 0}, {0, 0},        4.5f, 0,  4, 2, kSame,    {0.7f, 0.8f, 1, 1}, {0, 0, 0, 0}, {0.7f, 0.8f, 1, 0.5f}, {0, 0, 0, 0},             20, false};
const Preset kSmoke     = {200, kInf, {0, 0},     25, 10,    0, 0,       0, 0,     90, 5,    {0.5f, 0}, {0, 0},         {0, 0}, {20, 0},          4, 1,     60, 10, kSame,  {0.8f, 0.8f, 0.8f, 1}, {0.02f, 0.02f, 0.02f, 0}, {0, 0, 0, 1}, {0, 0, 0, 0},         0, false};
// Lives reach 45 + 15 = 60 seconds, so at 10 a second at most about 600 flakes are alive, below
// the total of 700.
const Preset kSnow      = {700, kInf, {0, -1},    5, 1,      0, 1,       0, 1,     -90, 5,   {0.5f, 1}, {0, 10},        {0.5f, 0}, {0, 0},        45, 15,   10, 5, kSame,   {1, 1, 1, 1}, {0, 0, 0, 0.2f}, {1, 1, 1, 0}, {0, 0, 0, 0},                        10, false};
// Speed, angle, acceleration and life have no variance, so all particles follow the same curve one
// after another; only their colours differ.
const Preset kSpiral    = {500, kInf, {0, 0},     150, 0,    -380, 0,    45, 0,    90, 0,    {0.5f, 0.5f}, {0, 0},      {0, 0}, {0, 0},           12, 0,    20, 0, kSame,   {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0}, 0, false};
const Preset kSun       = {350, kInf, {0, 0},     20, 5,     0, 0,       0, 0,     90, 360,  {0.5f, 0.5f}, {0, 0},      {0, 0}, {0, 0},           1, 0.5f,  30, 10, kSame,  {0.76f, 0.25f, 0.12f, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0},              0, true};

// Sets the preset's values on a system just initialised with its total.
void apply(ParticleSystem* s, const Preset& p) {
  // Read once per initialisation: a later change of window size does not move the emitter or widen
  // its spread.
  Size win = Director::getInstance()->getWinSize();
  s->setDuration(p.duration);
  s->setEmitterMode(ParticleSystem::Mode::GRAVITY);
  s->setGravity(p.gravity);
  s->setSpeed(p.speed);
  s->setSpeedVar(p.speedVar);
  s->setRadialAccel(p.radialAccel);
  s->setRadialAccelVar(p.radialAccelVar);
  s->setTangentialAccel(p.tangentialAccel);
  s->setTangentialAccelVar(p.tangentialAccelVar);
  s->setAngle(p.angle);
  s->setAngleVar(p.angleVar);
  s->setPosition(Vec2(win.width * p.positionOfWindow.x + p.positionOffset.x,
                      win.height * p.positionOfWindow.y + p.positionOffset.y));
  s->setPosVar(Vec2(win.width * p.posVarOfWindow.x + p.posVarOffset.x,
                    win.height * p.posVarOfWindow.y + p.posVarOffset.y));
  s->setLife(p.life);
  s->setLifeVar(p.lifeVar);
  s->setStartSize(p.startSize);
  s->setStartSizeVar(p.startSizeVar);
  s->setEndSize(p.endSize);
  s->setStartColor(p.startColor);
  s->setStartColorVar(p.startColorVar);
  s->setEndColor(p.endColor);
  s->setEndColorVar(p.endColorVar);
  // An endless system spreads its total over one lifetime, so it is about full when the first
  // particles die. Fire gives 250 / 3, about 83 a second; the explosion gives 700 / 0.1 = 7000 a
  // second for a tenth of a second. Made with a total of 0, the derived rate is 0 and nothing is
  // emitted.
  float per = p.duration > 0 ? p.duration : p.life;
  s->setEmissionRate(p.emissionRate > 0 ? p.emissionRate : static_cast<float>(s->getTotalParticles()) / per);
  // False still has an effect: it selects the alpha blend that suits the current texture, or the
  // premultiplied one when there is none.
  s->setBlendAdditive(p.additive);
}

}  // namespace

// The header undefines its own one-argument macro of this name, so this definition does not clash
// with it. Both factories go through the virtual init methods, so no system leaves them without
// its preset applied.
#define MV_PARTICLE_PRESET(Name, values)                                                            \
  Name* Name::create() {                                                                            \
    return makeAutoreleasedWith<Name>([](Name* s) { return s->init(); });                           \
  }                                                                                                 \
  Name* Name::createWithTotalParticles(int total) {                                                 \
    return makeAutoreleasedWith<Name>([&](Name* s) { return s->initWithTotalParticles(total); });   \
  }                                                                                                 \
  bool Name::init() { return initWithTotalParticles(values.total); }                                \
  bool Name::initWithTotalParticles(int total) {                                                    \
    if (!ParticleSystemQuad::initWithTotalParticles(total)) return false;                           \
    apply(this, values);                                                                            \
    return true;                                                                                    \
  }

// Each class the header declares needs its line here, paired with its own constant; a missing line
// shows up as undefined methods at link time.
MV_PARTICLE_PRESET(ParticleExplosion, kExplosion)
MV_PARTICLE_PRESET(ParticleFire, kFire)
MV_PARTICLE_PRESET(ParticleFireworks, kFireworks)
MV_PARTICLE_PRESET(ParticleFlower, kFlower)
MV_PARTICLE_PRESET(ParticleGalaxy, kGalaxy)
MV_PARTICLE_PRESET(ParticleMeteor, kMeteor)
MV_PARTICLE_PRESET(ParticleRain, kRain)
MV_PARTICLE_PRESET(ParticleSmoke, kSmoke)
MV_PARTICLE_PRESET(ParticleSnow, kSnow)
MV_PARTICLE_PRESET(ParticleSpiral, kSpiral)
MV_PARTICLE_PRESET(ParticleSun, kSun)

}  // namespace cocos2d
