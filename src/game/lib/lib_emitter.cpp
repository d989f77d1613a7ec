/*
 * Launches one particle per emit() call and lets a tween carry it to a random spot on a ring while
 * it fades to the end alpha.
 */
#include "game/lib/lib_emitter.hpp"

namespace game {

using namespace platform;

void SparkEmitter::emit(Group& parent, Vec2 from) {
  if (!isactive_) return;

  // A radiusRange of 100 gives a spread of 30, so whole distances from 70 to 130.
  const double spread = settings_.radiusRange * 0.3;
  const int angle = random_.between(0, 359);
  const int distance = random_.between(static_cast<int>(settings_.radiusRange - spread),
                                       static_cast<int>(settings_.radiusRange + spread));
  const Vec2 to = from + VecFromAngleFixed(angle, distance);

  const auto& image = settings_.particleImage;
  Shape& particle = addRect(
      parent, from, image ? image->size : Size{settings_.thickness, settings_.thickness}, nextColor());
  // A picture is turned to its flight angle and takes its own size; thickness, stroke and
  // initAlpha apply to squares alone.
  if (image) {
    particle.setPicture(image->file);
    particle.rotation = angle;
  } else {
    particle.stroke = {4, rgb(250, 56, 29)};
    particle.alpha = settings_.initAlpha;
  }
  particle.tweenAway({.x = to.x, .y = to.y, .alpha = settings_.endAlpha}, settings_.particleDuration,
                     {.easing = Easing::outQuad});
}

Color SparkEmitter::nextColor() {
  if (color_) return *color_;
  const auto channel = [this] { return random_.between(0, 255) / 255.0; };
  return {channel(), channel(), channel()};
}

}  // namespace game
