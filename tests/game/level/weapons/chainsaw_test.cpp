/*
 * Tests the chainsaw, which runs for 120 frames and then needs another 120 to fill its bar before
 * it can start again, with no ammo involved. Presses in between have no effect, and weaponSounds()
 * counts the starts.
 */
#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

struct Chainsaw : Test, ShootingRange {
  Chainsaw() : ShootingRange(Hero::brusk) {}

  std::vector<Shape*> saws() const { return showing("chainsaw.png"); }
  double bar() const { return level().reloadbar->width; }
};

TEST_F(Chainsaw, RunsTwoSecondsAndReloadsTwoWithoutAmmo) {
  player().ammo = 0;
  for (int frame = 0; frame < 120; ++frame) {
    fire();
    run();
    ASSERT_THAT(saws(), SizeIs(1));
  }
  EXPECT_EQ(bar(), 0);
  run();
  EXPECT_THAT(saws(), IsEmpty());

  run(60);
  EXPECT_EQ(bar(), 50);
  run(59);
  // 119 of 120 frames are 99.2 percent, which reads as 99, so the press below still starts
  // nothing.
  EXPECT_EQ(bar(), 99);
  fire();
  EXPECT_EQ(weaponSounds(), 1);

  run();
  EXPECT_EQ(bar(), 0);
  fire();
  EXPECT_EQ(weaponSounds(), 2);
  EXPECT_EQ(ammo(), 0);
}

TEST_F(Chainsaw, TurnsWithTheHeroAndKillsOnlyInFront) {
  const auto behind = target(-190, Subtyp::big);
  fire();
  run(20);
  EXPECT_THAT(saws()[0]->position() - player().position(), near(30, 15, 7.1));
  EXPECT_EQ(saws()[0]->rotation, -20);
  EXPECT_TRUE(behind);

  face(left);
  EXPECT_THAT(saws()[0]->position() - player().position(), near(-30, 15, 7.1));
  EXPECT_EQ(saws()[0]->rotation, 200);
  EXPECT_FALSE(behind);
}

TEST_F(Chainsaw, WaitsOutAPauseAndThenStopsNoSoundButItsOwn) {
  fire();
  run(118);
  togglePause();
  runFor(20s);
  ASSERT_THAT(saws(), SizeIs(1));

  const std::vector<Playback> bystanders = fillChannels();
  // Other sounds now hold all the channels. If the saw's end stopped a channel that it once had,
  // and not its own sound, one of these would fall silent.
  ASSERT_THAT(bystanders, SizeIs(Mixer::voices));
  togglePause();
  run(4);
  EXPECT_THAT(saws(), IsEmpty());
  EXPECT_THAT(bystanders, Each(Property(&Playback::playing, true)));
}

TEST_F(Chainsaw, FallsSilentWhenItStops) {
  runFor(5s);
  fire();
  run(119);
  // The running saw holds one channel, and after its stop that one alone is free again.
  EXPECT_THAT(fillChannels(), SizeIs(Mixer::voices - 1));
  run(2);
  EXPECT_THAT(fillChannels(), SizeIs(1));
}

}  // namespace
}  // namespace game
