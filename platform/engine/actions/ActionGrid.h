// Grid actions: effects that deform a node's grid, whole (3D) or tile by
// tile, and the two instant actions that end or keep a grid.
#pragma once

#include "Autoreleased.h"
#include "actions/Action.h"

namespace cocos2d {

class GridAction : public ActionInterval {};
class Grid3DAction : public GridAction {};
class TiledGrid3DAction : public GridAction {};

class StopGrid : public ActionInstant {
 public:
  static StopGrid* create() { return makeAutoreleased<StopGrid>(); }
};

class ReuseGrid : public ActionInstant {};

// Whole-grid effects.
class FlipX3D : public Grid3DAction {};
class FlipY3D : public FlipX3D {};
class Lens3D : public Grid3DAction {};
class Liquid : public Grid3DAction {};
class PageTurn3D : public Grid3DAction {};
class Ripple3D : public Grid3DAction {};
class Shaky3D : public Grid3DAction {};
class Twirl : public Grid3DAction {};
class Waves : public Grid3DAction {};
class Waves3D : public Grid3DAction {};

// Tile effects.
class FadeOutTRTiles : public TiledGrid3DAction {};
class FadeOutBLTiles : public FadeOutTRTiles {};
class FadeOutUpTiles : public FadeOutTRTiles {};
class FadeOutDownTiles : public FadeOutUpTiles {};
class JumpTiles3D : public TiledGrid3DAction {};
class ShakyTiles3D : public TiledGrid3DAction {};
class ShatteredTiles3D : public TiledGrid3DAction {};
class ShuffleTiles : public TiledGrid3DAction {};
class SplitCols : public TiledGrid3DAction {};
class SplitRows : public TiledGrid3DAction {};
class TurnOffTiles : public TiledGrid3DAction {};
class WavesTiles3D : public TiledGrid3DAction {};

}  // namespace cocos2d
