/*
 * Tests the joker's card, which flies almost flat, kills two enemies outright and gives its ammo
 * back after the second kill but not after a single one. The distances of the targets decide which
 * enemies it meets, and the score and the ammo tell how the throw ended.
 */
#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

TEST(Card, FliesFlatAndSpinsTheWayItGoes) {
  for (const double side : {-1, 1}) {
    ShootingRange range(Hero::joker);
    range.face(side);
    const auto card = range.fireShot();
    EXPECT_THAT(card->body()->velocity(), near(1000 * side, -200));
    EXPECT_GT(card->body()->angularVelocity() * side, 0);
    // A fifth of gravity's 1500, for a third of a second.
    range.run(20);
    EXPECT_THAT(card->body()->velocity(), near(1000 * side, -100));
  }
}

TEST(Card, KillsTwoOutrightAndIsBackBeforeTheCooldownEnds) {
  ShootingRange range(Hero::joker);
  const auto big = range.target(170, Subtyp::big);
  const auto second = range.target(250);
  const auto third = range.target(280);
  const auto card = range.fireShot();
  // 300 milliseconds are 18 frames and the cooldown takes 20, so the card is back while throwing
  // is still barred. The fire() below therefore changes nothing and the ammo stays at 1.
  ASSERT_TRUE(range.runUntil([&] { return !card; }, 300ms));

  EXPECT_FALSE(big);
  EXPECT_FALSE(second);
  EXPECT_TRUE(third);
  EXPECT_EQ(range.timesPlayed("snd/wav/enemyhit.wav"), 0);
  range.fire();
  EXPECT_EQ(range.ammo(), 1);
}

TEST(Card, StaysOutAfterOneKill) {
  ShootingRange range(Hero::joker);
  range.target(200);
  // The wall gives the card something to end on after its only kill.
  range.putWall({1200, 850});
  ASSERT_TRUE(range.runUntilSpent(range.fireShot()));
  EXPECT_EQ(range.level().score, 1);
  EXPECT_EQ(range.ammo(), 0);
}

TEST(Card, HasAPictureOfItsOwnInTheFourthArena) {
  ShootingRange range(Hero::joker);
  for (int arena = 1; arena <= 5; ++arena) {
    range.enterQuiet(arena, Hero::joker);
    const char* picture = arena == 4 ? "img/playing card.jpg" : "playing card.png";
    EXPECT_EQ(static_cast<Shape&>((*range.level().ammogroup)[0]).fill.picture->name(), picture);
    EXPECT_EQ(range.fireShot()->fill.picture->name(), picture);
  }
}

}  // namespace
}  // namespace game
