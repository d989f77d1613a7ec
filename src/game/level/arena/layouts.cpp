/*
 * Describes the five arenas as data: each function takes the screen's origin and returns a plan of
 * blocks, jump post changes, spawn and power-up points, and rules. The order of `blocks` carries
 * meaning. The first markedBlocks entries get jump points, postChanges names them by their number
 * from 1, and groundPhases goes by the count of ground blocks alone. Whoever inserts or moves a
 * block must therefore adjust all three. Helpers above the arenas make the shared pieces, and
 * `with` varies them.
 */
#include "game/level/arena/layouts.hpp"

namespace game {

using namespace platform;
using namespace layout;
using enum BlockPlan::Presence;

namespace {

// Anchors are fractions of the block's size: {0, 0.5} puts the position at the middle of the left
// end, so the block extends to the right of it.
constexpr Vec2 leftEnd{0, 0.5};
constexpr Vec2 rightEnd{1, 0.5};
constexpr Vec2 topEdge{0.5, 0};

constexpr BlockPlan ledge(double x, double y, double width, double height = brick) {
  return {.typ = Typ::ground, .position = {x, y}, .size = {width, height}};
}

// Differs from a ledge by type alone, but the type decides much: only ground blocks get posts and
// ground phases, and the bricklayer counts walls separately.
constexpr BlockPlan wall(double x, double y, double width, double height) {
  return {.typ = Typ::wall, .position = {x, y}, .size = {width, height}};
}

constexpr BlockPlan mini(double x, double y, double width, double height = brick) {
  return {.typ = Typ::mini, .position = {x, y}, .size = {width, height}};
}

/// `block` with some of its fields changed; each change is known by its type.
template <class... Changes>
constexpr BlockPlan with(BlockPlan block, Changes... changes) {
  // Overloads sort the changes by type, so their order in a call is free unless two have the same
  // type, when the last one wins. Anchors are passed as named constants because a template cannot
  // deduce a type from bare braces.
  struct Apply {
    BlockPlan& block;
    constexpr void operator()(Vec2 anchor) const { block.anchor = anchor; }
    constexpr void operator()(BlockPlan::Presence presence) const { block.presence = presence; }
    constexpr void operator()(Subtyp subtyp) const { block.subtyp = subtyp; }
    constexpr void operator()(Role role) const { block.role = role; }
    constexpr void operator()(End direction) const { block.direction = direction; }
    // Flags can only be switched on, and several may be given in one call.
    constexpr void operator()(bool BlockPlan::*flag) const { block.*flag = true; }
  };
  (Apply{block}(changes), ...);
  return block;
}

// Turns the brick pattern around, which the bricklayer does with a negative scale; the block
// itself stays where it is.
constexpr End mirrored = End::lewa;

constexpr BlockPlan leftFloor = with(ledge(L, B, W), mirrored);
constexpr BlockPlan rightFloor = ledge(R, B, W);
constexpr BlockPlan leftLedge = with(ledge(LL + 44, B - 600, W + 20), mirrored);
constexpr BlockPlan rightLedge = ledge(R - 8, B - 600, W + 20);
// Hangs from its top edge, from B - 34 down to B + 766. It is a ground block too and advances the
// count for groundPhases, so in each arena it comes after the blocks that have a phase.
constexpr BlockPlan leftFiller = with(ledge(E1, B - 34, brick, 800), topEdge, Role::filler, mirrored);
constexpr BlockPlan rightFiller = with(ledge(E2, B - 34, brick, 800), topEdge, Role::filler);

/// The pieces along the screen's top and bottom that most arenas share.
struct Rim {
  // Both come from the arena's screenorigin, which ties the rim to the visible edges instead of to
  // fixed coordinates.
  double OX;
  double OY;

