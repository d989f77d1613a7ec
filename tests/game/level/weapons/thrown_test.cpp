/*
 * Checks the heroes' own throwing weapons: how they leave the hand, wound, come to rest and return
 * to the ammo. The hero is a constructor argument, so each test builds its own ShootingRange,
 * often a fresh one for each case. The usual path is a throw, runUntilSpent, which waits until the
 * shot has turned from a bullet into a collectable, and then the hero's touch, which removes the
 * shot and gives the ammo back. Sabers and the fist return by themselves, and their tests follow
 * that way home.
 */
#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

TEST(Throw, LeavesTheHerosCentreToTheSideItFaces) {
  struct Case {
    Hero hero;
    const char* picture;
    /// To the right.
    Vec2 velocity;
    // Both are spelled out because one does not always follow from the other by a change of sign:
    // the web has 225 and -45, the fist 0 and 180.
    double rotationLeft, rotationRight;
  };
  for (const Case& c : {Case{Hero::tekko, "img/knife.png", {1000, -400}, 20, -20},
                        Case{Hero::flappy, "img/egg.png", {1000, -400}, 20, -20},
                        Case{Hero::spiderman, "img/spiderweb.png", {1000, -400}, 225, -45},
                        Case{Hero::ironman, "img/fist.png", {700, 0}, 0, 180}}) {
    SCOPED_TRACE(c.picture);
    ShootingRange range(c.hero);
    // The first throw comes before the stick was ever touched.
    for (const double side : {1, -1}) {
      const auto shot = range.fireShot();
      EXPECT_EQ(shot->fill.picture->name(), c.picture);
      // No frame has run since the throw, so the place matches exactly and gravity has not yet
      // touched the velocity.
      EXPECT_EQ(shot->position(), range.player().position());
      EXPECT_THAT(shot->body()->velocity(), near(c.velocity.x * side, c.velocity.y));
      EXPECT_EQ(shot->rotation, side < 0 ? c.rotationLeft : c.rotationRight);
      // The others spin towards the side they fly to. The fist does not, and its product is not
      // above 0.
      EXPECT_EQ(shot->body()->angularVelocity() * side > 0, c.hero != Hero::ironman);
      // Makes the second throw go left, from the same spot as the first.
      range.face(range.left);
      range.run(5);
    }
  }
}

TEST(Throw, WoundsByTheWeaponAndComesBackAtOnce) {
  struct Case {
    Hero hero;
    int livesLeft;
    bool slows;
  };
  for (const Case& c :
       {Case{Hero::tekko, 4, false}, Case{Hero::flappy, 4, false}, Case{Hero::ironman, 3, false},
        Case{Hero::spiderman, 4, true}, Case{Hero::zombie, 4, false}}) {
    SCOPED_TRACE(infoOf(c.hero).key);
    ShootingRange range(c.hero);
    const int ammo = range.ammo();
    const auto big = range.target(400, Subtyp::big);
    range.fire();
    // A big enemy starts with 5 lives. The run stops in the frame of the hit, so the checks below
    // also prove that ammo and shot are settled in that very frame.
    ASSERT_TRUE(range.runUntil([&] { return big->lives < 5; }));

    EXPECT_EQ(big->lives, c.livesLeft);
    EXPECT_EQ(big->slowed, c.slows ? 400 : 0);
    EXPECT_EQ(range.timesPlayed("snd/wav/enemyhit.wav"), 1);
    EXPECT_EQ(range.ammo(), ammo);
    EXPECT_THAT(range.all<Shot>(), IsEmpty());
    // The fist's flame must go together with the fist.
    EXPECT_THAT(range.all<Emitter>(), IsEmpty());
  }
}

