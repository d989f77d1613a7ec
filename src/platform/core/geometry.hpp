#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

constexpr double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

/// A point or a vector; x grows to the right and y downward.
struct Vec2 {
  double x = 0;
  double y = 0;

  double length() const { return std::sqrt(x * x + y * y); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, double factor) { return {v.x * factor, v.y * factor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The unit vector that is turned clockwise from the x axis.
inline Vec2 unitVector(double degrees) {
  return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

/// The unit vector from one point toward another; along the x axis when they coincide.
inline Vec2 towards(Vec2 from, Vec2 to) {
  const double length = (to - from).length();
  return length > 0 ? (to - from) * (1 / length) : Vec2{1, 0};
}

struct Size {
  double width = 0;
  double height = 0;
};

struct PixelSize {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// An axis-aligned rectangle.
struct Bounds {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Size size() const { return {width(), height()}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  constexpr Bounds grown(double margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
  }
  constexpr Bounds united(const Bounds& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

/// An affine map, given by where it sends the two axes and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }

  /// The smallest axis-aligned rectangle around the mapped one.
  constexpr Bounds operator()(const Bounds& b) const {
    const auto corner = [this](Vec2 p) {
      const Vec2 q = (*this)(p);
      return Bounds{q.x, q.y, q.x, q.y};
    };
    return corner({b.left, b.top})
        .united(corner({b.right, b.top}))
        .united(corner({b.right, b.bottom}))
        .united(corner({b.left, b.bottom}));
  }

  /// The point that is mapped to `p`; not finite when the map collapses the plane.
  constexpr Vec2 inverse(Vec2 p) const {
    const double area = cross(xAxis, yAxis);
    return {cross(p - origin, yAxis) / area, cross(xAxis, p - origin) / area};
  }

  /// `inner` first, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    const Transform linear{outer.xAxis, outer.yAxis, {}};
    return {linear(inner.xAxis), linear(inner.yAxis), outer(inner.origin)};
  }
};

}  // namespace platform
