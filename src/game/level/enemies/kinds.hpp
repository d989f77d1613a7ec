#pragma once

#include <optional>
#include <string_view>

#include "game/level/actor.hpp"
#include "game/level/statistics.hpp"
#include "game/shell/debris.hpp"
#include "platform/core/random.hpp"

namespace game {

struct EnemyKind {
  Subtyp subtyp;
  std::string_view picture;
  double size = 100;
  double density = 1;
  double gravityScale = 2;
  /// Drawn for each enemy unless given.
  std::optional<double> speed;
  std::optional<int> lives;
  int points;
  int Statistics::*kills;
  BurstColors debris;
};

const EnemyKind& kindOf(Subtyp subtyp);

/// More kinds, and tougher enemies, come as the spawn interval falls.
const EnemyKind& drawKind(platform::Random& random, int spawninterval);
int drawLives(platform::Random& random, int spawninterval);

}  // namespace game
