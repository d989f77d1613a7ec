#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/core/lifetime.hpp"
#include "platform/core/time.hpp"

namespace platform {

struct TimerState;

/// Controls a timer. On an empty handle or a finished timer every call does nothing, and dropping
/// the handle leaves the timer running.
class Timer {
 public:
  Timer() = default;

  void pause() const;
  void resume() const;
  void cancel() const;
  /// Whether it is still to fire; a paused timer is.
  bool pending() const;

 private:
  friend class Timers;
  explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

  std::weak_ptr<TimerState> state_;
};

struct Repeat {
  static constexpr int forever = 0;

  int times = forever;
  /// Whether ticks that fall into one frame all fire in it. If not, it ticks once a frame at most.
  bool catchUp = true;
};

/// Timers on a clock that moves one frame at a time. They fire in the order of their deadlines,
/// and never in the frame that made them.
class Timers {
 public:
  Timers() = default;
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  Timer after(const Owner& owner, Duration delay, std::function<void()> action);
  /// `action` is given the number of the tick, counted from 1.
  Timer every(const Owner& owner, Duration period, std::function<void(int)> action, Repeat repeat = {});

  Duration now() const { return now_; }
  void fireDue();
  /// Ends the frame: whatever happens from here on belongs to the next one.
  void nextFrame() { now_ += frameTime; }

 private:
  Duration now_{};
  std::multimap<Duration, std::shared_ptr<TimerState>> queue_;
};

}  // namespace platform
