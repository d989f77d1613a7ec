#pragma once

#include "platform/display/shape.hpp"

namespace game {

enum class Side { left, right };

/// The loose ends of the first hero's headband: a ribbon on each side of the head, each of two strips.
/// Once the strips are removed, every operation does nothing.
class Headband {
 public:
  /// Adds the four strips to `parent`, all showing.
  explicit Headband(platform::Group& parent);

  /// Ties the ribbons to the head, `reach` to either side of its centre, and gives them its opacity.
  void follow(const platform::Node& hero, double reach);
  /// Shows the ribbon on that side of the head, and hides the other.
  void show(Side side);
  void hide();
  void toFront();
  /// Turns each ribbon one frame's worth toward a rotation, the short way round. At 90 (left) and -90
  /// (right) they hang down; at 180 they stream outward.
  void swing(double leftTarget, double rightTarget);

  const platform::Handle<platform::Shape> lefttail1;
  const platform::Handle<platform::Shape> lefttail2;
  const platform::Handle<platform::Shape> righttail1;
  const platform::Handle<platform::Shape> righttail2;

 private:
  template <class Visit>
  void forEachStrip(Visit visit);
};

}  // namespace game
