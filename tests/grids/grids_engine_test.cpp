// The stand-in grids and effects: sizes, bounds, reuse, and what each
// effect's update does to the grid it runs on.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "AutoreleasePool.h"
#include "Director.h"
#include "GLViewImpl.h"
#include "Grid.h"
#include "actions/ActionGrid.h"
#include "nodes/NodeGrid.h"

using namespace cocos2d;

namespace {

// Fixture that drives effects by hand: a test starts an action on a node, calls update with the
// progress it wants, and reads the grid back. The helpers flatten a grid into plain floats so that
// two states can be compared with one ==. What create returns belongs to the autorelease pool and
// lasts until TearDown unless a test retains it.
class GridEngine : public ::testing::Test {
 protected:
  // Grids without a texture spread the screen over their cells.
  void SetUp() override {
    // A view that is already set is kept, so its size need not be 480 x 320. That is why the tests
    // take their expected values from getWinSize or from the grid's own step and vertices.
    if (!Director::getInstance()->getOpenGLView())
      Director::getInstance()->setOpenGLView(GLViewImpl::createWithRect("grids", Rect(0, 0, 480, 320)));
  }
  void TearDown() override { PoolManager::getInstance()->getCurrentPool()->clear(); }

  // A NodeGrid with the action started on it.
  NodeGrid* started(GridAction* action) {
    // The action is started directly and not through an action manager, so its progress changes
    // just when a test calls update or step.
    NodeGrid* node = NodeGrid::create();
    action->startWithTarget(node);
    return node;
  }
  // Writes the vertices column by column, three floats each. The z of vertex (x, y) is therefore
  // at (x * (rows + 1) + y) * 3 + 2, an index that another test computes by hand, so the loop
  // order must stay.
  static std::vector<float> vertices(const Grid3D* g) {
    std::vector<float> out;
    // Both bounds are inclusive, because a grid has one more vertex than cells in each direction:
    // 4 x 3 cells give 5 x 4 = 20 vertices and 60 floats.
    for (int x = 0; x <= g->getColumns(); ++x)
      for (int y = 0; y <= g->getRows(); ++y) {
        Vec3 v = g->getVertex(Vec2(static_cast<float>(x), static_cast<float>(y)));
        out.insert(out.end(), {v.x, v.y, v.z});
      }
    return out;
  }
  // Unlike vertices, tiles stop before the column and row counts. Each tile gives twelve floats,
  // its corners in the order bl, br, tl, tr.
  static std::vector<float> tiles(const TiledGrid3D* g) {
    std::vector<float> out;
    for (int x = 0; x < g->getColumns(); ++x)
      for (int y = 0; y < g->getRows(); ++y) {
        Quad3 q = g->getTile(Vec2(static_cast<float>(x), static_cast<float>(y)));
        for (const Vec3& v : {q.bl, q.br, q.tl, q.tr}) out.insert(out.end(), {v.x, v.y, v.z});
      }
    return out;
  }
  // A tile counts as off when its four corners are all zero. One corner is not enough, since the
  // bottom left tile starts at the origin even when it is on. A place outside the grid also reads
  // as zero and would look off, so callers must stay inside.
  static bool isOff(const TiledGrid3D* g, int x, int y) {
    Quad3 q = g->getTile(Vec2(static_cast<float>(x), static_cast<float>(y)));
    return q.bl.isZero() && q.br.isZero() && q.tl.isZero() && q.tr.isZero();
  }
};

TEST_F(GridEngine, SizesAreChecked) {
  // A size is cut to whole cells and each side must then be 1 to 1024: 0.9 becomes 0 and is
  // refused, 4.9 x 2.2 becomes 4 x 2. NaN, infinity and 1e30 have to be refused as floats, because
  // converting them to int is undefined in C++.
  struct Row {
    Size size;
    bool made;
  } rows[] = {
      {Size(4, 3), true},     {Size(1, 1), true},         {Size(1024, 1024), true}, {Size(0, 3), false},
      {Size(3, -2), false},   {Size(1025, 1), false},     {Size(0.9f, 5), false},   {Size(NAN, 2), false},
      {Size(INFINITY, 2), false}, {Size(4.9f, 2.2f), true}, {Size(1e30f, 1e30f), false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Grid3D::create(r.size) != nullptr, r.made) << r.size.width << "x" << r.size.height;
    EXPECT_EQ(TiledGrid3D::create(r.size) != nullptr, r.made) << r.size.width << "x" << r.size.height;
    EXPECT_EQ(GridBase::create(r.size) != nullptr, r.made) << r.size.width << "x" << r.size.height;
  }
  Grid3D* g = Grid3D::create(Size(4.9f, 2.2f));
  EXPECT_EQ(g->getColumns(), 4);
  EXPECT_EQ(g->getRows(), 2);
  EXPECT_FALSE(g->initWithSize(Size(0, 0)));
  // The stored size keeps its fraction while the column count is 4: the two are held separately,
  // and a failed init touches neither.
  EXPECT_EQ(g->getGridSize().width, 4.9f);  // unchanged by the failure
}

TEST_F(GridEngine, StepFromTheScreenOrTheTexture) {
  const Size win = Director::getInstance()->getWinSize();
  Grid3D* g = Grid3D::create(Size(4, 2));
  // With the fixture's own view this is 480 / 4 = 120 across and 320 / 2 = 160 up.
  EXPECT_FLOAT_EQ(g->getStep().x, win.width / 4);
  EXPECT_FLOAT_EQ(g->getStep().y, win.height / 2);
  EXPECT_EQ(g->getTexture(), nullptr);
  // Vertices lie on the step; the last one at the far corner.
  Vec3 corner = g->getVertex(Vec2(4, 2));
  EXPECT_FLOAT_EQ(corner.x, win.width);
  EXPECT_FLOAT_EQ(corner.y, win.height);
  TiledGrid3D* t = TiledGrid3D::create(Size(2, 2));
  Quad3 q = t->getTile(Vec2(1, 1));
  // Tile (1, 1) of a 2 x 2 grid is the top right quarter, so its bl is the middle of the screen
  // and its tr the far corner.
  EXPECT_FLOAT_EQ(q.bl.x, win.width / 2);
  EXPECT_FLOAT_EQ(q.tr.y, win.height);
}

TEST_F(GridEngine, OutsideTheGridReadsZeroAndWritesNothing) {
  Grid3D* g = Grid3D::create(Size(2, 2));
  TiledGrid3D* t = TiledGrid3D::create(Size(2, 2));
  const std::vector<float> before = vertices(g), tilesBefore = tiles(t);
  // Vertices of a 2 x 2 grid run from 0 to 2, so 3 is the first index outside.
  for (Vec2 p : {Vec2(3, 0), Vec2(-1, 0), Vec2(0, 3), Vec2(NAN, 0), Vec2(1e30f, 1e30f)}) {
    g->setVertex(p, Vec3(9, 9, 9));
    EXPECT_TRUE(g->getVertex(p).isZero());
    EXPECT_TRUE(g->getOriginalVertex(p).isZero());
  }
  // Tiles run from 0 to 1, so (2, 0) is outside here though it is a valid vertex. -0.5 would be
  // cut to 0 by a plain cast, so the sign has to be checked before the conversion.
  for (Vec2 p : {Vec2(2, 0), Vec2(0, 2), Vec2(-0.5f, 0), Vec2(NAN, NAN)}) {
    t->setTile(p, Quad3{Vec3(1, 1, 1), Vec3(), Vec3(), Vec3()});
    EXPECT_TRUE(t->getTile(p).bl.isZero());
  }
  // Comparing the whole grid also catches a write that landed on a neighbour.
  EXPECT_EQ(vertices(g), before);
  EXPECT_EQ(tiles(t), tilesBefore);
  // A stored size no grid can have leaves the vertices as they were.
  g->setGridSize(Size(1e9f, 1e9f));
  // setGridSize just stores the size; the counts and vertices change here, and a size of 1e9
  // leaves them at 2 x 2. The valid 3 x 1 afterwards shows that the grid is still usable.
  g->calculateVertexPoints();
  EXPECT_EQ(g->getColumns(), 2);
  EXPECT_EQ(vertices(g), before);
  g->setGridSize(Size(3, 1));
  g->calculateVertexPoints();
  EXPECT_EQ(g->getColumns(), 3);
  EXPECT_EQ(g->getRows(), 1);
}

TEST_F(GridEngine, DrawingAndReuseAsState) {
  Grid3D* g = Grid3D::create(Size(1, 1));
  g->afterDraw(nullptr);  // no pass open: nothing
  EXPECT_EQ(g->getBlitCount(), 0);
  g->beforeDraw();
  EXPECT_TRUE(g->isDrawing());
  EXPECT_TRUE(g->isProjected2D());
  g->afterDraw(nullptr);
  EXPECT_FALSE(g->isDrawing());
  EXPECT_EQ(g->getBlitCount(), 1);

  // reuse keeps the deformation as the next start, spending one reuse.
  g->setVertex(Vec2(1, 1), Vec3(5, 6, 7));
  g->reuse();
  EXPECT_FALSE(g->getOriginalVertex(Vec2(1, 1)).isZero());
  EXPECT_NE(g->getOriginalVertex(Vec2(1, 1)).z, 7.0f);  // no reuses left: not kept
  // The vertex set above is still in the current positions, so one available reuse is enough to
  // carry its z of 7 into the originals.
  g->setReuseGrid(1);
  g->reuse();
  EXPECT_EQ(g->getOriginalVertex(Vec2(1, 1)).z, 7.0f);
  EXPECT_EQ(g->getReuseGrid(), 0);
}

TEST_F(GridEngine, StartingGivesTheNodeAnActiveGridOfTheFamily) {
  Waves3D* waves = Waves3D::create(1, Size(4, 3), 2, 5);
  NodeGrid* node = started(waves);
  auto* g = dynamic_cast<Grid3D*>(node->getGrid());
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->isActive());
  EXPECT_EQ(g->getColumns(), 4);

