#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// For two and a half seconds a beam crosses the screen from the hero whenever fire is held.
void fireLaser(LevelState& level);

}  // namespace game
