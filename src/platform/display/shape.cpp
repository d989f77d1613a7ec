#include "platform/display/shape.hpp"

#include "platform/display/painter.hpp"
#include "platform/display/stage.hpp"

namespace platform {
namespace {

/// The stretch of a shape's side that one copy of its picture covers.
struct Span {
  double from;
  double to;
  double textureFrom;
  double textureTo;
};

/// Cuts the side from `low` to `high` at the edges of the picture's copies.
template <class Visit>
void forEachSpan(double low, double high, double scale, double offset, bool repeat, Visit visit) {
  const double middle = (low + high) / 2;
  const double copyLength = (high - low) * scale;
  const double reach = 0.5 / std::abs(scale);
  const double first = 0.5 + offset - reach;
  const double last = 0.5 + offset + reach;
  const auto place = [&](double tile) { return middle + (tile - 0.5 - offset) * copyLength; };

  const int firstCopy = repeat ? static_cast<int>(std::floor(first)) : 0;
  const int lastCopy = repeat ? static_cast<int>(std::floor(last)) : 0;
  for (int copy = firstCopy; copy <= lastCopy; ++copy) {
    const double from = std::max<double>(first, copy);
    const double to = std::min<double>(last, copy + 1);
    if (from < to) visit(Span{place(from), place(to), from - copy, to - copy});
  }
}

void paintPicture(Painter& painter, const Fill& fill, const Bounds& area, const Transform& toPixels,
                  double opacity) {
  if (fill.scale.x == 0 || fill.scale.y == 0) return;
  const Size copy{area.width() * std::abs(fill.scale.x) * toPixels.xAxis.length(),
                  area.height() * std::abs(fill.scale.y) * toPixels.yAxis.length()};
  painter.use(fill.picture->sprite(painter.canvas(), copy, fill.brightness));
  const Pixel tint = toPixel(fill.color, opacity);
  forEachSpan(area.top, area.bottom, fill.scale.y, fill.offset.y, fill.repeat, [&](const Span& row) {
    forEachSpan(area.left, area.right, fill.scale.x, fill.offset.x, fill.repeat, [&](const Span& column) {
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
  return {-anchor.x * width, -anchor.y * height, (1 - anchor.x) * width, (1 - anchor.y) * height};
}

bool Shape::contains(Vec2 local) const {
  const Bounds area = localBounds();
  const Vec2 offset = local - area.centre();
  const Vec2 intoCorner{std::max(std::abs(offset.x) - (width / 2 - cornerRadius), 0.0),
                        std::max(std::abs(offset.y) - (height / 2 - cornerRadius), 0.0)};
  return area.contains(local) && (cornerRadius == 0 || intoCorner.length() <= cornerRadius);
}

void Shape::paint(Painter& painter, const Transform& toPixels, double opacity) const {
  const Bounds area = localBounds();
  if (width <= 0 || height <= 0 || !painter.shows(toPixels(area))) return;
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
  circle.cornerRadius = radius;
  return circle;
}

Shape& addImage(Group& parent, std::string_view path, Vec2 position, Size size) {
  return addImage(parent, parent.stage().pictures.load(path), position, size);
}

Shape& addImage(Group& parent, const Picture& picture, Vec2 position, Size size) {
  Shape& image = addRect(parent, position, size);
  image.fill.picture = &picture;
  return image;
}

Shape& addHitZone(Group& parent, Vec2 position, Size size) {
  Shape& zone = addRect(parent, position, size);
  zone.visible = false;
  zone.hitTestable = true;
  return zone;
}

}  // namespace platform
