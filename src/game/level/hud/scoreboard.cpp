/*
 * Shows the hero's lives as a row of icons and the score as text. Both are made once and hidden,
 * and refreshlives then shows as many icons as there are lives, so the player has to exist before
 * makeScoreboard runs.
 */
#include "game/level/hud/scoreboard.hpp"

#include "game/shell/palette.hpp"

namespace game {

using namespace platform;

namespace {

void reset(Shape& icon, bool visible) {
  // A life regained during the 400 ms shrink would otherwise leave the old tween working on an
  // icon that should be whole.
  icon.cancelTweens();
  icon.setScale(1);
  icon.alpha = 1;
  icon.visible = visible;
}

}  // namespace

void makeScoreboard(LevelState& level) {
  Vec2 place{level.screen.left + 40, 100};
  for (Shape*& icon : level.lifeicons) {
    icon = &level.gamestate.sheets.loadImg(level.sceneview, "Life.png", place, {53, 53.5});
    icon->visible = false;
    place.x += 80;
  }
  level.scoretext = &addText(level.sceneview, {contentCentre.x, level.screen.top + 80}, "0",
                             {.font = level.gamestate.font, .size = 100, .color = palette::yellow});
  level.scoretext->visible = false;
  refreshlives(level);
}

void refreshlives(LevelState& level) {
  level.shownlives = level.player->lives;
  int number = 0;
  for (Shape* icon : level.lifeicons) {
    // With 3 lives, icons 1 to 3 are shown, and 4 and 5 shrink if they were visible. Lives above 5
    // or below 0 need no check.
    if (++number <= level.shownlives) {
      reset(*icon, true);
    } else if (icon->visible) {
      icon->tween({.scale = 0.1, .alpha = 0}, 400ms).then([icon] { reset(*icon, false); });
    }
  }
}

void addScore(LevelState& level, int points) {
  level.score += points;
  level.scoretext->setText(std::to_string(level.score));
}

}  // namespace game
