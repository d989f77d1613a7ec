/*
 * Checks the on-screen stick: how it turns a finger into a side, a distance and a share of its
 * border, how it snaps back, and how move() drives an object and its follower through a Walker's
 * ramp. Angle 90 means right and 270 left. step() calls move() without running a frame, so the
 * ramp is tested apart from time.
 */
#include <gtest/gtest.h>

#include "game/lib/lib_analog_stick.hpp"
#include "support/test_platform.hpp"

namespace {

using namespace game;
using namespace platform;

struct Stick : testing::Test, test::TestPlatform {
  void step(int times = 1) {
    for (int i = 0; i < times; ++i) stick.move(object, pace, false, {nullptr, &follower});
  }

  static constexpr Vec2 centre{800, 800};
  // Must stay ahead of the stick and the shapes, whose initialisers add them to this scene's view.
  Scene& scene = showEmptyScene();
  AnalogStick& stick =
      NewStick(scene.view, {.position = centre, .thumbSize = 80, .borderSize = 100, .snapBackSpeed = 0.01});
  Shape& object = addRect(scene.view, {}, {10, 10});
  Shape& follower = addRect(scene.view, {}, {10, 10});
  Walker pace{.maxspeed = 11};
};

TEST_F(Stick, ReadsTheSideAndTheHorizontalDistanceOfAFingerWithinReach) {
  // Reach is judged where the touch begins: 701 is too far and 699 is not, wherever the finger
  // slides later.
  press(centre + Vec2{701, 0});
  slide(centre + Vec2{50, 0});
  EXPECT_EQ(stick.getAngle(), 0) << "that touch began out of reach";
  lift(centre);

  struct Case {
    Vec2 finger;
    int angle;
    double distance;
  };
  press(centre + Vec2{699, 0});
  // Only the horizontal part counts, capped at the border's 100: (-30, 500) gives 30 to the left,
  // and 600 gives 100.
  for (const Case& c : {Case{{600, 0}, 90, 100}, Case{{-30, 500}, 270, 30}, Case{{1200, -700}, 90, 100},
                        Case{{0, 0}, 90, 0}, Case{{0, -1}, 270, 0}}) {
    slide(centre + c.finger);
    EXPECT_EQ(stick.getAngle(), c.angle);
    EXPECT_EQ(stick.getDistance(), c.distance);
    EXPECT_EQ(stick.getPercent(), c.distance / 100);
  }
  lift(centre);
  run(3);
  EXPECT_EQ(stick.getAngle(), 180);
}

TEST_F(Stick, IgnoresASecondFingerThatSlidesInFromOutside) {
  platform.multitouch = true;
  press(centre + Vec2{40, 0});
  press(centre + Vec2{900, 0}, 1);
  // Were it counted, the stick would read 270 and 100.
  slide(centre - Vec2{300, 0}, 1);
  lift(centre - Vec2{300, 0}, 1);
  run(10);
  EXPECT_EQ(stick.getAngle(), 90);
  EXPECT_EQ(stick.getDistance(), 40);

  slide(centre - Vec2{70, 0});
  EXPECT_EQ(stick.getDistance(), 70) << "the first finger still holds it";
}

TEST_F(Stick, SnapsBackInStepsAndKeepsItsSideUnlessItIsTakenAgain) {
  tap(centre - Vec2{100, 0});
  for (const double percent : {1.0, 0.01, 0.0}) {
    run(2);
    EXPECT_DOUBLE_EQ(stick.getPercent(), percent);
    EXPECT_EQ(stick.getAngle(), 270);
  }

  tap(centre - Vec2{100, 0});
  // Taken again while it snaps back, the stick must drop that movement and stay with the finger.
  press(centre + Vec2{40, 0});
  run(20);
  EXPECT_EQ(stick.getDistance(), 40);
}

TEST_F(Stick, MovesByItsRampWhateverTheDeflectionAndOnlyWhilePushed) {
  press(centre + Vec2{1, 0});
  step(10);
  // The ramp rises by 0.05 a step even at a deflection of 1: 0.05 + 0.1 + ... + 0.5 = 2.75 times
  // the top speed of 11.
  EXPECT_NEAR(object.x, 11 * 2.75, 1e-9);

  slide(centre);
  step(3);
  // Ten steps brought it to 0.5, and each idle step takes 0.1 away while the object stands still.
  EXPECT_NEAR(pace.temppercent, 0.2, 1e-9);
  EXPECT_NEAR(object.x, 11 * 2.75, 1e-9);

  slide(centre - Vec2{100, 0});
  step(30);
  object.x = 0;
  step();
  EXPECT_NEAR(object.x, -11, 1e-9);
  EXPECT_NEAR(follower.x, -61, 1e-9);
  EXPECT_EQ(object.y, 0);
}

}  // namespace
