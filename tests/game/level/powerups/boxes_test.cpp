/*
 * Samples the power-up draw with a fixed seed, then puts boxes into a running level with
 * spawnpowerup to see where they stand, how they move and when they go. What is drawn depends on
 * the hero and on the number of lives, while the place is one of a few points that differ from
 * arena to arena. A box keeps further ones off the field until the hero has taken it, so the test
 * that needs many boxes clears the field itself.
 */
#include <set>

#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

using enum PowerUp;

TEST(Box, HoldsWhatTheHeroCanUseButForTheOrderOfTheRedraws) {
  struct Case {
    Hero hero;
    int lives;
    std::vector<PowerUp> never;
    /// Ruled out by one rule and brought back by a later one.
    std::optional<PowerUp> seldom;
  };
  Random random(1);
  for (const Case& c :
       {Case{Hero::tekko, 3, {}}, Case{Hero::tekko, 5, {life}}, Case{Hero::tekko, 6, {}},
        Case{Hero::brusk, 3, {ammo}}, Case{Hero::brusk, 5, {life}, ammo},
        Case{Hero::joker, 3, {shuriken, ammo}}, Case{Hero::joker, 5, {shuriken, ammo}, life}}) {
    std::map<PowerUp, int> drawn;
    for (int i = 0; i < 10000; ++i) ++drawn[drawPowerUp(random, c.hero, c.lives)];

    for (int id = 1; id <= 11; ++id) {
      SCOPED_TRACE(fmt::format("{} with {} lives, id {}", infoOf(c.hero).key, c.lives, id));
      const auto power = static_cast<PowerUp>(id);
      if (std::ranges::count(c.never, power) > 0) {
        EXPECT_EQ(drawn[power], 0);
      } else if (power == c.seldom) {
        EXPECT_THAT(drawn[power], AllOf(Gt(50), Lt(300)));
      } else {
        // Eleven equal shares of 10000 draws are about 909 each. With two powers ruled out and a
        // third one seldom, eight share nearly all the draws and get about 1230 each, so the band
        // has to hold both.
        EXPECT_THAT(drawn[power], AllOf(Gt(800), Lt(1350)));
      }
    }
  }
}

TEST(Box, StandsOnABlockAtEveryPointOfEveryArena) {
  TestLevel game;
  int arena = 0;
  for (const std::size_t points : {5, 3, 4, 2, 4}) {
    LevelState& level = game.enterQuiet(++arena);
    std::set<std::pair<double, double>> places;
    for (int i = 0; i < 60; ++i) {
      for (PowerUpBox* old : game.all<PowerUpBox>()) old->remove();
      // Removing the old box by hand bypasses the pickup, so the count is set back by hand too.
      level.powerupcount = 0;
      spawnpowerup(level);
      const PowerUpBox& box = *game.all<PowerUpBox>().at(0);
      if (!places.emplace(box.x, box.y).second) continue;

      const auto covers = [&level](Vec2 point) {
        return std::ranges::any_of(level.blocks, [point](const Handle<Actor>& block) {
          return block->body() && block->bounds().contains(point);
        });
      };
      SCOPED_TRACE(fmt::format("arena {} at {}, {}", arena, box.x, box.y));
      // y grows downward, so the top edge of the block lies between 45 and 47 below the box's
      // centre.
      EXPECT_TRUE(covers({box.x, box.y + 47}));
      EXPECT_FALSE(covers({box.x, box.y + 45}));
    }
    EXPECT_THAT(places, SizeIs(points));
  }
}

TEST(Box, FadesInJustAboveTheBackgroundAndBobs) {
  ShootingRange range;
  range.standAt({200, range.ledgeTop});
  spawnpowerup(range.level());
  const PowerUpBox& box = *range.all<PowerUpBox>().at(0);
  const double rest = box.y;
  EXPECT_EQ(range.layerOf(*range.level().background), 0);
  EXPECT_EQ(range.layerOf(box), 1);
  EXPECT_EQ(box.alpha, 0);

  range.run();
  for (int bobs = 0; bobs < 3; ++bobs) {
    range.runFor(500ms);
    EXPECT_EQ(box.alpha, 1);
    EXPECT_NEAR(box.y, rest - 9, 0.01);
    EXPECT_EQ(box.xScale, 1.2);
    range.runFor(500ms);
    EXPECT_NEAR(box.y, rest, 0.01);
    EXPECT_EQ(box.yScale, 1);
  }
}

TEST(Box, IsAloneOnTheFieldUntilTheHeroWalksIntoIt) {
  ShootingRange range;
  LevelState& level = range.level();
  spawnpowerup(level);
  spawnpowerup(level);
  ASSERT_THAT(range.all<PowerUpBox>(), SizeIs(1));
  const Handle<PowerUpBox> box = *range.all<PowerUpBox>()[0];
  // The bobbing would otherwise go on moving the box after it has been put level with the hero.
  box->cancelTweens();
  box->moveTo(range.player().position() + Vec2{200, 0});
  box->power = ammo;

  level.hurtlock = true;
  range.pushStick(range.right);
  range.run(45);
  EXPECT_FALSE(box);
  EXPECT_EQ(range.ammo(), 6);
  EXPECT_FALSE(level.hurtlock);
  spawnpowerup(level);
  EXPECT_THAT(range.all<PowerUpBox>(), SizeIs(1));
}

}  // namespace
}  // namespace game
