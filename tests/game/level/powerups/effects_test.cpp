/*
 * Gives the hero one power after another and watches the player, the caption, the statistics and
 * the enemies. take() applies a power at once, and time then passes only through the run
 * functions, so durations can be counted in frames of a sixtieth of a second. Shield and ring show
 * themselves by a sign on the hero, and blinking() turns the life of such a sign into a string
 * that the tests compare.
 */
#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

struct Effect : Test, ShootingRange {
  Text& caption() const { return *level().poweruplabel; }
  int pickups(PowerUp id) const { return level().statistics.pickups(id); }
  int pickupSounds() const { return timesPlayed("snd/wav/powerup pickup.wav"); }

  /// One mark for each quarter second that the sign lasts: '#' while it shows and '.' while it does not.
  std::string blinking(const Handle<Shape>& sign) {
    std::string marks;
    // The first sample falls 7 frames in and the others follow 15 frames apart, so each lands near
    // the middle of its quarter second and not on the edge of a blink. The loop ends when the sign
    // is gone and its handle empty, or at 50 marks if it never goes.
    for (run(7); sign && marks.size() < 50; run(15)) {
      marks += sign->visible ? '#' : '.';
      EXPECT_TRUE(player().inv);
    }
    EXPECT_FALSE(player().inv);
    return marks;
  }
};

TEST_F(Effect, IsHeardCountedAndNamedOverTheHero) {
  int id = 0;
  for (const char* label : {"SHURIKEN", "SHIELD", "LIFE", "BOMB", "RING", "EXPLOSIVE", "SPEED", "MISSILE",
                            "NUKE", "LASER", "AMMO"}) {
    take(static_cast<PowerUp>(++id));
    run();
    EXPECT_EQ(caption().text(), label);
    EXPECT_EQ(caption().alpha, 1);
    EXPECT_THAT(caption().position() - player().position(), near(0, -115));
    EXPECT_GT(layerOf(caption()), layerOf(player()));
    EXPECT_EQ(pickupSounds(), id);
  }
  EXPECT_THAT(level().statistics.pickupcounts, Each(1));
}

TEST_F(Effect, CaptionStandsAndThenFades) {
  take(PowerUp::bomb);
  runFor(2700ms);
  EXPECT_EQ(caption().alpha, 1);
  runFor(650ms);
  EXPECT_NEAR(caption().alpha, 0.5, 0.02);
  runFor(650ms);
  EXPECT_EQ(caption().alpha, 0);
}

TEST_F(Effect, AWeaponReplacesThePendingOneUnlessThatIsTheLaser) {
  take(PowerUp::bomb);
  take(PowerUp::missile);
  EXPECT_EQ(fireShot()->fill.picture->name(), "rocket.png");

  take(PowerUp::laser);
  take(PowerUp::shuriken);
  fire();
  take(PowerUp::explosive);
  EXPECT_EQ(level().statistics.laseruses, 1);
  EXPECT_EQ(player().power, std::nullopt);
  EXPECT_EQ(caption().text(), "LASER");
  EXPECT_EQ(pickups(PowerUp::shuriken) + pickups(PowerUp::explosive), 0);
  // The two refused boxes are heard as well, which makes five with the bomb, the missile and the
  // laser, but they do not count as pickups.
  EXPECT_EQ(pickupSounds(), 5);
}

TEST_F(Effect, ShieldProtectsForTenSecondsAndBlinksAtTheEnd) {
  take(PowerUp::shield);
  EXPECT_LT(layerOf(*player().shield), layerOf(player()));
  const auto ghost = target(0, Subtyp::ghost);
  // Thirty marks are 7.5 seconds of steady light and the ten after them 2.5 seconds of blinking,
  // ten seconds in all.
  EXPECT_EQ(blinking(player().shield), std::string(30, '#') + ".#.#.#.#.#");
  EXPECT_EQ(player().lives, 3);
  EXPECT_TRUE(ghost);
}

TEST_F(Effect, RingProtectsForFiveSecondsAndBlinksAtTheEnd) {
  take(PowerUp::ring);
  run();
  EXPECT_EQ(blinking(player().flame), std::string(10, '#') + ".#.#.#.#.#");
}

