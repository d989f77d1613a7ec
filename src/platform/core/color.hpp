#pragma once

namespace platform {

/// Channels from 0 to 1; white unless told otherwise.
struct Color {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// A colour from channel values of 0 to 255.
constexpr Color rgb(double red, double green, double blue) { return {red / 255, green / 255, blue / 255}; }
constexpr Color grey(double level) { return {level, level, level}; }

inline constexpr Color white = grey(1);
inline constexpr Color black = grey(0);

}  // namespace platform
