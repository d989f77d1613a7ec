/*
 * Keeps a quad as rectangles that never overlap and cuts out what opaque things cover. Each hide()
 * works on the pieces that earlier calls left, and triangles() turns the remainder into vertices.
 * Texture coordinates come from the original corners, so cutting does not shift the picture.
 */
#include "platform/display/backdrop.hpp"

namespace platform {
namespace {

/// Fewer pixels than these are filled in less time than the extra triangles take.
constexpr double smallestHole = 1000;
/// Rasterisers fill squares of pixels at a time, and one that a cut ran through would be filled twice.
constexpr float grid = 4;

bool isEmpty(const Bounds& area) { return area.width() <= 0 || area.height() <= 0; }

Bounds overlap(const Bounds& a, const Bounds& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Rounds inwards, so nothing visible is lost: 3 to 21 becomes 4 to 20. A sliver such as 5 to 7
// turns inside out, 8 to 4, and then counts as empty.
Bounds shrunkToGrid(const Bounds& area) {
  const auto up = [](double edge) { return std::ceil(float(edge) / grid) * grid; };
  const auto down = [](double edge) { return std::floor(float(edge) / grid) * grid; };
  return {up(area.left), up(area.top), down(area.right), down(area.bottom)};
}

}  // namespace

Backdrop::Backdrop(const Vertex& corner, const Vertex& opposite) : corner_(corner), opposite_(opposite) {
  const Bounds whole{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y),
                     std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)};
  if (!isEmpty(whole)) pieces_.push_back(whole);
}

void Backdrop::hide(const Bounds& area) {
  const Bounds hidden = shrunkToGrid(area);
  // Backwards, as erasing shifts only pieces already visited. The appended ones lie outside the
  // hole and need no visit.
  for (std::size_t i = pieces_.size(); i-- > 0;) {
    const Bounds piece = pieces_[i];
    const Bounds hole = overlap(piece, hidden);
    if (isEmpty(hole) || hole.width() * hole.height() < smallestHole) continue;

    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(i));
    // Full-width strips above and below, short ones beside the hole. A 100 by 100 piece with a
    // hole from 20 to 60 both ways leaves 100x20, 20x40, 40x40 and 100x40.
    for (const Bounds& rest : {Bounds{piece.left, piece.top, piece.right, hole.top},
                               Bounds{piece.left, hole.top, hole.left, hole.bottom},
                               Bounds{hole.right, hole.top, piece.right, hole.bottom},
                               Bounds{piece.left, hole.bottom, piece.right, piece.bottom}}) {
      if (!isEmpty(rest)) pieces_.push_back(rest);
    }
  }
}

std::vector<Vertex> Backdrop::triangles() const {
  // Measured from `corner_`, whichever corner that is, so mirrored quads work too. A quad without
  // area has no pieces, hence no division by zero.
  const auto at = [this](double x, double y) {
    return Vertex{float(x), float(y), corner_.color,
                  float(std::lerp(corner_.u, opposite_.u, (x - corner_.x) / (opposite_.x - corner_.x))),
                  float(std::lerp(corner_.v, opposite_.v, (y - corner_.y) / (opposite_.y - corner_.y)))};
  };
  std::vector<Vertex> triangles;
  for (const auto& [left, top, right, bottom] : pieces_) {
    triangles.insert(triangles.end(), {at(left, top), at(right, top), at(right, bottom),  //
                                       at(left, top), at(right, bottom), at(left, bottom)});
  }
  return triangles;
}

}  // namespace platform
