/*
 * Timed effects that bend the picture of a NodeGrid by moving the vertices or tiles of its grid.
 * On start, GridAction either keeps a fitting active grid that still has reuse count or attaches a
 * fresh one; updates then look the grid up on the node again, read original positions and write
 * displaced ones. Since they begin from the originals, displacements do not add up from frame to
 * frame. Random effects reseed their generator on start, and the shuffling ones also fix a tile
 * order and grid dimensions there, so startWithTarget has to run before update. StopGrid and
 * ReuseGrid are instant and act on the grid an earlier effect left on the node.
 */
#include "actions/ActionGrid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>

#include "Director.h"
#include "Log.h"
#include "actions/ActionInterval.h"
#include "actions/ActionMakers.h"
#include "nodes/NodeGrid.h"

namespace cocos2d {

namespace {

// The generators of the random effects start from this seed at every start.
constexpr unsigned int kEffectSeed = 5489u;

// A whole number in [-|range|, |range|], drawn wide enough for any int.
float jitter(std::minstd_rand& random, int range) {
  // Widening before taking the absolute value matters for INT_MIN, whose magnitude does not fit an
  // int.
  const long long span = std::llabs(static_cast<long long>(range));
  // A zero range returns before drawing, so it leaves the generator where it was.
  if (span == 0) return 0.0f;
  // The width counts both signs and zero: a range of 3 gives 7, the remainder runs from 0 to 6,
  // and subtracting 3 yields -3 to 3.
  const unsigned long long width = 2ULL * static_cast<unsigned long long>(span) + 1ULL;
  // One draw holds only about 31 bits, fewer than the largest width needs, so two draws are joined
  // into one of about 62 bits.
  const unsigned long long draw = (static_cast<unsigned long long>(random()) << 31) ^ random();
  return static_cast<float>(static_cast<long long>(draw % width) - span);
}

// Leaving z out also skips its draw, so the same seed gives different x and y offsets from the
// second vertex on, depending on the flag.
Vec3 shaken(const Vec3& v, std::minstd_rand& random, int range, bool z) {
  Vec3 out = v;
  out.x += jitter(random, range);
  out.y += jitter(random, range);
  if (z) out.z += jitter(random, range);
  return out;
}

// Corners get separate offsets, so a tile is distorted and not just displaced. The braces matter:
// a braced list is evaluated left to right, which fixes the order in which corners use up the
// generator, whereas call parentheses would leave it open.
Quad3 shakenQuad(const Quad3& q, std::minstd_rand& random, int range, bool z) {
  return Quad3{shaken(q.bl, random, range, z), shaken(q.br, random, range, z),
               shaken(q.tl, random, range, z), shaken(q.tr, random, range, z)};
}

// Works on its own copy of the quad and shifts the four corners equally, so the tile keeps its
// shape and the caller's quad stays as it was.
Quad3 moved(Quad3 q, float dx, float dy, float dz) {
  for (Vec3* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
    v->x += dx;
    v->y += dy;
    v->z += dz;
  }
  return q;
}

Vec2 cell(int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)); }

// A Fisher-Yates shuffle from the generator.
void shuffleWith(std::minstd_rand& random, unsigned int* array, unsigned int len) {
  if (!array) return;
  // Position i - 1 is swapped with one at or below it and is then final. Stopping at 2 means
  // lengths 0 and 1 change nothing.
  for (unsigned int i = len; i > 1; --i) {
    unsigned int j = static_cast<unsigned int>(random() % i);
    std::swap(array[i - 1], array[j]);
  }
}

// The tile order of a shuffling effect on a grid of columns x rows cells.
std::vector<unsigned int> shuffledOrder(std::minstd_rand& random, int columns, int rows) {
  // Entries are tile numbers counted up the columns, x * rows + y, and readers must decode them
  // with the same rows. With 3 rows, tile (1, 2) is number 5. No columns or no rows give an empty
  // order.
  std::vector<unsigned int> order(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  std::iota(order.begin(), order.end(), 0u);
  shuffleWith(random, order.data(), static_cast<unsigned int>(order.size()));
  return order;
}

}  // namespace

// ---- GridAction ---------------------------------------------------------------------

bool GridAction::initWithDuration(float duration, const Size& gridSize) {
  // The size is checked before anything is stored, so a refused size leaves the action unchanged.
  if (!GridBase::sizeAllowed(gridSize)) return false;
  ActionInterval::initWithDuration(duration);
  _gridSize = gridSize;
  return true;
}

// Works for the effects as a group by running time backwards over a clone. An update must
// therefore give the right picture for falling times too, not only for rising ones.
ActionInterval* GridAction::reverse() const {
  GridAction* copy = clone();
  return copy ? ReverseTime::create(copy) : nullptr;
}

NodeGrid* GridAction::gridNode() const { return dynamic_cast<NodeGrid*>(getTarget()); }

// Looks the grid up anew at each call and keeps no pointer, because another action may have put a
// different grid on the node since the start. The result is null for a target that is no NodeGrid,
// for a node without a grid and for a grid of the wrong kind.
GridBase* GridAction::liveGrid() const {
  NodeGrid* node = gridNode();
  GridBase* grid = node ? node->getGrid() : nullptr;
  return grid && fits(grid) ? grid : nullptr;
}

void GridAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  NodeGrid* node = gridNode();
  if (!node) {
    log("GridAction: the target is not a NodeGrid; the effect does nothing");
    return;
  }
  GridBase* current = node->getGrid();
  // The present grid is kept only if it has reuse count left, is active, is of the kind this
  // effect needs, and matches both the requested size and its whole columns and rows. If one of
  // these fails, a new grid takes its place.
  if (current && current->getReuseGrid() > 0 && current->isActive() && fits(current) &&
      current->getGridSize().width == _gridSize.width && current->getGridSize().height == _gridSize.height &&
      current->getColumns() == static_cast<int>(_gridSize.width) &&
      current->getRows() == static_cast<int>(_gridSize.height)) {
    current->reuse();
    return;
  }
  // Despite its name this makes a new grid. If that fails, the method leaves before the old grid
  // is touched, so the node keeps what it had.
  GridBase* grid = getGrid();
  if (!grid) return;
  // The old grid is switched off while the node still holds it, and the new one is switched on
  // only once it is attached.
  if (current && current->isActive()) current->setActive(false);
  node->setGrid(grid);
  grid->setActive(true);
}

GridBase* Grid3DAction::getGrid() { return Grid3D::create(_gridSize); }
// A dynamic_cast of null gives null, so a missing grid does not fit either.
bool Grid3DAction::fits(const GridBase* grid) const { return dynamic_cast<const Grid3D*>(grid) != nullptr; }
// The unchecked static_cast relies on liveGrid, which hands out only grids that passed fits.
// Whoever loosens fits must change this cast as well.
Grid3D* Grid3DAction::grid3D() const { return static_cast<Grid3D*>(liveGrid()); }

GridBase* TiledGrid3DAction::getGrid() { return TiledGrid3D::create(_gridSize); }
bool TiledGrid3DAction::fits(const GridBase* grid) const {
  return dynamic_cast<const TiledGrid3D*>(grid) != nullptr;
}
// As with grid3D, the cast holds only because fits has already proved the type.
TiledGrid3D* TiledGrid3DAction::tiledGrid() const { return static_cast<TiledGrid3D*>(liveGrid()); }

// ---- StopGrid, ReuseGrid ------------------------------------------------------------------

void StopGrid::startWithTarget(Node* target) {
  ActionInstant::startWithTarget(target);
  auto* node = dynamic_cast<NodeGrid*>(target);
  GridBase* grid = node ? node->getGrid() : nullptr;
  if (grid && grid->isActive()) grid->setActive(false);
}

ReuseGrid* ReuseGrid::create(int times) { return makeWith<ReuseGrid>(&ReuseGrid::initWithTimes, times); }

bool ReuseGrid::initWithTimes(int times) {
  _times = times;
  return true;
}

