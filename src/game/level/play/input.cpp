#include "game/level/play/input.hpp"

#include "game/level/weapons/shoot.hpp"

namespace game {

using namespace platform;

namespace {

/// Sounds and the objects' own timers, such as a bomb's fuse, run on during a pause.
void pauseHandler(LevelState& level) {
  level.paused = !level.paused;
  Shape& popup = *level.controls.pausepopup;
  popup.visible = level.paused;
  if (level.paused) {
    level.physics.pause();
    level.scene.tweens.pauseAll();
    popup.toFront();
    if (level.lavaemitter) level.lavaemitter->pause();
    level.timers.forEach(&Timer::pause);
  } else {
    level.physics.start();
    level.scene.tweens.resumeAll();
    if (level.lavaemitter) level.lavaemitter->start();
    level.timers.forEach(&Timer::resume);
  }
}

void pressFire(LevelState& level) {
  level.fireheld = true;
  shoot(level);
}

/// Unlike the zones, the keys act during a pause too.
bool onKeyEvent(LevelState& level, const Key& key) {
  if (key.phase == KeyPhase::down) {
    if (key.name == " ") skok(level, *level.player);
    if (key.name == "c") pressFire(level);
    return false;
  }
  if (key.name == "c") level.fireheld = false;
  return key.name == "back" && level.scene.platform.system.isAndroid();
}

}  // namespace

void listenToInput(LevelState& level) {
  const Controls& controls = level.controls;
  controls.jumpzone->onTouch = [&level](const Touch& touch) {
    if (touch.phase == TouchPhase::began && !level.paused) skok(level, *level.player);
    return false;
  };
  // It takes no focus, so a finger that slides off before it lifts leaves fire held.
  controls.firezone->onTouch = [&level](const Touch& touch) {
    if (touch.phase == TouchPhase::began && !level.paused) pressFire(level);
    if (touch.phase == TouchPhase::ended) level.fireheld = false;
    return false;
  };
  controls.pausezone->onTap = controls.pausepopup->onTap = [&level] {
    pauseHandler(level);
    return false;
  };
  level.keyListener =
      level.scene.keyListeners.add(level.scene, [&level](const Key& key) { return onKeyEvent(level, key); });
}

}  // namespace game
