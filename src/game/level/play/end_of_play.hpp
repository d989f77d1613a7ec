#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Ends the play: saves the record, lets the arena collapse and goes on to the scene "gameover".
/// Only the first call acts. Allowed inside a contact handler.
void gameover(LevelState& level);

}  // namespace game