// Adds to the reuse count of the active grid, which GridAction::startWithTarget reads to decide
// whether to keep that grid. It must therefore run after the effect that made the grid and before
// the one meant to continue on it.
void ReuseGrid::startWithTarget(Node* target) {
  ActionInstant::startWithTarget(target);
  auto* node = dynamic_cast<NodeGrid*>(target);
  GridBase* grid = node ? node->getGrid() : nullptr;
  if (!grid || !grid->isActive()) return;
  // The sum is formed in long long and then clamped, since adding two ints could overflow: a count
  // of INT_MAX plus 1 stays INT_MAX. A negative number of times lowers the count.
  long long sum = static_cast<long long>(grid->getReuseGrid()) + _times;
  grid->setReuseGrid(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

// ---- whole-grid effects ------------------------------------------------------------------

// Sets every vertex of grid to f(original vertex, x, y).
template <class F>
static void eachVertex(Grid3D* grid, F f) {
  // Callers pass the result of grid3D() straight in, so a null grid has to be accepted here.
  if (!grid) return;
  // Both bounds are inclusive because vertices sit on the cell edges: a grid of 4 x 3 cells has 5
  // x 4 = 20 vertices.
  for (int x = 0; x <= grid->getColumns(); ++x) {
    for (int y = 0; y <= grid->getRows(); ++y) {
      grid->setVertex(cell(x, y), f(grid->getOriginalVertex(cell(x, y)), x, y));
    }
  }
}

Waves3D* Waves3D::create(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  return makeTimed<Waves3D>(duration, gridSize, waves, amplitude);
}
// The parameters are stored only after the base has accepted the grid size, an order the other
// initialisers in this style keep too.
bool Waves3D::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _waves = waves;
  _amplitude = amplitude;
  return true;
}
Waves3D* Waves3D::clone() const { return create(_duration, _gridSize, _waves, _amplitude); }
// The phase makes one full turn per wave: with 2 waves, time 0.25 gives a phase of pi. Adding x +
// y lets the wave run diagonally, repeating about every 628 units of that sum. The phase ends on a
// whole number of turns, so the last shape equals the first, and neither is flat.
void Waves3D::update(float time) {
  const float phase = time * std::numbers::pi_v<float> * static_cast<float>(_waves) * 2.0f;
  const float height = _amplitude * _amplitudeRate;
  eachVertex(grid3D(), [&](Vec3 v, int, int) {
    v.z += std::sin(phase + (v.x + v.y) * 0.01f) * height;
    return v;
  });
}

FlipX3D* FlipX3D::create(float duration) { return makeTimed<FlipX3D>(duration); }
bool FlipX3D::initWithDuration(float duration) { return initWithSize(Size(1, 1), duration); }
bool FlipX3D::initWithSize(const Size& gridSize, float duration) {
  // The update touches only columns and rows 0 and 1, so a larger grid would be left partly
  // unturned.
  if (gridSize.width != 1.0f || gridSize.height != 1.0f) {
    log("FlipX3D: the grid size must be 1 x 1");
    return false;
  }
  return GridAction::initWithDuration(duration, gridSize);
}
// The grid size is fixed at 1 x 1, so the duration alone describes the effect.
FlipX3D* FlipX3D::clone() const { return create(_duration); }
void FlipX3D::update(float time) {
  Grid3D* grid = grid3D();
  if (!grid) return;
  // The first column turns to the far side about the middle line.
  const float left = grid->getOriginalVertex(cell(0, 0)).x;
  const float right = grid->getOriginalVertex(cell(1, 0)).x;
  // With edges at 0 and 100, middle and half are both 50. At time 0 the edges are in place, at 0.5
  // both have x = 50 with z = 50 and -50, so the picture is seen edge-on, and at 1 they have
  // changed sides and z is back near 0.
  const float middle = (left + right) / 2.0f, half = (right - left) / 2.0f;
  const float angle = std::numbers::pi_v<float> * time;
  for (int y = 0; y <= 1; ++y) {
    Vec3 l = grid->getOriginalVertex(cell(0, y)), r = grid->getOriginalVertex(cell(1, y));
    l.x = middle - std::cos(angle) * half;
    l.z = std::sin(angle) * half;
    r.x = middle + std::cos(angle) * half;
    r.z = -std::sin(angle) * half;
    grid->setVertex(cell(0, y), l);
    grid->setVertex(cell(1, y), r);
  }
}

FlipY3D* FlipY3D::create(float duration) { return makeTimed<FlipY3D>(duration); }
FlipY3D* FlipY3D::clone() const { return create(_duration); }
// The same half turn as FlipX3D, but about the horizontal middle line: the bottom edge comes
// forward in z while the top edge goes back, and at time 1 they have swapped heights. The x of the
// vertices is untouched.
void FlipY3D::update(float time) {
  Grid3D* grid = grid3D();
  if (!grid) return;
  const float bottom = grid->getOriginalVertex(cell(0, 0)).y;
  const float top = grid->getOriginalVertex(cell(0, 1)).y;
  const float middle = (bottom + top) / 2.0f, half = (top - bottom) / 2.0f;
  const float angle = std::numbers::pi_v<float> * time;
  for (int x = 0; x <= 1; ++x) {
    Vec3 b = grid->getOriginalVertex(cell(x, 0)), t = grid->getOriginalVertex(cell(x, 1));
    b.y = middle - std::cos(angle) * half;
    b.z = std::sin(angle) * half;
    t.y = middle + std::cos(angle) * half;
    t.z = -std::sin(angle) * half;
    grid->setVertex(cell(x, 0), b);
    grid->setVertex(cell(x, 1), t);
  }
}

Lens3D* Lens3D::create(float duration, const Size& gridSize, const Vec2& position, float radius) {
  return makeTimed<Lens3D>(duration, gridSize, position, radius);
}
bool Lens3D::initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _position = position;
  _radius = radius;
  return true;
}
// The lens effect and the concave flag are not arguments of create, so they are copied separately.
// A new setting of this kind must be added here or clones and reversed actions lose it.
Lens3D* Lens3D::clone() const {
  Lens3D* copy = create(_duration, _gridSize, _position, _radius);
  if (copy) {
    copy->setLensEffect(_lensEffect);
    copy->setConcave(_concave);
  }
  return copy;
}
// Time plays no part: the bulge is the same throughout, and a changed setting shows at the next
// update.
void Lens3D::update(float) {
  const float sign = _concave ? -1.0f : 1.0f;
  eachVertex(grid3D(), [&](Vec3 v, int, int) {
    const float distance = Vec2(v.x, v.y).distance(_position);
    // The lift falls in a straight line to zero at the radius, so the lens meets the flat picture
    // without a step. With radius 100 and effect 0.7, a vertex 40 from the centre is raised by 0.7
    // * 60 = 42.
    if (distance < _radius) v.z += sign * _lensEffect * (_radius - distance);
    return v;
  });
}

Ripple3D* Ripple3D::create(float duration, const Size& gridSize, const Vec2& position, float radius,
                           unsigned int waves, float amplitude) {
  return makeTimed<Ripple3D>(duration, gridSize, position, radius, waves, amplitude);
}
bool Ripple3D::initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius,
                                unsigned int waves, float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _position = position;
  _radius = radius;
  _waves = waves;
  _amplitude = amplitude;
  return true;
}
Ripple3D* Ripple3D::clone() const {
  return create(_duration, _gridSize, _position, _radius, _waves, _amplitude);
}
void Ripple3D::update(float time) {
  const float phase = time * std::numbers::pi_v<float> * static_cast<float>(_waves) * 2.0f;
  eachVertex(grid3D(), [&](Vec3 v, int, int) {
    const float distance = Vec2(v.x, v.y).distance(_position);
    // Distance is never negative, so passing this test means the radius is above zero and the
    // division below is sound.
    if (distance < _radius) {
      const float fade = (_radius - distance) / _radius;
      // The fade is squared, so the ripple dies out gently at the rim: at half the radius the
      // height is 0.25 of the full swing. As the phase grows, a given crest is found at a smaller
      // distance, so crests travel inwards.
      v.z += std::sin(phase + distance * 0.1f) * _amplitude * _amplitudeRate * fade * fade;
    }
    return v;
  });
}

