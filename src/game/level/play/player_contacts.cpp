/*
 * Sorts the hero's contacts into stomps, harm and things to take. Live enemies are judged in the
 * pre-collision handler, by how deep the hero's feet are below their heads, and the rest in the
 * collision handler. A stomp changes the enemy's flags at once but leaves the kill to a short
 * timer, outside the contact.
 */
#include "game/level/play/player_contacts.hpp"

#include "game/level/play/damage.hpp"
#include "game/level/powerups/boxes.hpp"
#include "game/level/weapons/shot.hpp"

namespace game {

using namespace platform;

namespace {

void killByStomp(LevelState& level, Enemy& enemy, Duration delay) {
  // Cleared before the delay, so that the dying enemy can no longer hurt the hero or be steered.
  enemy.active = false;
  enemy.after(delay, [&level, &enemy] {
    ++level.statistics.jumpkills;
    destroy(level, enemy);
  });
}

void stomp(LevelState& level, Enemy& enemy) {
  if (!enemy.hittable) return;
  odbicie(level, *level.player);
  if (!enemy.is(Subtyp::big)) {
    killByStomp(level, enemy, 10ms);
    return;
  }
  // For 100 ms further contacts from the same landing neither bounce the hero nor cost the enemy
  // another life.
  enemy.hittable = false;
  enemy.after(100ms, [&enemy] { enemy.hittable = true; });
  hit(level, enemy, 1);
  if (enemy.lives == 0) killByStomp(level, enemy, 1ms);
}

void preCollision(LevelState& level, Enemy& enemy) {
  const Player& player = *level.player;
  // How far the hero's feet reach below the enemy's head.
  const double sunk = player.y + player.height / 2 + enemy.height / 2 - enemy.y;
  // Take a hero and an enemy both 100 tall, the enemy at y 500. A hero at 420 has sunk 20 and only
  // stomps, at 435 it has sunk 35 and may do both, and at 450 it has sunk 50 and is only hurt.
  if (sunk < 40) stomp(level, enemy);

  // The two ranges overlap: a shallow stomp that a big enemy survives hurts both.
  if (sunk < 30 || !enemy.active || !canBeHurt(level)) return;
  // A big enemy crushes when its feet are less than 60 below the top of the hero: with that top at
  // 400, feet at 450 are fatal and feet at 470 cost one life.
  const bool crushed =
      enemy.is(Subtyp::big) && enemy.y + enemy.height / 2 < player.y - player.height / 2 + 60;
  loseLife(level, {.lives = enemy.is(Subtyp::thief) ? 2 : 1, .fatal = crushed});
}

void collision(LevelState& level, Actor& touched) {
  // The cast is unchecked and relies on this typ being given to PowerUpBox objects alone.
  if (touched.typ == Typ::powerup) {
    takeBox(level, static_cast<PowerUpBox&>(touched));
  } else if (touched.subtyp == Subtyp::ghost) {
    if (canBeHurt(level)) loseLife(level);
  } else {
    collect(level, touched);
  }
}

}  // namespace

void listenToPlayerContacts(LevelState& level) {
  level.player->onPreCollision = [&level](const Contact& contact) {
    if (Enemy* enemy = liveEnemy(contact.other)) preCollision(level, *enemy);
  };
  level.player->onCollision = [&level](const Contact& contact) {
    if (Actor* touched = asActor(contact.other)) collision(level, *touched);
  };
}

}  // namespace game
