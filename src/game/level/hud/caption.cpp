/*
 * Reuses one text for all captions: showCaption makes it opaque, holds it for 2.7 seconds and
 * fades it out over another 1.3.
 */
#include "game/level/hud/caption.hpp"

namespace game {

using namespace platform;

void makeCaption(LevelState& level) {
  level.poweruplabel =
      &addText(level.sceneview, {-1000, -1000}, "", {.font = level.gamestate.font, .size = 50});
  level.poweruplabel->alpha = 0;
}

void showCaption(LevelState& level, std::string_view text) {
  level.poweruplabel->setText(std::string(text));
  level.poweruplabel->alpha = 1;
  level.poweruplabel->tween({.alpha = 0}, 1300ms, {.delay = 2700ms});
}

}  // namespace game
