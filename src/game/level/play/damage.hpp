#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// Whether the hero is neither protected nor still recovering.
bool canBeHurt(const LevelState& level);

struct Harm {
  int lives = 1;
  /// Ends the play however many lives remain.
  bool fatal = false;
};

/// Takes lives, and then either ends the play or lets the hero respawn. Allowed inside a contact handler.
void loseLife(LevelState& level, Harm harm = {});

}  // namespace game
