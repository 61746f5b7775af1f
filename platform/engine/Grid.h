// The grids that grid actions deform: a whole mesh or separate tiles.
//
// Headless: nothing is drawn. A grid keeps its vertices (or tiles) as
// numbers the effects move, and the drawing calls only record state.
#pragma once

#include <vector>

#include "Geometry.h"
#include "Ref.h"
#include "math/Vec3.h"

namespace cocos2d {

class Node;
class Texture2D;

// One tile's corners: bottom-left, bottom-right, top-left, top-right.
struct Quad3 {
  Vec3 bl, br, tl, tr;
};

class GridBase : public Ref {
 public:
  // The largest side a grid may have, in cells: a bigger or non-positive
  // size fails creation instead of allocating from an unchecked product.
  static constexpr int kMaxSide = 1024;
  // Whether size (each side truncated to whole cells) may be allocated.
  static bool sizeAllowed(const Size& gridSize);

  static GridBase* create(const Size& gridSize);
  static GridBase* create(const Size& gridSize, Texture2D* texture, bool flipped);

  GridBase() = default;
  ~GridBase() override;
  GridBase(const GridBase&) = delete;
  GridBase& operator=(const GridBase&) = delete;

  // Without a texture the step spreads the screen over the cells; with one,
  // the texture's size. A size that is not allowed fails and changes nothing.
  bool initWithSize(const Size& gridSize);
  bool initWithSize(const Size& gridSize, Texture2D* texture, bool flipped);

  bool isActive() const { return _active; }
  void setActive(bool active);
  int getReuseGrid() const { return _reuseGrid; }
  void setReuseGrid(int reuseGrid) { _reuseGrid = reuseGrid; }
  const Size& getGridSize() const { return _gridSize; }
  void setGridSize(const Size& gridSize) { _gridSize = gridSize; }
  const Vec2& getStep() const { return _step; }
  void setStep(const Vec2& step) { _step = step; }
  bool isTextureFlipped() const { return _isTextureFlipped; }
  void setTextureFlipped(bool flipped);
  Texture2D* getTexture() const { return _texture; }

  // Drawing as state: beforeDraw opens a pass in 2D projection, afterDraw
  // closes it and blits once.
  void beforeDraw();
  void afterDraw(Node* target);
  void set2DProjection() { _projected2D = true; }
  virtual void beforeBlit() {}
  virtual void afterBlit() {}
  virtual void blit() { ++_blits; }
  // Keeps the current deformation as the start of the next effect and uses
  // up one reuse.
  virtual void reuse();
  // (Re)makes the vertices for the grid size and step; a grid size that is
  // not allowed (setGridSize stores anything) leaves them as they are.
  virtual void calculateVertexPoints() {}

  bool isDrawing() const { return _drawing; }
  bool isProjected2D() const { return _projected2D; }
  int getBlitCount() const { return _blits; }
  // The cells the vertices were made for (0 before any); loops use these,
  // never the stored grid size, which a script may change at any time.
  int getColumns() const { return _columns; }
  int getRows() const { return _rows; }
  bool contains(const Vec2& pos) const;

 protected:
  // Records the cells of the allocated vertices.
  void setCells(int columns, int rows) {
    _columns = columns;
    _rows = rows;
  }

  Texture2D* _texture = nullptr;  // retained, may be null
  Size _gridSize;
  Vec2 _step;
  int _reuseGrid = 0;
  int _columns = 0;
  int _rows = 0;
  int _blits = 0;
  bool _active = false;
  bool _isTextureFlipped = false;
  bool _drawing = false;
  bool _projected2D = false;
};

// One mesh over the whole node: (columns + 1) x (rows + 1) vertices.
class Grid3D : public GridBase {
 public:
  static Grid3D* create(const Size& gridSize);
  static Grid3D* create(const Size& gridSize, Texture2D* texture, bool flipped);

  bool getNeedDepthTestForBlit() const { return _needDepthTestForBlit; }
  void setNeedDepthTestForBlit(bool value) { _needDepthTestForBlit = value; }

  // Vertex (x, y), x in [0, columns], y in [0, rows]; outside reads zero and
  // writes nothing.
  Vec3 getVertex(const Vec2& pos) const;
  Vec3 getOriginalVertex(const Vec2& pos) const;
  void setVertex(const Vec2& pos, const Vec3& vertex);

  void blit() override;
  void reuse() override;
  void calculateVertexPoints() override;

 private:
  long index(const Vec2& pos) const;
  std::vector<Vec3> _vertices;
  std::vector<Vec3> _originalVertices;
  bool _needDepthTestForBlit = false;
};

// Separate tiles: one quad per cell.
class TiledGrid3D : public GridBase {
 public:
  static TiledGrid3D* create(const Size& gridSize);
  static TiledGrid3D* create(const Size& gridSize, Texture2D* texture, bool flipped);

  // Tile (x, y), x in [0, columns), y in [0, rows); outside reads a zero
  // quad and writes nothing.
  Quad3 getTile(const Vec2& pos) const;
  Quad3 getOriginalTile(const Vec2& pos) const;
  void setTile(const Vec2& pos, const Quad3& coords);

  void blit() override;
  void reuse() override;
  void calculateVertexPoints() override;

 private:
  long index(const Vec2& pos) const;
  std::vector<Quad3> _tiles;
  std::vector<Quad3> _originalTiles;
};

}  // namespace cocos2d