Shaky3D* Shaky3D::create(float duration, const Size& gridSize, int range, bool shakeZ) {
  return makeTimed<Shaky3D>(duration, gridSize, range, shakeZ);
}
bool Shaky3D::initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _range = range;
  _shakeZ = shakeZ;
  return true;
}
Shaky3D* Shaky3D::clone() const { return create(_duration, _gridSize, _range, _shakeZ); }
// Reseeding at start makes a repeated run give the same sequence of offsets, update for update.
// The base start comes first so that the grid is in place.
void Shaky3D::startWithTarget(Node* target) {
  Grid3DAction::startWithTarget(target);
  _random.seed(kEffectSeed);
}
// Ignores time and draws fresh offsets around the original positions at each update, so vertices
// tremble but do not drift beyond the range.
void Shaky3D::update(float) {
  eachVertex(grid3D(), [&](Vec3 v, int, int) { return shaken(v, _random, _range, _shakeZ); });
}

Liquid* Liquid::create(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  return makeTimed<Liquid>(duration, gridSize, waves, amplitude);
}
bool Liquid::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _waves = waves;
  _amplitude = amplitude;
  return true;
}
Liquid* Liquid::clone() const { return create(_duration, _gridSize, _waves, _amplitude); }
void Liquid::update(float time) {
  Grid3D* grid = grid3D();
  // The border test inside the lambda asks the grid for its size, so the null check in eachVertex
  // would come too late.
  if (!grid) return;
  const float phase = time * std::numbers::pi_v<float> * static_cast<float>(_waves) * 2.0f;
  const float sway = _amplitude * _amplitudeRate;
  // The border stays put.
  eachVertex(grid, [&](Vec3 v, int x, int y) {
    // Fixed border vertices keep the outline of the picture whole. A grid one cell wide or high
    // has only border vertices and does not move.
    if (x == 0 || y == 0 || x == grid->getColumns() || y == grid->getRows()) return v;
    v.x += std::sin(phase + v.x * 0.01f) * sway;
    v.y += std::sin(phase + v.y * 0.01f) * sway;
    return v;
  });
}

Waves* Waves::create(float duration, const Size& gridSize, unsigned int waves, float amplitude,
                     bool horizontal, bool vertical) {
  return makeTimed<Waves>(duration, gridSize, waves, amplitude, horizontal, vertical);
}
bool Waves::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude,
                             bool horizontal, bool vertical) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _waves = waves;
  _amplitude = amplitude;
  _horizontal = horizontal;
  _vertical = vertical;
  return true;
}
Waves* Waves::clone() const {
  return create(_duration, _gridSize, _waves, _amplitude, _horizontal, _vertical);
}
void Waves::update(float time) {
  const float phase = time * std::numbers::pi_v<float> * static_cast<float>(_waves) * 2.0f;
  const float sway = _amplitude * _amplitudeRate;
  eachVertex(grid3D(), [&](Vec3 v, int, int) {
    // The second sine needs the x from before the horizontal shift. Reading v.x there would make
    // the vertical wave depend on whether the horizontal one is on.
    const Vec3 original = v;
    if (_horizontal) v.x += std::sin(phase + original.y * 0.01f) * sway;
    if (_vertical) v.y += std::sin(phase + original.x * 0.01f) * sway;
    return v;
  });
}

Twirl* Twirl::create(float duration, const Size& gridSize, const Vec2& position, unsigned int twirls,
                     float amplitude) {
  return makeTimed<Twirl>(duration, gridSize, position, twirls, amplitude);
}
bool Twirl::initWithDuration(float duration, const Size& gridSize, const Vec2& position, unsigned int twirls,
                             float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _position = position;
  _twirls = twirls;
  _amplitude = amplitude;
  return true;
}
Twirl* Twirl::clone() const { return create(_duration, _gridSize, _position, _twirls, _amplitude); }
// Turns the vertices about the position by one common angle, so the picture rotates as a whole.
// With 1 twirl and an amplitude of 100, time 0.25 gives the largest angle, 1 radian; at times 0,
// 0.5 and 1 the angle is back at about zero.
void Twirl::update(float time) {
  // Radians of turn: the amplitude in hundredths, swinging twirls times.
  const float angle =
      std::sin(time * std::numbers::pi_v<float> * static_cast<float>(_twirls) * 2.0f) * _amplitude * _amplitudeRate * 0.01f;
  const float c = std::cos(angle), s = std::sin(angle);
  eachVertex(grid3D(), [&](Vec3 v, int, int) {
    // Both offsets are taken before v.x is overwritten, because the new y needs the old x.
    const float dx = v.x - _position.x, dy = v.y - _position.y;
    v.x = _position.x + dx * c - dy * s;
    v.y = _position.y + dx * s + dy * c;
    return v;
  });
}

