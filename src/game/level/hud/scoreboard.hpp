#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// The life icons, and the score, which stays hidden until the intro shows it.
void makeScoreboard(LevelState& level);

/// Brings the icons up to date with the hero's lives: a lost one shrinks away, a new one is there at once.
void refreshlives(LevelState& level);
void addScore(LevelState& level, int points);

}  // namespace game
