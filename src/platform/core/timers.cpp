/*
 * Runs callbacks by game time from a queue that is sorted by deadline and owns the timers' states.
 * A `Timer` handle only watches its state, so its calls do nothing once that is gone. Pausing,
 * resuming and cancelling change the state alone; `fireDue` sorts out the queue when the entry's
 * turn comes.
 */
#include "platform/core/timers.hpp"

#include <algorithm>
#include <optional>

namespace platform {

struct TimerState {
  Timers* timers = nullptr;
  Lifetime owner;
  std::function<void(int)> action;
  Duration period{};
  Repeat repeat;
  /// A resumed timer's deadline lies beyond its place in the queue; it moves when that place is due.
  Duration deadline{};
  std::optional<Duration> pausedAt;
  int ticks = 0;
};

void Timer::pause() const {
  const auto timer = state_.lock();
  if (timer && !timer->pausedAt) timer->pausedAt = timer->timers->now();
}

void Timer::resume() const {
  const auto timer = state_.lock();
  if (!timer || !timer->pausedAt) return;
  // Shifts the deadline by the length of the pause: due at 100, paused at 40 and resumed at 70, it
  // becomes 130.
  timer->deadline += timer->timers->now() - *timer->pausedAt;
  timer->pausedAt.reset();
}

void Timer::cancel() const {
  if (const auto timer = state_.lock()) timer->owner = {};
}

bool Timer::pending() const {
  const auto timer = state_.lock();
  return timer && timer->owner.alive();
}

Timer Timers::after(const Owner& owner, Duration delay, std::function<void()> action) {
  return every(owner, delay, [action = std::move(action)](int) { action(); }, {.times = 1});
}

Timer Timers::every(const Owner& owner, Duration period, std::function<void(int)> action, Repeat repeat) {
  // With a period of 0 a repeating timer would be due again at once, and `fireDue` would not end.
  period = std::max(period, Duration(1));
  const auto timer = std::make_shared<TimerState>(
      TimerState{this, owner.lifetime(), std::move(action), period, repeat, now_ + period});
  queue_.emplace(timer->deadline, timer);
  return Timer(timer);
}

void Timers::fireDue() {
  while (!queue_.empty() && queue_.begin()->first <= now_) {
    auto entry = queue_.extract(queue_.begin());
    const std::shared_ptr<TimerState> timer = entry.mapped();
    if (!timer->owner.alive()) continue;

    const bool due = !timer->pausedAt && timer->deadline <= entry.key();
    // With a period of 10, a deadline of 20 and the clock at 45, catching up goes on to 30 and 40
    // within this call; otherwise the next deadline is 55.
    if (due) timer->deadline = (timer->repeat.catchUp ? timer->deadline : now_) + timer->period;
    if (due && ++timer->ticks == timer->repeat.times) {
      timer->owner = {};
    } else {
      // A paused timer is looked at again just after `now_`, which lets this loop end.
      entry.key() = timer->pausedAt ? now_ + Duration(1) : timer->deadline;
      queue_.insert(std::move(entry));
    }
    // Comes last, so that the action finds its timer already queued again or ended, and may pause
    // or cancel it.
    if (due) timer->action(timer->ticks);
  }
}

}  // namespace platform
