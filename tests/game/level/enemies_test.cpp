/*
 * Checks how enemies are drawn, spawned, hurt and destroyed, and what their remains do. Some tests
 * let the level's own timers bring the enemies; others start from enterQuiet and place them with
 * putEnemy, so that no other enemy disturbs the counts. A spawned enemy is first counted and
 * shown, and joins the list of active enemies with a body about a second later. Chance is met by
 * many draws, and timing by looking just before and just after the expected moment.
 */
#include <set>

#include "support/geometry_matchers.hpp"
#include "support/test_level.hpp"

namespace {

using namespace game;
using namespace platform;
using enum Subtyp;
using test::isAt;
using test::TestLevel;

TEST(Spawning, FadesAnEnemyInOnAnotherPointEachTime) {
  TestLevel rig;
  LevelState& level = rig.enter(3);
  const Enemy& first = *rig.all<Enemy>().at(0);
  // After 59 frames the enemy is counted and visible but has neither a body nor a place in the
  // list; two frames later it has become active.
  rig.run(59);
  EXPECT_EQ(level.enemycount, 1);
  EXPECT_TRUE(level.enemies.empty());
  EXPECT_EQ(first.body(), nullptr);
  EXPECT_THAT(level.arena.spawnpoints, testing::Contains(isAt(first.position() + Vec2{0, 50})));
  rig.run(2);
  EXPECT_EQ(level.enemies.size(), 1U);
  EXPECT_TRUE(first.active);
  EXPECT_EQ(first.alpha, 1);

  std::set<double> places;
  double last = level.arena.spawnpoints[level.lastspawnpoint.value_or(0)].x;
  for (int i = 0; i < 30; ++i) {
    spawnenemy(level);
    const double x = rig.all<Enemy>().back()->x;
    // The exchange compares with the previous place and stores the new one in one go, so no point
    // may come twice running.
    EXPECT_NE(x, std::exchange(last, x));
    places.insert(x);
  }
  // Thirty spawns are enough to have used each of the three points.
  EXPECT_EQ(places.size(), 3U);
}

TEST(Spawning, DrawsMoreKindsAndHitPointsAsTheIntervalFalls) {
  // Each pair holds two single intervals to try, not a range; in the last row they are the two
  // ends, 39 and 10.
  struct Case {
    std::vector<int> intervals;
    std::set<Subtyp> others;
  };
  const std::set everyOther{frog, big, ghost, thief, gentleman};
  Random dice(1);
  for (const Case& c : std::vector<Case>{{{68, 66}, {}},
                                         {{65, 64}, {frog}},
                                         {{63, 62}, {big}},
                                         {{61, 60}, {ghost}},
                                         {{59, 58}, {frog, big}},
                                         {{57, 56}, {frog, ghost}},
                                         {{55, 54}, {frog, thief}},
                                         {{53, 52}, {frog, gentleman}},
                                         {{51, 50}, {big, ghost}},
                                         {{49, 48}, everyOther},
                                         {{47, 46}, {big, gentleman}},
                                         {{45, 44}, {frog, big, ghost}},
                                         {{43, 42}, {frog, big, thief}},
                                         {{41, 40}, {frog, big, gentleman}},
                                         {{39, 10}, everyOther}}) {
    for (const int interval : c.intervals) {
      SCOPED_TRACE(interval);
      constexpr int draws = 4000;
      std::multiset<Subtyp> kinds;
      std::set<int> lives;
      for (int i = 0; i < draws; ++i) {
        kinds.insert(drawKind(dice, interval).subtyp);
        lives.insert(drawLives(dice, interval));
      }
      // The red kind takes part in the draw too, hence the + 1: at 57 frog and ghost get a third
      // each, about 1333 of 4000. At 49 and 48 the five others get only 1/16 each, about 250, and
      // the red kind keeps the rest.
      const double share = interval / 2 == 24 ? 1.0 / 16 : 1.0 / static_cast<double>(c.others.size() + 1);
      for (const Subtyp kind : everyOther) {
        // The tolerance is a fifth of the expected count, such as 50 for 250.
        EXPECT_NEAR(kinds.count(kind), c.others.contains(kind) ? share * draws : 0, share * draws / 5);
      }
      EXPECT_EQ(*lives.begin(), 1);
      // The highest draw is 1 down to interval 59, 2 from 58 to 49 and 3 from 48 on, while 1 stays
      // possible throughout.
      EXPECT_EQ(*lives.rbegin(), 1 + (interval <= 58) + (interval <= 48));
    }
  }
}

TEST(Spawning, GivesEachKindItsSpeedAndHitPoints) {
  struct Case {
    Subtyp kind;
    double slowest;
    double fastest;
    std::set<int> lives;
  };
  TestLevel rig;
  // At 48 the drawn hit points reach their full range of 1 to 3, so the fixed 5 of big and 1 of
  // ghost stand out.
  rig.enterQuiet(1).spawninterval = 48;
  for (const Case& c : {Case{none, 3, 10.5, {1, 2, 3}}, Case{thief, 14, 14, {1, 2, 3}}, Case{big, 3, 3, {5}},
                        Case{ghost, 3, 10.5, {1}}}) {
    std::set<double> speeds;
    std::set<int> lives;
    for (int i = 0; i < 1000; ++i) {
      Enemy& enemy = rig.putEnemy(c.kind, {300, 900});
      speeds.insert(enemy.speed);
      lives.insert(enemy.lives);
      // The icons are a node of their own and are reached through the enemy, so they have to go
      // first.
      enemy.hp->remove();
      enemy.remove();
    }
    // Both ends must turn up exactly within 1000 draws.
    EXPECT_EQ(*speeds.begin(), c.slowest);
    EXPECT_EQ(*speeds.rbegin(), c.fastest);
    EXPECT_EQ(lives, c.lives);
  }
}

TEST(Spawning, QuickensEveryTenSecondsDownToALimit) {
  TestLevel rig;
  LevelState& level = rig.enter(1);
  rig.hoverAt(contentCentre);
  // The shield keeps the hero alive, since its death would end the play and its timers.
  rig.player().inv = true;
  rig.runFor(9950ms);
  // At interval 68 an enemy comes every 4.76 s, so there are three by now: at the start, at 4.76 s
  // and at 9.52 s.
  EXPECT_EQ(level.enemycount, 3);
  EXPECT_EQ(level.spawninterval, 68);
  EXPECT_EQ(level.powerupcount, 0);
  rig.runFor(100ms);
  EXPECT_EQ(level.spawninterval, 67);
  EXPECT_EQ(level.powerupcount, 1);

  level.spawninterval = 11;
  // Two ten-second steps fall into these 21 s; the first goes from 11 to 10 and the second must
  // leave it there.
  rig.runFor(21s);
  EXPECT_EQ(level.spawninterval, 10);
  const int before = level.enemycount;
  rig.runFor(7s);
  // Interval 10 means 0.7 s between enemies, so 7 s bring ten.
  EXPECT_EQ(level.enemycount - before, 10);
}

TEST(Spawning, RefillsAnEmptyFieldAtOnceAndForgetsTheDead) {
  TestLevel rig;
  LevelState& level = rig.enter(1);
  rig.run(62);
  destroy(level, *level.enemies.at(0));
  rig.run();
  // The one counted is the replacement, which is still fading in and so not yet in the list.
  EXPECT_EQ(level.enemycount, 1);
  EXPECT_TRUE(level.enemies.empty());
}

TEST(EnemyDeath, ScoresAndCountsOnceByKind) {
  struct Case {
    Subtyp kind;
    int points;
    // A pointer to member lets each row name the counter that its kind must raise.
    int Statistics::*kills;
  };
  TestLevel rig;
  LevelState& level = rig.enterQuiet(1);
  int score = 0;
  for (const Case& c :
       {Case{none, 1, &Statistics::redkills}, Case{frog, 1, &Statistics::frogkills},
        Case{big, 5, &Statistics::bigkills}, Case{ghost, 2, &Statistics::ghostkills},
        Case{thief, 2, &Statistics::thiefkills}, Case{gentleman, 5, &Statistics::gentlemankills}}) {
    Enemy& enemy = rig.putEnemy(c.kind, {300, 900});
    destroy(level, enemy);
    // A dead enemy takes neither a second death nor a hit: the score runs 1, 2, 7, 9, 11, 16, with
    // six kill sounds and no hit sound.
    destroy(level, enemy);
    hit(level, enemy, 1);
    EXPECT_EQ(level.scoretext->text(), std::to_string(score += c.points));
    EXPECT_EQ(level.statistics.*c.kills, 1);
    EXPECT_EQ(level.enemycount, 1);
  }
  EXPECT_EQ(rig.timesPlayed(rig.gamestate.enemykillSND.path), 6);
  EXPECT_EQ(rig.timesPlayed(rig.gamestate.enemyhitSND.path), 0);
}

TEST(EnemyDeath, LeavesChipsThatCrossTheEdgeAndThenGo) {
  TestLevel rig;
  LevelState& level = rig.enterQuiet(1);
  const std::size_t objects = level.sceneview.size();
  const int bodies = level.physics.bodyCount();
  destroy(level, rig.putEnemy(none, {20, 1200}));
  rig.runFor(1400ms);
  const std::vector<Actor*> chips = rig.all(Typ::particle);
  EXPECT_EQ(chips.size(), 12U);
  // The enemy died at x = 20, so a chip beyond 1500 has left by the left edge and come in at the
  // right.
  EXPECT_TRUE(std::ranges::any_of(chips, [](const Actor* chip) { return chip->x > 1500; }));
  rig.runFor(200ms);
  EXPECT_EQ(level.sceneview.size(), objects);
  EXPECT_EQ(level.physics.bodyCount(), bodies);
}

TEST(EnemyDeath, ChipsGoOnTimeInAPauseUnlessTheyHadBegunToFade) {
  TestLevel rig;
  LevelState& level = rig.enterQuiet(1);
  const std::size_t objects = level.sceneview.size();
  const auto fading = [&rig] {
    std::vector<double> alphas;
    for (const Actor* chip : rig.all(Typ::particle)) alphas.push_back(chip->alpha);
    return alphas;
  };
  const auto halfFaded =
      testing::AllOf(testing::SizeIs(12), testing::Each(testing::AllOf(testing::Gt(0.3), testing::Lt(0.7))));

  destroy(level, rig.putEnemy(none, {600, 900}));
  rig.runFor(200ms);
  rig.togglePause();
  // The pause began before the fade. The chips are still half gone after 1.25 s in all and removed
  // by 1.55 s, as if there were no pause.
  rig.runFor(1050ms);
  EXPECT_THAT(fading(), halfFaded);
  rig.runFor(300ms);
  EXPECT_EQ(level.sceneview.size(), objects);

  rig.togglePause();
  destroy(level, rig.putEnemy(none, {600, 900}));
  rig.runFor(1250ms);
  rig.togglePause();
  // This time the fade was under way when the pause began, so it stands still for 3 s and ends
  // only after play resumes.
  rig.runFor(3s);
  EXPECT_THAT(fading(), halfFaded);
  rig.togglePause();
  rig.runFor(300ms);
  EXPECT_EQ(level.sceneview.size(), objects);
}

TEST(EnemyHitPoints, ShowAsIconsOverItsHead) {
  TestLevel rig;
  LevelState& level = rig.enterQuiet(1);
  Enemy& enemy = rig.putEnemy(big, {600, 903});
  rig.run(30);
  wound(level, enemy, 2);
  rig.run(30);
  const Group& icons = *enemy.hp;
  ASSERT_EQ(icons.size(), 5U);
  for (std::size_t i = 0; i < 5; ++i) {
    // Two of five points are lost, so the last two icons have faded out.
    EXPECT_EQ(icons[i].alpha, i < 3 ? 1 : 0);
    // The icons stand 36 apart, from -72.5 to 71.5, so the row is centred on the head to within
    // half a unit.
    EXPECT_EQ(icons[i].x, -72.5 + 36 * static_cast<double>(i));
  }
  EXPECT_THAT(icons.position(), isAt(enemy.position() - Vec2{0.3 * enemy.heading(), 150}));
}

}  // namespace
