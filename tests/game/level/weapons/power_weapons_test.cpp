/*
 * Checks the weapons from power-up boxes: the shuriken, which kills by touch, and the bomb, the
 * explosive and the missile, which end in a blast. A test usually takes a box, fires once and
 * follows the returned handle, which turns false when the shot is gone. Explosion sounds, kill
 * counts and boom actors then tell what the shot did. Distances and frame counts depend on where
 * ShootingRange puts the hero, x = 700 unless a test moves it.
 */
#include "game/level/weapons/blast.hpp"
#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

// Shared by all the suites here; the aliases below merely give the tests separate suite names.
struct Armed : Test, ShootingRange {
  Handle<Shot> launch(PowerUp power) {
    take(power);
    return fireShot();
  }
  std::vector<Shape*> puffs() const {
    // Puffs are known by their grey fill alone. Erasing keeps the drawing order, so front() is the
    // rearmost puff and back() the foremost.
    std::vector<Shape*> found = all<Shape>();
    std::erase_if(found, [](const Shape* shape) { return shape->fill.color != grey(0.5); });
    return found;
  }
};

using PowerShot = Armed;
using Shuriken = Armed;
using Bomb = Armed;
using Explosive = Armed;
using Missile = Armed;
using Blast = Armed;

TEST_F(PowerShot, StartsAndFliesByItsKind) {
  struct Case {
    PowerUp power;
    const char* picture;
    // Height over the hero's centre. It is negated in the check because y grows downwards.
    double above;
    Vec2 velocity;
    double rotation;
    // Empty accepts any spin towards the side of flight, while 0 demands none.
    std::optional<double> spin;
  };
  // The cases are written for a throw to the right and mirrored by side: to the left the missile
  // must have velocity (-1100, -300), rotation -75 and spin -40.
  for (const double side : {left, right}) {
    face(side);
    for (const Case& c : {Case{PowerUp::shuriken, "star.png", 0, {1000, 0}, 0, {}},
                          Case{PowerUp::bomb, "explosive2.png", 70.5, {600, -400}, 0, 180},
                          Case{PowerUp::explosive, "explosive.png", 70.5, {600, -400}, 0, 0},
                          Case{PowerUp::missile, "rocket.png", 60.5, {1100, -300}, 75, 40}}) {
      SCOPED_TRACE(c.picture);
      const auto shot = launch(c.power);
      EXPECT_EQ(shot->fill.picture->name(), c.picture);
      EXPECT_THAT(shot->position() - player().position(), near(0, -c.above));
      EXPECT_THAT(shot->body()->velocity(), near(c.velocity.x * side, c.velocity.y));
      EXPECT_EQ(shot->rotation, c.rotation * side);
      const double spin = shot->body()->angularVelocity() * side;
      EXPECT_TRUE(c.spin ? std::abs(spin - *c.spin) < 0.01 : spin > 0) << spin;
      shot->remove();
    }
  }
  EXPECT_EQ(timesPlayed("snd/wav/shuriken.wav"), 2);
  EXPECT_EQ(timesPlayed("snd/wav/missile.wav"), 2);
}

TEST_F(PowerShot, GoesOffOnceOnACrowd) {
  int blasts = 0;
  for (const PowerUp power : {PowerUp::bomb, PowerUp::explosive, PowerUp::missile}) {
    // All three stand on one spot, so the shot can touch several in the same frame and still may
    // go off just once.
    for (int i = 0; i < 3; ++i) target(330, Subtyp::big);
    const auto shot = launch(power);
    ASSERT_TRUE(runUntil([&] { return !shot; }, 1s));
    // Leaves time for a second blast to show itself.
    runFor(4s);
    EXPECT_EQ(explosions(), ++blasts);
    // Both counts run on over the three weapons: 1, 2, 3 explosions and 3, 6, 9 kills.
    EXPECT_EQ(level().statistics.bigkills, 3 * blasts);
  }
}

TEST_F(Shuriken, KillsTwoOutrightAndNoMore) {
  const auto big = target(200, Subtyp::big);
  const auto second = target(400);
  const auto third = target(400);
  const auto star = launch(PowerUp::shuriken);
  run(30);
  EXPECT_FALSE(star);
  EXPECT_FALSE(big);
  // Two enemies share a place and the star has one kill left after the big one. Which of them
  // falls is open, but exactly one must.
  EXPECT_NE(!second, !third);
  EXPECT_EQ(ammo(), 5);
}