PageTurn3D* PageTurn3D::create(float duration, const Size& gridSize) {
  // The base initialiser is called by its qualified name, since the effect has no parameters
  // beyond duration and grid size.
  return makeAutoreleasedWith<PageTurn3D>(
      [&](PageTurn3D* made) { return made->GridAction::initWithDuration(duration, gridSize); });
}
PageTurn3D* PageTurn3D::clone() const { return create(_duration, _gridSize); }
void PageTurn3D::update(float time) {
  Grid3D* grid = grid3D();
  if (!grid) return;
  // The x of the right edge serves as the width, which takes the left edge to be at x = 0. The
  // fold line then travels from the right edge to that left edge.
  const float width = grid->getOriginalVertex(cell(grid->getColumns(), 0)).x;
  const float fold = width * (1.0f - time);
  const float c = std::cos(std::numbers::pi_v<float> * time), s = std::sin(std::numbers::pi_v<float> * time);
  eachVertex(grid, [&](Vec3 v, int, int) {
    const float beyond = v.x - fold;
    // What lies right of the fold is rotated about it by pi * time. For a width of 200 at time
    // 0.5, the fold is at 100 and the vertex at x = 200 goes to x = 100, z = 100. At time 1 the
    // page lies mirrored to the left of x = 0.
    if (beyond > 0.0f) {
      v.x = fold + beyond * c;
      v.z += beyond * s;
    }
    return v;
  });
}

// ---- tile effects --------------------------------------------------------------------------

// Sets every tile of grid to f(original tile, x, y).
template <class F>
static void eachTile(TiledGrid3D* grid, F f) {
  if (!grid) return;
  // Tiles are counted by cell, so the upper bounds are exclusive here, unlike in eachVertex.
  for (int x = 0; x < grid->getColumns(); ++x) {
    for (int y = 0; y < grid->getRows(); ++y) {
      grid->setTile(cell(x, y), f(grid->getOriginalTile(cell(x, y)), x, y));
    }
  }
}

ShakyTiles3D* ShakyTiles3D::create(float duration, const Size& gridSize, int range, bool shakeZ) {
  return makeTimed<ShakyTiles3D>(duration, gridSize, range, shakeZ);
}
bool ShakyTiles3D::initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _range = range;
  _shakeZ = shakeZ;
  return true;
}
ShakyTiles3D* ShakyTiles3D::clone() const { return create(_duration, _gridSize, _range, _shakeZ); }
void ShakyTiles3D::startWithTarget(Node* target) {
  TiledGrid3DAction::startWithTarget(target);
  _random.seed(kEffectSeed);
}
// Draws new offsets for the corners at each update, so neighbouring tiles part at their shared
// edges and keep trembling.
void ShakyTiles3D::update(float) {
  eachTile(tiledGrid(), [&](const Quad3& q, int, int) { return shakenQuad(q, _random, _range, _shakeZ); });
}

ShatteredTiles3D* ShatteredTiles3D::create(float duration, const Size& gridSize, int range, bool shatterZ) {
  return makeTimed<ShatteredTiles3D>(duration, gridSize, range, shatterZ);
}
bool ShatteredTiles3D::initWithDuration(float duration, const Size& gridSize, int range, bool shatterZ) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _range = range;
  _shatterZ = shatterZ;
  return true;
}
ShatteredTiles3D* ShatteredTiles3D::clone() const { return create(_duration, _gridSize, _range, _shatterZ); }
void ShatteredTiles3D::startWithTarget(Node* target) {
  TiledGrid3DAction::startWithTarget(target);
  _random.seed(kEffectSeed);
  // Without this reset, a second run of the same action would leave its new grid unbroken.
  _once = false;
}
void ShatteredTiles3D::update(float) {
  TiledGrid3D* grid = tiledGrid();
  // The tiles are displaced in one update and then hold that shape, because nothing rewrites them.
  if (_once || !grid) return;
  eachTile(grid, [&](const Quad3& q, int, int) { return shakenQuad(q, _random, _range, _shatterZ); });
  // Set only after a grid was found, so an update without a grid does not use up the single
  // shattering.
  _once = true;
}

ShuffleTiles* ShuffleTiles::create(float duration, const Size& gridSize, unsigned int seed) {
  return makeTimed<ShuffleTiles>(duration, gridSize, seed);
}
bool ShuffleTiles::initWithDuration(float duration, const Size& gridSize, unsigned int seed) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _seed = seed;
  return true;
}
// Only the parameters are copied. Generator, order and tile list are built by startWithTarget, and
// the same seed leads the clone to the same order on an equal grid.
ShuffleTiles* ShuffleTiles::clone() const { return create(_duration, _gridSize, _seed); }
void ShuffleTiles::shuffle(unsigned int* array, unsigned int len) { shuffleWith(_random, array, len); }

// Gives the way from a tile to its place in the shuffled order, in whole tiles. On a 4 x 3 grid,
// tile (1, 2) is entry 5; if that holds 10, the goal is column 10 / 3 = 3, row 10 % 3 = 1, and the
// delta is (2, -1).
Size ShuffleTiles::getDelta(const Size& pos) const {
  // The condition is written as a negated range test so that NaN, which fails every comparison, is
  // refused too. It also keeps the index below within the order.
  if (!(pos.width >= 0.0f && pos.height >= 0.0f && pos.width < static_cast<float>(_columns) &&
        pos.height < static_cast<float>(_rows)))
    return Size(0, 0);
  const int x = static_cast<int>(pos.width), y = static_cast<int>(pos.height);
  const unsigned int target = _tilesOrder[static_cast<size_t>(x) * static_cast<size_t>(_rows) + y];
  // Quotient and remainder become int before the subtraction, since an unsigned difference would
  // wrap for moves to the left or down.
  return Size(static_cast<float>(static_cast<int>(target / static_cast<unsigned int>(_rows)) - x),
              static_cast<float>(static_cast<int>(target % static_cast<unsigned int>(_rows)) - y));
}

