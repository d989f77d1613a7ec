#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Headband animation: keeps all that travels with the hero on it, and lets the ribbons trail its motion.
void animateOpaska(LevelState& level);

/// Shows the hero standing or running, facing the way the stick was last pushed.
void faceHero(LevelState& level);

}  // namespace game
