#pragma once

#include "game/level/enemies/kinds.hpp"
#include "game/level/levelstate.hpp"

namespace game {

enum class Direction { still, left, right };

struct Enemy : Actor {
  Enemy(platform::Group& parent, platform::Vec2 position, const EnemyKind& kind);

  bool is(Subtyp wanted) const { return subtyp == wanted; }
  /// -1 to the left, 1 to the right, 0 before its first step.
  double heading() const { return angle == Direction::still ? 0 : angle == Direction::left ? -1 : 1; }

  const EnemyKind& kind;

  /// Hit points, and their icons.
  int lives = 0;
  platform::Handle<platform::Group> hp;

  /// Units per frame: now, and when walking.
  double speed = 0;
  double maxspeed = 0;
  /// Frames that a web still halves its speed for.
  int slowed = 0;

  /// The way it moves, the way it chases, and the way it patrols.
  Direction angle = Direction::still;
  Direction dir = Direction::still;
  Direction iddledir = Direction::left;
  /// Airborne or turned away from a wall, and so not chasing.
  bool iddle = false;
  /// Turned away from a wall a moment ago.
  bool changed = false;
  /// Has just jumped, so that leaving the floor is no landing.
  bool lock = false;
  /// Frames on patrol in one direction.
  int distance = 0;
  /// How far the hero was to the left, to the right, upward and downward when it last looked.
  double lewo = 0;
  double prawo = 0;
  double gora = 1;
  double dol = 0;

  /// Whether a stomp may hurt a big enemy.
  bool hittable = true;
  /// A gentleman's frames since his last shot.
  int attackspeed = -1;
};

/// The enemy, if the object is one that can be hurt. A gentleman's shot is never active.
inline Enemy* liveEnemy(platform::Node& node) {
  Actor* actor = asActor(node);
  return actor && actor->typ == Typ::enemy && actor->active ? static_cast<Enemy*>(actor) : nullptr;
}

/// Gives an enemy its row of hit-point icons.
void makeLifeIcons(LevelState& level, Enemy& enemy);
/// Keeps that row over its head.
void placeLifeIcons(Enemy& enemy);

/// Takes hit points and shows the loss. It never kills.
void hit(LevelState& level, Enemy& enemy, int damage);
/// A blow that kills when it takes the last hit point.
void wound(LevelState& level, Enemy& enemy, int damage);
/// Kills, scores and bursts into debris, once.
void destroy(LevelState& level, Enemy& enemy);
/// Makes an object kill every live enemy that touches it, whatever its hit points.
void killOnTouch(LevelState& level, platform::Node& weapon);

}  // namespace game
