#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// The text over the hero that names a power-up just taken.
void makeCaption(LevelState& level);
void showCaption(LevelState& level, std::string_view text);

}  // namespace game
