#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Counts a power-up, names it over the hero and applies it. Allowed inside a contact handler.
void resolvepowerup(LevelState& level, PowerUp id);

}  // namespace game