void ShuffleTiles::placeTile(const Vec2& pos, Tile* t) {
  TiledGrid3D* grid = tiledGrid();
  if (!grid || !t || !grid->contains(pos)) return;
  const Vec2& step = grid->getStep();
  // The tile's position counts in tiles, so the grid step converts it to the units of the
  // vertices. The shift starts from the original tile, which lets update pass the whole way
  // covered so far.
  grid->setTile(pos, moved(grid->getOriginalTile(pos), t->position.x * step.x, t->position.y * step.y, 0.0f));
}

void ShuffleTiles::startWithTarget(Node* target) {
  TiledGrid3DAction::startWithTarget(target);
  _random.seed(_seed);
  _tiles.clear();
  _tilesOrder.clear();
  TiledGrid3D* grid = tiledGrid();
  // Dimensions come from the live grid and fall back to zero without one, which gives an empty
  // order and no tiles.
  _columns = grid ? grid->getColumns() : 0;
  _rows = grid ? grid->getRows() : 0;
  // The order must be complete before the loop, because getDelta reads it for each tile.
  _tilesOrder = shuffledOrder(_random, _columns, _rows);
  for (int x = 0; x < _columns; ++x) {
    for (int y = 0; y < _rows; ++y) {
      _tiles.push_back(Tile{Vec2(), cell(x, y), getDelta(Size(static_cast<float>(x), static_cast<float>(y)))});
    }
  }
}

void ShuffleTiles::update(float time) {
  TiledGrid3D* grid = tiledGrid();
  // The order belongs to the grid it was made for.
  if (!grid || grid->getColumns() != _columns || grid->getRows() != _rows) return;
  for (Tile& tile : _tiles) {
    // Tiles move in a straight line: a delta of (2, -1) is (1, -0.5) at time 0.5. The order is a
    // permutation, so at time 1 no two tiles share a place.
    tile.position = Vec2(tile.delta.width * time, tile.delta.height * time);
    placeTile(tile.startPosition, &tile);
  }
}

FadeOutTRTiles* FadeOutTRTiles::create(float duration, const Size& gridSize) {
  return makeTimed<FadeOutTRTiles>(duration, gridSize);
}
FadeOutTRTiles* FadeOutTRTiles::clone() const { return create(_duration, _gridSize); }

// Shared by both tile-switching effects: a place outside the grid is logged.
static TiledGrid3D* tileTarget(TiledGrid3D* grid, const Vec2& pos, const char* who) {
  if (!grid) return nullptr;
  if (!grid->contains(pos)) {
    log("%s: tile (%g, %g) is outside the grid", who, static_cast<double>(pos.x), static_cast<double>(pos.y));
    return nullptr;
  }
  return grid;
}

void FadeOutTRTiles::turnOnTile(const Vec2& pos) {
  if (TiledGrid3D* grid = tileTarget(tiledGrid(), pos, "FadeOutTRTiles::turnOnTile"))
    grid->setTile(pos, grid->getOriginalTile(pos));
}

void FadeOutTRTiles::turnOffTile(const Vec2& pos) {
  // A default quad has its four corners in one point, so the tile covers no area and vanishes.
  if (TiledGrid3D* grid = tileTarget(tiledGrid(), pos, "FadeOutTRTiles::turnOffTile")) grid->setTile(pos, Quad3());
}

// The distance is used as a scale for the tile about its centre. With a step of 32 and a distance
// of 0.5, each side moves in by 8 and a tile 16 wide remains; 1 leaves it whole.
void FadeOutTRTiles::transformTile(const Vec2& pos, float distance) {
  TiledGrid3D* grid = tileTarget(tiledGrid(), pos, "FadeOutTRTiles::transformTile");
  if (!grid) return;
  const Vec2 inset = grid->getStep() * ((1.0f - distance) / 2.0f);
  Quad3 q = grid->getOriginalTile(pos);
  q.bl.x += inset.x, q.bl.y += inset.y;
  q.br.x -= inset.x, q.br.y += inset.y;
  q.tl.x += inset.x, q.tl.y -= inset.y;
  q.tr.x -= inset.x, q.tr.y -= inset.y;
  grid->setTile(pos, q);
}

// (tile's distance from the bottom-left / distance the front has come)^6.
float FadeOutTRTiles::testFunc(const Size& pos, float time) {
  const float front = (_gridSize.width + _gridSize.height) * time;
  // At time 0 the front has not moved, and returning 1 shows the tiles whole instead of dividing
  // by zero.
  if (front == 0.0f) return 1.0f;
  return std::pow((pos.width + pos.height) / front, 6.0f);
}

