#pragma once

#include "game/level/levelstate.hpp"

// The weapons that wound the first enemy they hit and are then back in the hero's hand at once.

namespace game {

/// Sticks where its point hits.
void throwKnife(LevelState& level);
/// Cracks or breaks on the first block, and bounces on.
void throwEgg(LevelState& level);
/// One to each side. Once stuck, they creep back to the hero.
void throwSabers(LevelState& level);
/// Flies straight, hits twice as hard, and can be caught when it comes round again.
void throwFist(LevelState& level);
/// Slows down an enemy that survives it.
void throwWeb(LevelState& level);

}  // namespace game
