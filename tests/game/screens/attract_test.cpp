/*
 * Runs the menu's idle animation frame by frame and compares positions, pictures and opacity with
 * exact values. Title shows the menu and finds the figures by their widths, as the scene offers no
 * names for them. Its stepsOf serves as a clock: it runs the scene until one stretch of the hero's
 * movement is over. Expectations therefore depend on the calls before them, and an extra frame
 * anywhere shifts those that follow.
 */
#include "game/shell/palette.hpp"
#include "support/screens.hpp"

namespace {

using namespace platform;
namespace palette = game::palette;

struct Title : test::Screens {
  explicit Title(const test::PlatformOptions& options = {}) : Screens(options) {}

  /// Waits for the hero to move by that step, and counts the frames in a row in which it does, up to
  /// and including one frame in which it does not.
  int stepsOf(double step) {
    int steps = 0;
    // The limit ends the wait when the hero never moves by that step; the result is then 0 and the
    // comparison fails instead of hanging.
    for (int frame = 0; frame < 2000; ++frame) {
      const double before = hero.x;
      run();
      // Positions are sums of doubles, so the difference is compared with a tolerance.
      if (std::abs(hero.x - before - step) < 1e-6) {
        ++steps;
      } else if (steps > 0) {
        break;
      }
    }
    return steps;
  }
  std::vector<Shape*> chips() { return shapesOfWidth(12.5); }
  std::vector<Shape*> stars() { return shapesOfWidth(46); }

