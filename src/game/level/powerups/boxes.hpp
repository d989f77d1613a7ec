#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// A mystery box. They all look alike.
struct PowerUpBox : Actor {
  using Actor::Actor;

  PowerUp power = PowerUp::shuriken;
};

/// What a new box holds: seldom or never something that this hero has no use for.
PowerUp drawPowerUp(platform::Random& random, Hero hero, int lives);

/// Puts a box on a random power-up point, unless there is one on the field.
void spawnpowerup(LevelState& level);
void takeBox(LevelState& level, PowerUpBox& box);

}  // namespace game
