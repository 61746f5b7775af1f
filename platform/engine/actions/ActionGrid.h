// Grid actions: effects that deform a node's grid, whole (3D) or tile by
// tile, and the two instant actions that end or keep a grid.
//
// An effect acts only on a NodeGrid: started on one, it gives the node an
// active grid of its family (or reuses the node's matching grid when that
// grid has reuses left). On any other target, or with no target, an effect
// runs its time and changes nothing. Every update reads the node's grid
// afresh and stays inside that grid's cells, so a script that swaps or
// resizes the grid mid-effect changes nothing it should not.
//
// The deformations are our own: deterministic functions of the time and the
// effect's parameters; where an effect is random it draws from a generator
// seeded when it starts (the shuffles from their seed), so a run repeats.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "Autoreleased.h"
#include "Grid.h"
#include "actions/Action.h"

namespace cocos2d {

class NodeGrid;

// A tile that ShuffleTiles moves: where it started, where it is (in cells,
// relative to the start) and how far it travels in all.
struct Tile {
  Vec2 position;
  Vec2 startPosition;
  Size delta;
};

class GridAction : public ActionInterval {
 public:
  // A grid size that a grid may not have fails.
  bool initWithDuration(float duration, const Size& gridSize);
  // A new grid of the action's family and size, not yet given to any node;
  // null when the size cannot be a grid (or for the base class).
  virtual GridBase* getGrid() { return nullptr; }
  const Size& getGridSize() const { return _gridSize; }

  GridAction* clone() const override { return nullptr; }
  // The effect run backwards in time.
  ActionInterval* reverse() const override;
  void startWithTarget(Node* target) override;

 protected:
  // Whether grid is of the action's family.
  virtual bool fits(const GridBase*) const { return false; }
  NodeGrid* gridNode() const;
  // The target's grid when it is of the action's family; null otherwise.
  GridBase* liveGrid() const;

  Size _gridSize;
};

class Grid3DAction : public GridAction {
 public:
  GridBase* getGrid() override;

 protected:
  bool fits(const GridBase* grid) const override;
  Grid3D* grid3D() const;
};

class TiledGrid3DAction : public GridAction {
 public:
  GridBase* getGrid() override;

 protected:
  bool fits(const GridBase* grid) const override;
  TiledGrid3D* tiledGrid() const;
};

// Deactivates the target's grid.
class StopGrid : public ActionInstant {
 public:
  static StopGrid* create() { return makeAutoreleased<StopGrid>(); }
  StopGrid* clone() const override { return create(); }
  StopGrid* reverse() const override { return create(); }
  void startWithTarget(Node* target) override;
};

// Adds its times to the reuse count of the target's active grid (saturating).
class ReuseGrid : public ActionInstant {
 public:
  static ReuseGrid* create(int times);
  bool initWithTimes(int times);
  int getTimes() const { return _times; }
  ReuseGrid* clone() const override { return create(_times); }
  ReuseGrid* reverse() const override { return create(_times); }
  void startWithTarget(Node* target) override;

 private:
  int _times = 0;
};

// ---- whole-grid effects -------------------------------------------------------------

// Each vertex rises and falls on a wave running diagonally over the grid.
class Waves3D : public Grid3DAction {
 public:
  static Waves3D* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude);
  float getAmplitude() const { return _amplitude; }
  void setAmplitude(float amplitude) { _amplitude = amplitude; }
  unsigned int getWaves() const { return _waves; }
  Waves3D* clone() const override;
  void update(float time) override;

 private:
  unsigned int _waves = 0;
  float _amplitude = 0.0f;
};

// Turns the whole node over about its vertical middle line (a 1 x 1 grid).
class FlipX3D : public Grid3DAction {
 public:
  static FlipX3D* create(float duration);
  bool initWithDuration(float duration);
  // Only a 1 x 1 grid can be flipped; any other size fails.
  virtual bool initWithSize(const Size& gridSize, float duration);
  FlipX3D* clone() const override;
  void update(float time) override;
};

// Turns the node over about its horizontal middle line.
class FlipY3D : public FlipX3D {
 public:
  static FlipY3D* create(float duration);
  FlipY3D* clone() const override;
  void update(float time) override;
};

// Vertices within the radius of the position bulge towards the viewer by
// lensEffect x (radius - distance), or away from it when concave.
class Lens3D : public Grid3DAction {
 public:
  static Lens3D* create(float duration, const Size& gridSize, const Vec2& position, float radius);
  bool initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius);
  float getLensEffect() const { return _lensEffect; }
  void setLensEffect(float lensEffect) { _lensEffect = lensEffect; }
  bool isConcave() const { return _concave; }
  void setConcave(bool concave) { _concave = concave; }
  const Vec2& getPosition() const { return _position; }
  void setPosition(const Vec2& position) { _position = position; }
  float getRadius() const { return _radius; }
  Lens3D* clone() const override;
  void update(float time) override;

 private:
  Vec2 _position;
  float _radius = 0.0f;
  float _lensEffect = 0.7f;
  bool _concave = false;
};

