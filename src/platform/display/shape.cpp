/*
 * Lays out and paints rectangles, rounded shapes and pictures, and tests whether a point lies
 * inside them. Shape::paint drops what is off the screen, announces what it will hide, then draws
 * the fill and the stroke. A picture is laid along both sides by Tiling, and each crossing of a
 * row span with a column span becomes one quad. The add functions are presets of the same Shape.
 */
#include "platform/display/shape.hpp"

#include "platform/display/painter.hpp"
#include "platform/display/stage.hpp"

namespace platform {
namespace {

/// A repeating fill is drawn from rows of so many copies, which takes far fewer triangles.
constexpr int copiesInRow = 7;

/// The stretch of a shape's side that one sprite covers.
struct Span {
  // From and to are in the shape's coordinates, the texture values in fractions of the sprite.
  double from;
  double to;
  double textureFrom;
  double textureTo;
};

/// A fill along one side of a shape.
struct Tiling {
  // Copy n of the picture covers n to n + 1 in tile units. Scale is the size of a copy relative to
  // the side, and offset is counted in copies.
  double low;
  double high;
  double scale;
  double offset;
  bool repeat;
  /// In one sprite.
  int copies = 1;

  template <class Visit>
  void forEachSpan(Visit visit) const {
    // The tile position at the centre of the side. A positive offset therefore moves the picture
    // towards low when the scale is positive, and a negative scale mirrors it.
    const double middle = 0.5 + offset;
    const auto place = [&](double tile) { return (low + high) / 2 + (tile - middle) * (high - low) * scale; };
    // Half the number of copies that fit the side. For 0 to 100 at scale 0.25 without offset, a
    // repeating fill runs from tile -1.5 to 2.5, so it starts with half a copy. Without repeat the
    // range is cut to the one copy from 0 to 1: at scale 0.5 it covers 25 to 75, at scale 2 the
    // middle half of the picture fills the side.
    const double reach = 0.5 / std::abs(scale);
    const double first = repeat ? middle - reach : std::max(middle - reach, 0.0);
    const double last = repeat ? middle + reach : std::min(middle + reach, 1.0);
    for (int start = static_cast<int>(std::floor(first)); start < last; start += copies) {
      const double from = std::max<double>(first, start);
      const double to = std::min<double>(last, start + copies);
      if (from < to) visit(Span{place(from), place(to), (from - start) / copies, (to - start) / copies});
    }
  }
};

/// Whether it hides all that lies behind a rectangle. A picture that does not repeat may leave a margin.
bool isOpaque(const Fill& fill, double opacity) {
  // Any translucency rules it out, and so does a scale of zero, at which no picture is drawn.
  if (fill.color.alpha * opacity < 1) return false;
  return !fill.picture || (fill.repeat && fill.scale.x != 0 && fill.scale.y != 0 && fill.picture->isOpaque());
}

void paintPicture(Painter& painter, const Fill& fill, const Bounds& area, const Transform& toPixels,
                  double opacity) {
  // Tiling divides by the scale.
  if (fill.scale.x == 0 || fill.scale.y == 0) return;
  // The size of one copy in pixels, which decides how far the picture is reduced. A width of 200
  // at scale 0.25 and 2 pixels per unit gives 100.
  const Size copy{area.width() * std::abs(fill.scale.x) * toPixels.xAxis.length(),
                  area.height() * std::abs(fill.scale.y) * toPixels.yAxis.length()};
  const Tiling rows{area.top, area.bottom, fill.scale.y, fill.offset.y, fill.repeat};
  const Tiling columns{area.left,     area.right,  fill.scale.x,
                       fill.offset.x, fill.repeat, fill.repeat ? copiesInRow : 1};
  // The sprite must hold as many copies as the columns count on, or their texture fractions would
  // be wrong. Rows take one copy at a time.
  painter.use(fill.picture->sprite(painter.canvas(), copy, {fill.brightness, columns.copies}));
  const Pixel tint = toPixel(fill.color, opacity);
  rows.forEachSpan([&](const Span& row) {
    columns.forEachSpan([&](const Span& column) {
      painter.quad(toPixels, {column.from, row.from, column.to, row.to}, tint,
                   {column.textureFrom, row.textureFrom, column.textureTo, row.textureTo});
    });
  });
}

}  // namespace

Shape::Shape(Group& parent, Vec2 position, Size size, double cornerRadius)
    : Node(parent), width(size.width), height(size.height), cornerRadius(cornerRadius) {
  moveTo(position);
}

void Shape::setPicture(std::string_view path) { fill.picture = &stage().pictures.load(path); }

Bounds Shape::localBounds() const {
  // The anchor is a fraction of the size: at 0.5 a width of 100 reaches from -50 to 50, at 0 from
  // 0 to 100.
  return {-anchor.x * width, -anchor.y * height, (1 - anchor.x) * width, (1 - anchor.y) * height};
}

bool Shape::contains(Vec2 local) const {
  const Bounds area = localBounds();
  const Vec2 offset = local - area.centre();
  // How far the point lies beyond the centre of the nearest corner's arc, zero along the straight
  // sides. For 100 by 60 with radius 20, the offset {45, 25} gives {15, 15}; its length of 21.2
  // exceeds 20, so the point is outside although the rectangle holds it.
  const Vec2 intoCorner{std::max(std::abs(offset.x) - (width / 2 - cornerRadius), 0.0),
                        std::max(std::abs(offset.y) - (height / 2 - cornerRadius), 0.0)};
  return area.contains(local) && (cornerRadius == 0 || intoCorner.length() <= cornerRadius);
}

void Shape::paint(Painter& painter, const Transform& toPixels, double opacity) const {
  const Bounds area = localBounds();
  if (width <= 0 || height <= 0 || !painter.shows(toPixels(area))) return;
  // Rounded corners let the background through, so such a shape never claims to cover it.
  if (cornerRadius == 0 && isOpaque(fill, opacity)) painter.cover(toPixels, area);
  if (fill.picture) {
    paintPicture(painter, fill, area, toPixels, opacity);
  } else {
    painter.fillRounded(toPixels, area, cornerRadius, toPixel(fill.color, opacity));
  }
  if (stroke.width > 0) {
    painter.strokeRounded(toPixels, area, cornerRadius, stroke.width, toPixel(stroke.color, opacity));
  }
}

Shape& addRect(Group& parent, Vec2 position, Size size, Color color) {
  auto& rect = parent.add<Shape>(position, size);
  rect.fill.color = color;
  return rect;
}

Shape& addCircle(Group& parent, Vec2 position, double radius, Color color) {
  Shape& circle = addRect(parent, position, {2 * radius, 2 * radius}, color);
  // A radius of half the side turns the square into a circle, for touches as well as for painting.
  circle.cornerRadius = radius;
  return circle;
}

Shape& addImage(Group& parent, std::string_view path, Vec2 position, Size size) {
  return addImage(parent, parent.stage().pictures.load(path), position, size);
}

Shape& addImage(Group& parent, const Picture& picture, Vec2 position, Size size) {
  Shape& image = addRect(parent, position, size);
  // Only the address is kept, so the picture must outlive its use by the shape.
  image.fill.picture = &picture;
  return image;
}

Shape& addHitZone(Group& parent, Vec2 position, Size size) {
  Shape& zone = addRect(parent, position, size);
  // Painting skips it, while hitTestable keeps it open to touches.
  zone.visible = false;
  zone.hitTestable = true;
  return zone;
}

}  // namespace platform
