/*
 * Runs the chainsaw as a chain of two timers. startSaw sets sawbusy, which turns away further
 * calls until the last tick of reload clears it, so it covers cutting and reloading alike.
 */
#include "game/level/weapons/chainsaw.hpp"

#include "game/level/enemies/enemy.hpp"

namespace game {

using namespace platform;

namespace {

constexpr int sawTicks = 200;
constexpr int reloadTicks = 200;

void reload(LevelState& level) {
  const auto step = [&level](int tick) {
    // The bar grows to 99.5 at tick 199 and drops to nothing at tick 200, the same tick that frees
    // the saw.
    level.reloadbar->width = tick < reloadTicks ? 0.5 * tick : 0;
    level.sawbusy = tick < reloadTicks;
  };
  level.timers.reloadingtimer = level.scene.every(10ms, step, {.times = reloadTicks});
}

void holdOut(LevelState& level, Shape& saw) {
  const Player& player = *level.player;
  saw.x = player.x + 30 * level.facing() + level.random.between(-5, 5);
  saw.y = player.y + 15 + level.random.between(-5, 5);
  // 200 is 180 + 20, the mirror image of -20.
  saw.rotation = level.facingLeft() ? 200 : -20;
  // A new body on each tick follows the hero and meets again whatever the saw already touches.
  level.physics.addBody(saw, {.type = BodyType::fixed, .sensor = true});
}

}  // namespace

void startSaw(LevelState& level) {
  if (level.sawbusy) return;
  const Playback sawaudio = level.play(level.gamestate.heroSounds().weapon);
  level.sawbusy = true;

  Shape& saw = level.gamestate.sheets.loadImg(level.sceneview, "chainsaw.png", {0, -1000}, {101, 37});
  saw.anchor.x = 0;
  killOnTouch(level, saw);
  // The saw owns this timer, but the reload has to outlive the saw and so runs on the scene.
  level.timers.sawtimer = saw.every(10ms, [&level, &saw, sawaudio](int tick) {
    holdOut(level, saw);
    if (tick < sawTicks) return;
    sawaudio.stop();
    saw.remove();
    reload(level);
  });
}

}  // namespace game
