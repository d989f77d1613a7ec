/*
 * Builds scenery that screens share, placing it by the screen's centre, its bounds or a row's top
 * line.
 */
#include "game/screens/furniture.hpp"

namespace game {

using namespace platform;

void hangTag(const Sheets& sheets, Group& row, const ButtonTag& tag, double x) {
  Shape& image = sheets.img(row, tag.frame, tag.size);
  image.anchor.y = 0;
  image.x = x;
}

void addWhiteBackground(Scene& scene) {
  addRect(scene.view, contentCentre, scene.screen.bounds().size(), white);
}

Shape& addStrip(Scene& scene, std::string_view picture, double height) {
  constexpr double copyWidth = 217;
  Shape& strip = addImage(scene.view, picture, contentCentre, {scene.screen.bounds().width(), height});
  strip.fill.repeat = true;
  // The picture repeats every 217 units whatever the screen's width: at 1085 the scale is 0.2,
  // which gives five copies.
  strip.fill.scale.x = copyWidth / strip.width;
  return strip;
}

}  // namespace game
