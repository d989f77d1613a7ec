/*
 * Sets up the state of one play from its scene, and turns the step between two points into a
 * heading.
 */
#include "game/level/levelstate.hpp"

#include "game/lib/pex.hpp"

namespace game {

using namespace platform;

LevelState::LevelState(Scene& scene, GameState& gamestate, ArenaPlan arena)
    : scene(scene),
      sceneview(scene.view),
      physics(scene.physics),
      random(scene.platform.random),
      gamestate(gamestate),
      arena(std::move(arena)),
      screen(scene.screen.bounds()),
      trailparams(pex::load(scene.platform.directories.resources, "particle.pex", "texture.png")),
      sparkemitter(createEmitter(random, {.radiusRange = 400, .thickness = 17, .particleDuration = 1200ms})) {
  sparkemitter.setColor();
}

double headingangle(Vec2 from, Vec2 to) {
  const Vec2 step = to - from;
  // Without this, a step whose x is negative zero would give 270.
  if (step == Vec2{}) return 90;
  // Adding 360 keeps the remainder from being negative: a step of (-1, -1) gives -135 + 90 + 360 =
  // 315.
  return std::fmod(toDegrees(std::atan2(step.y, step.x)) + 90 + 360, 360);
}

}  // namespace game
