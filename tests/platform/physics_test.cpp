/*
 * Runs bodies in a physics world frame by frame and checks where they end up, how fast they move
 * and which contacts are reported. The fixture starts the world with gravity and a fixed floor,
 * which counts as a body too. Tests add shapes with bodies and let frames pass; the collision
 * handlers are called from inside the step. Sixty frames make a second, y grows downwards, and a
 * gravity of 50 pulls at 1500 units per second squared.
 */
#include <gmock/gmock.h>

#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/physics/outline.hpp"
#include "support/test_platform.hpp"

namespace {

using namespace platform;
using testing::ElementsAre;

struct Physics : testing::Test, test::TestPlatform {
  Physics() {
    world.start();
    world.setGravity({0, 50});
    floor.anchor.y = 0;
    world.addBody(floor, {.type = BodyType::fixed, .friction = 1, .bounce = 0});
  }

  Shape& add(Vec2 position, Size size, const BodyDef& def) {
    Shape& shape = addRect(scene.view, position, size);
    world.addBody(shape, def);
    return shape;
  }
  // Starts half a unit above its place on the floor, which is 1000 - 50.5 = 949.5.
  Shape& addWalker(double x, double gravityScale = 2) {
    return add(
        {x, 949}, {101, 101},
        {.density = 1, .friction = 1, .bounce = 0, .gravityScale = gravityScale, .fixedRotation = true});
  }
  void record(Node& node) {
    node.onCollision = [this](const Contact& contact) { phases.push_back(contact.phase); };
  }