  // ReuseGrid adds to an active grid's count, saturating; the next matching
  // effect then keeps the grid and its deformation.
  waves->update(0.25f);
  // A copy, because the next effect that keeps this grid will move the same vertices.
  const std::vector<float> deformed = vertices(g);
  ReuseGrid::create(INT_MAX)->startWithTarget(node);
  // A plain sum of INT_MAX and 5 would overflow a signed int, hence the saturation.
  ReuseGrid::create(5)->startWithTarget(node);
  EXPECT_EQ(g->getReuseGrid(), INT_MAX);
  // Brought down to 1 so that the next effect spends the last reuse and leaves 0.
  g->setReuseGrid(1);
  Liquid::create(1, Size(4, 3), 1, 0)->startWithTarget(node);
  EXPECT_EQ(node->getGrid(), g);
  EXPECT_EQ(g->getReuseGrid(), 0);
  // With 3 rows a column has 4 vertices, so the z of vertex (1, 1) is element (1 * 4 + 1) * 3 + 2
  // = 17.
  EXPECT_FLOAT_EQ(g->getOriginalVertex(Vec2(1, 1)).z, deformed[(1 * 4 + 1) * 3 + 2]);

  // A tile effect replaces it, deactivating the old grid.
  g->retain();
  FadeOutTRTiles::create(1, Size(4, 3))->startWithTarget(node);
  EXPECT_NE(dynamic_cast<TiledGrid3D*>(node->getGrid()), nullptr);
  EXPECT_FALSE(g->isActive());
  // StopGrid leaves the grid on the node and just makes it inactive.
  StopGrid::create()->startWithTarget(node);
  EXPECT_FALSE(node->getGrid()->isActive());
  // An inactive grid gets no reuses.
  ReuseGrid::create(3)->startWithTarget(node);
  EXPECT_EQ(node->getGrid()->getReuseGrid(), 0);
  g->release();
}