TEST_F(Effect, RingGoesWithTheHeroAndKillsOutrightAlsoWhileHidden) {
  const auto big = target(400, Subtyp::big);
  take(PowerUp::ring);
  pushStick(right);
  ASSERT_TRUE(runUntil([&] { return !big; }, 1s));
  releaseStick();

  ASSERT_TRUE(runUntil([this] { return !player().flame->visible; }));
  // The two targets bracket the reach of the flame: 145 is inside it and 155 outside.
  const auto within = target(-145);
  const auto beyond = target(155);
  run();
  EXPECT_FALSE(within);
  EXPECT_TRUE(beyond);
}

TEST_F(Effect, ANewProtectionReplacesTheOldWithoutAGapAndRunsItsFullTime) {
  for (const PowerUp first : {PowerUp::shield, PowerUp::ring}) {
    for (const PowerUp second : {PowerUp::shield, PowerUp::ring}) {
      take(first);
      // After 4.6 seconds even the ring, which lasts five, is still on, so the second power meets
      // a running one in all four pairs.
      runFor(4600ms);
      const Handle<Shape> old = first == PowerUp::shield ? player().shield : player().flame;
      take(second);
      EXPECT_FALSE(old);
      EXPECT_TRUE(player().inv);
      run();
      const bool shield = second == PowerUp::shield;
      EXPECT_THAT(blinking(shield ? player().shield : player().flame), SizeIs(shield ? 40 : 20));
    }
  }
}

TEST_F(Effect, ProtectionAndSpeedWaitOutAPause) {
  take(PowerUp::speed);
  take(PowerUp::shield);
  togglePause();
  runFor(15s);
  togglePause();
  EXPECT_EQ(player().maxspeed, 17);
  EXPECT_THAT(blinking(player().shield), SizeIs(40));
}

TEST_F(Effect, LifeAddsOneUpToSix) {
  for (const int lives : {4, 5, 6}) {
    take(PowerUp::life);
    EXPECT_EQ(player().lives, lives);
    EXPECT_EQ(level().shownlives, lives);
  }
  // The caption has faded out after four seconds, so an alpha of 0 below shows that a life beyond
  // the sixth is not named, although it is counted.
  runFor(5s);
  take(PowerUp::life);
  EXPECT_EQ(player().lives, 6);
  EXPECT_EQ(caption().alpha, 0);
  EXPECT_EQ(pickups(PowerUp::life), 4);
}

TEST_F(Effect, SpeedLastsTenSecondsFromTheLatestBox) {
  const auto stride = [this] {
    standAt({200, ledgeTop});
    pushStick(right);
    run(25);
    const double from = player().x;
    run();
    releaseStick();
    return player().x - from;
  };
  take(PowerUp::speed);
  runFor(6s);
  take(PowerUp::speed);
  // The second box should last until 10 seconds after it was taken. The first stride is measured
  // 26 frames after the 9.3 seconds, at about 9.73, and the second at about 10.17.
  runFor(9300ms);
  EXPECT_NEAR(stride(), 17, 0.01);
  EXPECT_NEAR(stride(), 11, 0.01);
}

TEST_F(Effect, NukeFlashesOnceAndKillsAllThatHaveFadedIn) {
  target(400, Subtyp::big);
  putEnemy(Subtyp::ghost, {30, 30});
  putEnemy(Subtyp::thief, {2000, 1150});
  spawnenemy(level());
  take(PowerUp::nuke);
  run();
  EXPECT_EQ(pixelAt({300, 400}), (Pixel{255, 255, 255, 255}));
  // Five for the big enemy and two each for the ghost and the thief. The one from spawnenemy has
  // not faded in yet and is the survivor counted below.
  EXPECT_EQ(level().score, 5 + 2 + 2);
  EXPECT_THAT(all<Enemy>(), SizeIs(1));
  EXPECT_EQ(explosions(), 1);
  run();
  EXPECT_THAT(all(Typ::boom), IsEmpty());
}

TEST_F(Effect, AmmoAddsOneThrowWhichIsTwoSabers) {
  take(PowerUp::ammo);
  EXPECT_EQ(ammo(), 6);
  enterQuiet(1, Hero::vader);
  take(PowerUp::ammo);
  EXPECT_EQ(ammo(), 4);
}

}  // namespace
}  // namespace game
