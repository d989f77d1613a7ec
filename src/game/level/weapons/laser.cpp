/*
 * Runs the laser beam from one repeating timer. fireLaser adds the beam off screen, and tickLaser
 * then shows, places and ends it. The time runs on whether or not fire is held: 250 ticks of 10ms,
 * after which laseractive is cleared and the hero's own weapon works again.
 */
#include "game/level/weapons/laser.hpp"

#include "game/level/enemies/enemy.hpp"

namespace game {

using namespace platform;

namespace {

constexpr int laserTicks = 250;

void aim(LevelState& level, Actor& beam) {
  const Player& player = *level.player;
  beam.x = player.x + 55 * level.facing() + level.random.between(-5, 5);
  beam.y = player.y + level.random.between(-5, 5);
  // The beam is as wide as the screen, so anchoring it at the end near the hero makes it reach the
  // edge on the side he faces.
  beam.anchor.x = level.facingLeft() ? 1 : 0;
  // A new body meets anew whatever walked into the beam while it was hidden.
  level.physics.addBody(beam, {.type = BodyType::fixed, .sensor = true});
}

void tickLaser(LevelState& level, Actor& beam, int tick) {
  // Letting go only mutes and hides the beam, so that it can come back at once.
  level.laseraudio.setVolume(level.fireheld ? 1 : 0);
  beam.visible = level.fireheld;
  if (level.fireheld) {
    aim(level, beam);
    if (tick % 5 == 0) level.sparkemitter.emit(level.sceneview, beam.position());
  }
  if (tick < laserTicks) return;
  level.laseraudio.stop();
  beam.remove();
  level.laseractive = false;
}

}  // namespace

void fireLaser(LevelState& level) {
  level.laseractive = true;
  auto& beam = level.sceneview.add<Actor>(Vec2{0, -1000}, Size{level.screen.width(), 70}, Typ::boom);
  beam.cornerRadius = 20;
  beam.stroke = {7, rgb(250, 56, 29)};
  beam.anchor.x = 0;
  beam.onCollision = [&level, &beam](const Contact& contact) {
    // A hidden beam keeps its last body, so visibility decides whether a contact kills.
    if (Enemy* enemy = liveEnemy(contact.other); enemy && beam.visible) destroy(level, *enemy);
  };
  level.laseraudio = level.play(level.gamestate.laserSND);
  level.timers.lasertimer = beam.every(10ms, [&level, &beam](int tick) { tickLaser(level, beam, tick); });
}

}  // namespace game
