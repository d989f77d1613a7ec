/*
 * Brings enemies into the arena in two stages. addEnemy makes a counted picture without a body,
 * and once spawnenemy has faded it in for a second, enterPlay adds the body, speed, hit points and
 * contact steering. Until then the enemy is neither active nor in level.enemies.
 */
#include "game/level/enemies/spawning.hpp"

#include "game/level/enemies/contact_steering.hpp"

namespace game {

using namespace platform;

void spawnenemy(LevelState& level) {
  const std::vector<Vec2>& points = level.arena.spawnpoints;
  int point = 0;
  // Draws again until the point differs from the last one, so an arena needs at least two spawn
  // points.
  do {
    point = level.random.between(0, static_cast<int>(points.size()) - 1);
  } while (point == level.lastspawnpoint);
  level.lastspawnpoint = point;
  level.play(level.gamestate.spawnenemySND);

  // The spawn point is where the feet go; the anchor belongs 50 higher.
  Enemy& enemy = addEnemy(level, drawKind(level.random, level.spawninterval), points[point] - Vec2{0, 50});
  enemy.alpha = 0;
  enemy.tween({.alpha = 1}, 1000ms).then([&level, &enemy] { enterPlay(level, enemy); });
}

Enemy& addEnemy(LevelState& level, const EnemyKind& kind, Vec2 position) {
  ++level.enemycount;
  return level.sceneview.add<Enemy>(position, kind);
}

void enterPlay(LevelState& level, Enemy& enemy) {
  const EnemyKind& kind = enemy.kind;
  const bool ghost = enemy.is(Subtyp::ghost);
  level.enemies.emplace_back(enemy);
  level.physics.addBody(enemy, {.density = kind.density,
                                .friction = 1,
                                .bounce = 0,
                                .group = enemyfilter,
                                .sensor = ghost,
                                .gravityScale = kind.gravityScale,
                                .linearDamping = ghost ? 5.0 : 0.0,
                                .fixedRotation = true});
  enemy.typ = Typ::enemy;
  enemy.active = true;
  // A drawn speed lies between 3 and 10.5 units per frame.
  enemy.speed = enemy.maxspeed = kind.speed.value_or(level.random.between(30, 105) / 10.0);
  enemy.iddle = enemy.is(Subtyp::big);

  // Until it has measured the ways to the hero, it chases the way it patrols.
  const bool leftward = level.random.between(1, 2) == 1;
  enemy.iddledir = leftward ? Direction::left : Direction::right;
  (leftward ? enemy.prawo : enemy.lewo) = 1;

  // Must come before makeLifeIcons, which reads lives.
  enemy.lives = kind.lives.value_or(drawLives(level.random, level.spawninterval));
  makeLifeIcons(level, enemy);

  // A ghost's body is a sensor without gravity, so floors and walls do not steer it and it gets no
  // contact handler.
  if (ghost) return;
  enemy.onCollision = [&level, &enemy](const Contact& contact) {
    if (const Actor* touched = asActor(contact.other)) steerOnContact(level, enemy, *touched);
  };
}

}  // namespace game