TEST(Throw, LiesHarmlessWhereItStoppedUntilTheHeroWalksIntoIt) {
  for (const Hero hero : {Hero::tekko, Hero::spiderman, Hero::ironman, Hero::joker}) {
    SCOPED_TRACE(infoOf(hero).key);
    ShootingRange range(hero);
    const int ammo = range.ammo();
    // Stops the shot shortly before the end of the ledge, where the hero can still walk to it.
    range.putWall({1380, 850});
    range.standAt({hero == Hero::joker ? 900.0 : 500.0, range.ledgeTop});
    const auto shot = range.fireShot();
    ASSERT_TRUE(range.runUntilSpent(shot));

    const Vec2 place = shot->position();
    // Stands right on the spent shot for 30 frames, which must neither hurt it, move the shot nor
    // give the ammo back.
    Enemy& passer = range.putStillEnemy(Subtyp::big, place - Vec2{0, 40});
    range.run(30);
    EXPECT_EQ(passer.lives, 5);
    EXPECT_EQ(shot->position(), place);
    EXPECT_EQ(range.ammo(), ammo - 1);
    // Clears the way before the hero walks to the shot.
    destroy(range.level(), passer);

    range.pushStick(range.right);
    ASSERT_TRUE(range.runUntil([&] { return !shot; }));
    // A pickup that was counted twice would show in these frames.
    range.run(30);
    EXPECT_EQ(range.ammo(), ammo);
    EXPECT_THAT(range.all<Emitter>(), IsEmpty());
  }
}

TEST(Throw, FliesThroughABoxAndNeitherHurtsNorStopsOnceThePlayIsOver) {
  ShootingRange range(Hero::ironman);
  spawnpowerup(range.level());
  // Without this the box's own movement would carry it out of the fist's path.
  range.all<PowerUpBox>()[0]->cancelTweens();
  range.all<PowerUpBox>()[0]->moveTo(range.player().position() + Vec2{200, 0});
  const auto fist = range.fireShot();
  // 30 frames at 700 a second are 350, well past the box at 200.
  range.run(30);
  EXPECT_THAT(fist->body()->velocity(), near(700, 0));

  range.level().roundover = true;
  // The fist is near x = 1050 now. Another 350 take it past this enemy at 1150 and the wall at
  // 1300, and with the round over neither may matter.
  const auto enemy = range.target(450);
  range.putWall({1300, 850});
  range.run(30);
  EXPECT_TRUE(enemy);
  EXPECT_THAT(fist->body()->velocity(), near(700, 0));
}

TEST(Knife, SticksWithItsPointAndBouncesOffWithItsHandle) {
  for (const bool pointFirst : {true, false}) {
    ShootingRange range;
    range.putWall({900, 850});
    const auto knife = range.fireShot();
    // The angle is set by hand and the spin stopped, so that the knife still has this angle when
    // it hits. The wall's face is 166 away, which ten frames at 1000 a second just cover.
    knife->rotation = pointFirst ? 180 : 0;
    knife->body()->setAngularVelocity(0);
    range.run(10);
    EXPECT_EQ(knife->typ, pointFirst ? Typ::collectable : Typ::bullet);
    EXPECT_EQ(knife->body()->velocity() == Vec2{}, pointFirst);
  }
}

TEST(Egg, CracksOrBreaksAndBouncesOnAsAPickup) {
  ShootingRange range(Hero::flappy);
  range.standAt({200, range.ledgeTop});
  int broken = 0;
  for (int i = 0; i < 90; ++i) {
    const auto egg = range.fireShot();
    ASSERT_TRUE(range.runUntilSpent(egg));
    const bool inPieces = egg->fill.picture->name() == "img/eggpiece.png";
    broken += inPieces;
    EXPECT_TRUE(inPieces || egg->fill.picture->name() == "img/egg2.png");
    // A broken egg throws five particles, a cracked one none.
    EXPECT_THAT(range.all(Typ::particle), SizeIs(inPieces ? 5 : 0));
    EXPECT_GT(egg->body()->velocity().x, 100);

    // It has a solid body: it does not sink into the ledge.
    range.run(10);
    EXPECT_LT(egg->y, range.ledgeTop);
    // Puts the egg on the hero to have it picked up; the 1400 ms that follow also let the
    // particles die.
    egg->moveTo(range.player().position());
    range.runFor(1400ms);
    // An assertion, because the next round relies on full ammo.
    ASSERT_EQ(range.ammo(), 5);
    ASSERT_THAT(range.all(Typ::particle), IsEmpty());
    range.standAt({200, range.ledgeTop});
  }
  // One egg in three should break: 30 of 90, with a standard deviation of about 4.5, so 13 leaves
  // nearly three of them to chance.
  EXPECT_NEAR(broken, 30, 13);
}

