/*
 * Turns an enemy's contacts into changes of course. steerOnContact passes the touched actor to the
 * rules for jump points, ground, small blocks and walls, which set speed, velocity and direction
 * on the enemy itself. The flags iddle, lock and changed carry the outcome over to later contacts,
 * and timers on the enemy release lock and changed again.
 */
#include "game/level/enemies/contact_steering.hpp"

#include "game/level/arena/jump_points.hpp"
#include "game/level/enemies/movement.hpp"

namespace game {

using namespace platform;

namespace {

/// Both ways round the arena, whose top and bottom edges are joined.
void measureClimb(const LevelState& level, Enemy& enemy) {
  constexpr double noWay = 9999999;
  const double above = enemy.y - level.player->y;
  const double lap = level.screen.height();
  // Y grows downward, so a positive `above` is a higher hero. With a lap of 1000, a hero 700
  // higher gives gora 700 and dol 300, and atJumpPoint then refuses the jump.
  enemy.gora = above == 0 ? noWay : above > 0 ? above : above + lap;
  enemy.dol = above == 0 ? noWay : lap - enemy.gora;
}

void atJumpPoint(LevelState& level, Enemy& enemy, const JumpPoint& point) {
  const Player& player = *level.player;
  if (std::floor(player.y) > std::floor(enemy.y + 5)) return;
  // On odd counts the last measured gora and dol decide; their initial 1 and 0 let a jump through.
  if (level.steercounter % 2 == 0) measureClimb(level, enemy);
  if (std::floor(enemy.gora - 1) > std::floor(enemy.dol) || objectdistance(enemy, player) <= 400) return;

  skok(enemy, Jump::fromJumpPoint, point.small ? 2 : 1);
  enemy.iddle = true;
  enemy.lock = true;
  enemy.after(30ms, [&enemy] { enemy.lock = false; });
}

void onFloor(Enemy& enemy, const Actor& floor) {
  // The floor's centre must lie below the enemy, so bumping a floor from underneath is no landing.
  if (enemy.lock || floor.y <= enemy.y || enemy.speed == enemy.maxspeed) return;
  enemy.speed = enemy.maxspeed;
  if (!enemy.is(Subtyp::big)) enemy.iddle = false;
}

void atSmallBlock(const ArenaRules& rules, Enemy& enemy, const Actor& block) {
  const bool vaults = enemy.is(Subtyp::big)
                          ? rules.smallBlocksLiftBigEnemies && block.y - block.height < enemy.y + 30
                          : block.y - block.height / 2 < enemy.y + enemy.height / 2;
  if (vaults) enemy.body()->setVelocity({0, -1000});
}

void turnAway(Enemy& enemy, const Actor& wall) {
  if (wall.x == enemy.x) return;
  enemy.angle = enemy.dir = enemy.iddledir = wall.x < enemy.x ? Direction::right : Direction::left;
}

void atWall(const ArenaRules& rules, Enemy& enemy, const Actor& wall) {
  if (rules.frogsTurnAtOnce && enemy.is(Subtyp::frog)) {
    turnAway(enemy, wall);
    return;
  }
  const double level = enemy.y + (rules.wallsReachFeet ? enemy.height / 2 : 0);
  // While changed is set, further contacts with walls, the end of this one included, cannot turn
  // the enemy back.
  if (enemy.changed || level <= wall.y - wall.height / 2) return;

  enemy.iddle = true;
  enemy.changed = true;
  turnAway(enemy, wall);
  enemy.after(rules.wallTurnTime, [&enemy] {
    if (!enemy.is(Subtyp::big)) enemy.iddle = false;
    enemy.changed = false;
  });
}

}  // namespace

void steerOnContact(LevelState& level, Enemy& enemy, const Actor& touched) {
  if (touched.typ == Typ::jumppoint) atJumpPoint(level, enemy, static_cast<const JumpPoint&>(touched));
  if (touched.typ == Typ::ground) onFloor(enemy, touched);
  if (touched.typ == Typ::mini) atSmallBlock(level.arena.rules, enemy, touched);
  if (touched.isWall()) atWall(level.arena.rules, enemy, touched);
}

}  // namespace game
