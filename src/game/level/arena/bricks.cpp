/*
 * Sets a block's brick fill: its size relative to the block, its direction and its shift.
 * texturefixer works the shift out from the block's type, its place among its kind and its role,
 * with later rules overwriting earlier ones.
 */
#include "game/level/arena/bricks.hpp"

#include "game/level/arena/layouts.hpp"

namespace game {

using namespace platform;
using layout::brick;

namespace {

/// The offset that puts a joint on one end of the unmirrored pattern.
double texturetoside(const BlockPlan& block, End side) {
  // If a brick were 68 wide, a block of 170 would hold 2 whole bricks with 17 / 68 = 0.25 left
  // over at either end. The even count adds half a brick, so prawa gives 0.5 - 0.25 = 0.25 and
  // lewa gives -0.25.
  const int wholeBricks = static_cast<int>(block.size.width / brick);
  const double halfLeftover = (block.size.width - brick * wholeBricks) / 2 / brick;
  const double toJoint = wholeBricks % 2 == 0 ? 0.5 : 0;
  return side == End::prawa ? toJoint - halfLeftover : halfLeftover - toJoint;
}

}  // namespace

void Bricklayer::texturefill(Shape& block, const BlockPlan& plan) {
  const double mirror = plan.direction == End::lewa ? -1 : 1;
  block.fill = {.color = arena_.tint,
                .scale = {mirror * brick / block.width, brick / block.height},
                .offset = texturefixer(plan),
                .repeat = true};
  block.setPicture("img/BRICK.png");
}

Vec2 Bricklayer::texturefixer(const BlockPlan& plan) {
  Vec2 offset;
  if (plan.typ == Typ::wall && ++walls_ <= 2) offset.y = 0.59;
  // The counter moves for every ground block, also past the end of groundPhases, where the shift
  // stays 0.
  if (plan.typ == Typ::ground && ++grounds_ <= arena_.groundPhases.size()) {
    const BrickPhase& phase = arena_.groundPhases[grounds_ - 1];
    offset.x = phase.x + (phase.side ? texturetoside(plan, *phase.side) : 0);
  }
  if (plan.typ == Typ::mini) offset.x = plan.prawy ? 0 : arena_.smallBlockPhase;
  if (plan.subtyp == Subtyp::tak) offset = {0.9, 0.5};

  switch (plan.role) {
    case Role::none: break;
    case Role::filler: offset.y = 0.384; break;
    case Role::platforma1:
    case Role::platforma2: offset.x = texturetoside(plan, End::prawa); break;
    case Role::top:
    case Role::srodek: offset.x = texturetoside(plan, End::lewa); break;
  }
  // The order matters from here on: plat replaces the x that a phase or role has set, while
  // podrole touches only y.
  if (plan.podrole) offset.y = 0.5;
  if (plan.subtyp == Subtyp::plat) offset.x = 0.9;
  return offset;
}

}  // namespace game
