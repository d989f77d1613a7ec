#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Runs for two seconds in front of the hero, killing outright, and then reloads for two.
void startSaw(LevelState& level);

}  // namespace game