TEST_F(GridEngine, EffectsWithoutAGridNodeDoNothing) {
  Node* plain = Node::create();
  std::vector<GridAction*> effects = {
      Waves3D::create(1, Size(2, 2), 1, 1), FlipX3D::create(1), FlipY3D::create(1),
      Lens3D::create(1, Size(2, 2), Vec2(), 5), Ripple3D::create(1, Size(2, 2), Vec2(), 5, 1, 1),
      Shaky3D::create(1, Size(2, 2), INT_MIN, true), Liquid::create(1, Size(2, 2), 1, 1),
      Waves::create(1, Size(2, 2), 1, 1, true, true), Twirl::create(1, Size(2, 2), Vec2(), 1, 1),
      PageTurn3D::create(1, Size(2, 2)), ShakyTiles3D::create(1, Size(2, 2), 3, true),
      ShatteredTiles3D::create(1, Size(2, 2), 3, true), ShuffleTiles::create(1, Size(2, 2), 1),
      FadeOutTRTiles::create(1, Size(2, 2)), FadeOutBLTiles::create(1, Size(2, 2)),
      FadeOutUpTiles::create(1, Size(2, 2)), FadeOutDownTiles::create(1, Size(2, 2)),
      TurnOffTiles::create(1, Size(2, 2), 1), WavesTiles3D::create(1, Size(2, 2), 1, 1),
      JumpTiles3D::create(1, Size(2, 2), 1, 1), SplitRows::create(1, 2), SplitCols::create(1, 2)};
  // Most steps in the loop check no value: getting through them is the test. Each effect runs
  // before any start, on a plain Node, with NaN and huge progress, and then on grids it did not
  // expect.
  for (GridAction* e : effects) {
    ASSERT_NE(e, nullptr);
    e->update(0.5f);  // never started
    e->startWithTarget(plain);
    e->step(0.0f);
    e->update(NAN);
    e->update(1e30f);
    EXPECT_NE(e->clone(), nullptr);
    EXPECT_NE(e->reverse(), nullptr);
    // On a NodeGrid whose grid a script swapped for the other family.
    NodeGrid* node = started(e);
    // Gives the effect a grid of the other family, whose cells it cannot use. The cast to GridBase
    // gives both arms of the conditional a common pointer type.
    node->setGrid(dynamic_cast<Grid3DAction*>(e) ? static_cast<GridBase*>(TiledGrid3D::create(Size(9, 9)))
                                                 : Grid3D::create(Size(9, 9)));
    e->update(0.5f);
    // And for one of its own family but another size.
    node->setGrid(e->getGrid());
    node->getGrid()->setGridSize(Size(1, 1));
    node->getGrid()->calculateVertexPoints();
    e->update(0.75f);
  }
  EXPECT_EQ(Waves3D().getGrid(), nullptr);
}

