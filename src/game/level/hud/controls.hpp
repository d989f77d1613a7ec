#pragma once

#include "game/level/levelstate.hpp"

namespace game {

void makeJoystickImages(LevelState& level);
void makeStickAndButtons(LevelState& level);
void makePauseControl(LevelState& level);

/// Shows the joystick as it is being held, and brings it and the buttons to the front.
void refreshControls(LevelState& level);

}  // namespace game
