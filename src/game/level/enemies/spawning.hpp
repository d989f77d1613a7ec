#pragma once

#include "game/level/enemies/enemy.hpp"

namespace game {

/// Fades an enemy in on a random spawn point other than the last one used. The difficulty picks its kind.
void spawnenemy(LevelState& level);

/// Makes an enemy at `position`. For now it is only a picture, though it is counted already.
Enemy& addEnemy(LevelState& level, const EnemyKind& kind, platform::Vec2 position);
/// Gives it its body, its speed and its hit points.
void enterPlay(LevelState& level, Enemy& enemy);

}  // namespace game
