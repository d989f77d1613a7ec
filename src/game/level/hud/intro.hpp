#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Follows the hero's first fall in a close-up, then zooms out. The play does not wait for it.
void startIntro(LevelState& level);

}  // namespace game
