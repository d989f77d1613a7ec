#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// An invisible sensor at which an enemy jumps after a hero who is above it.
struct JumpPoint : Actor {
  using Actor::Actor;

  /// The jump goes half as far.
  bool small = false;
};

/// Places the jump points around the ends of the marked blocks.
void initJumppoints(LevelState& level);

}  // namespace game