TEST_F(Shuriken, PassesPickupsAndEndsAtABlockOrAfterTwoSeconds) {
  const auto knife = fireShot();
  ASSERT_TRUE(runUntilSpent(knife));
  // Lifts the spent knife into the star's path.
  knife->y = player().y;
  const auto free = launch(PowerUp::shuriken);
  run(120);
  ASSERT_TRUE(free);
  // It flew to the right and is now left of the hero, so it has come round the screen.
  EXPECT_LT(free->x, player().x);
  run();
  EXPECT_FALSE(free);

  putWall({900, 850});
  const auto blocked = launch(PowerUp::shuriken);
  // The wall's near face is 900 - 34 - 700 = 166 away, and 12 frames at 1000 a second cover 200.
  run(12);
  EXPECT_FALSE(blocked);
}

TEST_F(Bomb, BouncesOffAWallAndGoesOffAfterThreeSeconds) {
  standAt({400, ledgeTop});
  putWall({800, 850});
  const auto bomb = launch(PowerUp::bomb);
  run(180);
  ASSERT_TRUE(bomb);
  // Kept from the last frame before the blast, as the handle is empty afterwards.
  const Vec2 place = bomb->position();
  EXPECT_LT(place.x, 700);
  run();
  EXPECT_FALSE(bomb);
  EXPECT_THAT(all(Typ::boom), ElementsAre(Property(&Node::position, place)));
}

TEST_F(Bomb, BurnsDownDuringAPauseAndThenKillsNothing) {
  const auto bystander = target(-200);
  const auto bomb = launch(PowerUp::bomb);
  togglePause();
  // Longer than the three-second fuse, which runs on while the game is paused.
  runFor(3100ms);
  EXPECT_FALSE(bomb);
  EXPECT_EQ(explosions(), 1);
  togglePause();
  // Gives a late blast the chance to kill the bystander, which stands only 200 away.
  run(5);
  EXPECT_TRUE(bystander);
}

TEST_F(Explosive, LiesInWaitUntilAnEnemyTouchesIt) {
  const auto mine = launch(PowerUp::explosive);
  // Well past the bomb's three seconds: this one has no fuse.
  runFor(10s);
  ASSERT_TRUE(mine);
  EXPECT_NEAR(mine->y, ledgeTop - 40.5, 1);

  const Handle<Enemy> ghost = putEnemy(Subtyp::ghost, mine->position() + Vec2{300, 0});
  ASSERT_TRUE(runUntil([&] { return !mine; }));
  EXPECT_FALSE(ghost);
}

TEST_F(Missile, PassesTheHeroAndOtherShotsAndGoesOffAtTheFirstBlock) {
  standAt({200, ledgeTop});
  const auto mine = launch(PowerUp::explosive);
  const auto missile = launch(PowerUp::missile);
  run(45);
  ASSERT_TRUE(missile);
  // It starts at 75 and turns by 40 a second; 45 frames are 0.75 seconds, which adds 30.
  EXPECT_NEAR(missile->rotation, 75 + 30, 0.1);

  ASSERT_TRUE(runUntil([&] { return !missile; }, 500ms));
  // The block it meets is the ledge itself, hence a boom close to the ledge's height.
  EXPECT_THAT(all(Typ::boom), ElementsAre(Field(&Node::y, DoubleNear(ledgeTop - 40, 20))));
  EXPECT_TRUE(mine);
}

TEST_F(Missile, SmokesForAsLongAsItIsThere) {
  // The smoke has to end both after a blast and after a plain removal.
  for (const bool goesOff : {true, false}) {
    const auto missile = launch(PowerUp::missile);
    run(33);
    ASSERT_THAT(puffs(), SizeIs(4));
    EXPECT_LT(puffs().front()->xScale, puffs().back()->xScale);
    EXPECT_GT(layerOf(*missile), layerOf(*puffs().back()));

    if (!goesOff) missile->remove();
    ASSERT_TRUE(runUntil([&] { return !missile; }));
    runFor(420ms);
    EXPECT_THAT(puffs(), IsEmpty());
  }
}

TEST_F(Blast, KillsWithin300AtOnceAlsoBehindAWallAndNothingLater) {
  putWall({550, 850});
  // Both centres are more than 300 away, so the enemy's own extent counts: 345 is still hit and
  // 355 is not.
  const auto inside = target(-345);
  const auto outside = target(355);
  spawnblast(level(), player().position(), gamestate.explosionSND);
  run();
  EXPECT_FALSE(inside);

  // Arrives within reach while the boom still shows; only the first moment of a blast kills.
  const auto late = target(200);
  run(10);
  EXPECT_THAT(showing("boom.png"), SizeIs(1));
  run(3);
  EXPECT_THAT(showing("boom.png"), IsEmpty());
  EXPECT_TRUE(outside);
  EXPECT_TRUE(late);
}

}  // namespace
}  // namespace game
