/*
 * Lets tests compare points and bounds with a small tolerance, and makes failed comparisons of
 * bounds readable.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/test_platform.hpp"

namespace platform {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Bounds`.
inline void PrintTo(const Bounds& b, std::ostream* out) {
  *out << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

}  // namespace platform

namespace test {

MATCHER_P2(IsWithin, tolerance, point, "") { return (arg - point).length() <= tolerance; }

/// To two decimals.
inline auto isAt(platform::Vec2 point) { return IsWithin(0.01, point); }

inline auto spans(const platform::Bounds& extent) {
  using platform::Bounds;
  // Copies the expected number into the matcher, which may therefore outlive `extent`.
  const auto edge = [&extent](const char* name, double Bounds::*side) {
    return testing::Field(name, side, testing::DoubleNear(extent.*side, 0.01));
  };
  return testing::AllOf(edge("left", &Bounds::left), edge("top", &Bounds::top), edge("right", &Bounds::right),
                        edge("bottom", &Bounds::bottom));
}

}  // namespace test