  // Its centre line is as far above CH - OY as that of topFloor is below OY, so the two pieces
  // match when seen across the screen's edge.
  BlockPlan bottomFloor(double width) const { return ledge(CX + 5, CH - OY - 34, width); }
  /// What is seen of the bottom floor from below, and the block that keeps things from passing it.
  BlockPlan topFloor(double width) const { return with(ledge(CX + 5, 34 + OY, width), decoration); }
  // Taller than the piece it backs: 204 around OY - 42 covers OY - 144 to OY + 60, close to the
  // strips' lower face at OY + 61.
  BlockPlan topFloorBlock(double width) const { return with(ledge(CX + 5, -42 + OY, width, 204), invisible); }

  // Held by its right end at E1 + 34, it reaches left to OX + 34 - overhang: an overhang of 204
  // ends 170 beyond OX, one of 136 ends 102 beyond it.
  BlockPlan leftStrip(double overhang) const {
    return with(wall(E1 + 34, OY - 7, E1 - OX + overhang, 136), rightEnd);
  }
  // Uses the left strip's length, so the two match only while E1 and E2 lie equally far from their
  // sides.
  BlockPlan rightStrip(double overhang) const {
    return with(wall(E2 - 34, OY - 7, E1 - OX + overhang, 136), leftEnd);
  }
  // The length is fixed, unlike the strip's, so it hides the whole strip only while E1 - OX +
  // overhang is at most 952.
  BlockPlan leftCeiling() const {
    return with(wall(E1 + 34, OY + 27, 952, brick), rightEnd, decoration, Role::top, mirrored);
  }
  BlockPlan rightCeiling() const {
    return with(wall(E2 - 34, OY + 27, 952, brick), leftEnd, decoration, Role::top);
  }
};

/// On the two side floors and on the ledges 600 above them.
std::vector<Vec2> fourSpawnPoints(double rightInset) {
  // Every point is 34 above the centre line of its floor or ledge, B or B - 600. The inset moves
  // the upper right point alone; 170 makes it mirror the upper left one.
  return {{L + 350, B - 34}, {170, B - 634}, {CW - rightInset, B - 634}, {R - 350, B - 34}};
}

// The default post, written by name so that a change to one end can leave the other as it was.
constexpr Post standard;
constexpr Post small{.small = true};
constexpr Post removed{.removed = true};

constexpr BrickPhase lewa{End::lewa};
constexpr BrickPhase prawa{End::prawa};
// The opposite of rightFloorPhase in both parts. For two floors of equal width the shifts come out
// as x and -x, which suits a left floor whose pattern is mirrored.
constexpr BrickPhase leftFloorPhase{End::prawa, 0.5};
constexpr BrickPhase rightFloorPhase{End::lewa, -0.5};
// Names no end, so the shift is used as it stands and does not follow the block's width.
constexpr BrickPhase at(double x) { return {.x = x}; }

}  // namespace

// The fourth block moves with OX but keeps its left end: the centre is R - OX and half the width
// is CW / 17.8 - OX, so the end stays at R - CW / 17.8. The tall walls at E1 and E2 are centred on
// OY and end at 300 + brick / 2, level with the underside of the ledges at 300. With OY = -100
// they are 800 + brick high.
ArenaPlan level1(Vec2 screenorigin) {
  const auto [OX, OY] = screenorigin;
  // The small block is the eighth in the list, so the ledges at B - 872 are blocks 9 and 10 for
  // postChanges but grounds 8 and 9 for groundPhases.
  const Rim rim{OX, OY};
  return {
      .blocks =
          {
              leftFloor,
              rightFloor,
              with(ledge(L, B - 300, CW * 1.34), mirrored),
              ledge(R - OX, B - 300, CW / 8.9 - 2 * OX),
              leftLedge,
              ledge(CX, B - 600, CW / 3 - 148),
              rightLedge,
              mini(CX, B - 668, 126),
              with(ledge(OX + 34, B - 872, 204), mirrored),
              ledge(CW - OX - 34, B - 872, 204),
              rim.bottomFloor(670),
              leftFiller,
              rightFiller,
              with(ledge(E2 - 34, 300, 204), rightEnd, Role::platforma1),
              with(ledge(E1 + 34, 300, 204), leftEnd, Role::platforma2, mirrored),
              with(wall(E1, OY, brick, 2 * (300 - OY) + brick), mirrored),
              wall(E2, OY, brick, 2 * (300 - OY) + brick),
              with(wall(OX + 34, B - 736, brick, 204), mirrored),
              wall(CW - OX - 34, B - 736, brick, 204),
              with(wall(E1 - 34, OY + 27, E1 - OX + brick, brick), rightEnd),
              with(wall(E2 + 34, OY + 27, E1 - OX + brick, brick), leftEnd),
              rim.leftCeiling(),
              rim.rightCeiling(),
          },
      .markedBlocks = 10,
      .postChanges =
          {
              {1, small, small},
              {2, small, small},
              {4, {.gap = 230}, standard},
              {9, small, {.gap = 60, .height = 225, .small = true}},
              {10, {.gap = 60, .height = 225, .small = true}, small},
          },
      .spawnpoints = fourSpawnPoints(370),
      .poweruppoints =
          {{CX, B - 668}, {OX + 64, B - 872}, {CW - OX - 64, B - 872}, {CX, B - 300}, {CX + 5, CH - OY - 34}},
      .groundPhases = {leftFloorPhase, rightFloorPhase, lewa, lewa, lewa, at(0.4), lewa, prawa, prawa, lewa},
      .intro = {500ms, -1000},
  };
}

// Blocks 4 and 5 face each other across the middle, and the posts on their facing ends are
// removed. The pit is the ninth block and eight are marked, so it gets no jump points.
ArenaPlan level2(Vec2 screenorigin) {
  const Rim rim{screenorigin.x, screenorigin.y};
  // Kept by name because the two side pieces, the lava and a post offset are reckoned from it;
  // moving or widening it takes them along.
  const BlockPlan pit = rim.bottomFloor(620);
  // 620 / 2 - 3 = 307, so the pieces, 56 wide, cover 279 to 335 from the pit's centre and overlap
  // the floor's end at 310. The lava is 620 - 61 = 559 wide and fills the 558 between them. Its
  // surface is 84 above the pit's centre line, 18 below the top of the pieces.
  const double postOffset = pit.size.width / 2 - 3;
  return {
      .blocks =
          {
              leftFloor,
              rightFloor,
              with(ledge(LL - 24, B - 600, W - 116), mirrored),
              ledge(CX - 636, B - 298, (CW / 3 + 394) / 2 - 284),
              ledge(CX + 636, B - 298, (CW / 3 + 394) / 2 - 284),
              ledge(CX, B - 541, 126),
              ledge(R + 60, B - 600, W - 116),
              ledge(CX, B - 910, CW / 3 + 394),
              pit,
              rim.topFloor(670),
              rim.topFloorBlock(670),
              leftFiller,
              rightFiller,
              with(rim.leftStrip(204), invisible),
              with(rim.rightStrip(204), invisible),
              rim.leftCeiling(),
              rim.rightCeiling(),
              mini(CX, B - 977, 126),
              with(mini(pit.position.x + postOffset, pit.position.y - 34, 56, 136), Subtyp::tak),
              with(mini(pit.position.x - postOffset, pit.position.y - 34, 56, 136), Subtyp::tak),
          },
      .markedBlocks = 8,
      .postChanges =
          {
              {1, small, {.height = 150, .small = true}},
              {2, {.height = 225, .small = true}, small},
              {3, standard, {.height = 150}},
              {4, small, removed},
              {5, removed, small},
              {7, {.height = 150}, standard},
          },
      .spawnpoints = fourSpawnPoints(170),
      .poweruppoints = {{CX, B - 977}, {CX - 636, B - 298}, {CX + 636, B - 298}},
      .groundPhases = {leftFloorPhase, rightFloorPhase, lewa, lewa, lewa, at(0.4), lewa, lewa, at(0.38),
                       lewa},
      .tint = rgb(250, 56, 29),
      .lava = LavaPlan{.position = pit.position + Vec2{1, -59},
                       .size = {pit.size.width - 61, 50},
                       .picture = "Lava-1.png",
                       .particles = "particle 5/particle.pex",
                       .particleTexture = "particle 5/texture.png",
                       .emitterXScale = 1.45},
      .intro = {300ms, -100, 50ms},
      .rules = {.raisesPauseZone = false, .smallBlocksLiftBigEnemies = true},
  };
}

// Several ledges are placed by an end, not by their centre. Block 4 subtracts half its own width
// and so ends at CX + 335 for any CW, which is the left face of the wall at CX + 364. Block 9 ends
// at CX - 527 + 136 = CX - 391, the left face of the other wall. Both lose the post on that end. A
// change to a wall's place or width has to be carried over to these numbers.
ArenaPlan level3(Vec2 screenorigin) {
  const double OY = screenorigin.y;
  // The bottom floor is the twelfth block and eleven are marked, so it has no jump points, and its
  // bricks are shifted by its role instead of a phase.
  const Rim rim{screenorigin.x, OY};
  return {
      .blocks =
          {
              leftFloor,
              rightFloor,
              ledge(CX, CH - OY - 334, CW / 3 - 422),
              ledge(CX + 335 - (CW / 3 - 412) / 2, B - 386, CW / 3 - 412),
              ledge(CX - (CW / 3 - 286) / 2, CH - OY - 975, CW / 3 - 412),
              with(ledge(LL + 34, B - 930, CW / 3 + 646), mirrored),
              ledge(R - 8, B - 930, CW / 3 + 646),
              ledge(CX + 506, B - 590, 305),
              ledge(CX - 527, B - 590, 272),
              with(ledge(L - 300, B - 300, W), mirrored),
              ledge(R + 310, B - 300, W + 20),
              with(rim.bottomFloor(670), Role::top),
              leftFiller,
              rightFiller,
              with(rim.leftStrip(204), invisible),
              with(rim.rightStrip(204), invisible),
              rim.leftCeiling(),
              rim.rightCeiling(),
              with(wall(CX - 362, B - 658, 58, 612), Role::srodek),
              with(wall(CX + 364, B - 488, 58, 272), Role::srodek, &BlockPlan::podrole),
          },
      .markedBlocks = 11,
      .postChanges =
          {
              {1, small, {.gap = 220, .small = true}},
              {2, {.gap = 220, .small = true}, small},
              {4, {.gap = 140, .width = 80}, removed},
              {5, removed, standard},
              {6, standard, {.gap = 80, .height = 150, .small = true}},
              {7, {.gap = 370}, standard},
              {8, {.gap = 90, .small = true}, standard},
              {9, small, removed},
              {10, small, {.gap = 100, .small = true}},
              {11, {.gap = 100}, standard},
          },
      .spawnpoints = {{CX * 5 / 3, B - 964}, {CX / 3, B - 964}, {CX, CH - OY - 68}},
      .poweruppoints = {{CX * 5 / 3, B}, {CX / 3, B}, {CX + 527, B - 590}, {CX - 527, B - 590}},
      .groundPhases = {leftFloorPhase, rightFloorPhase, lewa, lewa, at(0.37), at(0.4), lewa, at(1), lewa,
                       lewa, lewa},
      .tint = rgb(8, 207, 225),
      .intro = {800ms, -2800, 50ms},
      .rules = {.startsWithBox = true, .wallsReachFeet = true, .wallTurnTime = 1000ms},
  };
}

// The pool lies between blocks 4 and 6, with the thin block 5 as its bed. Posts are removed on the
// ends toward the pool and on both ends of the bed, which at a height of 17 is also too low for
// end sensors.
ArenaPlan level4(Vec2 screenorigin) {
  const auto [OX, OY] = screenorigin;
  const Rim rim{OX, OY};
  // The origin for everything around the pool. The ledge at LL + 44 ends at shore + 44, where the
  // bed begins; the bed is 408 wide and ends at shore + 452. The lava covers shore + 44.5 to shore
  // + 441.5, and its lower edge at B - 282.5 just overlaps the bed's top at B - 283.
  constexpr double shore = LL + (W + 20) / 2;
  return {
      .blocks =
          {
              leftFloor,
              rightFloor,
              leftLedge,
              with(ledge(LL + 44, B - 300, W + 20), mirrored),
              with(ledge(shore + 248, B - 274.5, 408, 17), mirrored),
              with(ledge(CX + 250, B - 300, 800), mirrored),
              ledge(R - 314, B - 600, W + 800),
              ledge(0, B - 900, 2300),
              ledge(R, B - 900, W),
              with(rim.bottomFloor(600), Subtyp::plat),
              with(rim.topFloor(600), Subtyp::plat),
              rim.topFloorBlock(600),
              leftFiller,
              rightFiller,
              mini(shore + 11, B - 300, brick),
              with(mini(shore + 475, B - 300, brick), &BlockPlan::prawy),
              with(rim.leftStrip(204), invisible),
              with(rim.rightStrip(204), invisible),
              rim.leftCeiling(),
              rim.rightCeiling(),
          },
      .markedBlocks = 9,
      .postChanges =
          {
              {1, standard, {.gap = 220}},
              {2, {.gap = 220}, standard},
              {4, standard, removed},
              {5, removed, removed},
              {6, removed, standard},
          },
      .extraJumpPoint = Vec2{CW - OX - 100, B},
      .spawnpoints = fourSpawnPoints(370),
      .poweruppoints = {{CX, B - 900}, {CX + 5, CH - OY - 34}},
      .groundPhases = {leftFloorPhase, rightFloorPhase, lewa, at(0.4), lewa, at(0.4), lewa, lewa, lewa, lewa},
      .smallBlockPhase = 0.6,
      .tint = rgb(51, 204, 0),
      .lava = LavaPlan{.position = {shore + 243, B - 299.5},
                       .size = {397, 34},
                       .picture = "Lava-2.png",
                       .particles = "particle 5/particle/particle.pex",
                       .particleTexture = "particle 5/particle/texture.png",
                       .stopsWithThePlay = true},
      .intro = {300ms, -100, 50ms},
      .rules = {.smallBlocksLiftBigEnemies = true, .cardFile = "img/playing card.jpg"},
  };
}

// Block 8 is a ground block with the subtype wall: it counts as a wall on contact, yet it still
// gets a ground phase and posts. At 340 high it needs the lift of 800, since posts are placed by a
// multiple of the block's height. Block 6 is not listed and keeps the default posts.
ArenaPlan level5(Vec2 screenorigin) {
  const double OY = screenorigin.y;
  // The strips are not made invisible here, and reach 102 beyond OX instead of 170.
  const Rim rim{screenorigin.x, OY};
  return {
      .blocks =
          {
              leftFloor,
              rightFloor,
              with(ledge(CX - 400, B - 300, 396), mirrored),
              ledge(CX + 400, B - 300, 396),
              leftLedge,
              ledge(CX, B - 900, CW / 3 + 52),
              rightLedge,
              with(ledge(CX + 5, CH - OY - 102, 262, 340), Subtyp::wall),
              rim.bottomFloor(670),
              leftFiller,
              rightFiller,
              rim.leftStrip(136),
              rim.rightStrip(136),
              rim.leftCeiling(),
              rim.rightCeiling(),
          },
      .markedBlocks = 8,
      .postChanges =
          {
              {1, small, small},
              {2, small, small},
              {5, standard, {.gap = 180, .width = 5}},
              {7, {.gap = 180, .width = 5}, standard},
              {8, {.gap = 70, .lift = 800, .small = true}, {.gap = 70, .lift = 800}},
          },
      .spawnpoints = fourSpawnPoints(370),
      .poweruppoints = {{CX + 5, CH - OY - 102}, {CX - 400, B - 164}, {CX + 400, B - 164}, {CX, B - 764}},
      .groundPhases = {leftFloorPhase, rightFloorPhase, lewa, lewa, lewa, lewa, lewa, lewa, lewa, lewa},
      .tint = rgb(253, 78, 162),
      .intro = {350ms, -300},
      .rules = {.frogsTurnAtOnce = true},
  };
}

}  // namespace game
