/*
 * Turns a finger's horizontal drag into a side and a deflection, and moves a node by them. A touch
 * takes the focus, deflect() follows the finger, and lifting it starts the timer on which
 * onRelease() shrinks the deflection to 0. move() only reads that state, so its caller sets the
 * pace by how often it calls.
 */
#include "game/lib/lib_analog_stick.hpp"

#include "platform/display/stage.hpp"

namespace game {

using namespace platform;

namespace {

/// How far from the stick a finger may come down and still take it.
constexpr double reach = 700;

}  // namespace

AnalogStick::AnalogStick(Group& parent, const StickProps& props)
    : Group(parent),
      maxDist_(props.borderSize),
      snapBackSpeed_(props.snapBackSpeed),
      border_(addCircle(*this, {}, props.borderSize, props.color)),
      thumb_(addCircle(*this, {}, reach, rgb(255, 0, 0))),
      thumb2_(addCircle(*this, {}, props.thumbSize, rgb(255, 0, 0))) {
  moveTo(props.position);
  border_.stroke = {1, props.color};
  border_.visible = thumb_.visible = thumb2_.visible = false;
  // Of the three circles, this one of radius `reach` takes the touches, although it is not drawn.
  thumb_.hitTestable = true;
  thumb_.onTouch = [this](const Touch& touch) { return onDrag(touch); };
}

void AnalogStick::move(Node& object, Walker& pace, bool rotate,
                       std::initializer_list<Node*> followers) const {
  if (rotate) object.rotation = angle_;
  pace.speed = pace.maxspeed;
  if (distance_ > 0) {
    // From a standstill the ramp takes about 20 steps to fill, and about 10 to empty once the
    // deflection is 0.
    if (pace.temppercent < 1) pace.temppercent += 0.05;
    object.x += (angle_ == left ? -1 : 1) * pace.speed * pace.temppercent;
  } else {
    pace.temppercent = std::max(pace.temppercent - 0.1, 0.0);
  }
  for (Node* follower : followers) {
    if (follower) follower->x = object.x - 50;
  }
}

bool AnalogStick::onDrag(const Touch& touch) {
  if (touch.phase == TouchPhase::began) {
    // A snap back still running would shrink the new deflection.
    timer_.cancel();
    stage().setFocus(thumb_, touch.id);
    isFocus_ = true;
  }
  // A finger that came down elsewhere is heard too once it slides in, but only the one that came down
  // here moves or releases the stick.
  if (!isFocus_ || !stage().hasFocus(thumb_, touch.id)) return true;

  if (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved) {
    deflect(toContent().inverse(touch.point));
  } else {
    thumb2_.x = 0;
    isFocus_ = false;
    timer_ = every(33ms, [this](int) { onRelease(); });
  }
  return true;
}

void AnalogStick::deflect(Vec2 finger) {
  distance_ = std::min(std::abs(finger.x), maxDist_);
  angle_ = finger.x > 0 || (finger.x == 0 && finger.y >= 0) ? right : left;
  thumb_.x = thumb2_.x = offset();
}

void AnalogStick::onRelease() {
  // At a factor of 0.7, a deflection of 100 goes to 70, then 49, and falls below 0.5 on the 15th
  // step, about half a second after the release.
  distance_ = std::min(distance_ * snapBackSpeed_, maxDist_);
  if (distance_ == 0) angle_ = 180;
  if (distance_ < 0.5) {
    distance_ = 0;
    timer_.cancel();
  }
  thumb_.x = offset();
}

}  // namespace game