void FadeOutTRTiles::update(float time) {
  TiledGrid3D* grid = tiledGrid();
  if (!grid) return;
  for (int x = 0; x < grid->getColumns(); ++x) {
    for (int y = 0; y < grid->getRows(); ++y) {
      // On an 8 x 4 grid at time 0.5 the front is at 6: tile (2, 1) gives (3 / 6)^6, about 0.016,
      // and is nearly gone, while tile (3, 3) gives 1 and is whole. Tiles are set again at each
      // update, so a time running backwards brings them back.
      const float size = testFunc(Size(static_cast<float>(x), static_cast<float>(y)), time);
      if (size >= 1.0f) turnOnTile(cell(x, y));
      else if (size > 0.001f) transformTile(cell(x, y), size);
      else turnOffTile(cell(x, y));
    }
  }
}

FadeOutBLTiles* FadeOutBLTiles::create(float duration, const Size& gridSize) {
  return makeTimed<FadeOutBLTiles>(duration, gridSize);
}
FadeOutBLTiles* FadeOutBLTiles::clone() const { return create(_duration, _gridSize); }
// As the TR function, the distance measured from the top-right.
float FadeOutBLTiles::testFunc(const Size& pos, float time) {
  const float front = (_gridSize.width + _gridSize.height) * time;
  if (front == 0.0f) return 1.0f;
  // Counted from the far corner, the last tile has a distance of 2, not 0: tile (7, 3) of an 8 x 4
  // grid gives 1 + 1.
  return std::pow(((_gridSize.width - pos.width) + (_gridSize.height - pos.height)) / front, 6.0f);
}

FadeOutUpTiles* FadeOutUpTiles::create(float duration, const Size& gridSize) {
  return makeTimed<FadeOutUpTiles>(duration, gridSize);
}
FadeOutUpTiles* FadeOutUpTiles::clone() const { return create(_duration, _gridSize); }
// Shrinks the tile in height only, so a row closes like a slat while keeping its full width.
void FadeOutUpTiles::transformTile(const Vec2& pos, float distance) {
  TiledGrid3D* grid = tileTarget(tiledGrid(), pos, "FadeOutUpTiles::transformTile");
  if (!grid) return;
  const float inset = grid->getStep().y * ((1.0f - distance) / 2.0f);
  Quad3 q = grid->getOriginalTile(pos);
  q.bl.y += inset, q.br.y += inset;
  q.tl.y -= inset, q.tr.y -= inset;
  grid->setTile(pos, q);
}
// (row's height / height the front has come)^6.
float FadeOutUpTiles::testFunc(const Size& pos, float time) {
  const float front = _gridSize.height * time;
  if (front == 0.0f) return 1.0f;
  // Row 0 gives 0 as soon as the front has moved, so the bottom row goes off at the first update
  // after time 0.
  return std::pow(pos.height / front, 6.0f);
}

FadeOutDownTiles* FadeOutDownTiles::create(float duration, const Size& gridSize) {
  return makeTimed<FadeOutDownTiles>(duration, gridSize);
}
FadeOutDownTiles* FadeOutDownTiles::clone() const { return create(_duration, _gridSize); }
// Measures from the top edge, so the top row has height 1 and stays whole until the front passes
// it. With 4 rows, row 3 is whole at time 0.25 and shrinks to (1 / 2)^6, about 0.016, at 0.5.
float FadeOutDownTiles::testFunc(const Size& pos, float time) {
  const float front = _gridSize.height * time;
  if (front == 0.0f) return 1.0f;
  return std::pow((_gridSize.height - pos.height) / front, 6.0f);
}

TurnOffTiles* TurnOffTiles::create(float duration, const Size& gridSize) {
  // Without a seed the order is still fixed, as seed 0 is used. The standard generator turns a
  // zero seed into state 1, so seeds 0 and 1 give the same order.
  return makeTimed<TurnOffTiles>(duration, gridSize, 0u);
}
TurnOffTiles* TurnOffTiles::create(float duration, const Size& gridSize, unsigned int seed) {
  return makeTimed<TurnOffTiles>(duration, gridSize, seed);
}
bool TurnOffTiles::initWithDuration(float duration, const Size& gridSize, unsigned int seed) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _seed = seed;
  return true;
}
TurnOffTiles* TurnOffTiles::clone() const { return create(_duration, _gridSize, _seed); }
void TurnOffTiles::shuffle(unsigned int* array, unsigned int len) { shuffleWith(_random, array, len); }

void TurnOffTiles::turnOnTile(const Vec2& pos) {
  if (TiledGrid3D* grid = tileTarget(tiledGrid(), pos, "TurnOffTiles::turnOnTile"))
    grid->setTile(pos, grid->getOriginalTile(pos));
}

void TurnOffTiles::turnOffTile(const Vec2& pos) {
  if (TiledGrid3D* grid = tileTarget(tiledGrid(), pos, "TurnOffTiles::turnOffTile")) grid->setTile(pos, Quad3());
}

void TurnOffTiles::startWithTarget(Node* target) {
  TiledGrid3DAction::startWithTarget(target);
  _random.seed(_seed);
  TiledGrid3D* grid = tiledGrid();
  _columns = grid ? grid->getColumns() : 0;
  _rows = grid ? grid->getRows() : 0;
  // Made anew from the seed at each start, so a repeated run on an equal grid switches tiles off
  // in the same sequence.
  _tilesOrder = shuffledOrder(_random, _columns, _rows);
}

