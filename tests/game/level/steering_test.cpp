/*
 * Puts single enemies into the arenas with putWalker, holds the hero in place with hoverAt and
 * lets frames run, to pin down when enemies chase, patrol, jump, climb and turn. The hero's place
 * steers each test: a hero too near, or too far off in height, leaves the enemy to its patrol,
 * while one level with it or above it can set off a chase or a climb. y grows downward throughout,
 * so an enemy that rises gets a smaller y.
 */
#include "support/geometry_matchers.hpp"
#include "support/test_level.hpp"

namespace {

using namespace game;
using namespace platform;
using enum Subtyp;
using enum Direction;
using test::TestLevel;

/// The centres of enemies that stand on the side floors and on the ledges above them.
constexpr double onFloor = 1203;
constexpr double onLedge = 903;
constexpr double onUpperLedge = 603;

// Gives speed and maxspeed the same value and sets the patrol direction. lewo is set for an enemy
// that goes right and prawo for one that goes left, so for these two directions exactly one of
// them holds. A speed of 0 keeps the enemy in place while it still chooses where to turn.
Enemy& putWalker(TestLevel& rig, Subtyp kind, Vec2 position, Direction way, double speed = 6) {
  Enemy& enemy = rig.putEnemy(kind, position);
  enemy.speed = enemy.maxspeed = speed;
  enemy.iddledir = way;
  enemy.lewo = way == right;
  enemy.prawo = way == left;
  return enemy;
}

TEST(Steering, ChasesAFarHeroOnItsLevelTheShorterWayRoundAndElsePatrols) {
  struct Case {
    Vec2 hero;
    Direction patrol;
    Direction way;
  };
  TestLevel rig;
  // The enemy stands at x 300 in an arena 2048 wide. A hero at 1900 is 1600 away to the right but
  // 448 to the left across the edge, so it turns left; at 1320 the ways are 1020 and 1028, so
  // right still wins. At 790 he is 490 away, too near for a chase. The last four cases bracket the
  // heights that count as its level, about 250 below and 310 above.
  for (const Case& c : {Case{{900, onLedge}, left, right}, Case{{1900, onLedge}, right, left},
                        Case{{1320, onLedge}, left, right}, Case{{790, onLedge}, left, left},
                        Case{{900, onLedge + 245}, left, right}, Case{{900, onLedge + 255}, left, left},
                        Case{{900, onLedge - 305}, left, right}, Case{{900, onLedge - 315}, left, left}}) {
    rig.enterQuiet(1);
    rig.hoverAt(c.hero);
    const Enemy& enemy = putWalker(rig, none, {300, onLedge}, c.patrol, 0);
    rig.run(22);
    EXPECT_EQ(enemy.angle, c.way) << c.hero.x << ", " << c.hero.y;
  }
}

TEST(Steering, AnEnemyWalksAtItsSpeedAndAtHalfOfItUntilAWebWearsOff) {
  TestLevel rig;
  rig.enterQuiet(1);
  rig.hoverAt({1024, 1300});
  Enemy& enemy = putWalker(rig, none, {300, onLedge}, right, 6);
  const auto walkedIn = [&](int frames) {
    const double start = enemy.x;
    rig.run(frames);
    return enemy.x - start;
  };
  EXPECT_NEAR(walkedIn(10), 60, 0.1);
  // Twenty slowed frames at 3 cover the same 60 as ten at 6, and the last ten frames show that the
  // web has worn off.
  enemy.slowed = 20;
  EXPECT_NEAR(walkedIn(20), 60, 0.1);
  EXPECT_NEAR(walkedIn(10), 60, 0.1);
}

TEST(Steering, APatrolCrossesTheEdgesAndTurnsAfterAThousandFrames) {
  for (const PixelSize screen : {PixelSize{1024, 768}, PixelSize{1280, 720}, PixelSize{2000, 500}}) {
    TestLevel rig({.screen = screen});
    const LevelState& level = rig.enterQuiet(5);
    rig.hoverAt({1024, 1200});
    for (const Subtyp kind : {none, big, thief}) {
      for (const Direction way : {left, right}) {
        const double side = way == left ? -1 : 1;
        Enemy& enemy =
            putWalker(rig, kind, {1024 + 700 * side, onUpperLedge}, way, kindOf(kind).speed.value_or(3));
        // The enemy starts 700 from the centre and walks outward, so it gets into the other half
        // by crossing the edge.
        EXPECT_TRUE(rig.runUntil([&] { return side * (enemy.x - 1024) < 0; }));
        rig.run(30);
        EXPECT_TRUE(level.screen.contains(enemy.position()));
        EXPECT_NEAR(enemy.bounds().bottom, 653.37, 1) << screen.width << " " << enemy.speed << " " << side;
        enemy.remove();
      }
    }

    // Standing still keeps walls and edges out of it, so only the frame count can turn this enemy.
    const Enemy& enemy = putWalker(rig, none, {200, onUpperLedge}, left, 0);
    rig.run(1000);
    EXPECT_EQ(enemy.angle, left);
    rig.run();
    EXPECT_EQ(enemy.angle, right);
  }
}

/// By a jump, and not by falling out at the bottom and in at the top.
bool climbsALedge(TestLevel& rig, const Enemy& enemy) {
  double lowest = enemy.y;
  return rig.runUntil(
      [&] {
        // An enemy above the top has come round from the bottom, so its low point starts again
        // from there; the old one would make the re-entry look like a climb. A real one from the
        // floor at 1203 to the ledge at 903 gains 300, more than the 250 asked for below.
        lowest = enemy.y < rig.level().screen.top ? enemy.y : std::max(lowest, enemy.y);
        return !enemy.iddle && enemy.y < lowest - 250 && enemy.body()->verticallyAtRest();
      },
      60s);
}

TEST(Steering, EnemiesClimbAfterAHeroAboveThemInEveryArena) {
  const std::array<Vec2, 5> perches{{{1024, 535}, {700, 293}, {1500, 613}, {1024, 303}, {1024, 303}}};
  for (const PixelSize screen : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
    TestLevel rig({.screen = screen});
    int number = 0;
    for (const Vec2 perch : perches) {
      rig.enterQuiet(++number);
      rig.hoverAt(perch);
      int climbers = 0;
      int arrivals = 0;
      // Counting in tenths gives 40 enemies with speeds from 3.0 to 10.8 and no rounding that
      // builds up from step to step.
      for (int tenths = 30; tenths < 110; tenths += 2) {
        Enemy& enemy = putWalker(rig, none, {367, onFloor}, right, tenths / 10.0);
        climbers += climbsALedge(rig, enemy);
        arrivals += rig.runUntil([&] { return objectdistance(enemy, rig.player()) < 150; }, 120s);
        enemy.remove();
      }
      // They do not plan their way, so some of the 40 go round in circles while the hero keeps still.
      SCOPED_TRACE(fmt::format("level {}, {} wide", number, screen.width));
      EXPECT_GE(climbers, 20);
      EXPECT_GE(arrivals, number == 3 ? 10 : 30) << "the third arena's pillars turn many of them back";
    }
  }
}

TEST(Steering, JumpsAtAJumpPointOnlyAfterAFarHeroWhoIsNearerUpward) {
  struct Case {
    Subtyp kind;
    Vec2 hero;
    bool jumps;
  };
  TestLevel rig;
  // The post beside the first arena's centre ledge reaches down to just above the long ledge.
  for (const Case& c :
       {Case{none, {1500, 600}, true}, Case{none, {1500, 140}, true}, Case{none, {1500, 130}, false},
        Case{none, {800, 600}, false}, Case{none, {1500, 915}, false}, Case{big, {1500, 600}, false}}) {
    // Seen from the enemy at 903, a hero at 140 is 763 up and one at 130 is 773 up, where the way
    // down across the edge has become the shorter. At x 800 he is only 100 away sideways, and at
    // 915 he is below the enemy.
    LevelState& level = rig.enterQuiet(1);
    rig.hoverAt(c.hero);
    level.steercounter = 1;
    const Enemy& enemy = putWalker(rig, c.kind, {700, onLedge}, left);
    rig.run(8);
    EXPECT_EQ(enemy.y < onLedge - 50, c.jumps) << c.hero.x << ", " << c.hero.y;
    EXPECT_EQ(enemy.speed, c.jumps ? 8.5 : 6);
    if (!c.jumps) continue;
    // A hero far below gives no cause for another jump, so the speed can fall back from 8.5 to 6
    // at the landing.
    rig.hoverAt({1500, 1400});
    EXPECT_TRUE(rig.runUntil([&] { return enemy.speed == 6 && !enemy.iddle; }, 2s)) << "it lands";
  }
}

TEST(Steering, TurnsAwayFromAWallForAWhile) {
  struct Case {
    int level;
    Vec2 start;
    int frames;
  };
  TestLevel rig;
  for (const Case& c :
       {Case{1, {1900, onUpperLedge}, 90}, Case{3, {560, 613}, 60}, Case{5, {830, 1418}, 90}}) {
    rig.enterQuiet(c.level);
    rig.hoverAt(c.start + Vec2{100, 100});
    const Enemy& enemy = putWalker(rig, none, c.start, right, 1);
    ASSERT_TRUE(rig.runUntil([&] { return enemy.angle == left; }, 1s)) << c.level;
    // The case's frame count is bracketed: two frames before its end the enemy is still held, and
    // one frame after it the enemy is free.
    rig.run(c.frames - 2);
    EXPECT_TRUE(enemy.changed && enemy.iddle) << c.level;
    rig.run(3);
    EXPECT_FALSE(enemy.changed || enemy.iddle) << c.level;
  }

  rig.hoverAt({1024, 1400});
  const Enemy& hopper = putWalker(rig, frog, {830, 1418}, right);
  ASSERT_TRUE(rig.runUntil([&] { return hopper.angle == left; }, 1s));
  EXPECT_FALSE(hopper.changed) << "in the fifth arena a frog only turns";
}

TEST(Steering, VaultsASmallBlockButABigEnemyOnlyBesideLava) {
  struct Case {
    int level;
    Subtyp kind;
    Vec2 start;
    bool vaults;
  };
  TestLevel rig;
  for (const Case& c : {Case{1, none, {850, onUpperLedge}, true}, Case{1, big, {850, onUpperLedge}, false},
                        Case{2, big, {1180, 1418}, true}, Case{4, big, {750, 954}, true}}) {
    rig.enterQuiet(c.level);
    rig.hoverAt({100, 1500});
    const Enemy& enemy = putWalker(rig, c.kind, c.start, right, 3);
    EXPECT_EQ(rig.runUntil([&] { return enemy.y < c.start.y - 100; }, 1s), c.vaults) << c.level;
  }
}

TEST(Steering, AFrogHopsAndDoesNotFly) {
  TestLevel rig;
  rig.enterQuiet(5);
  rig.hoverAt({1024, 1200});
  Enemy& enemy = putWalker(rig, frog, {200, onUpperLedge}, left);
  double highest = enemy.y;
  int steps = 0;
  int rests = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    // Setting x back before each frame makes the distance from 200 the step of that one frame, and
    // keeps the frog over its ledge for all 2000.
    enemy.x = 200;
    rig.run();
    highest = std::min(highest, enemy.y);
    ++(std::abs(enemy.x - 200) < 1 ? rests : steps);
  }
  EXPECT_NEAR(onUpperLedge - highest, 97, 2);
  EXPECT_GT(steps, 1000);
  EXPECT_GT(rests, 0) << "it moves only in the air";
}

TEST(Steering, AGhostDriftsInThroughTheBlocks) {
  TestLevel rig;
  rig.enterQuiet(1);
  const Enemy& enemy = rig.putEnemy(ghost, {367, onFloor});
  rig.runFor(2s);
  EXPECT_THAT(enemy.body()->velocity(),
              test::IsWithin(10, towards(enemy.position(), rig.player().position()) * 270));
  EXPECT_TRUE(rig.runUntil([&] { return rig.player().lives == 2; }, 2s));
}

}  // namespace
