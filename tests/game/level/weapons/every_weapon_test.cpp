/*
 * Runs the same tests over whole lists of weapons and protections, each described by a Gear with
 * its hero, the power to take, the distance at which it hits and the counter of its uses. WithGear
 * builds the range for the hero of the current entry, and equip() hands over the power if there is
 * one. Four names for this one fixture carry four lists, so a test chooses the gear it covers by
 * the suite it is declared in.
 */
#include "game/level/weapons/blob.hpp"
#include "game/level/weapons/shooting_range.hpp"

namespace game {
namespace {

using namespace platform;
using namespace test;
using namespace testing;

/// A weapon or a protection, and how to come by it.
struct Gear {
  const char* name;
  Hero hero = Hero::tekko;
  std::optional<PowerUp> power;
  /// How far ahead it meets an enemy that stands on the hero's ledge.
  double reach = 500;
  // Set for the power weapons only. It is null for the rest, so check it before use; the collapse
  // test then falls back on counting sounds.
  int Statistics::*uses = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and, through PrintToStringParamName, builds
// the test names from it. Each name must therefore be unique within its list and made of letters,
// digits and underscores.
void PrintTo(const Gear& gear, std::ostream* out) { *out << gear.name; }

const std::vector<Gear> ownWeapons{
    {"knife", Hero::tekko},   {"egg", Hero::flappy},  {"sabers", Hero::vader},        {"fist", Hero::ironman},
    {"web", Hero::spiderman}, {"blob", Hero::zombie}, {"card", Hero::joker, {}, 250},
};
const Gear chainsaw{"chainsaw", Hero::brusk, {}, 140};
const std::vector<Gear> powerWeapons{
    {"shuriken", Hero::tekko, PowerUp::shuriken, 500, &Statistics::shurikenuses},
    {"bomb", Hero::zombie, PowerUp::bomb, 350, &Statistics::bombuses},
    {"explosive", Hero::vader, PowerUp::explosive, 350, &Statistics::explosiveuses},
    {"missile", Hero::brusk, PowerUp::missile, 850, &Statistics::missileuses},
    {"laser", Hero::joker, PowerUp::laser, 850, &Statistics::laseruses},
};
const std::vector<Gear> otherEffects{
    {"shield", Hero::tekko, PowerUp::shield},
    {"ring", Hero::zombie, PowerUp::ring},
    {"speed", Hero::ironman, PowerUp::speed},
    {"nuke", Hero::vader, PowerUp::nuke},
};

std::vector<Gear> joined(std::initializer_list<std::vector<Gear>> lists) {
  std::vector<Gear> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

class WithGear : public TestWithParam<Gear>, public ShootingRange {
 protected:
  // The base is built before the gear member below is bound, so the hero has to come from
  // GetParam() here.
  WithGear() : ShootingRange(GetParam().hero) {}

  void equip() {
    if (gear.power) take(*gear.power);
  }
  void startAnew() {
    enterQuiet(1, gear.hero);
    standAt({700, ledgeTop});
  }
  void pressFireZone() { press(level().controls.firezone->position(), 1); }
  void expectGameOverScreen() {
    ASSERT_TRUE(runUntil([this] { return sceneName() == "gameover"; }, 1500ms));
    runFor(3s);
    EXPECT_EQ(errors.str(), "");
  }

  const Gear& gear = GetParam();
};

using OwnThrow = WithGear;
using PowerWeapon = WithGear;
using AnyWeapon = WithGear;
using AnyGear = WithGear;

const PrintToStringParamName named;
INSTANTIATE_TEST_SUITE_P(, OwnThrow, ValuesIn(ownWeapons), named);
INSTANTIATE_TEST_SUITE_P(, PowerWeapon, ValuesIn(powerWeapons), named);
INSTANTIATE_TEST_SUITE_P(, AnyWeapon, ValuesIn(joined({ownWeapons, {chainsaw}, powerWeapons})), named);
INSTANTIATE_TEST_SUITE_P(, AnyGear, ValuesIn(joined({ownWeapons, {chainsaw}, powerWeapons, otherEffects})),
                         named);

TEST_P(AnyWeapon, KillsOnTheSideThatTheHeroFaces) {
  for (const double side : {left, right}) {
    SCOPED_TRACE(side);
    startAnew();
    // Hero and enemy stand evenly about x 700: with a reach of 500 to the right, he is at 450 and
    // it at 950.
    standAt({700 - side * gear.reach / 2, ledgeTop});
    face(side);
    equip();
    const auto enemy = target(side * gear.reach);
    pressFireZone();

    EXPECT_TRUE(runUntil([&] { return !enemy; }, 1100ms));
    EXPECT_EQ(level().score, 1);
    EXPECT_EQ(player().lives, 3);
  }
}

TEST_P(OwnThrow, NeedsAmmoAndTwentyFramesSinceTheLast) {
  const int cost = gear.hero == Hero::vader ? 2 : 1;
  player().ammo = 0;
  fire();
  EXPECT_EQ(weaponSounds(), 0);

  player().ammo = 4;
  fire();
  run(19);
  togglePause();
  // These five frames must not count towards the cooldown. It stands at 19 of 20 here, and the one
  // frame after the pause completes it.
  run(5);
  fire();
  EXPECT_EQ(ammo(), 4 - cost);
  EXPECT_EQ(weaponSounds(), 1);

  togglePause();
  run();
  fire();
  EXPECT_EQ(ammo(), 4 - 2 * cost);
  EXPECT_EQ(weaponSounds(), 2);
}

TEST_P(OwnThrow, ComesBackOnceWhenItHitsSeveralEnemiesInOneStep) {
  player().ammo = 2;
  std::vector<Handle<Enemy>> crowd;
  for (int i = 0; i < 4; ++i) crowd.push_back(target(gear.reach));
  fire();
  ASSERT_TRUE(runUntil([this] { return level().score > 0; }));
  run(2);

  EXPECT_EQ(level().score, gear.hero == Hero::joker ? 2 : 1);
  // A throw takes both sabers, and two frames after the first hit only one of them is back.
  EXPECT_EQ(ammo(), gear.hero == Hero::vader ? 1 : 2);
}

TEST_P(OwnThrow, IsNeitherLostNorDoubledInALongFight) {
  enter(2, gear.hero);
  const int atStart = ammo();
  level().spawninterval = 20;
  // An ammo box would change the sum that is checked in each frame.
  level().timers.poweruptimer.cancel();
  player().inv = true;

  Random hands(7);
  for (int frame = 0; frame < 3000; ++frame) {
    if (frame % 40 == 0) pushStick(hands.between(0, 1) == 0 ? left : right);
    if (hands.between(0, 20) == 0) keyDown(" ");
    if (hands.between(0, 5) == 0) fire();
    run();
    // Each unit of ammo is either in the hero's count or out on the field as a Shot or a Blob, so
    // the sum stays the same from throw to return.
    ASSERT_EQ(ammo() + all<Shot>().size() + all<Blob>().size(), atStart) << "in frame " << frame;
  }
  EXPECT_GT(weaponSounds(), atStart);
}

TEST_P(OwnThrow, IsSpentAtLavaAsAtABlock) {
  enterQuiet(2, gear.hero);
  player().inv = true;
  Actor& lava = *level().lavapool;
  // moveTo sets the centre, so half the width puts the near edge of the lava 150 ahead of the
  // hero.
  lava.moveTo(player().position() + Vec2{lava.width / 2 + 150, -30});
  fire();

  const auto spent = [this] {
    return gear.hero == Hero::zombie ? all<Blob>().at(0)->iddle : !all(Typ::collectable).empty();
  };
  run(2);
  EXPECT_FALSE(spent());
  EXPECT_TRUE(runUntil(spent, 200ms));
}

TEST_P(PowerWeapon, FiresOnceInPlaceOfTheOwnWithoutAmmoOrCooldown) {
  equip();
  player().ammo = 0;
  // Either a running cooldown or an ammo of 0 would stop an ordinary throw. The power weapon has
  // to fire all the same and leave both values as they are.
  level().shotcooldown = 3;
  fire();
  EXPECT_EQ(level().statistics.*gear.uses, 1);
  EXPECT_EQ(ammo(), 0);
  EXPECT_EQ(level().shotcooldown, 3);
  EXPECT_EQ(weaponSounds(), 0);

  runFor(2600ms);
  player().ammo = 2;
  fire();
  EXPECT_EQ(level().statistics.*gear.uses, 1);
  EXPECT_EQ(weaponSounds(), 1);
}

/// Frames after the press: just made, in flight, about to land, just landed, and at rest.
constexpr std::array moments{0, 1, 14, 33, 35, 38, 40, 75, 130};

TEST_P(AnyGear, EndsWithThePlayAtAnyMoment) {
  for (const int frames : moments) {
    SCOPED_TRACE(frames);
    startAnew();
    equip();
    keyDown("c");
    run(frames);
    gameover(level());
    run(2);

    for (const Blob* blob : all<Blob>()) EXPECT_TRUE(blob->empty());
    EXPECT_THAT(all<Emitter>(), IsEmpty());
    expectGameOverScreen();
  }
}

TEST_P(AnyGear, StandsStillDuringAPause) {
  const auto positions = [this] {
    std::vector<Vec2> found;
    for (const Actor* actor : all<Actor>()) {
      if (actor->body()) found.push_back(actor->position());
    }
    // The bodies of a blob belong to its balls, so the first ball stands for the whole.
    for (const Blob* blob : all<Blob>()) found.push_back((*blob)[0].position());
    return found;
  };
  equip();
  keyDown("c");
  for (int pauses = 0; pauses < 8; ++pauses) {
    run(7);
    togglePause();
    run(3);
    const std::vector<Vec2> before = positions();
    run(5);
    EXPECT_EQ(positions(), before);
    togglePause();
  }

  togglePause();
  // Longer than the ten seconds of the shield and the speed, so a timer that ignored the pause
  // would run out here.
  runFor(11s);
  fire();
  runFor(5s);
  togglePause();
  runFor(1s);
  gameover(level());
  expectGameOverScreen();
}

TEST_P(AnyWeapon, FiresHarmlesslyDuringTheCollapse) {
  for (const int frames : {0, 1, 2, 40, 83}) {
    SCOPED_TRACE(frames);
    startAnew();
    equip();
    target(gear.reach);
    const int soundsBefore = weaponSounds();
    gameover(level());
    run(frames);
    pressFireZone();

    EXPECT_EQ(gear.uses ? level().statistics.*gear.uses : weaponSounds() - soundsBefore, 1);
    ASSERT_TRUE(runUntil([this] { return level().blocks.empty(); }));
    // The enemy stands within reach, but nothing that happens to it during the collapse may score.
    EXPECT_EQ(level().score, 0);
    expectGameOverScreen();
  }
}

}  // namespace
}  // namespace game
