#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Connects the jump, fire and pause zones and the keyboard to the play.
void listenToInput(LevelState& level);

}  // namespace game
