#pragma once

#include "game/level/enemies/enemy.hpp"

namespace game {

/// An enemy's path finding: it jumps at jump points, lands on floors, vaults small blocks and turns at
/// walls. The rules act alike on the beginning and on the end of a contact.
void steerOnContact(LevelState& level, Enemy& enemy, const Actor& touched);

}  // namespace game
