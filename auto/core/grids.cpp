// cc.GridBase, cc.Grid3D, cc.TiledGrid3D, cc.GridAction, cc.NodeGrid,
// cc.ReuseGrid, cc.StopGrid, the 3D grid effects and the tile effects
#include "Grid.h"
#include "actions/ActionGrid.h"
#include "kit/shapes.h"
#include "nodes/NodeGrid.h"
#include "textures/Texture2D.h"

using namespace cocos2d;
using jsb::sig;

// cc.GridBase — a grid takes a size, or a size, a texture and a flip flag
JSB_METHOD   (GridBase, setGridSize);
JSB_METHOD   (GridBase, afterBlit);
JSB_METHOD   (GridBase, afterDraw);
// Works as a pair with afterDraw around the drawing of the node's children. This call redirects
// the drawing into the grid's texture; afterDraw restores the target and draws the deformed mesh
// with that texture.
JSB_METHOD   (GridBase, beforeDraw);
JSB_METHOD   (GridBase, calculateVertexPoints);
JSB_METHOD   (GridBase, isTextureFlipped);
JSB_METHOD   (GridBase, getGridSize);
JSB_METHOD   (GridBase, getStep);
JSB_METHOD   (GridBase, set2DProjection);
JSB_METHOD   (GridBase, setStep);
JSB_METHOD   (GridBase, setTextureFlipped);
JSB_METHOD   (GridBase, blit);
JSB_METHOD   (GridBase, setActive);
JSB_METHOD   (GridBase, getReuseGrid);
// The two forms differ in argument count, one against three. Neither has a default, so a size and
// a texture without the flip flag match no form.
JSB_OVERLOAD (GridBase, initWithSize, sig<bool(const Size&)>, sig<bool(const Size&, Texture2D*, bool)>);
JSB_METHOD   (GridBase, beforeBlit);
JSB_METHOD   (GridBase, setReuseGrid);
JSB_METHOD   (GridBase, isActive);
JSB_METHOD   (GridBase, reuse);
// Each signature spells the whole function type, result included, because C++ picks an overload's
// address by exact type.
JSB_OVERLOAD (GridBase, create, sig<GridBase*(const Size&)>, sig<GridBase*(const Size&, Texture2D*, bool)>);

// cc.Grid3D, cc.TiledGrid3D
JSB_METHOD   (Grid3D, getNeedDepthTestForBlit);
JSB_METHOD   (Grid3D, setNeedDepthTestForBlit);
// The result type is the class's own, so GridBase's signatures cannot be reused here, nor these
// for TiledGrid3D below.
JSB_OVERLOAD (Grid3D, create, sig<Grid3D*(const Size&)>, sig<Grid3D*(const Size&, Texture2D*, bool)>);
JSB_OVERLOAD (TiledGrid3D, create,
              sig<TiledGrid3D*(const Size&)>, sig<TiledGrid3D*(const Size&, Texture2D*, bool)>);

// cc.GridAction
JSB_METHOD   (GridAction, getGrid);
JSB_METHOD   (GridAction, initWithDuration);

// cc.NodeGrid — getGrid has a constant form: the plain count message
JSB_METHOD   (NodeGrid, setTarget);
// With two forms of getGrid, the bare member address would be ambiguous. The single signature
// selects the one that returns a grid a script may modify.
JSB_OVERLOAD (NodeGrid, getGrid, sig<GridBase*()>);
JSB_METHOD   (NodeGrid, create);

// cc.ReuseGrid, cc.StopGrid
JSB_METHOD   (ReuseGrid, initWithTimes);
// The times are added to the active grid's reuse count, and each later grid action that takes over
// that grid uses one up. With 1, the next action starts from the vertices the previous effect
// left.
JSB_METHOD   (ReuseGrid, create);
JSB_METHOD   (StopGrid, create);

// cc.Waves3D
JSB_METHOD   (Waves3D, setAmplitudeRate);
JSB_METHOD   (Waves3D, initWithDuration);
JSB_METHOD   (Waves3D, getAmplitude);
JSB_METHOD   (Waves3D, getAmplitudeRate);
JSB_METHOD   (Waves3D, setAmplitude);
JSB_METHOD   (Waves3D, create);

// cc.FlipX3D, cc.FlipY3D (which inherits initWithSize and initWithDuration)
JSB_METHOD   (FlipX3D, initWithSize);
// A flip moves the corners of a single cell, so this form takes only the duration and supplies a 1
// by 1 grid, the only size initWithSize accepts.
JSB_METHOD   (FlipX3D, initWithDuration);
JSB_METHOD   (FlipX3D, create);
JSB_METHOD   (FlipY3D, create);

// cc.Lens3D
JSB_METHOD   (Lens3D, setConcave);
JSB_METHOD   (Lens3D, initWithDuration);
JSB_METHOD   (Lens3D, setLensEffect);
JSB_METHOD   (Lens3D, getLensEffect);
// The lens does not vary with time, so its vertices are recomputed only after the position has
// changed, not on each step.
JSB_METHOD   (Lens3D, setPosition);
JSB_METHOD   (Lens3D, getPosition);
JSB_METHOD   (Lens3D, create);

