#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Kills every live enemy within 300, also behind a wall. Not inside a contact handler.
void spawnblast(LevelState& level, platform::Vec2 centre, const platform::Sound& sound);

}  // namespace game
