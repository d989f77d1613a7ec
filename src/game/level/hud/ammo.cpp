/*
 * Shows the hero's remaining throws as a row of icons. refreshammo reads the player's ammo, adds
 * missing icons and hides surplus ones for later use, so the row never shrinks. The text and the
 * group must both have been made before the first refresh.
 */
#include "game/level/hud/ammo.hpp"

#include "game/shell/palette.hpp"

namespace game {

using namespace platform;

namespace {

void addIcon(LevelState& level) {
  Group& row = *level.ammogroup;
  // Icons are made at the group's origin; refreshammo gives them their place.
  const auto add = [&row](const auto& picture, Size size, Vec2 scale, double rotation) {
    Shape& icon = addImage(row, picture, {}, size);
    icon.xScale = scale.x;
    icon.yScale = scale.y;
    icon.rotation = rotation;
  };
  switch (level.hero()) {
    case Hero::tekko: add("img/knife.png", {93, 16}, {0.5, 0.5}, 125); break;
    case Hero::flappy: add("img/egg.png", {93, 58}, {0.3, 0.3}, 125); break;
    case Hero::vader: add("img/lightsaber2.png", {98, 16}, {0.5, 0.5}, 125); break;
    case Hero::ironman: add("img/fist.png", {86, 56}, {0.3, 0.3}, 305); break;
    case Hero::spiderman: add("img/spiderweb.png", {69, 87}, {0.3, 0.5}, 0); break;
    case Hero::joker: add(cardPicture(level), {30, 47}, {0.8, 0.8}, 0); break;
    case Hero::zombie: addCircle(row, {}, 9, palette::lime); break;
    case Hero::brusk: break;
  }
}

}  // namespace

void makeAmmoText(LevelState& level) {
  level.ammotext = &addText(level.sceneview, {100, 200}, "5", {.font = level.gamestate.font, .size = 50});
  level.ammotext->visible = false;
}

void makeAmmoGroup(LevelState& level) {
  level.ammogroup = &level.sceneview.add<Group>();
  level.ammogroup->x = contentCentre.x;
}

void refreshammo(LevelState& level) {
  const int ammo = level.player->ammo;
  Group& row = *level.ammogroup;
  row.toFront();
  level.ammotext->setText(std::to_string(ammo));

  // Counts attempts and not icons, so the loop also ends for Hero::brusk, for whom addIcon adds
  // nothing.
  for (int made = static_cast<int>(row.size()); made < ammo; ++made) addIcon(level);
  int number = 0;
  row.forEachChild([&](Node& icon) {
    icon.visible = ++number <= ammo;
    // Keeps the row centred on 48 whatever the count: three icons stand at 28, 48 and 68, two at
    // 38 and 58.
    if (icon.visible) icon.x = 20 * number - 10 * ammo + 38;
  });
}

// A negative number takes throws away.
void addAmmo(LevelState& level, int throws) {
  level.player->ammo += throws;
  refreshammo(level);
}

const Picture& cardPicture(const LevelState& level) {
  const auto& file = level.arena.rules.cardFile;
  return file ? level.scene.pictures.load(*file) : level.frame("playing card.png");
}

}  // namespace game
