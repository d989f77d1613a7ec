/*
 * Reads the row of icons over the hero, first their places as throws are spent and won, then the
 * look of the first icon for one hero after another. The icons of spent throws stay in the group
 * as hidden nodes, so what is shown and the size of the group are checked separately.
 */
#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

std::vector<double> shownIcons(const LevelState& level) {
  std::vector<double> places;
  level.ammogroup->forEachChild([&places](const Node& icon) {
    if (icon.visible) places.push_back(icon.x);
  });
  return places;
}

TEST(AmmoDisplay, CentresOneIconForEachThrowOverTheHero) {
  ShootingRange range;
  const LevelState& level = range.level();
  EXPECT_THAT(level.ammogroup->position() - range.player().position(), near(-50, -80));
  // The icons stand 20 apart around 48: five begin at 48 - 40 = 8, and six at 48 - 50 = -2.
  EXPECT_THAT(shownIcons(level), ElementsAre(8, 28, 48, 68, 88));
  range.take(PowerUp::ammo);
  EXPECT_THAT(shownIcons(level), ElementsAre(-2, 18, 38, 58, 78, 98));

  const auto throwSome = [&range](int knives) {
    for (int i = 0; i < knives; ++i) {
      range.fire();
      // Twenty frames let the cooldown pass, or the next throw would be refused.
      range.run(20);
    }
  };
  throwSome(3);
  EXPECT_THAT(shownIcons(level), ElementsAre(28, 48, 68));
  throwSome(3);
  EXPECT_THAT(shownIcons(level), IsEmpty());

  const Actor& wall = range.putWall({100, 100});
  range.take(PowerUp::ammo);
  EXPECT_THAT(shownIcons(level), ElementsAre(48));
  // Five icons from the start and one from the first box. The second box shows a hidden one again
  // and adds none.
  EXPECT_EQ(level.ammogroup->size(), 6U);
  EXPECT_GT(range.layerOf(*level.ammogroup), range.layerOf(wall));
}

TEST(AmmoDisplay, ShowsSmallCopiesOfTheHerosOwnShot) {
  struct Case {
    Hero hero;
    std::size_t icons;
    std::string picture;
    Vec2 size;
    double rotation;
  };
  TestLevel game;
  for (const Case& c :
       {Case{Hero::tekko, 5, "img/knife.png", {46.5, 8}, 125},
        Case{Hero::flappy, 5, "img/egg.png", {27.9, 17.4}, 125},
        Case{Hero::vader, 2, "img/lightsaber2.png", {49, 8}, 125},
        Case{Hero::ironman, 2, "img/fist.png", {25.8, 16.8}, 305},
        Case{Hero::spiderman, 5, "img/spiderweb.png", {20.7, 43.5}, 0},
        Case{Hero::zombie, 2, "", {18, 18}, 0}, Case{Hero::joker, 1, "playing card.png", {24, 37.6}, 0}}) {
    SCOPED_TRACE(infoOf(c.hero).key);
    const Group& row = *game.enter(1, c.hero).ammogroup;
    ASSERT_EQ(row.size(), c.icons);
    const auto& icon = static_cast<const Shape&>(row[0]);
    EXPECT_EQ(icon.fill.picture ? icon.fill.picture->name() : "", c.picture);
    EXPECT_THAT(c.size, near(icon.width * icon.xScale, icon.height * icon.yScale));
    EXPECT_EQ(icon.rotation, c.rotation);
  }
  EXPECT_TRUE(game.enter(1, Hero::brusk).ammogroup->empty());
}

}  // namespace
}  // namespace game
