#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Invisible until the intro fades it in.
void makeBackground(LevelState& level);
/// The dark walls under the side floors.
void makeSidePanels(LevelState& level);
/// The blocks with their bricks, and the jump points of the marked ones.
void makeBlocks(LevelState& level);

}  // namespace game
