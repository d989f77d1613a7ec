/*
 * Turns a picture into convex polygons for a physics body. Mask reduces the picture to solid and
 * empty cells and walks round their borders, simplify drops the corners that the tolerance makes
 * needless, and cutLargestPiece takes convex pieces off the outline until it finds no more.
 * Corners run clockwise with y pointing down, and the signs in the area and convexity tests depend
 * on that.
 */
#include "platform/physics/outline.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace platform {
namespace {

constexpr std::size_t mostCorners = 8;

/// The picture as one cell per content unit, solid where it is at least half opaque.
class Mask {
 public:
  Mask(const Bitmap& picture, Size size)
      : picture_(picture), width_(static_cast<int>(size.width)), height_(static_cast<int>(size.height)) {}

  /// The longest way round, clockwise along the corners of the cells.
  Polygon largestBorder() const {
    Polygon largest;
    std::vector<bool> walked(std::size_t(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        // A border is entered at a solid cell with nothing above it, unless an earlier walk
        // already passed along that top edge.
        if (!solid(x, y) || solid(x, y - 1) || walked[y * width_ + x]) continue;
        Polygon border = walk(x, y, walked);
        // The border of a hole is walked the other way round, which makes its area negative, so it
        // cannot win here.
        if (area(border) > area(largest)) largest = std::move(border);
      }
    }
    return largest;
  }

 private:
  static double area(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
      twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
  }

  bool solid(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    // Samples the middle of the cell: a picture 100 pixels wide shown at 50 units gives column 1
    // for x = 0 and 99 for x = 49.
    const int column = (2 * x + 1) * picture_.width() / (2 * width_);
    const int row = (2 * y + 1) * picture_.height() / (2 * height_);
    return picture_.at(column, row).alpha >= 128;
  }

  /// Starts eastward on top of a cell and keeps the solid cells on its right.
  Polygon walk(int startX, int startY, std::vector<bool>& walked) const {
    struct Heading {
      int stepX, stepY, rightCellX, rightCellY;
    };
    // East, south, west, north, so adding 1 turns right. The last two numbers lead from a corner
    // to the cell right of the edge ahead.
    constexpr std::array<Heading, 4> headings{{{1, 0, 0, 0}, {0, 1, -1, 0}, {-1, 0, -1, -1}, {0, -1, 0, -1}}};
    int x = startX, y = startY, heading = 0;
    const auto solidOnRight = [&](int h) {
      return solid(x + headings[h].rightCellX, y + headings[h].rightCellY);
    };

    Polygon border;
    do {
      border.push_back({double(x), double(y)});
      // Only eastward edges are marked, since largestBorder starts on no others.
      if (heading == 0) walked[y * width_ + x] = true;
      x += headings[heading].stepX;
      y += headings[heading].stepY;
      const int left = (heading + 3) % 4;
      // The right turn is tried first, so cells that touch only at a corner are not joined there.
      if (!solidOnRight(heading)) {
        heading = (heading + 1) % 4;
      } else if (solidOnRight(left)) {
        heading = left;
      }
    } while (x != startX || y != startY || heading != 0);
    return border;
  }

  const Bitmap& picture_;
  int width_;
  int height_;
};

/// Appends the points from `first` up to, but not including, `last` that the line cannot do without.
void simplify(const Polygon& line, std::size_t first, std::size_t last, double tolerance, Polygon& kept) {
  const Vec2 start = line[first];
  // For the whole closed border the end wraps to the start and the chord is zero, so distances are
  // measured from that point.
  const Vec2 chord = line[last % line.size()] - start;
  std::size_t farthest = first;
  double deviation = 0;
  for (std::size_t i = first + 1; i < last; ++i) {
    const Vec2 offset = line[i] - start;
    const double along = chord == Vec2{} ? 0 : std::clamp(dot(offset, chord) / dot(chord, chord), 0.0, 1.0);
    if (const double distance = (offset - chord * along).length(); distance > deviation) {
      deviation = distance;
      farthest = i;
    }
  }
  if (deviation <= tolerance) {
    kept.push_back(start);
    return;
  }
  // With a tolerance of at least 0 the farthest point lies strictly between the ends, so both
  // halves are shorter.
  simplify(line, first, farthest, tolerance, kept);
  simplify(line, farthest, last, tolerance, kept);
}

/// The run of `count` corners from `first`, if it is convex and can be cut off the polygon.
std::optional<Polygon> pieceAt(const Polygon& polygon, std::size_t first, std::size_t count) {
  Polygon piece;
  for (std::size_t i = 0; i < count; ++i) piece.push_back(polygon[(first + i) % polygon.size()]);
  const auto encloses = [&piece, count](Vec2 point) {
    for (std::size_t i = 0; i < count; ++i) {
      if (cross(piece[(i + 1) % count] - piece[i], point - piece[i]) < 0) return false;
    }
    return true;
  };
  if (!std::ranges::all_of(piece, encloses)) return std::nullopt;
  for (std::size_t i = count; i < polygon.size(); ++i) {
    if (encloses(polygon[(first + i) % polygon.size()])) return std::nullopt;
  }
  return piece;
}

std::optional<Polygon> cutLargestPiece(Polygon& polygon) {
  for (std::size_t count = std::min(mostCorners, polygon.size()); count >= 3; --count) {
    for (std::size_t first = 0; first < polygon.size(); ++first) {
      auto piece = pieceAt(polygon, first, count);
      if (!piece) continue;
      std::rotate(polygon.begin(), polygon.begin() + std::ptrdiff_t(first), polygon.end());
      // The two ends of the run stay, joined by the cut. From 10 corners a piece of 8 takes 6 and
      // leaves 4; a piece of 4 then leaves 2, which ends the cutting.
      polygon.erase(polygon.begin() + 1, polygon.begin() + std::ptrdiff_t(count - 1));
      return piece;
    }
  }
  return std::nullopt;
}

}  // namespace

Polygons traceOutline(const Bitmap& picture, Size size, double coarseness) {
  const Polygon border = Mask(picture, size).largestBorder();
  if (border.empty()) return {};

  Polygon outline;
  simplify(border, 0, border.size(), coarseness, outline);
  // Moves the origin from the top left to the centre: at 100 by 60, (0, 0) becomes (-50, -30).
  for (Vec2& corner : outline) corner = corner - Vec2{size.width / 2, size.height / 2};

  Polygons pieces;
  while (auto piece = cutLargestPiece(outline)) pieces.push_back(std::move(*piece));
  return pieces;
}

}  // namespace platform
