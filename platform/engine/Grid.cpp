/*
 * Builds and stores the grid geometry that effects deform, either as one shared mesh or as
 * independent tiles. Initialization checks the size, derives the step from the texture or the
 * screen, then calls the virtual calculateVertexPoints, which fills a current and an original
 * array. Effects read and write the current array through bounds-checked positions, and reuse can
 * turn it into the new original. Drawing only changes flags and a blit counter, with beforeDraw
 * needed ahead of afterDraw.
 */
#include "Grid.h"

#include <new>

#include "Autoreleased.h"
#include "Director.h"
#include "textures/Texture2D.h"

namespace cocos2d {

namespace {

// Whole cells of one side; NaN and infinities are not whole.
int cellsOf(float side) {
  // The comparisons are negated so that NaN fails them, and they come before the cast because
  // converting an out-of-range float to int is undefined. A side of 1024.9 passes as 1024 cells;
  // 0.5 gives 0.
  if (!(side >= 1.0f) || !(side < static_cast<float>(GridBase::kMaxSide + 1))) return 0;
  return static_cast<int>(side);
}

// The argument list selects the initWithSize overload, so one helper serves both create forms of
// the three grid classes.
template <class G, class... A>
G* makeGrid(A... args) {
  return makeAutoreleasedWith<G>([&](G* grid) { return grid->initWithSize(args...); });
}

}  // namespace

// ---- GridBase ------------------------------------------------------------------------

bool GridBase::sizeAllowed(const Size& gridSize) {
  return cellsOf(gridSize.width) > 0 && cellsOf(gridSize.height) > 0;
}

GridBase* GridBase::create(const Size& gridSize) { return makeGrid<GridBase>(gridSize); }

GridBase* GridBase::create(const Size& gridSize, Texture2D* texture, bool flipped) {
  return makeGrid<GridBase>(gridSize, texture, flipped);
}

GridBase::~GridBase() {
  if (_texture) _texture->release();
}

bool GridBase::initWithSize(const Size& gridSize) { return initWithSize(gridSize, nullptr, false); }

bool GridBase::initWithSize(const Size& gridSize, Texture2D* texture, bool flipped) {
  // Checked before any member is touched, so a refused size leaves the grid as it was.
  if (!sizeAllowed(gridSize)) return false;
  assignRetained(_texture, texture);
  _gridSize = gridSize;
  _isTextureFlipped = flipped;
  _active = false;
  _reuseGrid = 0;
  // We choose the screen's size for a grid without a texture: what the
  // effects would deform is the node drawn into a screen-sized texture.
  Size area = texture ? texture->getContentSize() : Director::getInstance()->getWinSize();
  // Must precede calculateVertexPoints, which multiplies by the step. A 480 by 320 area with 12 by
  // 8 cells gives a step of (40, 40).
  _step.set(area.width / gridSize.width, area.height / gridSize.height);
  calculateVertexPoints();
  return true;
}

void GridBase::setActive(bool active) { _active = active; }

void GridBase::setTextureFlipped(bool flipped) {
  if (_isTextureFlipped == flipped) return;
  _isTextureFlipped = flipped;
  // For meshes and tiles this rebuilds both arrays flat, so a real change of the flag discards the
  // current deformation.
  calculateVertexPoints();
}

void GridBase::beforeDraw() {
  set2DProjection();
  _drawing = true;
}

void GridBase::afterDraw(Node*) {
  // A call without an open pass is ignored, so one beforeDraw leads to at most one blit.
  if (!_drawing) return;
  _drawing = false;
  beforeBlit();
  blit();
  afterBlit();
}

void GridBase::reuse() {
  if (_reuseGrid > 0) --_reuseGrid;
}

bool GridBase::contains(const Vec2& pos) const {
  return pos.x >= 0.0f && pos.y >= 0.0f && pos.x < static_cast<float>(_columns) &&
         pos.y < static_cast<float>(_rows);
}

// ---- Grid3D ----------------------------------------------------------------------------

Grid3D* Grid3D::create(const Size& gridSize) { return makeGrid<Grid3D>(gridSize); }

Grid3D* Grid3D::create(const Size& gridSize, Texture2D* texture, bool flipped) {
  return makeGrid<Grid3D>(gridSize, texture, flipped);
}

// Vertices outnumber cells by one per side, hence the + 1 bounds. Before any vertices exist, (0,
// 0) would still pass those bounds, so the empty check is needed too.
long Grid3D::index(const Vec2& pos) const {
  if (!(pos.x >= 0.0f && pos.y >= 0.0f && pos.x < static_cast<float>(_columns + 1) &&
        pos.y < static_cast<float>(_rows + 1)) ||
      _vertices.empty())
    return -1;
  // Columns are stored one after another and fractions are dropped: with 3 rows, (2, 1) is 2 * 4 +
  // 1 = 9.
  return static_cast<long>(pos.x) * (_rows + 1) + static_cast<long>(pos.y);
}

Vec3 Grid3D::getVertex(const Vec2& pos) const {
  long i = index(pos);
  return i < 0 ? Vec3() : _vertices[static_cast<size_t>(i)];
}

Vec3 Grid3D::getOriginalVertex(const Vec2& pos) const {
  long i = index(pos);
  return i < 0 ? Vec3() : _originalVertices[static_cast<size_t>(i)];
}

void Grid3D::setVertex(const Vec2& pos, const Vec3& vertex) {
  long i = index(pos);
  if (i >= 0) _vertices[static_cast<size_t>(i)] = vertex;
}

void Grid3D::blit() { GridBase::blit(); }

void Grid3D::reuse() {
  // Copied before the base call, which lowers the counter; otherwise the last reuse would be
  // skipped.
  if (_reuseGrid > 0) _originalVertices = _vertices;
  GridBase::reuse();
}

void Grid3D::calculateVertexPoints() {
  if (!sizeAllowed(_gridSize)) return;
  int columns = cellsOf(_gridSize.width), rows = cellsOf(_gridSize.height);
  std::vector<Vec3> vertices;
  vertices.reserve(static_cast<size_t>(columns + 1) * static_cast<size_t>(rows + 1));
  for (int x = 0; x <= columns; ++x) {
    for (int y = 0; y <= rows; ++y) {
      // Filling y inside x must match the layout that index computes.
      vertices.emplace_back(static_cast<float>(x) * _step.x, static_cast<float>(y) * _step.y, 0.0f);
    }
  }
  // Copy first, then move: the local vector no longer holds the data after the move.
  _originalVertices = vertices;
  _vertices = std::move(vertices);
  setCells(columns, rows);
}

// ---- TiledGrid3D -------------------------------------------------------------------------

TiledGrid3D* TiledGrid3D::create(const Size& gridSize) { return makeGrid<TiledGrid3D>(gridSize); }

TiledGrid3D* TiledGrid3D::create(const Size& gridSize, Texture2D* texture, bool flipped) {
  return makeGrid<TiledGrid3D>(gridSize, texture, flipped);
}

long TiledGrid3D::index(const Vec2& pos) const {
  if (!contains(pos) || _tiles.empty()) return -1;
  // Tiles have no extra row, so with 3 rows (2, 1) is 2 * 3 + 1 = 7.
  return static_cast<long>(pos.x) * _rows + static_cast<long>(pos.y);
}

Quad3 TiledGrid3D::getTile(const Vec2& pos) const {
  long i = index(pos);
  return i < 0 ? Quad3() : _tiles[static_cast<size_t>(i)];
}

Quad3 TiledGrid3D::getOriginalTile(const Vec2& pos) const {
  long i = index(pos);
  return i < 0 ? Quad3() : _originalTiles[static_cast<size_t>(i)];
}

void TiledGrid3D::setTile(const Vec2& pos, const Quad3& coords) {
  long i = index(pos);
  if (i >= 0) _tiles[static_cast<size_t>(i)] = coords;
}

void TiledGrid3D::blit() { GridBase::blit(); }

void TiledGrid3D::reuse() {
  if (_reuseGrid > 0) _originalTiles = _tiles;
  GridBase::reuse();
}

void TiledGrid3D::calculateVertexPoints() {
  if (!sizeAllowed(_gridSize)) return;
  int columns = cellsOf(_gridSize.width), rows = cellsOf(_gridSize.height);
  std::vector<Quad3> tiles;
  tiles.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      float x1 = static_cast<float>(x) * _step.x, y1 = static_cast<float>(y) * _step.y;
      float x2 = x1 + _step.x, y2 = y1 + _step.y;
      // Neighbours get their own copies of the shared corners, so moving one tile leaves the
      // others in place. With step 40, tile (1, 2) spans x 40 to 80 and y 80 to 120.
      tiles.push_back(Quad3{Vec3(x1, y1, 0.0f), Vec3(x2, y1, 0.0f), Vec3(x1, y2, 0.0f), Vec3(x2, y2, 0.0f)});
    }
  }
  _originalTiles = tiles;
  _tiles = std::move(tiles);
  // Updated together with the arrays, so the bounds used by contains match what is allocated.
  setCells(columns, rows);
}

}  // namespace cocos2d
