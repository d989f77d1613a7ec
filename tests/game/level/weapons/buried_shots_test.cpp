/*
 * Throws weapons from spots inside or behind the last arena's blocks, where they end up out of
 * reach, and checks that the ammo then comes back by itself and only once. The counterpart checks
 * throws whose ammo must not return in that way, because the shot sticks out or flies back on its
 * own.
 */
#include "game/level/weapons/blob.hpp"
#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;

/// Throws from a spot of the last arena, as a hero who glides through it can, and looks on from afar.
void throwFrom(ShootingRange& range, Hero hero, Vec2 spot) {
  range.enterQuiet(5, hero);
  // Just enough for one throw, so the count drops to 0 and whatever it shows later has come back.
  range.player().ammo = hero == Hero::vader ? 2 : 1;
  range.hoverAt(spot);
  range.fire();
  range.hoverAt({1024, 800});
}

TEST(BuriedShot, GivesItsAmmoBackOnce) {
  struct Case {
    const char* where;
    Hero hero;
    Vec2 spot;
  };
  ShootingRange range;
  for (const Case& c : {Case{"in the centre block", Hero::joker, {1000, 1400}},
                        Case{"in the centre block", Hero::ironman, {1000, 1400}},
                        Case{"in the centre block", Hero::tekko, {1000, 1380}},
                        Case{"in the centre block", Hero::zombie, {930, 1380}},
                        Case{"wrapped under the bottom floor", Hero::joker, {750, -10}},
                        Case{"behind a side panel", Hero::spiderman, {200, 1400}}}) {
    SCOPED_TRACE(fmt::format("hero {} {}", indexOf(c.hero), c.where));
    throwFrom(range, c.hero, c.spot);
    range.runFor(5s);
    EXPECT_EQ(range.ammo(), 1);
    EXPECT_EQ(range.all<Shot>().size() + range.all<Blob>().size(), 0U);
  }
}

TEST(BuriedShot, IsNotOneThatSticksOutHighUpOrFindsItsOwnWayBack) {
  ShootingRange range;
  for (const Hero hero : {Hero::joker, Hero::ironman, Hero::spiderman, Hero::zombie}) {
    throwFrom(range, hero, {1350, 45});
    range.runFor(5s);
    EXPECT_EQ(range.ammo(), 0) << indexOf(hero);
  }

  throwFrom(range, Hero::vader, {1000, 1500});
  // From farther away the sabers need longer to return, so they are still out after 600
  // milliseconds and then bring both units back.
  range.hoverAt({1900, 1400});
  range.runFor(600ms);
  EXPECT_EQ(range.ammo(), 0);
  EXPECT_TRUE(range.runUntil([&] { return range.ammo() == 2; }));
}

}  // namespace
}  // namespace game