TEST_F(GridEngine, EffectsMoveTheGrid) {
  Waves3D* waves = Waves3D::create(1, Size(4, 4), 1, 10);
  auto* g = static_cast<Grid3D*>(started(waves)->getGrid());
  waves->update(0.25f);
  Vec3 v = g->getVertex(Vec2(1, 2)), o = g->getOriginalVertex(Vec2(1, 2));
  // With one wave and progress 0.25 the time part is pi / 2. On a 480 x 320 screen vertex (1, 2)
  // lies at (120, 160) and adds 2.8, so z is about sin(4.37) * 10 = -9.4.
  EXPECT_FLOAT_EQ(v.z, std::sin(0.25f * 3.14159265358979f * 2.0f + (o.x + o.y) * 0.01f) * 10.0f);
  EXPECT_EQ(v.x, o.x);

  // FlipX3D: half way the node stands edge on.
  FlipX3D* flip = FlipX3D::create(1);
  auto* fg = static_cast<Grid3D*>(started(flip)->getGrid());
  const float width = fg->getOriginalVertex(Vec2(1, 0)).x;
  flip->update(0.5f);
  // The left edge has moved to the middle of the screen and stands half a width out of it; at the
  // end it reaches the right edge, which mirrors the picture.
  EXPECT_NEAR(fg->getVertex(Vec2(0, 0)).x, width / 2, 0.01f);
  EXPECT_NEAR(fg->getVertex(Vec2(0, 0)).z, width / 2, 0.01f);
  flip->update(1.0f);
  EXPECT_NEAR(fg->getVertex(Vec2(0, 0)).x, width, 0.01f);
  EXPECT_FALSE(flip->initWithSize(Size(2, 1), 1));
  // FlipY3D is used through its FlipX3D base and shares its initWithSize, which takes a 1 x 1 grid
  // and refuses the 2 x 1 above.
  FlipX3D* asFlipX = FlipY3D::create(1);
  EXPECT_TRUE(asFlipX->initWithSize(Size(1, 1), 3));
  EXPECT_FLOAT_EQ(asFlipX->getDuration(), 3.0f);

  // Random effects repeat from one start to the next.
  Shaky3D* shaky = Shaky3D::create(1, Size(3, 3), 4, true);
  auto* sg = static_cast<Grid3D*>(started(shaky)->getGrid());
  shaky->update(0.1f);
  const std::vector<float> first = vertices(sg);
  NodeGrid* again = started(shaky);
  shaky->update(0.1f);
  EXPECT_EQ(vertices(static_cast<Grid3D*>(again->getGrid())), first);
  // The bounds below would also hold for an effect that did nothing, so at least one vertex has to
  // have moved.
  bool moved = false;
  for (int x = 0; x <= 3; ++x)
    for (int y = 0; y <= 3; ++y) {
      Vec3 d = sg->getVertex(Vec2(x, y)) - sg->getOriginalVertex(Vec2(x, y));
      EXPECT_LE(std::fabs(d.x), 4.0f);
      EXPECT_LE(std::fabs(d.z), 4.0f);
      moved = moved || !d.isZero();
    }
  EXPECT_TRUE(moved);
}

