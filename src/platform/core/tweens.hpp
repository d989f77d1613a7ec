#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/lifetime.hpp"
#include "platform/core/time.hpp"

namespace platform {

enum class Easing { linear, inSine, inCubic, outQuad, inOutBack };

/// How far a move has come, 0 to 1 give or take an overshoot, when `t` of its time has passed.
double ease(Easing easing, double t);

struct TweenOptions {
  Duration delay{};
  Easing easing = Easing::linear;
};

/// One number that a tween moves. It must live as long as the tween's owner.
struct Track {
  double* value = nullptr;
  double target = 0;
};

struct TweenState;

/// A tween that has been started; dropping the handle leaves it running.
class Tween {
 public:
  Tween() = default;

  /// Sets what happens on completion. A cancelled tween does not complete.
  Tween then(std::function<void()> completion) const;

 private:
  friend class Tweens;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  std::weak_ptr<TweenState> state_;
};

/// A tween starts from the values it finds when its delay is over and ends exactly on its targets.
/// Of two tweens that move the same number, the later one wins.
class Tweens {
 public:
  Tween start(const Owner& owner, std::vector<Track> tracks, Duration duration, TweenOptions options = {});

  /// Holds the tweens that exist now; one started afterwards runs.
  void pauseAll();
  void resumeAll();
  void cancelAll();
  void cancelAllOf(const Owner& owner);

  /// Moves every number to where it is in this frame, and completes the tweens that have arrived.
  void update();
  /// Ends the frame: whatever happens from here on belongs to the next one.
  void nextFrame();

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace platform
