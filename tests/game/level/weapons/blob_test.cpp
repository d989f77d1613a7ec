/*
 * Follows the zombie's shot from the throw to its end: nine balls that fly together, stick to what
 * they meet, set into a splat and then burst on an enemy or are taken back by the hero. The weld
 * field tells the stage, with stuck coming before splat, and the handle becomes empty once the
 * blob is gone. The hero starts with 2 ammo, so a count of 2 at the end of a test means that what
 * was thrown came back.
 */
#include "game/level/weapons/blob.hpp"

#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

struct Slime : Test, ShootingRange {
  Slime() : ShootingRange(Hero::zombie) {}

  Handle<Blob> spit() {
    fire();
    // The newest blob stands last, which matters where an earlier one is still on the field.
    return *all<Blob>().at(all<Blob>().size() - 1);
  }
  Handle<Blob> makeSplat() {
    standAt({300, ledgeTop});
    const Handle<Blob> blob = spit();
    EXPECT_TRUE(runUntil([&blob] { return blob->weld == Blob::Weld::splat; }));
    return blob;
  }

  static std::vector<Vec2> ballsOf(const Blob& blob) {
    std::vector<Vec2> balls;
    blob.forEachChild([&balls](const Node& ball) { balls.push_back(ball.position()); });
    return balls;
  }
  static auto holdsTogether(const Blob& blob) { return Each(IsNear(blob[0].position(), 60)); }
};

TEST_F(Slime, StartsAsNineBallsInFrontOfTheHero) {
  for (const double side : {left, right}) {
    face(side);
    run(5);
    const Handle<Blob> blob = spit();
    const Vec2 centre = player().position() + Vec2{70 * side, 0};
    ASSERT_EQ(blob->size(), 9U);
    EXPECT_EQ((*blob)[0].position(), centre);
    EXPECT_THAT((*blob)[2].position() - centre, near(0, 20));
    // 14.14 is 20 divided by the square root of 2, so this ball is as far from the centre as the
    // last one, but on a diagonal.
    EXPECT_THAT((*blob)[5].position() - centre, near(-14.14, -14.14));
    blob->forEachChild([&](Node& ball) { EXPECT_THAT(ball.body()->velocity(), near(1000 * side, -400)); });
  }
}

TEST_F(Slime, SticksAndSetsIntoAStillSplatHalfASecondLater) {
  standAt({300, ledgeTop});
  const Handle<Blob> blob = spit();
  ASSERT_TRUE(runUntil([&] { return blob->weld == Blob::Weld::stuck; }));
  EXPECT_TRUE(blob->iddle);
  run(29);
  EXPECT_EQ(blob->weld, Blob::Weld::stuck);
  run();
  EXPECT_EQ(blob->weld, Blob::Weld::splat);

  const std::vector<Vec2> set = ballsOf(*blob);
  EXPECT_THAT(set, holdsTogether(*blob));
  EXPECT_THAT(set, Each(Field(&Vec2::y, DoubleNear(ledgeTop - 30, 35))));
  runFor(5s);
  for (std::size_t i = 0; i < set.size(); ++i) EXPECT_THAT((*blob)[i].position(), IsNear(set[i], 0.5));
}

TEST_F(Slime, HangsOnAWall) {
  putWall({1000, 850});
  const Handle<Blob> blob = spit();
  runFor(3s);
  EXPECT_THAT(ballsOf(*blob), holdsTogether(*blob));
  EXPECT_THAT((*blob)[0].position(), near(950, 860, 45));
}

TEST_F(Slime, SplatBurstsOnAnEnemyThatWalksIntoIt) {
  const Handle<Blob> blob = makeSplat();
  // Counted before the enemy comes in, so the end must show one body more for it and nine fewer
  // for the balls.
  const int bodies = level().physics.bodyCount();
  Enemy& big = putEnemy(Subtyp::big, {1300, ledgeTop - 51});
  big.iddledir = Direction::left;
  ASSERT_TRUE(runUntil([&] { return !blob; }));
  run(5);
  EXPECT_EQ(big.lives, 4);
  EXPECT_EQ(ammo(), 2);
  EXPECT_EQ(level().physics.bodyCount(), bodies + 1 - 9);
}

TEST_F(Slime, SplatIsTakenBackWholeForOneAmmo) {
  const Handle<Blob> blob = makeSplat();
  pushStick(right);
  ASSERT_TRUE(runUntil([&] { return !blob; }, 2s));
  run(10);
  EXPECT_EQ(ammo(), 2);
}

TEST_F(Slime, CanBeTakenBackFromAWallThatTheHeroRanInto) {
  putWall({1000, 850});
  // Each running time lets the hero throw from another distance to the wall.
  for (int frames = 20; frames < 45; ++frames) {
    SCOPED_TRACE(frames);
    standAt({700, ledgeTop});
    pushStick(right);
    run(frames);
    const Handle<Blob> blob = spit();
    releaseStick();
    standAt({700, ledgeTop});
    runFor(1500ms);

    pushStick(right);
    ASSERT_TRUE(runUntil([&] { return !blob; }, 1s));
    releaseStick();
  }
  EXPECT_EQ(ammo(), 2);
}

TEST_F(Slime, CanBeCaughtInFlightOnlyAfter200Milliseconds) {
  // The hero meets the blob within the two frames after the move, so at most 167 milliseconds
  // after the throw in the first round, and between 217 and 250 in the second.
  for (const int frames : {8, 13}) {
    standAt({700, ledgeTop});
    run(20);
    const Handle<Blob> blob = spit();
    run(frames);
    player().moveTo((*blob)[0].position() + Vec2{60, 0});
    run(2);
    EXPECT_EQ(!blob, frames == 13);
    if (blob) blob->remove();
  }
  // The first blob was removed together with its ammo and the second was caught, which leaves one
  // of the two.
  EXPECT_EQ(ammo(), 1);
}

TEST_F(Slime, CrossesTheScreensEdgesAsAWhole) {
  for (const double side : {left, right}) {
    standAt({side == left ? 200.0 : 1900.0, ledgeTop});
    face(side);
    const Handle<Blob> blob = spit();
    run(25);
    ASSERT_TRUE(blob);
    // In 25 frames at 1000 a second the blob covers 417 beyond the 70 of its start. Thrown to the
    // right from 1900 it would be at 2387, and less the width of 2048 that is 339.
    EXPECT_NEAR((*blob)[0].x, player().x + side * (70 + 417 - 2048), 25);
    EXPECT_THAT(ballsOf(*blob), holdsTogether(*blob));
    blob->remove();
  }
}

}  // namespace
}  // namespace game
