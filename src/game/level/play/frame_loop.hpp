#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// One frame of the play, just before the physics step. It does nothing during a pause.
void mainLoop(LevelState& level);

/// Spawns the first enemy, and starts the timers that bring more of them, ever faster, and the boxes.
void startSpawning(LevelState& level);

}  // namespace game
