/*
 * Builds the on-screen stick, buttons and pause control and keeps their pictures up to date. The
 * make functions store what they create in level.controls, and refreshControls reads the stick,
 * its three pictures and both buttons from there, so those must exist before it runs.
 */
#include "game/level/hud/controls.hpp"

#include "game/level/arena/layouts.hpp"

namespace game {

using namespace platform;

namespace {

constexpr Size buttonSize{191, 191};

// Shared by the stick and its three pictures, so that what is drawn stays where the touch control
// is.
Vec2 stickCentre(const LevelState& level) {
  return {level.screen.left / 1.4 + layout::E1 - 144.175, 0.85 * layout::CH + level.screen.top};
}

/// The two zones are bands that lie side by side along the diagonal between the buttons.
Shape& addButtonZone(LevelState& level, const Shape& button, double anchorX) {
  Shape& zone = addHitZone(level.sceneview, button.position(), {540, 1000});
  zone.rotation = 135;
  zone.anchor.x = anchorX;
  return zone;
}

}  // namespace

void makeJoystickImages(LevelState& level) {
  const auto add = [&level](std::string_view name, Vec2 offset, Size size) {
    return &level.gamestate.sheets.loadImg(level.sceneview, name, stickCentre(level) + offset, size);
  };
  // The order left, centre, right is the one refreshControls unpacks.
  level.controls.joystickimages = {add("Joystick_left.png", {-105.175, 115}, {430.5, 231}),
                                   add("Joystick_center.png", {-8.175, 60}, {238.35, 340.2}),
                                   add("Joystick_right.png", {93.825, 115}, {442.05, 231})};
}

void makeStickAndButtons(LevelState& level) {
  Controls& controls = level.controls;
  controls.analogstick =
      &NewStick(level.sceneview,
                {.position = stickCentre(level), .thumbSize = 80, .borderSize = 100, .snapBackSpeed = 0.01});

  const Sheets& sheets = level.gamestate.sheets;
  const Vec2 fire{level.screen.right - 177, 0.89 * layout::CH - 152.25};
  controls.firebutton = &sheets.loadImg(level.sceneview, "B_9.png", fire, buttonSize);
  controls.jumpbutton = &sheets.loadImg(level.sceneview, "A_9.png", fire + Vec2{-210, 151}, buttonSize);
  // The anchors push the bands apart. Each reaches 0.23 * 540 = 124.2 toward the other button, and
  // the buttons are about 255 apart along the diagonal, which leaves a gap of about 7 between the
  // bands.
  controls.firezone = &addButtonZone(level, *controls.firebutton, 0.77);
  controls.jumpzone = &addButtonZone(level, *controls.jumpbutton, 0.23);
}

void makePauseControl(LevelState& level) {
  const Vec2 corner{level.screen.right - 120, level.screen.top + 120};
  // Much larger than the icon of 100 on the same spot, so a touch near the icon counts too.
  level.controls.pausezone = &addHitZone(level.sceneview, corner, {400, 400});
  addImage(level.sceneview, "PAUSE.png", corner, {100, 100}).fill.color = level.arena.tint;
  level.controls.pausepopup = &addImage(level.sceneview, "img/pause popup.png", contentCentre, {746, 494});
  level.controls.pausepopup->visible = false;
}

void refreshControls(LevelState& level) {
  const Controls& controls = level.controls;
  const auto [left, centre, right] = controls.joystickimages;
  // The stick only tells whether it is deflected; the side shown comes from the way the hero
  // faces.
  Shape* shown = controls.analogstick->getPercent() == 0 ? centre : level.facingLeft() ? left : right;
  for (Shape* image : controls.joystickimages) image->visible = image == shown;

  // The buttons are raised after the stick's picture, so they end up in front of it.
  shown->toFront();
  controls.firebutton->toFront();
  controls.jumpbutton->toFront();
}

}  // namespace game
