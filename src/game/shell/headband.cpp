/*
 * Draws two ribbons of two strips each and moves them with a head. swing() turns them by one small
 * step per call, so smooth motion needs a call on each frame. Handles are tested before use,
 * because the strips can be gone before the headband is.
 */
#include "game/shell/headband.hpp"

#include <cmath>

#include "game/shell/palette.hpp"
#include "platform/display/screen.hpp"

namespace game {

using namespace platform;

namespace {

constexpr Size firstStrip{60, 20};
constexpr Size secondStrip{55, 22};
constexpr double aboveCentre = 25;

constexpr double degreesPerFrame = 5;
constexpr double closeEnough = 6;
constexpr double secondStripLag = 10;

Vec2 knot(Vec2 head, Side side, double reach) {
  return head + Vec2{side == Side::left ? -reach : reach, -aboveCentre};
}

Shape& addStrip(Group& parent, Side side, Size size) {
  Shape& strip = addRect(parent, knot({contentCentre.x, contentCentre.y / 3}, side, 35), size, palette::red);
  // A strip turns about its end at the knot, the left edge for the left ribbon and the right edge
  // for the right, so at 180 both point away from the head.
  strip.anchor.x = side == Side::left ? 0 : 1;
  strip.rotation = 180;
  return strip;
}

void turn(const Handle<Shape>& first, const Handle<Shape>& second, double target) {
  if (!first || !second) return;
  // A full turn looks the same but makes the short way the direct one: from 180 to -90 is -270, so
  // 180 becomes -180 and 90 is left to go.
  if (const double away = target - first->rotation; std::abs(away) > 180) {
    first->rotation += std::copysign(360, away);
    second->rotation += std::copysign(360, away);
  }
  // The margin of 6 exceeds the step of 5, so a strip stops short instead of swinging past. From
  // 180 toward 90 the first goes to 175, 170 and so on and rests at 95, with the second trailing
  // at 105.
  if (const double away = target - first->rotation; std::abs(away) > closeEnough) {
    first->rotation += std::copysign(degreesPerFrame, away);
    second->rotation = first->rotation - std::copysign(secondStripLag, away);
  }
}

}  // namespace

Headband::Headband(Group& parent)
    : lefttail1(addStrip(parent, Side::left, firstStrip)),
      lefttail2(addStrip(parent, Side::left, secondStrip)),
      righttail1(addStrip(parent, Side::right, firstStrip)),
      righttail2(addStrip(parent, Side::right, secondStrip)) {}

template <class Visit>
void Headband::forEachStrip(Visit visit) {
  if (lefttail1) visit(*lefttail1, Side::left);
  if (lefttail2) visit(*lefttail2, Side::left);
  if (righttail1) visit(*righttail1, Side::right);
  if (righttail2) visit(*righttail2, Side::right);
}

void Headband::follow(const Node& hero, double reach) {
  forEachStrip([&](Shape& strip, Side side) {
    strip.moveTo(knot(hero.position(), side, reach));
    strip.alpha = hero.alpha;
  });
}

void Headband::show(Side side) {
  forEachStrip([side](Shape& strip, Side own) { strip.visible = own == side; });
}

void Headband::hide() {
  forEachStrip([](Shape& strip, Side) { strip.visible = false; });
}

void Headband::toFront() {
  forEachStrip([](Shape& strip, Side) { strip.toFront(); });
}

void Headband::swing(double leftTarget, double rightTarget) {
  turn(lefttail1, lefttail2, leftTarget);
  turn(righttail1, righttail2, rightTarget);
}

}  // namespace game
