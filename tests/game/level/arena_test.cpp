/*
 * Compares the arenas that the game builds with expected geometry: blocks and points, the fit to
 * wide and tall screens, jump points, brick textures and lava pools. Each test enters arenas by
 * number, counting from one, through a TestLevel and reads the resulting level state. Most
 * expected values are world coordinates written as left, top, right and bottom, with y growing
 * downwards.
 */
#include "arena_extents.hpp"
#include "game/level/arena/jump_points.hpp"
#include "support/geometry_matchers.hpp"
#include "support/test_level.hpp"

namespace {

using namespace game;
using namespace platform;
using test::isAt;
using test::spans;
using test::TestLevel;

void expectPoints(const std::vector<Vec2>& points, const std::vector<Vec2>& expected) {
  // A failed assertion leaves only this helper, before the loop could index past the shorter list;
  // the calling test goes on.
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_THAT(points[i], isAt(expected[i]));
}

TEST(Arena, HasItsBlocksAndPoints) {
  TestLevel rig;
  int number = 0;
  for (const arena_extents::Arena& expected : arena_extents::arenas) {
    const LevelState& level = rig.enter(++number);
    // The loop below indexes both lists together, so a different count has to end the test here.
    ASSERT_EQ(level.blocks.size(), expected.blocks.size());
    for (std::size_t i = 0; i < level.blocks.size(); ++i) {
      SCOPED_TRACE(fmt::format("level {}, block {}", number, i + 1));
      const Actor& block = *level.blocks[i];
      EXPECT_THAT(block.bounds(), spans(expected.blocks[i].extent));
      EXPECT_EQ(block.typ, expected.blocks[i].typ);
      // Two independent traits are checked: an invisible block is not drawn yet has a body, a
      // decoration is drawn without a body, and other blocks have both.
      EXPECT_EQ(block.visible, expected.blocks[i].presence != BlockPlan::Presence::invisible);
      EXPECT_EQ(!block.body(), expected.blocks[i].presence == BlockPlan::Presence::decoration);
    }
    expectPoints(level.arena.spawnpoints, expected.spawnpoints);
    expectPoints(level.arena.poweruppoints, expected.poweruppoints);
  }
}

TEST(Arena, FollowsTheEdgesOfAWideScreen) {
  TestLevel rig({.screen = {1280, 720}});
  const LevelState& level = rig.enter(1);
  // The keys are block numbers from one. Blocks 9 and 10, 18 and 19, and 20 and 21 mirror each
  // other about x = 1024: the left edge of 9 and the right edge of 10 add up to -409.33 + 2457.33
  // = 2048.
  for (const auto& [number, extent] : std::map<std::size_t, Bounds>{
           {1, {-424, 1253.37, 458.67, 1321.37}},
           {4, {1915.61, 953.37, 2828.39, 1021.37}},
           {9, {-409.33, 381.37, -205.33, 449.37}},
           {10, {2253.33, 381.37, 2457.33, 449.37}},
           {18, {-341.33, 449.37, -273.33, 653.37}},
           {19, {2321.33, 449.37, 2389.33, 653.37}},
           {20, {-443.33, -7, 424.67, 61}},
           {21, {1623.33, -7, 2491.33, 61}},
       }) {
    EXPECT_THAT(level.blocks[number - 1]->bounds(), spans(extent)) << number;
  }
  for (const double x : {-335, 2385}) EXPECT_EQ(rig.pixelAt({x, 1530}), (Pixel{0, 22, 30, 255}));
}

TEST(Arena, KeepsItsTopFloorAtTheTopOfATallScreen) {
  TestLevel rig({.screen = {1024, 968}});
  // `topFloor` is an index from zero, unlike the block numbers in the other tables: in arena 2 it
  // picks the tenth block, and the eleventh is checked after it.
  for (const auto& [number, topFloor] : {std::pair{2, 9}, std::pair{4, 10}}) {
    const LevelState& level = rig.enter(number);
    EXPECT_EQ(level.blocks[topFloor]->bounds().top, -200);
    EXPECT_EQ(level.blocks[topFloor + 1]->bounds().bottom, -140);
    rig.run(5);
    EXPECT_NEAR(rig.player().y, 112.5, 0.1) << "it falls freely";
  }
}

TEST(Arena, HasJumpPointsAroundTheEndsOfItsLedges) {
  struct Point {
    Bounds extent;
    bool small = false;
  };
  // The cases stand in arena order. `points` is the total and `small` the share of small ones, so
  // the first arena has 38 points, 30 of them not small. The samples are a selection, not the full
  // list.
  struct Case {
    std::size_t points;
    int small;
    std::vector<Point> samples;
  };
  const std::vector<Case> cases{
      {38,
       8,
       {{{1489.5, 782.17, 1529.5, 1232.17}},
        {{1384.5, 997.37, 1394.5, 1011.37}},
        {{956, 629.37, 966, 643.37}},
        {{-208, 210.17, -168, 660.17}, true},
        {{176, 435.17, 216, 660.17}, true}}},
      {30, 6, {{{558.67, 1382.17, 598.67, 1532.17}, true}, {{1567.33, 782.17, 1607.33, 932.17}}}},
      {41, 9, {{{908.33, 696.17, 988.33, 1146.17}}, {{739.11, 452.17, 779.11, 602.17}, true}}},
      {31, 0, {{{1923, 1187.37, 1973, 1287.37}}}},
      {32,
       5,
       {{{808, 1408, 848, 1858}, true},
        {{1210, 1408, 1250, 1858}},
        {{1155, 1444, 1165, 1594}},
        {{653.61, 482.17, 658.61, 932.17}}}},
  };
  TestLevel rig;
  int number = 0;
  for (const Case& c : cases) {
    rig.enter(++number);
    SCOPED_TRACE(number);
    // Pairing the bounds with the flag makes a sample fail if a point lies in the right place but
    // has the wrong size flag.
    std::vector<std::pair<Bounds, bool>> points;
    for (const JumpPoint* point : rig.all<JumpPoint>()) points.emplace_back(point->bounds(), point->small);
    EXPECT_EQ(points.size(), c.points);
    EXPECT_THAT(points, testing::Contains(testing::Pair(testing::_, true)).Times(c.small));
    for (const Point& sample : c.samples) {
      EXPECT_THAT(points, testing::Contains(testing::Pair(spans(sample.extent), sample.small)));
    }
  }
}

TEST(Arena, LaysBricksOfOneSizeInTheirPhase) {
  struct Case {
    int level;
    std::size_t block;
    Vec2 offset;
    // A value of -1 expects the texture to be flipped horizontally.
    double mirror = 1;
  };
  TestLevel rig;
  for (const Case& c : std::vector<Case>{{1, 1, {0.5098, 0}, -1},
                                         {1, 2, {-0.5098, 0}},
                                         {1, 8, {0.4, 0}},
                                         {1, 13, {0, 0.384}},
                                         {1, 17, {0, 0.59}},
                                         {1, 19, {0, 0}},
                                         {1, 23, {-0.5, 0}},
                                         {2, 9, {0.38, 0}},
                                         {2, 19, {0.9, 0.5}},
                                         {3, 5, {0.37, 0}},
                                         {3, 19, {-0.0735, 0}},
                                         {3, 20, {-0.0735, 0.5}},
                                         {4, 10, {0.9, 0}},
                                         {4, 15, {0.6, 0}},
                                         {4, 16, {0, 0}},
                                         {5, 8, {0.4265, 0}}}) {
    SCOPED_TRACE(fmt::format("level {}, block {}", c.level, c.block));
    const Actor& block = *rig.enter(c.level).blocks[c.block - 1];
    EXPECT_THAT(block.fill.offset, test::IsWithin(1e-4, c.offset));
    // The scale is a fraction of the block, so multiplying by the block's size gives the size of
    // one brick. A block 204 wide needs a scale of 1/3 to get bricks of 68; a fixed scale would
    // stretch them with the block.
    EXPECT_THAT((Vec2{block.fill.scale.x * block.width, block.fill.scale.y * block.height}),
                isAt({68 * c.mirror, 68}));
  }
}

TEST(Lava, LiesInItsPitAndDriftsUnderItsEmbers) {
  TestLevel rig;
  // Arenas without lava leave the pointer null, so only 2 and 4 may be dereferenced below.
  for (const int number : {1, 3, 5}) EXPECT_EQ(rig.enter(number).lavapool, nullptr);

  for (const auto& [number, extent] :
       std::map<int, Bounds>{{2, {750.5, 1418, 1309.5, 1468}}, {4, {476.61, 970.87, 873.61, 1004.87}}}) {
    const LevelState& level = rig.enterQuiet(number);
    EXPECT_THAT(level.lavapool->bounds(), spans(extent));
    // The printed number is the width of the pool: 1309.5 - 750.5 = 559 and 873.61 - 476.61 = 397.
    EXPECT_THAT(rig.out.str(), testing::HasSubstr(number == 2 ? "559\n" : "397\n"));
    EXPECT_GT(level.lavaemitter->particleCount(), 0U);
    rig.runFor(2500ms);
    EXPECT_THAT(level.lavapool->fill.offset, isAt({0.5, 0.1}));
    // The waits add up, so the second reading is taken after 6.5 seconds; by then x has moved on
    // from 0.5 to 1 while y has gone back from 0.1 to 0.
    rig.runFor(4s);
    EXPECT_THAT(level.lavapool->fill.offset, isAt({1, 0}));
  }
}

}  // namespace
