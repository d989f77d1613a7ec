#pragma once

#include "game/level/levelstate.hpp"

// One-shot weapons from the mystery boxes. They cost no ammo, ignore the cooldown and kill outright.

namespace game {

/// Flies straight through two enemies at most.
void throwShuriken(LevelState& level);
/// Bounces about until it meets an enemy or its fuse runs out.
void throwBomb(LevelState& level);
/// Lies where it lands until an enemy touches it.
void throwExplosive(LevelState& level);
/// Goes off at the first thing in its way.
void fireMissile(LevelState& level);

}  // namespace game
