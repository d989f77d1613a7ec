/*
 * Checks what hurts the hero, what a stomp does to an enemy, and how the hero glides, blasts and
 * recovers after losing a life. The fixture is also the test level, so the tests call its methods
 * directly: they set a scene, advance it by frames or by time, and read lives, score and
 * statistics. Many expectations sit right at a limit, so the positions and frame counts belong
 * together.
 */
#include "game/level/play/damage.hpp"

#include "support/geometry_matchers.hpp"
#include "support/test_level.hpp"

namespace {

using namespace game;
using namespace platform;
using enum Subtyp;
using test::isAt;

// GoogleTest creates a new fixture for each test, so no level or hero is carried over.
struct Damage : testing::Test, test::TestLevel {
  /// The first arena, with the hero standing on the long ledge in the open.
  LevelState& begin() {
    enterQuiet(1);
    standAt({1130, 953.37});
    return level();
  }
  /// The hero in mid-air, overlapping an enemy that is `below` lower.
  Enemy& meet(Subtyp kind, double below) {
    // As y grows downwards, a `below` of 61 puts the enemy at y = 311 under a hero at 250, and a
    // negative value puts it above him.
    enterQuiet(1);
    player().moveTo({1024, 250});
    return putStillEnemy(kind, {1024, 250 + below});
  }
};

TEST_F(Damage, AContactIsAStompOrAHurtByHowHighTheHeroIs) {
  struct Case {
    Subtyp kind;
    double below;
    int lives;
    bool bounces;
    bool ends = false;
  };
  // The cases bracket the limits. An ordinary enemy is stomped at 61 but hurts at 60. A big one is
  // stomped without harm at 111, both bounces and hurts at 105, and only hurts at 100; at -81 it
  // ends the round as well. A thief's touch takes two lives, and a ghost hurts even from 90.
  for (const Case& c :
       {Case{none, 61, 3, true}, Case{none, 60, 2, false}, Case{thief, 61, 3, true}, Case{thief, 0, 1, false},
        Case{big, 111, 3, true}, Case{big, 105, 2, true}, Case{big, 100, 2, false}, Case{big, -80, 2, false},
        Case{big, -81, 2, false, true}, Case{ghost, 90, 2, false}}) {
    const Enemy& enemy = meet(c.kind, c.below);
    SCOPED_TRACE(fmt::format("{} {} below", enemy.kind.picture, c.below));
    run();
    EXPECT_EQ(player().lives, c.lives);
    EXPECT_EQ(level().shownlives, c.lives);
    EXPECT_EQ(player().body()->velocity().y < -900, c.bounces);
    EXPECT_EQ(level().roundover, c.ends);
    run();
    // A big enemy survives its first stomp, so that one is not yet counted as a kill.
    EXPECT_EQ(level().statistics.jumpkills, c.bounces && c.kind != big);
  }
}

TEST_F(Damage, ABigEnemyTakesFiveStomps) {
  const LevelState& level = enterQuiet(5);
  const Handle<Enemy> enemy = putStillEnemy(big, {1024, 1214});
  player().moveTo({1024, 800});
  for (int lives = 4; lives > 0; --lives) {
    ASSERT_TRUE(runUntil([&] { return enemy->lives == lives; }));
    // The extra frames show that one landing takes one life only; the fifth stomp then removes the
    // enemy and empties the handle.
    run(10);
    EXPECT_EQ(enemy->lives, lives);
  }
  ASSERT_TRUE(runUntil([&] { return !enemy; }));
  EXPECT_EQ(level.score, 5);
  EXPECT_EQ(level.statistics.jumpkills, 1);
  EXPECT_EQ(player().lives, 3);
}

TEST_F(Damage, EveryHarmTakesALifeUnlessTheHeroIsShieldedAndTheLastOneEndsThePlay) {
  const std::map<std::string, std::function<void()>> harms{
      {"walker",
       [this] {
         begin(), putEnemy(none, {900, 903}).iddledir = Direction::right;
       }},
      {"ghost",
       [this] {
         begin(), putEnemy(ghost, {900, 1100});
       }},
      {"shot",
       [this] {
         begin(), putStillEnemy(gentleman, {800, 903});
       }},
      {"lava",
       [this] {
         enterQuiet(2), player().moveTo({1024, 1200});
       }},
      {"thin lava",
       [this] {
         enterQuiet(4), player().moveTo({675, 800});
       }},
  };
  struct Case {
    int lives;
    bool shielded;
  };
  for (const auto& [name, harm] : harms) {
    for (const Case& c : {Case{3, false}, Case{3, true}, Case{1, false}}) {
      SCOPED_TRACE(name);
      harm();
      player().lives = c.lives;
      player().inv = c.shielded;
      // The shielded hero has to keep his lives for the full three seconds, while the others must
      // lose exactly one within them.
      EXPECT_EQ(runUntil([&] { return player().lives == c.lives - 1; }, 3s), !c.shielded);
      EXPECT_EQ(level().roundover, c.lives == 1);
    }
  }
}

TEST_F(Damage, AGentlemanShootsEveryHundredFramesAtAHeroWhoIsNear) {
  enterQuiet(1);
  hoverAt({1201, 903});
  player().inv = true;
  putStillEnemy(gentleman, {800, 903});
  // Shots are enemies too, so the gentleman himself is subtracted.
  const auto shots = [this] { return all(Typ::enemy).size() - 1; };
  EXPECT_FALSE(runUntil([&] { return shots() > 0; }, 3s));

  // The distance drops from 401 to 399, which brings the hero into range.
  player().x = 1199;
  run();
  ASSERT_EQ(shots(), 1U);
  EXPECT_THAT(all(Typ::enemy).back()->body()->velocity(), test::IsWithin(2, Vec2{716, 0}));
  // The first shot came one frame ago; 99 frames and one more put the second exactly 100 frames
  // after it.
  run(99);
  EXPECT_EQ(shots(), 0U) << "it ended on the shield";
  run();
  EXPECT_EQ(shots(), 1U);
}

TEST_F(Damage, TheHeroGlidesToABlastAndIsSafeForTwoSecondsMore) {
  LevelState& level = begin();
  loseLife(level);
  EXPECT_EQ(timesPlayed("snd/wav/death - ninja.wav"), 1);
  run(30);
  EXPECT_TRUE(all(Typ::boom).empty());
  // Both are placed one frame before the blast at {1024, 256}. One is 279 away and dies, the other
  // about 413 away and survives.
  const Handle<Enemy> near = putStillEnemy(none, {1024, 535});
  const Handle<Enemy> far = putStillEnemy(none, {800, 603});
  run();
  ASSERT_EQ(all(Typ::boom).size(), 1U);
  EXPECT_THAT(all(Typ::boom)[0]->position(), isAt({1024, 256}));
  EXPECT_FALSE(near);
  EXPECT_EQ(level.statistics.jumpkills, 0);
  EXPECT_EQ(level.headband->lefttail1->alpha, 0.5);

  // It is too late for the blast. A stomp opens the lock, but the hero is still pale.
  run();
  const Handle<Enemy> late = putEnemy(ghost, {1024, 500});
  odbicie(level, player());
  // This makes 118 frames since the blast, with the hero still pale; three more, 121 in all, bring
  // him past the end of his recovery.
  run(117);
  EXPECT_TRUE(far && late);
  EXPECT_TRUE(all(Typ::boom).empty());
  EXPECT_EQ(player().alpha, 0.5);
  run(3);
  EXPECT_EQ(player().alpha, 1);
  EXPECT_EQ(player().lives, 2);

  late->x += 500;
  run(2);
  EXPECT_EQ(player().lives, 1) << "the end of a contact is a touch too";
}

TEST_F(Damage, NoWallHoldsTheGlideUp) {
  LevelState& level = enterQuiet(3);
  standAt({580, 663.37});
  loseLife(level);
  run(16);
  // 802 is midway between the start at 580 and x = 1024, where the blast of the previous test took
  // place, and 16 frames are about half of its 31.
  EXPECT_NEAR(player().x, 802, 20);
}

TEST_F(Damage, APauseHoldsTheGlideButNotTheRecovery) {
  loseLife(begin());
  run(10);
  togglePause();
  runFor(3s);
  EXPECT_EQ(timesPlayed(gamestate.respawnplayerSND.path), 0);
  togglePause();
  // With the ten frames before the pause this makes 35, enough for the glide; the three paused
  // seconds did not count.
  run(25);
  EXPECT_EQ(timesPlayed(gamestate.respawnplayerSND.path), 1);
  togglePause();
  runFor(2s);
  EXPECT_TRUE(canBeHurt(level()));
}

}  // namespace
