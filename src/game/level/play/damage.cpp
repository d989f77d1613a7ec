/*
 * Takes lives from the hero and chooses between a respawn and the end of play. loseLife does not
 * check for protection itself, so callers ask canBeHurt first.
 */
#include "game/level/play/damage.hpp"

#include "game/level/hud/scoreboard.hpp"
#include "game/level/play/end_of_play.hpp"
#include "game/level/weapons/blast.hpp"

namespace game {

using namespace platform;

namespace {

/// The hero glides to the drop point, where a blast clears the way, and recovers two seconds later.
void respawnplayer(LevelState& level) {
  Player& player = *level.player;
  level.play(level.gamestate.heroSounds().death);
  player.gliding = true;
  player.tween({.x = contentCentre.x, .y = contentCentre.y / 3}, 500ms).then([&level, &player] {
    player.gliding = false;
    // The frame loop's wall check resumes from here, and not from the side of a wait-free frame
    // before the glide ended.
    player.lastX = player.x;
    player.body()->setVelocity({});
    spawnblast(level, player.position(), level.gamestate.respawnplayerSND);
    player.after(2000ms, [&level, &player] {
      player.alpha = 1;
      level.hurtlock = false;
    });
  });
}

}  // namespace

bool canBeHurt(const LevelState& level) {
  // The exact comparison works because the alpha is set to 0.5 and then to 1. It still protects a
  // recovering hero whose lock is released early.
  return !level.hurtlock && !level.player->inv && level.player->alpha == 1;
}

void loseLife(LevelState& level, Harm harm) {
  Player& player = *level.player;
  level.hurtlock = true;
  player.alpha = 0.5;
  player.lives -= harm.lives;
  if (player.lives <= 0 || harm.fatal) {
    gameover(level);
  } else {
    respawnplayer(level);
  }
  refreshlives(level);
}

}  // namespace game