TEST_F(GridEngine, TurnOffTilesSwitchesTilesInASeededOrder) {
  TurnOffTiles* off = TurnOffTiles::create(1, Size(4, 3), 7);
  auto* g = static_cast<TiledGrid3D*>(started(off)->getGrid());
  auto count = [&] {
    int n = 0;
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 3; ++y) n += isOff(g, x, y);
    return n;
  };
  off->update(0.0f);
  EXPECT_EQ(count(), 0);
  off->update(0.5f);
  // Half of the 4 x 3 = 12 tiles.
  EXPECT_EQ(count(), 6);
  std::vector<float> half = tiles(g);
  off->update(1.0f);
  EXPECT_EQ(count(), 12);
  off->update(5.0f);
  EXPECT_EQ(count(), 12);
  // Progress beyond either end is held to 0 or 1. Going back to 0 also turns the tiles on again,
  // so update sets the state for a progress and does not just switch more tiles off.
  off->update(-3.0f);
  EXPECT_EQ(count(), 0);
  // The same seed switches the same tiles.
  TurnOffTiles* twin = TurnOffTiles::create(1, Size(4, 3), 7);
  auto* tg = static_cast<TiledGrid3D*>(started(twin)->getGrid());
  twin->update(0.5f);
  EXPECT_EQ(tiles(tg), half);
  // Tiles outside the grid do nothing.
  off->turnOffTile(Vec2(4, 0));
  off->turnOffTile(Vec2(0, -1));
  EXPECT_EQ(count(), 0);
  off->turnOffTile(Vec2(3, 2));
  EXPECT_EQ(count(), 1);
  unsigned int numbers[] = {1, 2, 3, 4, 5};
  off->shuffle(numbers, 5);
  // A set of the same five numbers means the shuffle lost none and repeated none.
  EXPECT_EQ(std::set<unsigned int>(numbers, numbers + 5), (std::set<unsigned int>{1, 2, 3, 4, 5}));
  off->shuffle(nullptr, 99);
}

TEST_F(GridEngine, ShuffleTilesEndsInAPermutation) {
  ShuffleTiles* shuffle = ShuffleTiles::create(1, Size(3, 2), 11);
  EXPECT_EQ(shuffle->getDelta(Size(1, 1)).width, 0.0f);  // before starting
  auto* g = static_cast<TiledGrid3D*>(started(shuffle)->getGrid());
  // Corners to a hundredth: the travelled sum may differ in the last bit.
  auto at = [](const Vec3& v) { return std::make_pair(std::lround(v.x * 100), std::lround(v.y * 100)); };
  // The six tiles start at six different corners, so equal sets mean that no two tiles end in the
  // same place.
  std::set<std::pair<long, long>> starts, ends;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) {
      Quad3 q = g->getOriginalTile(Vec2(x, y));
      starts.insert(at(q.bl));
    }
  shuffle->update(1.0f);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) {
      Quad3 q = g->getTile(Vec2(x, y));
      ends.insert(at(q.bl));
      Size d = shuffle->getDelta(Size(x, y));
      // A delta is counted in tiles: multiplied by the step, it gives the distance travelled at
      // progress 1.
      EXPECT_NEAR(q.bl.x, g->getOriginalTile(Vec2(x, y)).bl.x + d.width * g->getStep().x, 0.01f);
    }
  EXPECT_EQ(starts, ends);
  for (Size outside : {Size(3, 0), Size(0, 2), Size(-1, 0), Size(NAN, 0)}) {
    EXPECT_EQ(shuffle->getDelta(outside).width, 0.0f);
    EXPECT_EQ(shuffle->getDelta(outside).height, 0.0f);
  }
  Tile tile{Vec2(1, 0), Vec2(), Size()};
  shuffle->placeTile(Vec2(7, 7), &tile);
  shuffle->placeTile(Vec2(0, 0), nullptr);
}