  // Declared first because world and floor are initialised from it.
  Scene& scene = showEmptyScene();
  World& world = scene.physics;
  /// Its top lies at y = 1000.
  Shape& floor = addRect(scene.view, {0, 1000}, {4000, 100});
  std::vector<ContactPhase> phases;
};

TEST_F(Physics, AJumpReaches362AndRestIsReportedOnlyOnTheFloor) {
  // The second jumper slides along a wall, which is no rest at the top of the jump either.
  add({700, 500}, {100, 1000}, {.type = BodyType::fixed, .friction = 0});
  // At 599.5 the right edge is at 599.5 + 50.5 = 650, exactly the left side of the wall.
  for (const double x : {0.0, 599.5}) {
    Shape& jumper = addWalker(x);
    runFor(500ms);
    const double ground = jumper.y;
    EXPECT_NEAR(ground, 949.5, 0.6);
    ASSERT_TRUE(jumper.body()->verticallyAtRest());

    jumper.body()->setVelocity({0, -1500});
    double highest = ground;
    // At double gravity the speed changes by 50 a frame, so from -1500 it is zero after 30 frames,
    // at a height of (1450 + 1400 + ... + 50) / 60 = 362.5. The landing would come after 59
    // frames, so 55 stay in the air.
    for (int frame = 0; frame < 55; ++frame) {
      run();
      highest = std::min(highest, jumper.y);
      EXPECT_FALSE(jumper.body()->verticallyAtRest()) << frame;
    }
    EXPECT_NEAR(ground - highest, 362, 1);
  }
}

TEST_F(Physics, ForcesAndImpulsesHaveTheirTunedScale) {
  Shape& ghost =
      add({0, -900}, {100, 100}, {.density = 0.1, .sensor = true, .gravityScale = 0, .linearDamping = 5});
  // A force lasts one step, so it is applied anew in each frame. At 30 units to the metre the mass
  // is (100 / 30)^2 * 0.1 = 1.11, the force gives 50 / 1.11 = 45, and a damping of 5 holds that at
  // 9 metres, or 270 units, per second.
  scene.frameListeners.add(scene, [&] { ghost.body()->applyForce({50, 0}); });
  Shape& shot = add({0, 0}, {20, 20}, {.shape = Circle{10}, .density = 0, .gravityScale = 0});
  shot.body()->applyForce({10, 0});
  Shape& chip = add({0, 300}, {12.5, 12.5}, {.gravityScale = 0});
  chip.body()->applyLinearImpulse({0.1, 0});
  runFor(2s);
  EXPECT_NEAR(ghost.body()->velocity().x, 270, 1);
  EXPECT_NEAR(shot.body()->velocity().x, 716, 1);
  EXPECT_NEAR(chip.body()->velocity().x, 432, 1);
}

TEST_F(Physics, NothingSinksIntoOrPassesThroughAThinBlockAtAnySpeed) {
  // The top lies at 500 - 8.5 = 491.5. At 3600 a body moves 60 units a frame, more than the
  // block's 17 and the small body's 12.5 together, so comparing positions once a frame could miss
  // the block.
  add({0, 500}, {4000, 17}, {.type = BodyType::fixed, .bounce = 0});
  double x = -1500;
  for (const double side : {12.5, 101.0}) {
    for (const double speed : {0, 700, 2000, 3600}) {
      Shape& faller = add({x += 200, speed / 50}, {side, side}, {.bounce = 0, .fixedRotation = side > 100});
      faller.body()->setVelocity({0, speed});
      double lowest = 0;
      for (int frame = 0; frame < 90; ++frame) {
        run();
        // Keeps the deepest frame, so sinking in and being pushed out again fails too.
        lowest = std::max(lowest, faller.y + side / 2);
      }
      EXPECT_NEAR(lowest, 491.5, 1) << side << " at " << speed;
    }
  }
}

TEST_F(Physics, ABodyThatIsWalkedOffALedgeFallsHoweverLongItStood) {
  Shape& walker = addWalker(1900);
  runFor(3s);
  // The floor ends at x = 2000, so nothing is below the walker now. If its long rest has put the
  // body to sleep, the move has to wake it, or it would hang in the air.
  walker.x += 300;
  runFor(500ms);
  EXPECT_GT(walker.y, 1200);
}

TEST_F(Physics, ABodyRemovedByAOneMillisecondTimerTakesPartInOneStep) {
  record(add({0, 0}, {10, 10}, {.sensor = true, .gravityScale = 0}));
  Shape& blast = add({0, 0}, {100, 100}, {.type = BodyType::fixed, .sensor = true});
  blast.after(1ms, [&] { blast.removeBody(); });
  run();
  // Lies inside the blast's area but apart from the first shape, so only a blast that is still
  // there could touch it.
  record(add({30, 30}, {10, 10}, {.gravityScale = 0}));
  run(5);
  EXPECT_THAT(phases, ElementsAre(ContactPhase::began)) << "no end on removal, and nothing for the latecomer";
}

TEST_F(Physics, RealEndsAreReportedAndGroupMatesNeverTouch) {
  Shape& passer = add({0, 0}, {10, 10}, {.group = -1, .sensor = true, .gravityScale = 0});
  passer.body()->setVelocity({600, 0});
  record(passer);
  // Sharing a negative group rules out this contact. The next block has another group, and the
  // sensor passes through it, which gives one beginning and one end.
  add({100, 0}, {50, 50}, {.type = BodyType::fixed, .group = -1});
  add({300, 0}, {50, 50}, {.type = BodyType::fixed, .group = -2});
  runFor(1s);
  EXPECT_THAT(phases, ElementsAre(ContactPhase::began, ContactPhase::ended));
}

TEST_F(Physics, AnObjectRemovedInsideTheStepNeitherReportsNorPushes) {
  Shape& shot = add({0, 0}, {100, 20}, {.density = 50, .gravityScale = 0});
  shot.body()->setVelocity({1000, 0});
  int hits = 0;
  shot.onCollision = [&](const Contact&) {
    ++hits;
    shot.remove();
  };
  // The boxes reach to y = -2 and y = 2, inside the shot's edges at -10 and 10, so it meets both
  // in the same step and is removed while the second contact is still due.
  Shape& upper = add({200, -12}, {20, 20}, {.gravityScale = 0});
  Shape& lower = add({200, 12}, {20, 20}, {.gravityScale = 0});
  runFor(1s);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(upper.body()->velocity().x + lower.body()->velocity().x, 0);
  EXPECT_EQ(world.bodyCount(), 3);
}

TEST_F(Physics, APreCollisionHandlerActsBeforeTheContactIsSolved) {
  Shape& lower = addWalker(0);
  Shape& upper = addWalker(0);
  upper.y = 600;
  double speedAtContact = 0;
  upper.onPreCollision = [&](const Contact& contact) {
    EXPECT_EQ(&contact.other, &lower);
    speedAtContact = std::max(speedAtContact, upper.body()->velocity().y);
    // The solver has to work with this speed; with the falling speed it would stop the body on the
    // lower one.
    upper.body()->setVelocity({0, -1000});
  };
  ASSERT_TRUE(runUntil([&] { return speedAtContact > 0; }));
  EXPECT_GT(speedAtContact, 1000);
  EXPECT_LT(upper.body()->velocity().y, -900);
}

TEST_F(Physics, MakingABodyInsideAHandlerIsAnErrorAndNoAbort) {
  Shape& walker = addWalker(0);
  walker.onCollision = [&](const Contact&) { world.addBody(walker); };
  EXPECT_THROW(runFor(1s), std::logic_error);
}

TEST_F(Physics, TheTouchingPolygonIsReported) {
  // Two triangles with their tips at -40 and 40. A turn of 90 degrees points the right tip down,
  // so element 1 lands first; -90 does the same for element 0.
  const Polygons dart{{{-40, 0}, {0, -6}, {0, 6}}, {{40, 0}, {0, -6}, {0, 6}}};
  for (const auto& [rotation, element] : {std::pair{-90.0, 0}, std::pair{90.0, 1}}) {
    Shape& shape = add({rotation, 900}, {80, 12}, {.shape = dart, .fixedRotation = true});
    shape.rotation = rotation;
    std::optional<int> touched;
    shape.onCollision = [&](const Contact& contact) { touched = contact.element; };
    ASSERT_TRUE(runUntil([&] { return touched.has_value(); }));
    EXPECT_EQ(touched, element);
    shape.remove();
  }
}

TEST_F(Physics, ThingsWithoutAreaFallLikeAnyOther) {
  const std::vector<Node*> empties{&addRect(scene.view, {}, {0, 15}), &addText(scene.view, {}, "", {}),
                                   &scene.view.add<Group>(),
                                   &add({}, {10, 10}, {.shape = Polygons{{{0, 0}, {5, 5}, {10, 10}}}})};
  for (Node* node : empties) {
    if (!node->body()) world.addBody(*node);
  }
  runFor(500ms);
  // Half a second of gravity is worth some 190 units.
  for (const Node* node : empties) EXPECT_GT(node->y, 150);
}

TEST_F(Physics, SpringsGiveWeldsHoldAndBothGoWithTheirBodies) {
  Shape& hook = add({0, 0}, {10, 10}, {.type = BodyType::fixed});
  Shape& hanging = add({0, 100}, {20, 20}, {});
  Shape& welded = add({200, 0}, {20, 20}, {.fixedRotation = true});
  world.addSpring(*hook.body(), *hanging.body(), {.frequency = 1, .dampingRatio = 1});
  world.addWeld(*hook.body(), *welded.body(), hook.position(), 10000);
  runFor(3s);
  // A spring of 1 Hz sags by g / (2 pi)^2.
  EXPECT_NEAR(hanging.y, 138, 1);

  hanging.body()->dropSprings();
  welded.body()->dropSprings();
  runFor(500ms);
  EXPECT_GT(hanging.y, 300);
  // Dropping springs leaves the weld in place; it goes only when the hook is removed.
  EXPECT_NEAR(welded.y, 0, 1);

  hook.remove();
  runFor(500ms);
  EXPECT_GT(welded.y, 150);
}

TEST_F(Physics, PauseKeepsVelocitiesAndStopTakesTheBodies) {
  Shape& shape = add({}, {10, 10}, {.gravityScale = 0});
  shape.body()->setVelocity({600, 0});
  world.pause();
  run(10);
  world.start();
  run(10);
  // 600 / 60 * 10 = 100, so the paused frames moved nothing and the speed outlived them.
  EXPECT_NEAR(shape.x, 100, 0.01);
  world.stop();
  EXPECT_EQ(shape.body(), nullptr);
  EXPECT_EQ(world.bodyCount(), 0);
}

TEST(Outline, CoversAPictureWithSmallConvexPieces) {
  // A disc with a bite out of it, drawn at twice its size, and a speck beside it.
  Bitmap picture({240, 240});
  int solid = 0;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 240; ++x) {
      if (std::hypot(x - 120, y - 120) > 100 || std::hypot(x - 200, y - 120) < 60) continue;
      picture.at(x, y).alpha = 255;
      ++solid;
    }
  }
  picture.at(1, 1).alpha = 255;

  double area = 0;
  for (const Polygon& piece : traceOutline(picture, {120, 120}, 1.5)) {
    EXPECT_LE(piece.size(), 8U);
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
      // No corner turns the other way, so the piece is convex, and the shoelace sum below counts
      // its area as positive.
      EXPECT_GE(cross(b - a, c - b), 0);
      EXPECT_LT(a.length(), 52);
      area += cross(a, b) / 2;
    }
  }
  // Four pixels of the doubled picture make one unit of area. A piece that spans the bite, or
  // pieces that overlap, would raise the sum.
  EXPECT_NEAR(area, solid / 4.0, solid / 4.0 * 0.04);
  EXPECT_THAT(traceOutline(Bitmap({8, 8}), {8, 8}, 5), testing::IsEmpty());
}

}  // namespace
