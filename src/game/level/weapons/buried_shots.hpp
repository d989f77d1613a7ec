#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// From now on, refunds every spent shot that lies where the hero could not touch it from any side.
/// One gets there when it is thrown from inside a block, or wraps into one.
void watchForBuriedShots(LevelState& level);

}  // namespace game
