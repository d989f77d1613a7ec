#pragma once

#include "game/level/enemies/enemy.hpp"

namespace game {

enum class Jump { hop, fromJumpPoint };

/// One sideways step along the enemy's `angle`, unless `dir` is still. A frog moves only in the air.
void move2(Enemy& enemy, Direction dir);

/// Jump: only from something solid, and never a big enemy. `div` divides its speed in the air.
void skok(Enemy& enemy, Jump mode, double div = 1);

}  // namespace game
