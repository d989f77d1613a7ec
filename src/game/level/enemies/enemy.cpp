/*
 * Carries an enemy from its picture through its loss of hit points to its death. Damage goes
 * through wound, which lets hit lower lives and shrink icons and then calls destroy at zero, while
 * killOnTouch goes straight to destroy. The icon row is a separate group held in enemy.hp, so it
 * has to be moved along and removed separately.
 */
#include "game/level/enemies/enemy.hpp"

#include "game/level/hud/scoreboard.hpp"

namespace game {

using namespace platform;

namespace {

void burst(LevelState& level, Vec2 centre, const BurstColors& colors) {
  constexpr int columns = 3;
  for (int row = 0; row < burstRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      auto& chip =
          level.sceneview.add<Actor>(centre + burstOffset(row, column), burstChipSize, Typ::particle);
      chip.active = true;
      chip.fill.color = colors.ofRow(row);
      throwChip(level.scene, chip, {.friction = 0.2, .group = playerfilter});
    }
  }
}

}  // namespace

// Keeps a reference to `kind`, which must therefore outlive the enemy. The big enemy's feet are
// 0.27 * 180 = 48.6 below its anchor, close to the 50 of a kind of size 100.
Enemy::Enemy(Group& parent, Vec2 position, const EnemyKind& kind)
    : Actor(parent, position, {kind.size, kind.size}), kind(kind) {
  subtyp = kind.subtyp;
  setPicture(kind.picture);
  // With its anchor as far above its feet as the others', it stands on the same spawn points.
  if (is(Subtyp::big)) anchor.y = 0.73;
}

// Needs lives to be set already, as it makes one icon for each. Five icons of 35 on an enemy 180
// wide sit at -72.5, -36.5, -0.5, 35.5 and 71.5.
void makeLifeIcons(LevelState& level, Enemy& enemy) {
  const bool big = enemy.is(Subtyp::big);
  const double side = big ? 35 : 32;
  auto& row = level.sceneview.add<Group>();
  for (int i = 0; i < enemy.lives; ++i) {
    const Vec2 place{(side - enemy.width) / 2 + i * (side + 1), 0};
    Shape& icon = level.gamestate.sheets.loadImg(row, big ? "LIFE1.png" : "LIFE2.png", place, {side, side});
    icon.setScale(0.01);
    icon.tween({.scale = 1}, 400ms);
  }
  row.alpha = 0;
  row.tween({.alpha = 1}, 400ms);
  enemy.hp = row;
}

// The big enemy's low anchor puts its top 131.4 above y, so it needs the larger offset: 90 + 60 =
// 150 clears its head.
void placeLifeIcons(Enemy& enemy) {
  // The enemy takes its step later in the frame.
  enemy.hp->moveTo({enemy.x + 0.9 * enemy.speed * enemy.heading(),
                    enemy.y - enemy.height / 2 - (enemy.is(Subtyp::big) ? 60 : 25)});
}

void hit(LevelState& level, Enemy& enemy, int damage) {
  if (!enemy.alive()) return;
  enemy.lives -= damage;
  level.play(level.gamestate.enemyhitSND);
  int number = 0;
  enemy.hp->forEachChild([&](Node& icon) {
    // Icons are counted from 1: after a blow of 2 against 5 lives, numbers 4 and 5 shrink away.
    if (++number > enemy.lives) icon.tween({.scale = 0.001, .alpha = 0}, 400ms);
  });
  enemy.hp->alpha = 1;
}

void wound(LevelState& level, Enemy& enemy, int damage) {
  hit(level, enemy, damage);
  if (enemy.lives <= 0) destroy(level, enemy);
}

// The burst runs after the enemy is removed, so its timer takes a copy of the position and refers
// to the kind, not to the enemy.
void destroy(LevelState& level, Enemy& enemy) {
  if (!enemy.alive()) return;
  level.play(level.gamestate.enemykillSND);
  enemy.active = false;
  --level.enemycount;
  enemy.hp->remove();
  enemy.remove();

  addScore(level, enemy.kind.points);
  ++(level.statistics.*enemy.kind.kills);
  // Most kills happen inside the physics step, where no body can be made.
  level.scene.after(
      1ms, [&level, centre = enemy.position(), &kind = enemy.kind] { burst(level, centre, kind.debris); });
}

void killOnTouch(LevelState& level, Node& weapon) {
  weapon.onCollision = [&level](const Contact& contact) {
    if (Enemy* enemy = liveEnemy(contact.other)) destroy(level, *enemy);
  };
}

}  // namespace game
