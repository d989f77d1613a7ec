#pragma once

#include <initializer_list>

#include "platform/display/shape.hpp"

namespace game {

struct StickProps {
  platform::Vec2 position;
  double thumbSize = 0;
  /// Also the greatest deflection.
  double borderSize = 0;
  /// What is left of the deflection after each step of snapping back.
  double snapBackSpeed = 0.7;
  platform::Color color;
};

/// The pace of something that the stick moves. Speeds are in units per step.
struct Walker {
  double speed = 0;
  double maxspeed = 0;
  /// The acceleration ramp, from 0 to 1.
  double temppercent = 0;
};

/// An invisible touch area that turns a horizontal drag into a side and a deflection.
class AnalogStick : public platform::Group {
 public:
  static constexpr int right = 90;
  static constexpr int left = 270;

  AnalogStick(platform::Group& parent, const StickProps& props);

  /// The side it was last pushed to; 0 before the first touch, and 180 after a touch that ended on
  /// the centre line.
  int getAngle() const { return angle_; }
  double getDistance() const { return distance_; }
  /// 0 when released, 1 at the greatest deflection.
  double getPercent() const { return distance_ / maxDist_; }

  /// One step. Any deflection counts as pushed: the speed follows the ramp alone. The followers that
  /// are not null stay 50 to the left of the object.
  void move(platform::Node& object, Walker& pace, bool rotate,
            std::initializer_list<platform::Node*> followers) const;

 private:
  bool onDrag(const platform::Touch& touch);
  void deflect(platform::Vec2 finger);
  void onRelease();
  double offset() const { return angle_ == left ? -distance_ : distance_; }

  double maxDist_;
  double snapBackSpeed_;
  platform::Shape& border_;
  platform::Shape& thumb_;
  platform::Shape& thumb2_;
  int angle_ = 0;
  double distance_ = 0;
  bool isFocus_ = false;
  platform::Timer timer_;
};

inline AnalogStick& NewStick(platform::Group& parent, const StickProps& props) {
  return parent.add<AnalogStick>(props);
}

}  // namespace game
