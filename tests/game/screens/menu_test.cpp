/*
 * Taps the menu's buttons and checks which scene follows and how often the click sounds. Some
 * tests reopen the menu before each tap, while the game state carries over, which is how the first
 * launch differs from later ones. The last test throws random touches at three scenes in turn to
 * catch callbacks that outlive their scene.
 */
#include <set>

#include "support/screens.hpp"

namespace {

using namespace platform;
using test::click;
using testing::Contains;
using testing::IsEmpty;

constexpr Vec2 leaderboards{644, 1000};
constexpr Vec2 heroSelect{924, 1000};
constexpr Vec2 play{1464, 1000};

struct Menu : testing::Test, test::Screens {
  // Brings up the menu, which the tests that never call show rely on.
  Menu() { run(); }

  std::string sceneAfterTapping(Vec2 point) {
    show("menu");
    tap(point);
    run();
    return sceneName();
  }
};

TEST_F(Menu, PlayShowsTheHeroesOnTheFirstLaunchAndAnyLevelFromThenOn) {
  EXPECT_EQ(sceneAfterTapping(play), "settings");
  std::set<std::string> reached;
  // Sixty tries make a gap unlikely: if the five levels are equally likely, one is missed about
  // once in 130,000 runs.
  for (int i = 0; i < 60; ++i) reached.insert(sceneAfterTapping(play));
  EXPECT_THAT(reached, testing::ElementsAre("level1", "level2", "level3", "level4", "level5"));
  EXPECT_EQ(sceneAfterTapping(heroSelect), "settings");
  EXPECT_EQ(timesPlayed(click), 62);
}

TEST_F(Menu, AButtonActsWhereTheFingerIsLiftedAndPlayActsOnce) {
  // With the flag down, play leads to a level and not to the heroes, so levelsBuilt can count its
  // effect.
  gamestate.pierwszy = false;
  for (const Vec2 outside : {Vec2{1464, 712}, Vec2{1464, 1214}, Vec2{1338, 1000}}) {
    press(play);
    lift(outside);
  }
  run();
  EXPECT_EQ(sceneName(), "menu");

  press({10, 10});
  // Only the lifting point matters. It lies just inside the lower edge, which is between 1212 here
  // and 1214 above.
  lift({1588, 1212});
  tap(play);
  run(2);
  EXPECT_EQ(levelsBuilt, 1);
  EXPECT_EQ(timesPlayed(click), 1);
}

TEST_F(Menu, TheLeaderboardsOpenSilentlyOverTheRunningAnimationUntilATap) {
  const Shape& hero = *shapesOfWidth(101).at(0);
  const double before = hero.x;
  tap(leaderboards);
  run(10);
  EXPECT_THAT(overlayTexts(*this), Contains("JOKER SQUARE"));
  // Ten frames at 9 units each: the animation goes on under the overlay.
  EXPECT_EQ(hero.x, before + 90);

  tap(play);
  run();
  EXPECT_THAT(overlayTexts(*this), IsEmpty());
  EXPECT_EQ(sceneName(), "menu");
  EXPECT_EQ(timesPlayed(click), 0);
}

// What this finds, the sanitizers report.
TEST_F(Menu, NoTouchAtAnyMomentReachesASceneThatIsGone) {
  const Vec2 spots[]{leaderboards, heroSelect,  play,       {1024, 768},
                     {200, 1436},  {2000, 768}, {524, 868}, {780, 1000}};
  std::map<std::string, int> frames;
  Random dice(7);
  for (int i = 0; i < 6000; ++i) {
    const Vec2 spot = dice.pick(spots);
    const int finger = dice.between(0, 1);
    switch (dice.between(0, 5)) {
      case 0: press(spot, finger); break;
      case 1: lift(spot, finger); break;
      case 2: tap(spot); break;
      default: run(dice.between(1, 12));
    }
    // Counts turns of this loop by scene, not frames, to prove that the walk really visited all
    // three.
    ++frames[sceneName()];
    if (sceneName().starts_with("level")) platform.scenes.gotoScene("gameover");
  }
  for (const char* name : {"menu", "settings", "gameover"}) EXPECT_GT(frames[name], 50) << name;
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