  // Must stay the first member: the ones below are initialised after it, by searching the scene
  // that it shows. They refer to objects in that scene and are of no use once it is gone.
  Scene& menu = show("menu");
  Shape& hero = *shapesOfWidth(101).at(0);
  Shape& enemy = *shapesOfWidth(100).at(0);
  Text& mark = *test::textsIn(menu.view).at(0);
};

TEST(Attract, TheFirstCycleRunsItsCourse) {
  Title title;
  EXPECT_EQ(title.stepsOf(9), 77);
  EXPECT_EQ(std::pair(title.hero.x, title.enemy.x), std::pair(642.5, 1636.0));

  title.run();
  EXPECT_EQ(title.mark.alpha, 1);
  title.runFor(100ms);
  EXPECT_EQ(title.enemy.y, 1466);
  title.runFor(400ms);
  EXPECT_EQ(title.enemy.y, 1486);
  EXPECT_EQ(title.mark.alpha, 1);
  title.runFor(200ms);
  EXPECT_EQ(title.mark.alpha, 0);

  EXPECT_EQ(title.stepsOf(-17), 103);
  title.runFor(2s);
  EXPECT_EQ(std::pair(title.hero.x, title.enemy.x), std::pair(-1108.5, -115.0));
  // The star is absent through 81 frames and appears in the 82nd. Over those 82 frames both
  // figures travel 1148 units, from -1108.5 to 39.5 and from -115 to 1033, which makes 14 a frame.
  title.run(81);
  EXPECT_TRUE(title.stars().empty());
  title.run();
  EXPECT_EQ(std::pair(title.hero.x, title.enemy.x), std::pair(39.5, 1033.0));
  EXPECT_EQ(title.stars().size(), 1);

  EXPECT_EQ(title.stepsOf(14), 151);
  EXPECT_TRUE(title.stars().empty());
  EXPECT_FALSE(title.enemy.body());
}

TEST(Attract, LaterCyclesBringEachEnemyInTurn) {
  Title title;
  // Passes over the first cycle up to the end of its run to the right, so that the loop begins
  // with the hero at rest beyond the right side.
  title.stepsOf(14);
  for (const auto& [picture, size, hop] :
       {std::tuple{"img/Pink.png", 180, 0}, std::tuple{"img/orange.png", 100, 0},
        std::tuple{"img/blue.png", 100, 21}, std::tuple{"img/red.png", 100, 0}}) {
    SCOPED_TRACE(picture);
    title.runFor(4990ms);
    EXPECT_GT(title.hero.x, 2150) << "still resting";
    title.stepsOf(-17);
    EXPECT_EQ(std::pair(title.hero.x, title.enemy.x), std::pair(-1047.0, -107.0));
    EXPECT_EQ(title.enemy.fill.picture->name(), picture);
    EXPECT_EQ(title.enemy.height, size);
    EXPECT_EQ(title.enemy.alpha, 1);
    EXPECT_EQ(title.mark.alpha, 0);

    std::vector<double> heights;
    // The sample is taken before the frame is run, so the first one shows the enemy where the
    // stretch to the left ended. Heights are measured up from y 1536; blue must rise 21 above it,
    // the others stay on it.
    for (int frame = 0; frame < 14; ++frame, title.run())
      heights.push_back(1536 - title.enemy.bounds().bottom);
    EXPECT_EQ(std::ranges::min(heights), 0);
    EXPECT_EQ(std::ranges::max(heights), hop);
    // The 14 frames sampled above have already passed and are not among these 229.
    EXPECT_EQ(title.stepsOf(14), 81 + 148);
  }
}

TEST(Attract, TheShurikenBurstsTheEnemyOnceIntoChipsThatLandAndFade) {
  Title title;
  ASSERT_TRUE(title.runUntil([&] { return !title.stars().empty(); }));
  // Sends the star to the right at a set speed, so the hit doesn't depend on how the scene would
  // have thrown it.
  title.stars()[0]->body()->setVelocity({1900, 0});
  ASSERT_TRUE(title.runUntil([&] { return !title.chips().empty(); }));
  EXPECT_EQ(title.enemy.alpha, 0);

  const std::vector<Shape*> chips = title.chips();
  ASSERT_EQ(chips.size(), 16);
  const Color rows[]{palette::charcoal, palette::red, palette::white, palette::red};
  // The chips come in rows of four: 0 to 3 are charcoal, 4 to 7 red, 8 to 11 white and 12 to 15
  // red.
  for (std::size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(chips[i]->fill.color, rows[i / 4]) << i;

  title.runFor(1s);
  // These are pointers, so equality means the same sixteen shapes; a second burst would have added
  // others.
  EXPECT_EQ(title.chips(), chips);
  const auto landed = [](const Shape* chip) { return chip->alpha == 1 && std::abs(chip->y - 1530) < 8; };
  EXPECT_GE(std::ranges::count_if(chips, landed), 4);
  title.runFor(500ms);
  EXPECT_TRUE(title.chips().empty());
}

TEST(Attract, TheHeroFacesItsWayWithARibbonBehindIt) {
  Title title;
  const auto ribbons = title.shapesOfWidth(60);
  /// The picture, its direction, and where the tip of the one ribbon that shows lies from the hero.
  const auto look = [&] {
    EXPECT_NE(ribbons[0]->visible, ribbons[1]->visible);
    const Bounds ribbon = ribbons[ribbons[0]->visible ? 0 : 1]->bounds();
    // The sides are tested first: a ribbon reaching more than 80 units sideways is named by its
    // side, however low it hangs.
    const char* place = ribbon.left < title.hero.x - 80     ? "left"
                        : ribbon.right > title.hero.x + 80  ? "right"
                        : ribbon.bottom > title.hero.y + 30 ? "down"
                                                            : "up";
    return fmt::format("{} {} {}", title.hero.fill.picture->name(), title.hero.fill.scale.x, place);
  };
  // The frame counts add up, so the looks are taken after 60, 115 and 160 frames.
  title.run(60);
  EXPECT_EQ(look(), "img/tekko-profile.png 1 left");
  title.run(55);
  EXPECT_EQ(look(), "img/tekko.png -1 down");
  title.run(45);
  EXPECT_EQ(look(), "img/tekko-profile.png -1 right");
}

TEST(Attract, OnAWideScreenTheFiguresTurnOutOfSight) {
  Title title({.screen = {1280, 720}});
  const Bounds screen = title.menu.screen.bounds();
  // The tolerance lets a figure touch the edge of the screen exactly, which still leaves nothing
  // of it in sight.
  EXPECT_LE(title.hero.bounds().right, screen.left + 1e-6);
  EXPECT_GE(title.enemy.bounds().left, screen.right - 1e-6);
  title.stepsOf(-17);
  EXPECT_LT(title.enemy.bounds().right, screen.left);
  title.stepsOf(14);
  EXPECT_GT(title.hero.bounds().left, screen.right + 50);
  EXPECT_EQ(title.pixelAt({screen.left + 2, 100}), (Pixel{255, 255, 255, 255}));
}

}  // namespace
