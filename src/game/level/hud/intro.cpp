/*
 * Each tween starts the next when it ends: a jump to a close-up at three times the size, a slide
 * down as the arena plans it, and a return to normal that also reveals the score text, which must
 * exist by then.
 */
#include "game/level/hud/intro.hpp"

namespace game {

using namespace platform;

namespace {

void zoomOut(LevelState& level) {
  level.scoretext->visible = true;
  level.sceneview.tween({.x = 0, .y = 0, .scale = 1}, 500ms,
                        {.delay = level.arena.intro.pause, .easing = Easing::inCubic});
}

void panDown(LevelState& level) {
  const IntroPlan& intro = level.arena.intro;
  level.background->tween({.alpha = 1}, 400ms);
  level.sceneview.tween({.y = intro.panY}, intro.panTime, {.easing = Easing::inSine}).then([&level] {
    zoomOut(level);
  });
}

}  // namespace

void startIntro(LevelState& level) {
  level.sceneview.tween({.x = -contentSize.width, .y = 300, .scale = 3}, 0ms).then([&level] {
    panDown(level);
  });
}

}  // namespace game