TEST_F(GridEngine, FadeOutTilesFollowTheirTestFunctions) {
  FadeOutTRTiles* tr = FadeOutTRTiles::create(1, Size(4, 4));
  FadeOutTRTiles* bl = FadeOutBLTiles::create(1, Size(4, 4));
  FadeOutTRTiles* up = FadeOutUpTiles::create(1, Size(4, 4));
  FadeOutTRTiles* down = FadeOutDownTiles::create(1, Size(4, 4));
  // Virtual: each class answers with its own function.
  EXPECT_FLOAT_EQ(tr->testFunc(Size(1, 1), 0.5f), std::pow(2.0f / 4.0f, 6.0f));
  EXPECT_FLOAT_EQ(bl->testFunc(Size(1, 1), 0.5f), std::pow(6.0f / 4.0f, 6.0f));
  EXPECT_FLOAT_EQ(up->testFunc(Size(1, 3), 0.5f), std::pow(3.0f / 2.0f, 6.0f));
  EXPECT_FLOAT_EQ(down->testFunc(Size(1, 3), 0.5f), std::pow(1.0f / 2.0f, 6.0f));
  // At time 0 the front is 0 and cannot be divided by, so the answer is fixed at 1.
  EXPECT_EQ(tr->testFunc(Size(1, 1), 0.0f), 1.0f);

  auto* g = static_cast<TiledGrid3D*>(started(tr)->getGrid());
  tr->update(0.5f);
  EXPECT_TRUE(isOff(g, 0, 0));  // the corner the front starts from
  EXPECT_FALSE(isOff(g, 3, 3));
  EXPECT_EQ(g->getTile(Vec2(3, 3)).tr.x, g->getOriginalTile(Vec2(3, 3)).tr.x);
  // transformTile shrinks about the middle; the up variant only in height.
  tr->transformTile(Vec2(2, 2), 0.5f);
  const Vec2 step = g->getStep();
  // Half size about the middle moves each side in by a quarter of the step.
  EXPECT_FLOAT_EQ(g->getTile(Vec2(2, 2)).bl.x, g->getOriginalTile(Vec2(2, 2)).bl.x + step.x / 4);
  auto* ug = static_cast<TiledGrid3D*>(started(up)->getGrid());
  up->transformTile(Vec2(2, 2), 0.5f);
  EXPECT_FLOAT_EQ(ug->getTile(Vec2(2, 2)).bl.x, ug->getOriginalTile(Vec2(2, 2)).bl.x);
  EXPECT_FLOAT_EQ(ug->getTile(Vec2(2, 2)).bl.y, ug->getOriginalTile(Vec2(2, 2)).bl.y + step.y / 4);
  // Outside the grid: nothing.
  const std::vector<float> before = tiles(g);
  tr->transformTile(Vec2(4, 0), 0.1f);
  tr->turnOffTile(Vec2(-1, 2));
  tr->turnOnTile(Vec2(1e9f, 0));
  EXPECT_EQ(tiles(g), before);
}

TEST_F(GridEngine, ShatteredTilesShatterOnceAndSplitsSlideAway) {
  ShatteredTiles3D* shatter = ShatteredTiles3D::create(1, Size(3, 3), 5, false);
  auto* g = static_cast<TiledGrid3D*>(started(shatter)->getGrid());
  shatter->update(0.1f);
  const std::vector<float> once = tiles(g);
  shatter->update(0.9f);
  // The corners are displaced once, on the first update; later progress changes nothing.
  EXPECT_EQ(tiles(g), once);
  EXPECT_EQ(g->getTile(Vec2(1, 1)).bl.z, 0.0f);

  const Size win = Director::getInstance()->getWinSize();
  SplitRows* rows = SplitRows::create(1, 3);
  auto* rg = static_cast<TiledGrid3D*>(started(rows)->getGrid());
  EXPECT_EQ(rg->getColumns(), 1);
  EXPECT_EQ(rg->getRows(), 3);
  rows->update(1.0f);
  // Even rows leave to the right and odd rows to the left, a full screen width at progress 1.
  EXPECT_FLOAT_EQ(rg->getTile(Vec2(0, 0)).bl.x, win.width);
  EXPECT_FLOAT_EQ(rg->getTile(Vec2(0, 1)).bl.x, -win.width);
  SplitCols cols;
  // The count is the largest 32-bit unsigned value and has to be refused, not wrapped to -1 or cut
  // to a valid size. The same object can be initialised again afterwards.
  EXPECT_FALSE(cols.initWithDuration(2, 4294967295u));  // no grid that wide
  EXPECT_TRUE(cols.initWithDuration(2, 4));
  EXPECT_EQ(cols.getGridSize().width, 4.0f);
}

TEST_F(GridEngine, NodeGridTargetIsWeak) {
  NodeGrid* node = new NodeGrid();
  node->setTarget(node);  // no cycle: released below, with no leak
  EXPECT_EQ(node->getTarget(), node);
  Node* target = new Node();
  node->setTarget(target);
  // Drops the last reference to target. A strong reference in the node would have kept it alive,
  // and the read below would not be null.
  target->release();
  EXPECT_EQ(node->getTarget(), nullptr);
  node->release();
}

}  // namespace
