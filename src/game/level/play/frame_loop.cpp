/*
 * Runs the play frame by frame and sets the pace of spawning. mainLoop corrects the hero's
 * position before it moves and shows the hero, then steers the enemies and wraps what has left the
 * screen. It stores the hero's x last, because the next frame's wall check needs to know where the
 * hero came from. The spawn timers run beside the loop and are held separately by a pause.
 */
#include "game/level/play/frame_loop.hpp"

#include "game/level/enemies/movement.hpp"
#include "game/level/enemies/spawning.hpp"
#include "game/level/hud/controls.hpp"
#include "game/level/play/hero_look.hpp"
#include "game/level/play/steering.hpp"
#include "game/level/play/wrap.hpp"
#include "game/level/powerups/boxes.hpp"

namespace game {

using namespace platform;

namespace {

constexpr int steerFrames = 21;
constexpr int hopFrames = 11;
constexpr int shortestSpawnInterval = 10;

/// Everybody walks by position and the physics pushes them back out of walls and columns, but it
/// cannot keep up when enemies shove a hero whom they cannot hurt.
void keepOutOfWalls(LevelState& level) {
  // Running at a wall never takes the hero this far in.
  constexpr double deepest = 20;
  Player& player = *level.player;
  if (player.gliding) return;
  const Bounds hero = player.bounds();
  // The hero's centre is kept this far outside the wall's edge. For a hero 60 wide that is 10,
  // which leaves an overlap of 20.
  const double reach = player.width / 2 - deepest;
  for (const Handle<Actor>& block : level.blocks) {
    // Blocks that are wider than tall and are not walls are skipped, so floors do not push the
    // hero sideways.
    const bool column = block->height > block->width;
    if (!block->body() || !(block->isWall() || column)) continue;
    const Bounds wall = block->bounds();
    // An overlap in height of less than 20 does not count, as when the hero stands on top of the
    // block.
    if (hero.bottom - deepest < wall.top || hero.top + deepest > wall.bottom) continue;
    // A hero whose sides were clear of the wall a frame ago is left to the physics. For a wall 40
    // wide and a hero 60 wide, the limit is 50 between the centres.
    if (std::abs(player.lastX - wall.centre().x) > (wall.width() + player.width) / 2) continue;
    // The side is judged by the last x, since a shove may already have carried the present one
    // past the middle.
    if (player.lastX < wall.left) player.x = std::min(player.x, wall.left - reach);
    if (player.lastX > wall.right) player.x = std::max(player.x, wall.right + reach);
  }
}

void moveEnemies(LevelState& level) {
  // Handles of removed enemies test false, and must go before the loop below dereferences them.
  std::erase_if(level.enemies, [](const Handle<Enemy>& enemy) { return !enemy; });
  const bool frogsHop = level.hopcounter == hopFrames - 1;
  for (const Handle<Enemy>& handle : level.enemies) {
    Enemy& enemy = *handle;
    placeLifeIcons(enemy);
    // A stomped enemy waiting for its removal is inactive: its icons still follow it, but it is
    // not steered.
    if (!enemy.active) continue;
    if (!enemy.is(Subtyp::ghost)) wrap(enemy, level.screen, 0);
    steerenemy(level, enemy);
    if (frogsHop && enemy.is(Subtyp::frog)) skok(enemy, Jump::hop);
  }
  level.hopcounter = (level.hopcounter + 1) % hopFrames;
}

}  // namespace

void mainLoop(LevelState& level) {
  if (level.paused) return;
  if (level.arena.rules.raisesPauseZone) level.controls.pausezone->toFront();
  if (level.lavapool) {
    level.lavapool->toFront();
    level.lavaemitter->toFront();
  }
  level.steercounter = (level.steercounter + 1) % steerFrames;

  keepOutOfWalls(level);
  animateOpaska(level);
  level.controls.analogstick->move(*level.player, *level.player, false, {level.reloadbar, level.ammogroup});
  level.shotcooldown = std::min(level.shotcooldown + 1, cooldownFrames);
  // An empty arena gets its next enemy at once, without waiting for the spawn timer.
  if (level.enemycount == 0) spawnenemy(level);
  faceHero(level);
  refreshControls(level);

  moveEnemies(level);
  wrapAll(level);
  level.player->lastX = level.player->x;
}

void startSpawning(LevelState& level) {
  spawnenemy(level);
  level.timers.spawntimer = level.scene.every(70ms, [&level, ticks = 0](int) mutable {
    // The wait starts at 68 ticks of 70 ms, or 4.76 seconds, and ends at 10 ticks, or 0.7 seconds,
    // after 58 cuts ten seconds apart. The interval is read on each tick, so a cut also shortens
    // the wait under way.
    if (++ticks < level.spawninterval) return;
    ticks = 0;
    spawnenemy(level);
  });
  level.timers.difficultytimer = level.scene.every(10000ms, [&level](int) {
    if (level.spawninterval > shortestSpawnInterval) --level.spawninterval;
  });
  level.timers.poweruptimer = level.scene.every(10000ms, [&level](int) { spawnpowerup(level); });
}

}  // namespace game
