/*
 * Drives the hero through jumps, walls, crowds and screen edges, and checks its look and what it
 * carries along. Most tests put the hero at a chosen spot, push the stick and watch its position
 * or velocity frame by frame. The helpers roam and meetAtTheEdge do so at random but from fixed
 * seeds, so a failing run can be repeated. Each enterQuiet starts a new level, so the player is
 * fetched again after it.
 */
#include "game/level/arena/solids.hpp"
#include "support/geometry_matchers.hpp"
#include "support/test_level.hpp"

namespace {

using namespace game;
using namespace platform;
using test::isAt;
using test::TestLevel;

// Heights of the tops that the hero stands on; y grows downwards, so the ledge is the 300 higher
// one.
constexpr double sideFloor = 1253.37;
constexpr double longLedge = 953.37;
/// 4:3, 16:9, and the widest and the tallest that there are.
constexpr std::array<PixelSize, 4> screens{{{1024, 768}, {1280, 720}, {2000, 500}, {500, 1000}}};

double feetOf(const Shape& shape) { return shape.bounds().bottom; }

/// How far two rectangles reach into each other, sideways and upright.
Vec2 overlap(const Bounds& a, const Bounds& b) {
  // A negative value is the gap between them. Spans 0 to 100 and 90 to 200 give 10, while 0 to 100
  // and 130 to 200 give -30. The rectangles overlap only if both values are positive.
  return {std::min(a.right - b.left, b.right - a.left), std::min(a.bottom - b.top, b.bottom - a.top)};
}

TEST(HeroJump, ReachesALedge300HigherAndCannotBeRepeatedInTheAir) {
  TestLevel rig;
  rig.enterQuiet(5);
  rig.standAt({300, sideFloor});
  for (int frame = 0; frame < 40; ++frame) {
    // Pressing again in each frame would start a second jump if one were possible in the air. The
    // hero stays airborne for all 40 frames, so one sound is expected.
    rig.keyDown(" ");
    // The push comes late, when the hero has already risen, so that it moves over the ledge and
    // lands on it.
    if (frame == 12) rig.pushStick(1);
    rig.run();
  }
  rig.run(10);
  EXPECT_EQ(rig.timesPlayed("snd/wav/jump - ninja.wav"), 1);
  EXPECT_NEAR(feetOf(rig.player()), longLedge, 1);
}

TEST(HeroJump, FlappyFlapsAtAnyMoment) {
  TestLevel rig;
  rig.enterQuiet(1, Hero::flappy);
  for (int flaps = 1; flaps <= 3; ++flaps) {
    rig.tapJump();
    // A flap sets the upward speed to 1500 whatever it was before; it doesn't add to it.
    EXPECT_THAT(rig.player().body()->velocity(), isAt({0, -1500}));
    EXPECT_EQ(rig.timesPlayed("snd/wav/jump - flappy.wav"), flaps);
    rig.run(5);
  }
}

TEST(HeroJump, IsNotCutShortByALedgeThatEndsInsideTheWallItRunsAt) {
  for (const PixelSize screen : {screens[0], screens[1], screens[2], screens[3], PixelSize{1000, 1000}}) {
    TestLevel rig({.screen = screen});
    rig.enterQuiet(3);
    Player& player = rig.player();
    rig.pushStick(-1);
    for (const double speed : {11, 17}) {
      // Small steps in the starting height vary where along the wall the jump meets the end of the
      // ledge.
      for (double start = 445; start < 475; start += 3) {
        // Position, speed and velocity are set by hand, so each run starts alike without a new
        // level.
        player.moveTo({742, start});
        player.maxspeed = speed;
        player.temppercent = 1;
        player.body()->setVelocity({0, -1500});
        // At most 122 units are to be climbed, so running out of time means that something stopped
        // the jump.
        EXPECT_TRUE(rig.runUntil([&] { return player.y < 350; }, 200ms))
            << screen.width << ", speed " << speed << " from " << start;
      }
    }
  }
}

/// Runs and jumps at random through an empty arena.
void roam(TestLevel& rig, int number, double speed) {
  const LevelState& level = rig.enterQuiet(number);
  Player& player = rig.player();
  player.inv = true;
  player.maxspeed = speed;
  Random dice(number);
  int framesOnFloor = 0;
  int framesUnseen = 0;
  for (int frame = 0; frame < 6000; ++frame) {
    // The direction is drawn again about once in 91 frames, and it may stay the same.
    if (frame == 0 || dice.between(0, 90) == 0) rig.pushStick(dice.between(0, 1) == 0 ? -1 : 1);
    rig.run();
    const auto where = [&] { return fmt::format("frame {} at {}, {}", frame, player.x, player.y); };

    // At the screen's edges it may have been put anywhere.
    const Vec2 seen = overlap(player.bounds(), level.screen);
    // The hero counts as at the edge when less than 20 units of it show in either direction. It
    // may pass through that state, but 60 such frames in a row mean that it is lost.
    const bool atEdge = std::min(seen.x, seen.y) < 20;
    framesUnseen = atEdge ? framesUnseen + 1 : 0;
    ASSERT_LT(framesUnseen, 60) << where();

    bool onFloor = false;
    bool touching = false;
    for (const Handle<Actor>& block : level.blocks) {
      // A block without a body can't stop anyone.
      if (!block->body()) continue;
      const Vec2 depth = overlap(player.bounds(), block->bounds());
      // The smaller depth counts, because standing on a wide floor overlaps far sideways but
      // hardly at all upright.
      ASSERT_TRUE(atEdge || std::min(depth.x, depth.y) < 20) << where();
      // A gap of less than 20 units in both directions is near enough to jump from, be it floor or
      // wall.
      touching |= std::min(depth.x, depth.y) > -20;
      // Feet level with the top are not enough: more than 20 units of the hero must be over the
      // block.
      onFloor |= depth.x > 20 && std::abs(feetOf(player) - block->bounds().top) < 1;
    }
    framesOnFloor = onFloor ? framesOnFloor + 1 : 0;

    if (dice.between(0, 25) != 0) continue;
    rig.tapJump();
    const bool jumped = player.body()->velocity().y == -1500;
    // The contacts were measured before the tap. A jump may fail only if the hero has had less
    // than three frames on a floor, and may succeed only close to a block.
    ASSERT_TRUE(jumped || framesOnFloor < 3) << where();
    ASSERT_TRUE(!jumped || touching) << where();
  }
}

TEST(HeroRoaming, NeverMissesAJumpEntersABlockOrGetsLostBeyondAnEdge) {
  for (const PixelSize screen : screens) {
    TestLevel rig({.screen = screen});
    for (int number = 1; number <= 5; ++number) {
      for (const double speed : {11, 17}) {
        SCOPED_TRACE(fmt::format("level {}, {}x{}, speed {}", number, screen.width, screen.height, speed));
        roam(rig, number, speed);
      }
    }
  }
}

TEST(HeroRoaming, IsStoppedByTheThinnestWallAtTheHighestSpeed) {
  TestLevel rig;
  rig.enterQuiet(3);
  rig.standAt({420, 663.37});
  rig.player().maxspeed = 17;
  rig.pushStick(1);
  rig.runFor(5s);
  // Five seconds of pushing must leave its right side at the wall's face, at about 633.
  EXPECT_NEAR(rig.player().bounds().right, 633, 10);
  // Being pressed against the wall must not cost it the jump.
  rig.tapJump();
  EXPECT_EQ(rig.player().body()->velocity().y, -1500);
}

TEST(HeroRoaming, IsNotShovedThroughAWallByEnemiesAtItsBack) {
  struct Case {
    int level;
    Vec2 feet;
    double side;
  };
  TestLevel rig;
  for (const Case& c : {Case{1, {1925, 653.37}, 1}, Case{1, {123, 653.37}, -1}, Case{3, {580, 663.37}, 1}}) {
    for (const int enemies : {1, 2, 4, 8}) {
      rig.enterQuiet(c.level);
      rig.standAt(c.feet);
      Player& player = rig.player();
      player.inv = true;
      player.maxspeed = 17;
      for (int i = 0; i < enemies; ++i) {
        // The enemies start 150 units behind the hero and walk the way it is pushing. They all
        // start at one spot, so their pushes add up.
        rig.putEnemy(i % 2 == 0 ? Subtyp::big : Subtyp::thief, c.feet - Vec2{150 * c.side, 50}).iddledir =
            c.side < 0 ? Direction::left : Direction::right;
      }
      rig.pushStick(c.side);
      // Multiplying by side measures the way towards the wall for both directions; more than 100
      // units would be through it.
      EXPECT_FALSE(rig.runUntil([&] { return c.side * (player.x - c.feet.x) > 100; }, 5s))
          << c.feet.x << ", " << enemies << " enemies";
    }
  }
}

/// A shielded hero runs and jumps about at one side of the screen while three enemies come across it.
void meetAtTheEdge(TestLevel& rig, int seed) {
  // The game's own chance is seeded before the level is entered, so the whole run depends on the
  // seed alone.
  rig.platform.random = Random(seed);
  Random dice(seed);
  // The seed also picks the place: 18 gives level 4 and, as 18 / 5 = 3 is odd, the left side.
  const LevelState& level = rig.enterQuiet(seed % 5 + 1);
  const double side = seed / 5 % 2 == 0 ? 1 : -1;
  const double edge = side > 0 ? level.screen.right : level.screen.left;
  Player& player = rig.player();
  player.inv = true;
  rig.standAt({edge - 100 * side, sideFloor});
  for (int i = 0; i < 3; ++i) {
    const Subtyp kind = dice.pick(std::array{Subtyp::none, Subtyp::big, Subtyp::thief});
    // They start 100, 250 and 400 units inside the opposite edge and walk out over it, which
    // brings them in at the hero's side.
    rig.putEnemy(kind, {2048 - edge + side * (100 + 150 * i), 1200}).iddledir =
        side > 0 ? Direction::left : Direction::right;
  }

  for (int frame = 0; frame < 560; ++frame) {
    if (frame % 20 == 0) {
      // The remainder gives the short way round: a hero that has just crossed to 30 units inside
      // the other edge is 30 from this one, not nearly a screen away.
      const double toEdge = std::remainder(edge - player.x, level.screen.width());
      // Farther than 150 units off it is steered back to the edge; closer in, its direction is
      // random.
      rig.pushStick(std::abs(toEdge) > 150 ? std::copysign(1, toEdge) : 2 * dice.between(0, 1) - 1);
    }
    if (dice.between(0, 40) == 0) rig.keyDown(" ");
    rig.run();
    ASSERT_FALSE(isBehindSidePanel(player.position())) << "the hero, seed " << seed;
    for (const Handle<Enemy>& enemy : level.enemies) {
      // A handle in the list can be empty once its enemy is gone.
      ASSERT_FALSE(enemy && isBehindSidePanel(enemy->position())) << "an enemy, seed " << seed;
    }
  }
}

TEST(HeroRoaming, IsNotShovedOffASideFloorOfTheWidestScreen) {
  TestLevel rig({.screen = {1920, 1016}});
  // Each seed stands for one fixed run of level, side, enemies and moves.
  for (const int seed : {5, 18, 122, 207, 227, 300, 435}) meetAtTheEdge(rig, seed);
}

TEST(HeroRoaming, IsNotShovedThroughTheColumnUnderASideFloor) {
  TestLevel rig;
  for (const double side : {-1, 1}) {
    for (const int enemies : {2, 8}) {
      rig.enterQuiet(3);
      // They fall through the pit together, as after a wrap.
      Player& player = rig.player();
      player.moveTo({1024 + side * 481, 1340});
      player.inv = true;
      for (int i = 0; i < enemies; ++i) {
        // The enemies start 42 units nearer the middle and push outwards, so the hero is between
        // them and the column.
        rig.putEnemy(Subtyp::big, player.position() + Vec2{-42 * side, 44}).iddledir =
            side < 0 ? Direction::left : Direction::right;
      }
      rig.pushStick(side);
      player.temppercent = 1;
      EXPECT_FALSE(rig.runUntil([&] { return isBehindSidePanel(player.position()); }, 500ms))
          << side << ", " << enemies << " enemies";
    }
  }
}

TEST(HeroRoaming, IsNotPressedIntoABlockByACrowd) {
  TestLevel rig({.screen = {1280, 720}, .seed = 3});
  LevelState& level = rig.enter(4);
  // The shortest interval makes the crowd grow as fast as it can, by an enemy each 0.7 s.
  level.spawninterval = 10;
  level.timers.poweruptimer.cancel();
  const Player& player = rig.player();
  rig.player().inv = true;
  const auto holdsItsCentre = [&](const Handle<Actor>& block) {
    // Off the screen the hero may lie inside a block's bounds while it changes edges, so only
    // centres on the screen count.
    return block->body() && block->bounds().contains(player.position()) &&
           level.screen.contains(player.position());
  };
  EXPECT_FALSE(rig.runUntil([&] { return std::ranges::any_of(level.blocks, holdsItsCentre); }, 2min));
}

TEST(HeroRoaming, CrossesTheSideEdgesOnItsFloorAndTheBottomEdgeInAFall) {
  for (const PixelSize screen : screens) {
    TestLevel rig({.screen = screen});
    const LevelState& level = rig.enterQuiet(5);
    const Player& player = rig.player();
    for (const double floor : {sideFloor, 653.37}) {
      for (const double side : {-1, 1}) {
        // Starts one unit apart let it meet the edge at different points of its stride.
        for (int start = 0; start < 11; ++start) {
          rig.standAt({1024 + side * (700 + start), floor});
          rig.pushStick(side);
          // Being on the other half of the screen means that it has crossed the edge.
          ASSERT_TRUE(rig.runUntil([&] { return side * (player.x - 1024) < 0; }));
          rig.run(15);
          // It must come in at the height it left, neither sunk into the floor nor fallen past it.
          EXPECT_NEAR(feetOf(player), floor, 1) << screen.width << " " << side << " " << start;
          rig.releaseStick();
          rig.run(20);
        }
      }
    }

    rig.standAt({600, 1400});
    // A fall only raises y, so a value below 1000 means that it has come in again at the top.
    ASSERT_TRUE(rig.runUntil([&] { return player.y < 1000; }));
    EXPECT_NEAR(player.y, level.screen.top - 49.5, 60);
  }
}

TEST(HeroLook, FacesTheWayTheStickWasLastPushed) {
  struct Case {
    Hero hero;
    std::string_view standing;
    std::string_view running;
    // The mirroring when it stands facing right: -1 flips a picture drawn facing left.
    double standingRight;
  };
  TestLevel rig;
  for (const Case& c : {Case{Hero::tekko, "img/tekko.png", "img/tekko-profile.png", -1},
                        Case{Hero::zombie, "img/Hulk.png", "img/small_profile.png", 1}}) {
    const LevelState& level = rig.enterQuiet(1, c.hero);
    const auto expectLook = [&](std::string_view picture, double mirror, std::size_t joystick, double side) {
      rig.run(6);
      EXPECT_EQ(rig.player().fill.picture->name(), picture);
      EXPECT_EQ(rig.player().fill.scale.x, mirror);
      // The three stick pictures are left, rest and right, and exactly one may show.
      for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(level.controls.joystickimages[i]->visible, i == joystick);
      EXPECT_EQ(level.headband->lefttail1->visible, c.hero == Hero::tekko && side > 0);
      EXPECT_EQ(level.headband->righttail2->visible, c.hero == Hero::tekko && side < 0);
    };
    // Before any push it looks as if it had last gone right.
    expectLook(c.standing, c.standingRight, 1, 1);
    rig.pushStick(1);
    expectLook(c.running, 1, 2, 1);
    rig.pushStick(-1);
    expectLook(c.running, -1, 0, -1);
    rig.releaseStick();
    // After the release the picture and the stick go to rest, but the facing stays left.
    expectLook(c.standing, -c.standingRight, 1, -1);
  }
}

TEST(HeroLook, TheHeadbandTrailsItsMotion) {
  struct Case {
    double side;
    double fall;
    double rotation;
  };
  TestLevel rig;
  const LevelState& level = rig.enterQuiet(1);
  EXPECT_NEAR(std::remainder(level.headband->lefttail1->rotation - 90, 360), 0, 6) << "it hangs down";

  for (const Case& c :
       {Case{1, 0, 180}, Case{1, -1500, 159.2}, Case{1, -500, 135}, Case{1, 2000, -135},
        Case{1, 487.5, -112.5}, Case{-1, 9, -180}, Case{-1, -1500, -135}, Case{-1, 500, 135}}) {
    rig.pushStick(c.side);
    for (int frame = 0; frame < 60; ++frame) {
      // Place and speed are set anew in each frame, so gravity can't change the motion that the
      // ribbon follows.
      rig.hoverAt(contentCentre);
      rig.player().body()->setVelocity({0, c.fall});
      rig.run();
    }
    const Shape& ribbon = *(c.side > 0 ? level.headband->lefttail1 : level.headband->righttail1);
    // The remainder compares across the full turn: a ribbon at 178 is 2 degrees from -180, not
    // 358.
    EXPECT_NEAR(std::remainder(ribbon.rotation - c.rotation, 360), 0, 6.01) << c.side << " " << c.fall;
    // The ribbon is tied 33 units behind the centre, on the side away from the motion.
    EXPECT_THAT(ribbon.position(), isAt(contentCentre - Vec2{33 * c.side, 25}));
  }
}

TEST(HeroLook, ItsAmmoOrReloadBarAndItsCaptionRideAboveIt) {
  TestLevel rig;
  for (const Hero hero : {Hero::joker, Hero::brusk}) {
    const LevelState& level = rig.enterQuiet(1, hero);
    const Vec2 head = rig.player().position();
    ASSERT_EQ(level.reloadbar != nullptr, hero == Hero::brusk);
    EXPECT_EQ(level.ammogroup->visible, hero != Hero::brusk);
    // Brusk has a reload bar instead of visible ammo, and whichever is there takes the same place;
    // for the others the bar is null.
    EXPECT_THAT(level.reloadbar ? level.reloadbar->position() : level.ammogroup->position(),
                isAt(head - Vec2{50, 80}));
    EXPECT_THAT(level.poweruplabel->position(), isAt(head - Vec2{0, 115}));
  }
}

}  // namespace
