/*
 * Checks the spark emitter, which adds shapes to a view, lets them fly out and fade, and removes
 * them when their duration is over. Settings go in through createEmitter, so the tests change them
 * before they make an emitter. Sparks are then read back from the view in the order they were
 * emitted.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/lib/lib_emitter.hpp"
#include "support/geometry_matchers.hpp"

namespace {

using namespace game;
using namespace platform;

struct Sparks : testing::Test, test::TestPlatform {
  Shape& spark(std::size_t index) const { return dynamic_cast<Shape&>(view[index]); }

  Group& view = showEmptyScene().view;
  SparkSettings settings{.radiusRange = 400, .thickness = 17, .particleDuration = 1200ms};
};

TEST_F(Sparks, FlyToARingInTheirOwnColoursFadeAndGo) {
  constexpr std::size_t count = 300;
  SparkEmitter emitter = createEmitter(platform.random, settings);
  // Without an argument, each spark draws a colour of its own.
  emitter.setColor();
  for (std::size_t i = 0; i < count; ++i) emitter.emit(view, contentCentre);

  // Just short of the 1200 ms lifetime: all sparks still exist, almost faded and nearly at the end
  // of their flight.
  runFor(1190ms);
  ASSERT_EQ(view.size(), count);
  std::set<double> distances;
  std::set<double> reds;
  Vec2 sum;
  for (std::size_t i = 0; i < count; ++i) {
    distances.insert((spark(i).position() - contentCentre).length());
    reds.insert(spark(i).fill.color.red);
    sum = sum + spark(i).position();
  }
  // The sets are sorted, so these are the nearest and the farthest spark, on a ring around the
  // radius of 400.
  EXPECT_NEAR(*distances.begin(), 284.5, 5);
  EXPECT_NEAR(*distances.rbegin(), 515, 5);
  EXPECT_THAT(sum * (1.0 / count), test::IsWithin(60, contentCentre)) << "they fly every way";
  EXPECT_GT(reds.size(), 100U);
  EXPECT_LT(spark(0).alpha, 0.01);
  run(2);
  EXPECT_TRUE(view.empty());
}

TEST_F(Sparks, TakeAGivenColourOrPictureAndComeOnlyWhileActive) {
  settings.initAlpha = 0.5;
  SparkEmitter squares = createEmitter(platform.random, settings);
  squares.setColor(Color{0.2, 0.4, 0.6});
  squares.Deactivate();
  squares.emit(view, {});
  EXPECT_TRUE(view.empty());
  squares.Activate();
  squares.emit(view, {});
  EXPECT_EQ(spark(0).fill.color.green, 0.4);
  EXPECT_EQ(spark(0).stroke.width, 4);
  EXPECT_EQ(spark(0).alpha, 0.5);

  settings.particleImage = {"texture.png", {30, 20}};
  createEmitter(platform.random, settings).emit(view, {});
  EXPECT_EQ(spark(1).width, 30);
  EXPECT_EQ(spark(1).stroke.width, 0);
  // initAlpha is still 0.5 here, but a spark with a picture starts opaque.
  EXPECT_EQ(spark(1).alpha, 1);
  run(30);
  EXPECT_THAT(towards({}, spark(1).position()), test::isAt(unitVector(spark(1).rotation + 90)));
}

}  // namespace