// Ripples spread from the position, fading out towards the radius.
class Ripple3D : public Grid3DAction {
 public:
  static Ripple3D* create(float duration, const Size& gridSize, const Vec2& position, float radius,
                          unsigned int waves, float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius,
                        unsigned int waves, float amplitude);
  float getAmplitude() const { return _amplitude; }
  void setAmplitude(float amplitude) { _amplitude = amplitude; }
  const Vec2& getPosition() const { return _position; }
  void setPosition(const Vec2& position) { _position = position; }
  Ripple3D* clone() const override;
  void update(float time) override;

 private:
  Vec2 _position;
  float _radius = 0.0f;
  unsigned int _waves = 0;
  float _amplitude = 0.0f;
};

// Every vertex jitters by up to range points (z too when shakeZ).
class Shaky3D : public Grid3DAction {
 public:
  static Shaky3D* create(float duration, const Size& gridSize, int range, bool shakeZ);
  bool initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ);
  int getRange() const { return _range; }
  bool getShakeZ() const { return _shakeZ; }
  Shaky3D* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  std::minstd_rand _random;
  int _range = 0;
  bool _shakeZ = false;
};

// The inner vertices sway in x and y like a liquid surface.
class Liquid : public Grid3DAction {
 public:
  static Liquid* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude);
  float getAmplitude() const { return _amplitude; }
  void setAmplitude(float amplitude) { _amplitude = amplitude; }
  Liquid* clone() const override;
  void update(float time) override;

 private:
  unsigned int _waves = 0;
  float _amplitude = 0.0f;
};

// The inner vertices wave sideways (horizontal) and up and down (vertical).
class Waves : public Grid3DAction {
 public:
  static Waves* create(float duration, const Size& gridSize, unsigned int waves, float amplitude,
                       bool horizontal, bool vertical);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude,
                        bool horizontal, bool vertical);
  float getAmplitude() const { return _amplitude; }
  void setAmplitude(float amplitude) { _amplitude = amplitude; }
  bool isHorizontal() const { return _horizontal; }
  bool isVertical() const { return _vertical; }
  Waves* clone() const override;
  void update(float time) override;

 private:
  unsigned int _waves = 0;
  float _amplitude = 0.0f;
  bool _horizontal = false;
  bool _vertical = false;
};

// The vertices swirl about the position, back and forth twirls times.
class Twirl : public Grid3DAction {
 public:
  static Twirl* create(float duration, const Size& gridSize, const Vec2& position, unsigned int twirls,
                       float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, const Vec2& position, unsigned int twirls,
                        float amplitude);
  float getAmplitude() const { return _amplitude; }
  void setAmplitude(float amplitude) { _amplitude = amplitude; }
  const Vec2& getPosition() const { return _position; }
  void setPosition(const Vec2& position) { _position = position; }
  Twirl* clone() const override;
  void update(float time) override;

 private:
  Vec2 _position;
  unsigned int _twirls = 0;
  float _amplitude = 0.0f;
};

// A page turning from the right edge to the left: the part right of the
// fold line lifts about it, through a half turn over the effect.
class PageTurn3D : public Grid3DAction {
 public:
  static PageTurn3D* create(float duration, const Size& gridSize);
  PageTurn3D* clone() const override;
  void update(float time) override;
};

// ---- tile effects ------------------------------------------------------------------------

// Every tile's corners jitter by up to range points (z too when shakeZ).
class ShakyTiles3D : public TiledGrid3DAction {
 public:
  static ShakyTiles3D* create(float duration, const Size& gridSize, int range, bool shakeZ);
  bool initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ);
  int getRange() const { return _range; }
  bool getShakeZ() const { return _shakeZ; }
  ShakyTiles3D* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  std::minstd_rand _random;
  int _range = 0;
  bool _shakeZ = false;
};

// At its first update every tile's corners jump by up to range points, once.
class ShatteredTiles3D : public TiledGrid3DAction {
 public:
  static ShatteredTiles3D* create(float duration, const Size& gridSize, int range, bool shatterZ);
  bool initWithDuration(float duration, const Size& gridSize, int range, bool shatterZ);
  int getRange() const { return _range; }
  bool getShatterZ() const { return _shatterZ; }
  ShatteredTiles3D* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  std::minstd_rand _random;
  int _range = 0;
  bool _shatterZ = false;
  bool _once = false;
};

