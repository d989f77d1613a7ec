/*
 * Checks what lies over the arena: the touch controls, the opening camera move, the life icons and
 * the pause. Input comes in as touches on the screen or as keys, and the tests compare the two
 * where they differ. Positions are in content units, which don't depend on the screen's pixels.
 * Timed changes are looked at midway and again after their end.
 */
#include "game/level/hud/scoreboard.hpp"
#include "support/geometry_matchers.hpp"
#include "support/test_level.hpp"

namespace {

using namespace game;
using namespace platform;
using test::isAt;
using test::TestLevel;

TEST(Controls, MoveOutWithTheEdgesOfTheScreen) {
  // 1304 pixels are 280 more than 4:3 needs; at two units a pixel that is 560 units, or 280 on
  // each side.
  for (const auto& [width, margin] : {std::pair{1024, 0.0}, std::pair{1304, 280.0}}) {
    TestLevel rig({.screen = {width, 768}});
    const Controls& controls = rig.enter(1).controls;
    // The stick moves out by only part of the margin, here 280 / 1.4 = 200, while the buttons and
    // life icons take all of it.
    EXPECT_THAT(controls.analogstick->position(), isAt({314.493 - margin / 1.4, 1305.6}));
    EXPECT_THAT(controls.joystickimages[1]->position(), isAt({306.318 - margin / 1.4, 1365.6}));
    EXPECT_THAT(controls.firebutton->position(), isAt({1871 + margin, 1214.79}));
    EXPECT_THAT(controls.jumpbutton->position(), isAt({1661 + margin, 1365.79}));
    EXPECT_THAT(controls.pausezone->position(), isAt({1928 + margin, 120}));
    EXPECT_THAT(rig.level().lifeicons[4]->position(), isAt({360 - margin, 100}));
  }
}

TEST(Controls, FireAndJumpZonesLieSideBySide) {
  struct Case {
    Vec2 touch;
    bool fires;
    bool jumps;
  };
  TestLevel rig;
  for (const Case& c : {Case{{1871, 1215}, true, false}, Case{{1871, 900}, true, false},
                        Case{{1661, 1366}, false, true}, Case{{1350, 1400}, false, true},
                        Case{{1766, 1290.3}, false, false}, Case{{1300, 700}, false, false}}) {
    const LevelState& level = rig.enterQuiet(1);
    rig.press(c.touch);
    EXPECT_EQ(level.fireheld, c.fires) << c.touch.x;
    // Each case enters a new level, so one shot always leaves 4 of 5.
    EXPECT_EQ(rig.player().ammo, c.fires ? 4 : 5);
    EXPECT_EQ(rig.player().body()->velocity().y < -1000, c.jumps) << c.touch.x;
    rig.lift(c.touch);
    EXPECT_FALSE(level.fireheld);
  }

  rig.press({1871, 1215});
  rig.slide(contentCentre);
  rig.lift(contentCentre);
  // The button ends the fire only for a finger lifted on it, so a lift elsewhere leaves it held.
  EXPECT_TRUE(rig.level().fireheld) << "the finger slid off";
}

TEST(Controls, OnlyAndroidsBackKeyIsSwallowed) {
  for (const std::string name : {"Android", "Linux"}) {
    TestLevel rig({.system = {.platformName = name}});
    rig.enter(1);
    EXPECT_FALSE(rig.platform.key({KeyPhase::down, "back"}));
    // Only the release of the key is kept from the system; the press is passed on everywhere.
    EXPECT_EQ(rig.platform.key({KeyPhase::up, "back"}), name == "Android");
  }
}

TEST(Intro, PansDownACloseUpThenShowsTheScoreAndZoomsOut) {
  struct Case {
    int level;
    double panY;
    int frames;
  };
  TestLevel rig;
  for (const Case& c :
       {Case{1, -1000, 60}, Case{2, -100, 51}, Case{3, -2800, 81}, Case{4, -100, 51}, Case{5, -300, 51}}) {
    SCOPED_TRACE(c.level);
    const LevelState& level = rig.enter(c.level);
    const Group& view = level.sceneview;
    int frames = 0;
    rig.run();
    // At scale 3 an offset of -2048 keeps the middle in place: 3 * 1024 - 2048 = 1024.
    EXPECT_THAT(view.position(), isAt({-2048, 300}));
    EXPECT_EQ(level.background->alpha, 0);

    // The cap of 100 frames is shared by both loops, so an intro that never ends fails instead of
    // hanging.
    for (; !level.scoretext->visible && frames < 100; ++frames) rig.run();
    EXPECT_EQ(view.y, c.panY);
    EXPECT_EQ(view.xScale, 3);
    for (; view.xScale != 1 && frames < 100; ++frames) rig.run();
    EXPECT_NEAR(frames, c.frames, 1);
    EXPECT_EQ(view.position(), Vec2{});
    EXPECT_EQ(level.background->alpha, 1);
    EXPECT_EQ(&view[0], level.background);
  }
}

TEST(LifeIcons, ShrinkAwayWhenLostAndSnapBackWhenRegained) {
  TestLevel rig;
  LevelState& level = rig.enterQuiet(1);
  const auto setLives = [&level](int lives) {
    level.player->lives = lives;
    refreshlives(level);
  };
  const auto shown = [&level] { return std::ranges::count(level.lifeicons, true, &Shape::visible); };
  const Shape& third = *level.lifeicons[2];
  EXPECT_EQ(shown(), 3);

  setLives(2);
  rig.run(13);
  EXPECT_NEAR(third.alpha, 0.5, 0.01);
  // Halfway the size is 0.55, not 0.5, because the icon shrinks to a tenth and not to nothing.
  EXPECT_NEAR(third.xScale, 0.55, 0.01);
  // More lives than icons show all five, and the shrinking under way must not go on.
  setLives(6);
  rig.run(30);
  EXPECT_EQ(shown(), 5);
  EXPECT_EQ(third.alpha * third.xScale, 1);

  // Lives below zero must count as none.
  setLives(-1);
  rig.run(30);
  EXPECT_EQ(shown(), 0);
}

TEST(Pause, HoldsThePlayUntilThePanelIsTapped) {
  TestLevel rig;
  LevelState& level = rig.enter(2);
  rig.runFor(1200ms);
  const Enemy& enemy = *level.enemies.at(0);
  rig.tapJump();
  rig.pushStick(1);
  rig.run(2);
  const auto state = [&] {
    return std::tuple(rig.player().position(), enemy.position(), level.lavapool->fill.offset,
                      level.lavaemitter->particleCount(), level.enemycount, level.powerupcount,
                      level.spawninterval, level.steercounter);
  };

  rig.togglePause();
  // The snapshot is taken in mid-jump, so a hero that went on moving would show.
  const auto frozen = state();
  // 15 s are longer than the spawn interval and the ten-second step, so a timer that ran on would
  // change the counts.
  rig.runFor(15s);
  EXPECT_EQ(state(), frozen);
  EXPECT_TRUE(level.controls.pausepopup->visible);
  EXPECT_EQ(&level.sceneview[level.sceneview.size() - 1], level.controls.pausepopup);

  rig.tap(contentCentre);
  EXPECT_FALSE(level.controls.pausepopup->visible);
  rig.hoverAt({1024, 1000});
  // With the 1.2 s before the pause this makes about 4.6 s of play, just short of the second enemy
  // at 4.76 s.
  rig.runFor(3400ms);
  EXPECT_NE(level.lavapool->fill.offset, std::get<2>(frozen));
  EXPECT_EQ(level.enemycount, 1);
  rig.runFor(200ms);
  EXPECT_EQ(level.enemycount, 2) << "4.76 s of play have passed";
  rig.tap(contentCentre);
  EXPECT_FALSE(level.paused) << "the hidden panel takes no taps";
}

TEST(Pause, SilencesTheButtonsButNotTheKeys) {
  TestLevel rig;
  const LevelState& level = rig.enterQuiet(1);
  rig.togglePause();
  // This is a touch on the jump button, unlike the space key below, which still works in a pause.
  rig.tapJump();
  rig.tap(level.controls.firebutton->position());
  EXPECT_THAT(rig.player().body()->velocity(), isAt({}));
  EXPECT_EQ(rig.player().ammo, 5);

  rig.keyDown(" ");
  rig.keyDown("c");
  EXPECT_THAT(rig.player().body()->velocity(), isAt({0, -1500}));
  EXPECT_EQ(rig.player().ammo, 4);
  EXPECT_TRUE(level.fireheld);
  rig.keyUp("c");
  EXPECT_FALSE(level.fireheld);
}

}  // namespace