TEST(Sabers, FlyBothWaysAndWaitForEachOther) {
  ShootingRange range(Hero::vader);
  // Sends the left saber back early: 300 at 1000 a second take 18 frames, so after 25 one saber is
  // home and the other still out.
  range.target(-300);
  range.fire();
  const std::vector<Shot*> sabers = range.all<Shot>();
  ASSERT_THAT(sabers, SizeIs(2));
  EXPECT_THAT(sabers[0]->body()->velocity(), near(1000, -400));
  EXPECT_THAT(sabers[1]->body()->velocity(), near(-1000, -400));
  EXPECT_EQ(range.ammo(), 0);

  range.run(25);
  ASSERT_EQ(range.ammo(), 1);
  range.fire();
  // With one of two sabers back, the key must do nothing: no ammo is used and no second sound is
  // played.
  EXPECT_EQ(range.ammo(), 1);
  EXPECT_EQ(range.weaponSounds(), 1);
}

TEST(Sabers, ComeHomeThroughBlocksAtAPaceThatAPauseDoesNotRaise) {
  ShootingRange range(Hero::vader);
  // The newest shot is the saber that flies left, so the wall at 450 comes to stand on its way
  // back to the hero at 700.
  const auto saber = range.fireShot();
  ASSERT_TRUE(range.runUntilSpent(saber));
  range.putWall({450, 850});
  const auto distanceIn = [&](int frames) {
    const Vec2 from = saber->position();
    range.run(frames);
    return (saber->position() - from).length();
  };
  range.run(6);
  const double usual = distanceIn(6);
  range.togglePause();
  // A pace that grew with the time passed would make the saber jump after these five seconds.
  range.runFor(5s);
  range.togglePause();
  EXPECT_NEAR(distanceIn(6), usual, usual / 10);

  EXPECT_TRUE(range.runUntil([&] { return range.ammo() == 2; }));
  EXPECT_THAT(range.all<Shot>(), IsEmpty());
}

TEST(Fist, TrailsItsFlameBehindIt) {
  for (const double side : {-1, 1}) {
    ShootingRange range(Hero::ironman);
    range.face(side);
    range.putWall({700 + 400 * side, 850});
    const auto fist = range.fireShot();
    ASSERT_TRUE(range.runUntilSpent(fist));
    range.run(20);

    // The flame sits 30 behind the fist, and the red pixel 70 behind shows that it streams away
    // from it.
    EXPECT_THAT(fist->em->position(), near(fist->x - 30 * side, fist->y + 5));
    EXPECT_GT(range.pixelAt(fist->position() + Vec2{-70 * side, 5}).red, 200);
  }
}

TEST(Fist, ComesRoundTheScreenAndIsCaughtOnlyAfterTwoSeconds) {
  ShootingRange range(Hero::ironman);
  const auto fist = range.fireShot();
  range.runFor(1800ms);
  const Vec2 place = fist->position();
  // Laid on the hero for one frame before the two seconds are up, it must not be caught. Then it
  // goes back to its place and flies on.
  fist->moveTo(range.player().position());
  range.run();
  fist->moveTo(place);
  range.run();
  ASSERT_TRUE(fist);

  ASSERT_TRUE(range.runUntil([&] { return fist->x < 600; }));
  EXPECT_NEAR(fist->y, range.player().y, 1);
  // From the left edge to the hero at x = 700 the fist needs one second at 700 a second.
  ASSERT_TRUE(range.runUntil([&] { return !fist; }, 1100ms));
  EXPECT_EQ(range.ammo(), 2);
  EXPECT_THAT(range.all<Emitter>(), IsEmpty());
}

}  // namespace
}  // namespace game
