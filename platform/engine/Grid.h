// The grids that grid actions deform: a whole mesh or separate tiles.
#pragma once

#include "Ref.h"

namespace cocos2d {

class GridBase : public Ref {};
class Grid3D : public GridBase {};
class TiledGrid3D : public GridBase {};

}  // namespace cocos2d
