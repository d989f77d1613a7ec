#pragma once

#include "game/level/enemies/enemy.hpp"

namespace game {

/// One frame of a live enemy. A walker chases a hero who is far off on about its own level, and
/// otherwise patrols, which carries it on past the hero. A gentleman also shoots; a ghost drifts in.
void steerenemy(LevelState& level, Enemy& enemy);

}  // namespace game
