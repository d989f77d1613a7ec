#pragma once

#include <optional>

#include "game/level/actor.hpp"
#include "game/level/statistics.hpp"
#include "game/lib/lib_analog_stick.hpp"

namespace game {

struct LevelState;

/// The hero. Its opacity is part of its state: below 1, from a lost life until it has recovered,
/// nothing can hurt it.
struct Player : Actor, Walker {
  static constexpr double usualSpeed = 11;

  Player(platform::Group& parent, int ammo);

  int lives = 3;
  /// Throws left of the hero's own weapon.
  int ammo;
  /// The power weapon that the next shot fires.
  std::optional<PowerUp> power;
  /// Protected by a shield or a ring.
  bool inv = false;
  /// On its way to the drop point, straight through whatever lies between.
  bool gliding = false;
  /// Where it stood before the last physics step.
  double lastX = x;
  platform::Handle<platform::Shape> shield;
  platform::Handle<platform::Shape> flame;
};

/// Makes the hero with its body, its headband and, for the chainsaw, the reload bar.
void makePlayer(LevelState& level);

/// Jump: only from something solid, unless the hero can flap.
void skok(LevelState& level, Player& player);
/// Bounce: throws the hero back up after a stomp.
void odbicie(LevelState& level, Player& player);

}  // namespace game
