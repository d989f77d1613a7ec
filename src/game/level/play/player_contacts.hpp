#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Solid enemies are stomped from above and hurt from any other side; ghosts and lava always hurt;
/// boxes and spent shots are taken.
void listenToPlayerContacts(LevelState& level);

}  // namespace game
