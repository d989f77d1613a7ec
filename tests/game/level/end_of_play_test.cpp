/*
 * Ends plays through gameover and checks what is printed, what is saved and how the screen
 * empties. Each test enters a level, calls gameover, lets frames pass where it needs them, and
 * then looks at the scene, at the options in memory or at those on disk. Printing and saving are
 * done when gameover returns, while the fall, the fade and the change of scene take frames.
 * References into a level are not used after its scene has changed.
 */
#include "game/level/play/end_of_play.hpp"

#include "support/full_disk.hpp"
#include "support/test_level.hpp"

namespace {

using namespace game;
using namespace platform;

struct EndOfPlay : testing::Test, test::TestLevel {
  void awaitGameOverScreen() {
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    ASSERT_TRUE(runUntil([this] { return sceneName() == "gameover"; }, 2s));
  }
  /// What the next launch would load.
  Options saved() {
    // A second GameState on the same platform doesn't share the options in memory, so it shows
    // what was really written.
    GameState next(platform);
    next.loadOptions();
    return next.options;
  }
};

TEST_F(EndOfPlay, PrintsAndSavesTheStatisticsOnceAndAtOnce) {
  LevelState& level = enterQuiet(1);
  // The values all differ, so a swapped line or slot can't go unnoticed.
  level.statistics = {.redkills = 1,
                      .frogkills = 2,
                      .ghostkills = 3,
                      .bigkills = 4,
                      .gentlemankills = 5,
                      .thiefkills = 6,
                      .jumpkills = 12,
                      .shurikenuses = 7,
                      .bombuses = 8,
                      .explosiveuses = 9,
                      .missileuses = 10,
                      .laseruses = 11,
                      .pickupcounts = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}};
  level.score = 40;
  // An earlier total, to show that the play is added to it: 100 + 1 gives the 101 below.
  gamestate.options[Slot::redkills] = 100;
  out.str("");
  gameover(level);
  // The second call must change nothing: one printout, one sound, one death.
  gameover(level);

  std::string pickups;
  for (int id = 1; id <= 11; ++id)
    pickups += fmt::format("powerup{0} pickups = {1} /TOTAL = {1}\n", id, 20 + id);
  EXPECT_EQ(out.str(), R"(------------------STATISTICS-------------------
red kills = 1 /TOTAL = 101
frog kills = 2 /TOTAL = 2
ghost kills = 3 /TOTAL = 3
big kills = 4 /TOTAL = 4
gentleman kills = 5 /TOTAL = 5
thief kills = 6 /TOTAL = 6
shuriken(1) uses = 7 /TOTAL = 7
bomb(4) uses = 8 /TOTAL = 8
explosive(6) uses = 9 /TOTAL = 9
missile(8) uses = 10 /TOTAL = 10
laser uses(10) = 11 /TOTAL = 11
jumpkills = 12 /TOTAL = 12
)" + pickups + "deaths TOTAL = 1\n" +
                           std::string(47, '-') + "\n");
  EXPECT_EQ(timesPlayed("snd/wav/death - ninja.wav"), 1);

  const Options record = saved();
  // The totals fill slots 2 to 26 in stored order, which is not the printed one: laser (11),
  // explosive (9), bomb (8), missile (10) and shuriken (7) follow the thief, and score, jump kills
  // and deaths come last.
  int slot = 2;
  for (const int total :
       {101, 2, 3, 4, 5, 6, 11, 9, 8, 10, 7, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 40, 12, 1}) {
    EXPECT_EQ(record[static_cast<Slot>(slot)], total) << slot;
    ++slot;
  }
}

TEST_F(EndOfPlay, HandsOnTheScoreThatWasSavedThoughAKillStillLands) {
  LevelState& level = enterQuiet(1);
  destroy(level, putEnemy(Subtyp::thief, {300, 903}));
  gameover(level);
  // A thief is worth 2 and a big one 5, so counting this late kill would give 7.
  destroy(level, putEnemy(Subtyp::big, {300, 903}));
  awaitGameOverScreen();
  EXPECT_EQ(gamestate.score, 2);
  EXPECT_EQ(saved()[Slot::bestscore], 2);
}

TEST_F(EndOfPlay, GoesOnWhenTheSaveFailsAndTheNextOneMakesUpForIt) {
  LevelState& level = enterQuiet(1);
  level.score = 9;
  {
    // The disk is full only within this block, so the next gameover can write again.
    const test::FullDisk full;
    gameover(level);
  }
  awaitGameOverScreen();
  EXPECT_EQ(saved()[Slot::deaths], 0);

  gameover(enterQuiet(2));
  // The failed save kept its death and its score of 9 in memory, so this save writes both plays.
  EXPECT_EQ(saved()[Slot::deaths], 2);
  EXPECT_EQ(saved()[Slot::bestscore], 9);
}

TEST_F(EndOfPlay, EverythingButTheBackgroundFallsOffTheScreen) {
  for (int number = 1; number <= 5; ++number) {
    SCOPED_TRACE(number);
    LevelState& level = enter(number, number == 1 ? Hero::brusk : Hero::tekko);
    hoverAt({1024, 200});
    runFor(5s);
    putEnemy(Subtyp::none, {700, 903});
    gameover(level);
    togglePause();
    EXPECT_FALSE(level.paused);

    run(43);
    EXPECT_NEAR(level.background->alpha, 0.5, 0.02);
    keyDown("c");
    EXPECT_FALSE(level.fireheld);
    run(40);
    // After 83 frames the level must still be there, or the checks below would use a dead
    // reference.
    ASSERT_EQ(currentLevel(platform), &level);
    EXPECT_LE(level.sceneview.position().length(), 15);
    EXPECT_EQ(level.background->position(), contentCentre);
    level.sceneview.forEachChild([&level](Node& object) {
      EXPECT_TRUE(&object == level.background || object.y > level.screen.bottom) << object.y;
    });
    if (level.lavaemitter) {
      const std::size_t embers = level.lavaemitter->particleCount();
      EXPECT_EQ(embers > 10, number == 2) << embers;
    }
    // The 89th frame is past the end of the fade, which was half done at frame 43.
    run(6);
    EXPECT_EQ(sceneName(), "gameover");
    runFor(600ms);
    EXPECT_EQ(gamestate.bgmusic.volume(), 0);
  }
}

TEST_F(EndOfPlay, LeavesNothingBehindForTheNextPlay) {
  std::optional<std::pair<std::size_t, int>> fresh;
  for (int play = 0; play < 4; ++play) {
    LevelState& level = enter(4);
    const std::pair contents{level.sceneview.size(), level.physics.bodyCount()};
    // The first play has nothing to compare with, so value_or compares it with itself.
    EXPECT_EQ(contents, fresh.value_or(contents));
    fresh = contents;
    EXPECT_EQ(level.scoretext->text(), "0");
    EXPECT_EQ(player().lives, 3);
    EXPECT_EQ(level.spawninterval, 68);

    // A handle turns empty when the hero is removed, where a plain reference would dangle.
    const Handle<Player> hero = player();
    pushStick(1);
    ASSERT_TRUE(runUntil([&] { return !hero; }, 300s)) << "the enemies win in the end";
    EXPECT_EQ(sceneName(), "gameover");
    lift({});

    const int spawns = timesPlayed(gamestate.spawnenemySND.path);
    runFor(11s);
    EXPECT_EQ(timesPlayed(gamestate.spawnenemySND.path), spawns);
    EXPECT_EQ(gamestate.options[Slot::deaths], play + 1);
  }
}

}  // namespace