void TurnOffTiles::update(float time) {
  TiledGrid3D* grid = tiledGrid();
  // Tile numbers are decoded with the rows they were made for; on a grid of another shape they
  // would name the wrong tiles.
  if (!grid || grid->getColumns() != _columns || grid->getRows() != _rows) return;
  // Time from a script's own update call may be anything: the count is clamped.
  const float share = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f);
  // The count is rounded down: 10 tiles at time 0.35 give 3 switched off.
  const size_t off = static_cast<size_t>(share * static_cast<float>(_tilesOrder.size()));
  for (size_t i = 0; i < _tilesOrder.size(); ++i) {
    const unsigned int t = _tilesOrder[i];
    const Vec2 pos = cell(static_cast<int>(t / static_cast<unsigned int>(_rows)),
                          static_cast<int>(t % static_cast<unsigned int>(_rows)));
    // The tiles past the count are switched on explicitly, which restores them when time runs
    // backwards.
    if (i < off) turnOffTile(pos);
    else turnOnTile(pos);
  }
}

WavesTiles3D* WavesTiles3D::create(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  return makeTimed<WavesTiles3D>(duration, gridSize, waves, amplitude);
}
bool WavesTiles3D::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _waves = waves;
  _amplitude = amplitude;
  return true;
}
WavesTiles3D* WavesTiles3D::clone() const { return create(_duration, _gridSize, _waves, _amplitude); }
// Takes the height of the wave at the original bottom-left corner for the whole tile, so tiles
// stay flat and rise as steps where Waves3D bends the surface.
void WavesTiles3D::update(float time) {
  const float phase = time * std::numbers::pi_v<float> * static_cast<float>(_waves) * 2.0f;
  const float height = _amplitude * _amplitudeRate;
  eachTile(tiledGrid(), [&](const Quad3& q, int, int) {
    return moved(q, 0.0f, 0.0f, std::sin(phase + (q.bl.x + q.bl.y) * 0.01f) * height);
  });
}

JumpTiles3D* JumpTiles3D::create(float duration, const Size& gridSize, unsigned int numberOfJumps,
                                 float amplitude) {
  return makeTimed<JumpTiles3D>(duration, gridSize, numberOfJumps, amplitude);
}
bool JumpTiles3D::initWithDuration(float duration, const Size& gridSize, unsigned int numberOfJumps,
                                   float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  _jumps = numberOfJumps;
  _amplitude = amplitude;
  return true;
}
JumpTiles3D* JumpTiles3D::clone() const { return create(_duration, _gridSize, _jumps, _amplitude); }
void JumpTiles3D::update(float time) {
  const float phase = time * std::numbers::pi_v<float> * static_cast<float>(_jumps) * 2.0f;
  const float height = _amplitude * _amplitudeRate;
  // Shifting the phase by pi flips the sign, so the two groups always move in opposite directions.
  // With 1 jump at time 0.25, even tiles are at full height and odd ones equally far below.
  const float even = std::sin(phase) * height, odd = std::sin(phase + std::numbers::pi_v<float>) * height;
  eachTile(tiledGrid(), [&](const Quad3& q, int x, int y) {
    // The parity of x + y makes a checkerboard, so tiles that share an edge belong to different
    // groups.
    return moved(q, 0.0f, 0.0f, (x + y) % 2 == 0 ? even : odd);
  });
}

SplitRows* SplitRows::create(float duration, unsigned int rows) { return makeTimed<SplitRows>(duration, rows); }
bool SplitRows::initWithDuration(float duration, unsigned int rows) {
  _rows = rows;
  // One column and one tile per row: each strip is a single tile spanning the width of the grid.
  return GridAction::initWithDuration(duration, Size(1.0f, static_cast<float>(rows)));
}
SplitRows* SplitRows::clone() const { return create(_duration, _rows); }
void SplitRows::startWithTarget(Node* target) {
  TiledGrid3DAction::startWithTarget(target);
  // Read at start and not at creation, so the distance follows the window size in force when the
  // effect begins.
  _winSize = Director::getInstance()->getWinSize();
}
// Even rows go right and odd rows left, by one window width at time 1. In a window 480 wide at
// time 0.5, rows 0 and 2 are at +240 and row 1 is at -240.
void SplitRows::update(float time) {
  const float distance = _winSize.width * time;
  eachTile(tiledGrid(), [&](const Quad3& q, int, int y) {
    return moved(q, y % 2 == 0 ? distance : -distance, 0.0f, 0.0f);
  });
}

SplitCols* SplitCols::create(float duration, unsigned int cols) { return makeTimed<SplitCols>(duration, cols); }
bool SplitCols::initWithDuration(float duration, unsigned int cols) {
  _cols = cols;
  // The counterpart of SplitRows: one row with one tile per column, so a strip is a single tile as
  // high as the grid.
  return GridAction::initWithDuration(duration, Size(static_cast<float>(cols), 1.0f));
}
SplitCols* SplitCols::clone() const { return create(_duration, _cols); }
void SplitCols::startWithTarget(Node* target) {
  TiledGrid3DAction::startWithTarget(target);
  _winSize = Director::getInstance()->getWinSize();
}
// Even columns go up and odd ones down, measured by the window's height because the strips leave
// vertically. In a window 320 high, time 0.25 gives +80 and -80.
void SplitCols::update(float time) {
  const float distance = _winSize.height * time;
  eachTile(tiledGrid(), [&](const Quad3& q, int x, int) {
    return moved(q, 0.0f, x % 2 == 0 ? distance : -distance, 0.0f);
  });
}

}  // namespace cocos2d
