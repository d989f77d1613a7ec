#pragma once

#include <algorithm>
#include <chrono>

#include "platform/core/time.hpp"

namespace platform {

/// Tells a real-time loop how many fixed steps are due, whatever the display's rate.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point start) : next_(start) {}

  /// After a stall a few steps are caught up and the rest of the time is dropped.
  int takeDueSteps(Clock::time_point now) {
    if (now + tolerance < next_) return 0;
    const auto due = 1 + std::max(now - next_, Clock::duration::zero()) / period;
    next_ = due > mostSteps ? now + period : next_ + due * period;
    return static_cast<int>(std::min<Clock::rep>(due, mostSteps));
  }

  Clock::time_point nextStep() const { return next_; }

 private:
  static constexpr auto period = std::chrono::round<Clock::duration>(frameTime);
  /// A 60 Hz display wakes the loop a hair early as often as late; that must not skip a step.
  static constexpr auto tolerance = 2ms;
  static constexpr int mostSteps = 5;

  Clock::time_point next_;
};

}  // namespace platform
