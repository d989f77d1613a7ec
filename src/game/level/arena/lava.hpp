#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// The pool, which hurts like a ghost, and the embers over it.
void makeLava(LevelState& level, const LavaPlan& plan);

}  // namespace game
