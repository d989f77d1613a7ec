#pragma once

#include <string_view>

#include "platform/core/color.hpp"
#include "platform/display/group.hpp"
#include "platform/display/picture.hpp"

namespace platform {

struct Fill {
  /// The plain colour, or the tint of the picture.
  Color color;
  /// Rectangles only; the corners of a shape that shows a picture are not rounded.
  const Picture* picture = nullptr;
  /// The size of one copy of the picture as a fraction of the shape's; a negative one mirrors.
  Vec2 scale{1, 1};
  /// In copies of the picture. At zero one copy is centred on the shape.
  Vec2 offset;
  bool repeat = false;
  /// Added to the picture's colour channels.
  double brightness = 0;
};

/// A line along the middle of a shape's edge.
struct Stroke {
  double width = 0;
  Color color;
};

/// A rectangle, rounded rectangle or circle, filled with a colour or a picture.
class Shape : public Node {
 public:
  Shape(Group& parent, Vec2 position, Size size, double cornerRadius = 0);

  double width;
  double height;
  double cornerRadius;
  /// The point that `x` and `y` name, from (0, 0) at the top left to (1, 1) at the bottom right.
  Vec2 anchor{0.5, 0.5};
  Fill fill;
  Stroke stroke;

  /// Fills the shape with a picture file of the resource directory.
  void setPicture(std::string_view path);

  Bounds localBounds() const override;
  bool contains(Vec2 local) const override;
  void paint(Painter& painter, const Transform& toPixels, double opacity) const override;
};

Shape& addRect(Group& parent, Vec2 position, Size size, Color color = white);
Shape& addCircle(Group& parent, Vec2 position, double radius, Color color = white);
Shape& addImage(Group& parent, std::string_view path, Vec2 position, Size size);
Shape& addImage(Group& parent, const Picture& picture, Vec2 position, Size size);
/// An invisible rectangle that takes touches.
Shape& addHitZone(Group& parent, Vec2 position, Size size);

}  // namespace platform