// cc.Ripple3D
JSB_METHOD   (Ripple3D, setAmplitudeRate);
JSB_METHOD   (Ripple3D, initWithDuration);
JSB_METHOD   (Ripple3D, getAmplitudeRate);
JSB_METHOD   (Ripple3D, setAmplitude);
JSB_METHOD   (Ripple3D, getAmplitude);
JSB_METHOD   (Ripple3D, setPosition);
JSB_METHOD   (Ripple3D, getPosition);
JSB_METHOD   (Ripple3D, create);

// cc.Shaky3D
JSB_METHOD   (Shaky3D, initWithDuration);
JSB_METHOD   (Shaky3D, create);

// cc.Liquid, cc.Waves
JSB_METHOD   (Liquid, setAmplitudeRate);
JSB_METHOD   (Liquid, initWithDuration);
JSB_METHOD   (Liquid, getAmplitude);
JSB_METHOD   (Liquid, getAmplitudeRate);
JSB_METHOD   (Liquid, setAmplitude);
JSB_METHOD   (Liquid, create);
JSB_METHOD   (Waves, setAmplitudeRate);
JSB_METHOD   (Waves, initWithDuration);
JSB_METHOD   (Waves, getAmplitude);
JSB_METHOD   (Waves, getAmplitudeRate);
JSB_METHOD   (Waves, setAmplitude);
JSB_METHOD   (Waves, create);

// cc.Twirl
JSB_METHOD   (Twirl, setAmplitudeRate);
JSB_METHOD   (Twirl, initWithDuration);
JSB_METHOD   (Twirl, getAmplitudeRate);
JSB_METHOD   (Twirl, setAmplitude);
JSB_METHOD   (Twirl, getAmplitude);
JSB_METHOD   (Twirl, setPosition);
JSB_METHOD   (Twirl, getPosition);
JSB_METHOD   (Twirl, create);

// cc.PageTurn3D
JSB_METHOD   (PageTurn3D, create);

// cc.ShakyTiles3D, cc.ShatteredTiles3D
JSB_METHOD   (ShakyTiles3D, initWithDuration);
JSB_METHOD   (ShakyTiles3D, create);
JSB_METHOD   (ShatteredTiles3D, initWithDuration);
JSB_METHOD   (ShatteredTiles3D, create);

// cc.ShuffleTiles — a tile and an index array have no script form: placeTile
// and shuffle always fail after converting their other argument
JSB_METHOD   (ShuffleTiles, placeTile);
JSB_METHOD   (ShuffleTiles, shuffle);
JSB_METHOD   (ShuffleTiles, initWithDuration);
JSB_METHOD   (ShuffleTiles, getDelta);
JSB_METHOD   (ShuffleTiles, create);

// cc.FadeOutTRTiles and its three subclasses (static tables only)
JSB_METHOD   (FadeOutTRTiles, turnOnTile);
JSB_METHOD   (FadeOutTRTiles, turnOffTile);
JSB_METHOD   (FadeOutTRTiles, transformTile);
// The result decides a tile's state at a given time: 0 turns it off, a value between 0 and 1
// shrinks it through transformTile, and 1 or more shows it whole.
JSB_METHOD   (FadeOutTRTiles, testFunc);
JSB_METHOD   (FadeOutTRTiles, create);
// The three subclasses need only create. A pointer to a virtual method dispatches on the object,
// so the parent's testFunc and transformTile rows reach their overrides.
JSB_METHOD   (FadeOutBLTiles, create);
JSB_METHOD   (FadeOutUpTiles, create);
JSB_METHOD   (FadeOutDownTiles, create);

// cc.TurnOffTiles — create tries the seeded list, then the plain one, by count
JSB_METHOD   (TurnOffTiles, turnOnTile);
JSB_METHOD   (TurnOffTiles, turnOffTile);
JSB_METHOD   (TurnOffTiles, shuffle);
JSB_METHOD   (TurnOffTiles, initWithDuration);
// The plain list is a signature of its own, not a default for the seed, so a call with two
// arguments reaches the engine's two-argument create and the binding invents no seed.
JSB_OVERLOAD (TurnOffTiles, create,
              sig<TurnOffTiles*(float, const Size&, unsigned int)>, sig<TurnOffTiles*(float, const Size&)>);

// cc.WavesTiles3D, cc.JumpTiles3D
JSB_METHOD   (WavesTiles3D, setAmplitudeRate);
JSB_METHOD   (WavesTiles3D, initWithDuration);
JSB_METHOD   (WavesTiles3D, getAmplitude);
JSB_METHOD   (WavesTiles3D, getAmplitudeRate);
JSB_METHOD   (WavesTiles3D, setAmplitude);
JSB_METHOD   (WavesTiles3D, create);
JSB_METHOD   (JumpTiles3D, setAmplitudeRate);
JSB_METHOD   (JumpTiles3D, initWithDuration);
JSB_METHOD   (JumpTiles3D, getAmplitude);
JSB_METHOD   (JumpTiles3D, getAmplitudeRate);
JSB_METHOD   (JumpTiles3D, setAmplitude);
JSB_METHOD   (JumpTiles3D, create);

// cc.SplitRows, cc.SplitCols
JSB_METHOD   (SplitRows, initWithDuration);
// The second argument is a row count, from which the engine makes a grid one cell wide: 4 rows
// give 1 by 4. SplitCols does the reverse, 4 by 1.
JSB_METHOD   (SplitRows, create);
JSB_METHOD   (SplitCols, initWithDuration);
JSB_METHOD   (SplitCols, create);
