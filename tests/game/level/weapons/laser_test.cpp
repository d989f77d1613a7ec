/*
 * Checks the beam that a hero gets from a laser box: its reach and sparks, its answer to the fire
 * key, its lifetime, and what it does to its sound channel. The fixture takes the box and holds
 * the key down before a test body starts, so the tests begin with fire held and a handle on the
 * beam.
 */
#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

struct Laser : Test, ShootingRange {
  Laser() {
    take(PowerUp::laser);
    keyDown("c");
    beam = *all(Typ::boom).at(0);
  }

  std::size_t sparks() const {
    return std::ranges::count_if(all<Shape>(), [](const Shape* shape) { return shape->width == 17; });
  }

  Handle<Actor> beam;
};

TEST_F(Laser, ReachesAcrossTheScreenFromTheSideThatTheHeroFaces) {
  // Out of the beam's way while the hero faces right; the turn to the left has to kill it.
  const auto behind = target(-400, Subtyp::big);
  run(31);
  EXPECT_NEAR(beam->bounds().left, player().x + 55, 5);
  EXPECT_NEAR(beam->bounds().width(), 2048, 0.01);
  EXPECT_NEAR(beam->y, player().y, 5);
  EXPECT_EQ(sparks(), 10U);
  EXPECT_TRUE(behind);

  face(left);
  EXPECT_NEAR(beam->bounds().right, player().x - 55, 5);
  EXPECT_FALSE(behind);
}

TEST_F(Laser, IsHiddenSilentAndHarmlessUnlessFireIsHeld) {
  run(2);
  keyUp("c");
  run();
  // Placed a frame after the key went up, so it never stands in a lit beam.
  const auto enemy = target(400);
  run(30);
  EXPECT_FALSE(beam->visible);
  // Letting go mutes the sound but does not stop it.
  EXPECT_TRUE(level().laseraudio.playing());
  EXPECT_EQ(level().laseraudio.volume(), 0);
  EXPECT_EQ(sparks(), 0U);
  EXPECT_TRUE(enemy);

  keyDown("c");
  run();
  EXPECT_TRUE(beam->visible);
  EXPECT_EQ(level().laseraudio.volume(), 1);
  EXPECT_FALSE(enemy);
  EXPECT_EQ(ammo(), 5);
}

TEST_F(Laser, EndsAfter250TicksHeldOrNotButForAPause) {
  // These 50 held frames and the 100 released ones leave the beam alive, and the next one ends it.
  // The 10 paused frames do not count.
  run(50);
  keyUp("c");
  togglePause();
  run(10);
  togglePause();
  run(100);
  ASSERT_TRUE(beam);
  run();
  EXPECT_FALSE(beam);
  EXPECT_FALSE(level().laseraudio.playing());
}

TEST_F(Laser, NeitherMutesNorStopsTheSoundThatTookOverItsChannel) {
  run(145);
  keyUp("c");
  togglePause();
  runFor(20s);
  const std::vector<Playback> bystanders = fillChannels();
  // With every voice taken, the laser's own old channel now belongs to a bystander.
  ASSERT_THAT(bystanders, SizeIs(Mixer::voices));
  togglePause();

  // Ten frames after the 145 cross the end of the beam, so both muting and stopping get their
  // chance to hit a bystander.
  for (int frame = 0; frame < 10; ++frame) {
    run();
    ASSERT_THAT(bystanders, Each(Property(&Playback::volume, 1)));
  }
  EXPECT_FALSE(beam);
}

TEST_F(Laser, LeavesNoChannelMutedWhenThePlayEnds) {
  keyUp("c");
  run(5);
  // A copy, so that the sound can still be asked once the play is over.
  const Playback hum = level().laseraudio;
  gameover(level());
  run(2);
  EXPECT_FALSE(hum.playing());

  runFor(20s);
  EXPECT_THAT(fillChannels(), AllOf(SizeIs(Mixer::voices), Each(Property(&Playback::volume, 1))));
}

}  // namespace
}  // namespace game
