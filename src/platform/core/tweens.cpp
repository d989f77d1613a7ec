/*
 * Moves numbers from where they stand to their targets over a run of frames. The list owns the
 * states and handles hold weak references, so then() on a tween that is gone does nothing. Each
 * frame update() writes the values, then nextFrame() drops dead tweens and moves the clocks of the
 * rest. Finishing, cancelling and the end of the owner all look alike: the lifetime is no longer
 * alive.
 */
#include "platform/core/tweens.hpp"

#include <cmath>
#include <numbers>

namespace platform {

struct TweenState {
  // Only compared, never followed; `owner` tells whether it still lives.
  const Owner* ownerAddress = nullptr;
  Lifetime owner;
  std::vector<Track> tracks;
  Duration duration{};
  Easing easing = Easing::linear;
  /// Negative during the delay.
  Duration elapsed{};
  // Empty until the first move after the delay, then one value per track in the same order.
  std::vector<double> origins;
  std::function<void()> completion;
  bool paused = false;
};

namespace {

double inOutBack(double t) {
  constexpr double overshoot = 1.70158 * 1.525;
  const auto half = [](double u) { return u * u * ((overshoot + 1) * u - overshoot) / 2; };
  // The second half mirrors the first, and both give 0.5 at the middle.
  return t < 0.5 ? half(2 * t) : 1 - half(2 - 2 * t);
}

void apply(TweenState& tween) {
  // Tested first, so a zero duration jumps to the target and never reaches the division below.
  if (tween.elapsed >= tween.duration) {
    for (const Track& track : tween.tracks) *track.value = track.target;
    // Ended before the completion runs, so cancelling from inside it changes nothing.
    tween.owner = {};
    if (tween.completion) tween.completion();
    return;
  }
  if (tween.origins.empty()) {
    for (const Track& track : tween.tracks) tween.origins.push_back(*track.value);
  }
  // With inCubic, a quarter of the time gives 0.015625, so a move from 100 to 200 stands at
  // 101.5625.
  const double progress = ease(tween.easing, std::chrono::duration<double>(tween.elapsed) / tween.duration);
  for (std::size_t i = 0; i < tween.tracks.size(); ++i) {
    *tween.tracks[i].value = tween.origins[i] + (tween.tracks[i].target - tween.origins[i]) * progress;
  }
}

}  // namespace

double ease(Easing easing, double t) {
  switch (easing) {
    case Easing::linear: return t;
    case Easing::inSine: return 1 - std::cos(t * std::numbers::pi / 2);
    case Easing::inCubic: return t * t * t;
    case Easing::outQuad: return t * (2 - t);
    case Easing::inOutBack: return inOutBack(t);
  }
  return t;
}

Tween Tween::then(std::function<void()> completion) const {
  if (const auto tween = state_.lock()) tween->completion = std::move(completion);
  return *this;
}

Tween Tweens::start(const Owner& owner, std::vector<Track> tracks, Duration duration, TweenOptions options) {
  return Tween(tweens_.emplace_back(std::make_shared<TweenState>(
      TweenState{&owner, owner.lifetime(), std::move(tracks), duration, options.easing, -options.delay})));
}

void Tweens::pauseAll() {
  for (const auto& tween : tweens_) tween->paused = true;
}

void Tweens::resumeAll() {
  for (const auto& tween : tweens_) tween->paused = false;
}

void Tweens::cancelAll() {
  for (const auto& tween : tweens_) tween->owner = {};
}

void Tweens::cancelAllOf(const Owner& owner) {
  for (const auto& tween : tweens_) {
    if (tween->ownerAddress == &owner) tween->owner = {};
  }
}

void Tweens::update() {
  // Completions start tweens, which grows the list; those wait for the next frame.
  const std::size_t count = tweens_.size();
  // By index, because a completion that starts a tween may reallocate the list; the states
  // themselves stay put.
  for (std::size_t i = 0; i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (!tween.paused && tween.elapsed >= Duration::zero() && tween.owner.alive()) apply(tween);
  }
}

void Tweens::nextFrame() {
  std::erase_if(tweens_, [](const auto& tween) { return !tween->owner.alive(); });
  for (const auto& tween : tweens_) {
    if (!tween->paused) tween->elapsed += frameTime;
  }
}

}  // namespace platform
