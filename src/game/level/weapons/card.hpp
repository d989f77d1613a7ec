#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Flies flat through enemies and kills them outright. The second kill returns it to the hero's hand.
void throwCard(LevelState& level);

}  // namespace game