// Every tile travels to the place of another, in an order shuffled from the seed.
class ShuffleTiles : public TiledGrid3DAction {
 public:
  static ShuffleTiles* create(float duration, const Size& gridSize, unsigned int seed);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int seed);
  unsigned int getSeed() const { return _seed; }
  // Shuffles array[0..len) with the action's generator; null does nothing.
  void shuffle(unsigned int* array, unsigned int len);
  // How far the tile at pos travels, in cells; zero before the effect
  // started and for a place outside the grid.
  Size getDelta(const Size& pos) const;
  // Puts the tile at pos where t says; outside the grid, or null, does nothing.
  void placeTile(const Vec2& pos, Tile* t);
  ShuffleTiles* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  std::minstd_rand _random;
  unsigned int _seed = 0;
  int _columns = 0;  // the cells of the grid the order was made for
  int _rows = 0;
  std::vector<unsigned int> _tilesOrder;
  std::vector<Tile> _tiles;
};

// Tiles shrink and vanish in order of testFunc: nearest the bottom-left
// first, the front moving towards the top-right.
class FadeOutTRTiles : public TiledGrid3DAction {
 public:
  static FadeOutTRTiles* create(float duration, const Size& gridSize);
  // Tile coordinates outside the grid are logged and do nothing.
  void turnOnTile(const Vec2& pos);
  void turnOffTile(const Vec2& pos);
  // Shrinks the tile about its middle to distance (0..1) of its size.
  virtual void transformTile(const Vec2& pos, float distance);
  // The tile's size at time: 1 or more whole, towards 0 gone.
  virtual float testFunc(const Size& pos, float time);
  FadeOutTRTiles* clone() const override;
  void update(float time) override;
};

// The front moves from the top-right towards the bottom-left.
class FadeOutBLTiles : public FadeOutTRTiles {
 public:
  static FadeOutBLTiles* create(float duration, const Size& gridSize);
  float testFunc(const Size& pos, float time) override;
  FadeOutBLTiles* clone() const override;
};

// Rows vanish from the bottom up, tiles shrinking in height only.
class FadeOutUpTiles : public FadeOutTRTiles {
 public:
  static FadeOutUpTiles* create(float duration, const Size& gridSize);
  void transformTile(const Vec2& pos, float distance) override;
  float testFunc(const Size& pos, float time) override;
  FadeOutUpTiles* clone() const override;
};

// Rows vanish from the top down.
class FadeOutDownTiles : public FadeOutUpTiles {
 public:
  static FadeOutDownTiles* create(float duration, const Size& gridSize);
  float testFunc(const Size& pos, float time) override;
  FadeOutDownTiles* clone() const override;
};

// Tiles switch off one by one in an order shuffled from the seed.
class TurnOffTiles : public TiledGrid3DAction {
 public:
  static TurnOffTiles* create(float duration, const Size& gridSize);
  static TurnOffTiles* create(float duration, const Size& gridSize, unsigned int seed);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int seed);
  unsigned int getSeed() const { return _seed; }
  void shuffle(unsigned int* array, unsigned int len);
  // Tile coordinates outside the grid are logged and do nothing.
  void turnOnTile(const Vec2& pos);
  void turnOffTile(const Vec2& pos);
  TurnOffTiles* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  std::minstd_rand _random;
  unsigned int _seed = 0;
  int _columns = 0;
  int _rows = 0;
  std::vector<unsigned int> _tilesOrder;
};

// Tiles rise and fall on a wave running diagonally over the grid.
class WavesTiles3D : public TiledGrid3DAction {
 public:
  static WavesTiles3D* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude);
  float getAmplitude() const { return _amplitude; }
  void setAmplitude(float amplitude) { _amplitude = amplitude; }
  WavesTiles3D* clone() const override;
  void update(float time) override;

 private:
  unsigned int _waves = 0;
  float _amplitude = 0.0f;
};

// Tiles jump, neighbours in opposite phase, jumps times.
class JumpTiles3D : public TiledGrid3DAction {
 public:
  static JumpTiles3D* create(float duration, const Size& gridSize, unsigned int numberOfJumps,
                             float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int numberOfJumps, float amplitude);
  float getAmplitude() const { return _amplitude; }
  void setAmplitude(float amplitude) { _amplitude = amplitude; }
  unsigned int getJumps() const { return _jumps; }
  JumpTiles3D* clone() const override;
  void update(float time) override;

 private:
  unsigned int _jumps = 0;
  float _amplitude = 0.0f;
};

// The rows slide out sideways, neighbours in opposite directions.
class SplitRows : public TiledGrid3DAction {
 public:
  static SplitRows* create(float duration, unsigned int rows);
  bool initWithDuration(float duration, unsigned int rows);
  SplitRows* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  unsigned int _rows = 0;
  Size _winSize;
};

// The columns slide out up and down, neighbours in opposite directions.
class SplitCols : public TiledGrid3DAction {
 public:
  static SplitCols* create(float duration, unsigned int cols);
  bool initWithDuration(float duration, unsigned int cols);
  SplitCols* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float time) override;

 private:
  unsigned int _cols = 0;
  Size _winSize;
};

}  // namespace cocos2d
