/*
 * Decides once a frame how an enemy moves. A ghost is pushed straight towards the hero by a force,
 * while the others walk, either chasing by the shorter way round the joined screen edges or
 * patrolling. A gentleman also counts frames towards its next shot. The counters here advance by
 * one per call, so they measure frames.
 */
#include "game/level/play/steering.hpp"

#include "game/level/enemies/movement.hpp"
#include "game/level/play/damage.hpp"

namespace game {

using namespace platform;

namespace {

bool wantsToChase(const Enemy& enemy, const Player& player) {
  // Height counts unevenly: an enemy 280 above the hero patrols, while one 280 below may chase.
  // Within 500 of the hero it patrols as well.
  return !enemy.iddle && !enemy.changed && enemy.y > player.y - 250 &&
         std::abs(std::floor(player.y) - std::floor(enemy.y)) < 310 && objectdistance(player, enemy) > 500;
}

void chase(LevelState& level, Enemy& enemy) {
  const double toRight = level.player->x - enemy.x;
  if (std::abs(toRight) < 20) {
    enemy.dir = Direction::still;
  } else {
    if (level.steercounter == 0) {
      const double lap = level.screen.width();
      // These are the distances to the hero going left and going right. On a screen 1200 wide with
      // the hero 900 to the right, lewo is 300 and prawo 900, so the enemy goes left through the
      // edge.
      enemy.lewo = toRight < 0 ? -toRight : lap - toRight;
      enemy.prawo = toRight > 0 ? toRight : lap + toRight;
    }
    // The patrol direction is set too, so an enemy that gives up the chase walks on the same way.
    enemy.angle = enemy.dir = enemy.iddledir = enemy.lewo < enemy.prawo ? Direction::left : Direction::right;
  }
  move2(enemy, enemy.dir);
  // The next patrol gets its full 1000 frames before it turns.
  enemy.distance = 0;
}

void patrol(Enemy& enemy) {
  if (++enemy.distance > 1000) {
    enemy.distance = 0;
    enemy.iddledir = enemy.iddledir == Direction::left ? Direction::right : Direction::left;
  }
  enemy.angle = enemy.iddledir;
  move2(enemy, enemy.iddledir);
}

void fireShot(LevelState& level, const Enemy& gentleman) {
  auto& shot = addRound<Actor>(level.sceneview, gentleman.position(), 10, Typ::enemy);
  level.physics
      .addBody(shot, {.shape = Circle{10},
                      .density = 0,
                      .friction = 1,
                      .bounce = 0,
                      .group = enemyfilter,
                      .gravityScale = 0})
      .applyForce(towards(shot.position(), level.player->position()) * 10);
  // Kept in the shot's own timer, which the end of play cancels.
  shot.timer = shot.after(3000ms, [&shot] { shot.remove(); });
  shot.onCollision = [&level, &shot](const Contact& contact) {
    const Typ touched = typOf(contact.other);
    // A protected hero still stops the shot, as anything but a jumppoint does.
    if (touched == Typ::player && canBeHurt(level)) loseLife(level);
    if (touched != Typ::jumppoint) shot.remove();
  };
}

void takeAim(LevelState& level, Enemy& gentleman) {
  constexpr int reloadFrames = 100;
  // The count stops at 100, so a reloaded gentleman fires on the first frame that the hero is
  // within 400. The distance is a straight line, so it does not aim across the screen's edges.
  if (gentleman.attackspeed < reloadFrames) ++gentleman.attackspeed;
  if (gentleman.attackspeed < reloadFrames || objectdistance(*level.player, gentleman) >= 400) return;
  fireShot(level, gentleman);
  gentleman.attackspeed = 0;
}

}  // namespace

void steerenemy(LevelState& level, Enemy& enemy) {
  if (enemy.is(Subtyp::ghost)) {
    enemy.body()->applyForce(towards(enemy.position(), level.player->position()) * 50);
    return;
  }
  if (wantsToChase(enemy, *level.player)) {
    chase(level, enemy);
  } else {
    patrol(enemy);
  }
  if (enemy.is(Subtyp::gentleman)) takeAim(level, enemy);
}

}  // namespace game
