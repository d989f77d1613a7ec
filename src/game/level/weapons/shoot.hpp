#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Fires the pending power weapon, or else the hero's own. While a laser runs nothing fires.
void shoot(LevelState& level);

}  // namespace game
