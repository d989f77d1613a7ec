#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// The count as a text, which is never shown.
void makeAmmoText(LevelState& level);
/// The empty row of icons over the hero.
void makeAmmoGroup(LevelState& level);

/// Shows one small copy of the hero's shot for every throw that is left.
void refreshammo(LevelState& level);
/// Changes the hero's ammo and its display.
void addAmmo(LevelState& level, int throws);

/// The playing card, both as an icon and as a shot.
const platform::Picture& cardPicture(const LevelState& level);

}  // namespace game
