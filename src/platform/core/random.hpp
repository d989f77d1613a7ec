#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace platform {

/// The game's dice: the same seed gives the same draws with any standard library. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  /// Dice that nobody can foresee, and no launch repeats.
  static Random fromSystem();

  /// A whole number from `low` to `high`, both included, each equally likely.
  int between(int low, int high);
  /// A number from 0 up to, but not including, 1.
  double fraction();
  /// Dice for something that draws a lot and should not disturb these.
  Random fork() { return Random(engine_()); }

  template <class List>
  const auto& pick(const List& list) {
    return list[between(0, static_cast<int>(std::size(list)) - 1)];
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
