#pragma once

#include <array>
#include <optional>

#include "platform/platform.hpp"
#include "sim/pilot.hpp"

namespace sim {

/// Taps, drags and cancels at random with several fingers, and hammers on the keys.
class Monkey final : public Pilot {
 public:
  Monkey(platform::Platform& platform, const platform::Random& random)
      : platform_(platform), random_(random) {}

  void act() override;

 private:
  void moveFinger(int id);
  platform::Vec2 anywhere();
  bool oneIn(int times) { return random_.between(1, times) == 1; }

  platform::Platform& platform_;
  platform::Random random_;
  /// Where each finger is, if it is down.
  std::array<std::optional<platform::Vec2>, 4> fingers_;
};

}  // namespace sim
