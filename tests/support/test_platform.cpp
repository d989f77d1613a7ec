/*
 * Drives the platform headlessly: tests step frames by hand, pass touches and keys directly to the
 * platform, and read back pixels and play counts. Nothing advances between those calls, so input
 * sent before a `run` is in place when its first frame starts.
 */
#include "support/test_platform.hpp"

namespace test {

using namespace platform;

// The clock reads `now` afresh at each call, so a test that changes it changes the time the
// platform is told.
TestPlatform::TestPlatform(const PlatformOptions& options)
    : backend({.size = options.screen, .headless = true}),
      platform(backend, {.directories = {options.resources,
                                         options.documents.empty() ? scratch.path() : options.documents},
                         .seed = options.seed,
                         .system = options.system,
                         .console = {out, errors},
                         .clock = [this] { return now; }}) {}

void TestPlatform::run(int frames) {
  for (int i = 0; i < frames; ++i) platform.step();
}

void TestPlatform::runFor(Duration time) {
  // Rounds up to whole frames. If a frame were 16 ticks, 16 would give 31 / 16 = 1 frame and 17
  // would give 32 / 16 = 2.
  run(static_cast<int>((time + frameTime - Duration(1)) / frameTime));
}

bool TestPlatform::runUntil(const std::function<bool()>& condition, Duration limit) {
  // The condition is tested before the first frame and after each one, including the last. A limit
  // of 2.5 frames allows 3.
  for (Duration spent{}; !condition(); spent += frameTime) {
    if (spent >= limit) return false;
    run();
  }
  return true;
}

void TestPlatform::press(Vec2 point, int finger) { platform.touch({TouchPhase::began, point, finger}); }

void TestPlatform::slide(Vec2 point, int finger) { platform.touch({TouchPhase::moved, point, finger}); }

void TestPlatform::lift(Vec2 point, int finger) { platform.touch({TouchPhase::ended, point, finger}); }

void TestPlatform::tap(Vec2 point) {
  // Differs from the fingers a test holds down, so a tap does not lift them.
  constexpr int spareFinger = 9;
  press(point, spareFinger);
  lift(point, spareFinger);
}

void TestPlatform::keyDown(const std::string& name) { platform.key({KeyPhase::down, name}); }

void TestPlatform::keyUp(const std::string& name) { platform.key({KeyPhase::up, name}); }

Scene& TestPlatform::showEmptyScene() {
  platform.scenes.add("empty", [this] { return std::make_unique<Scene>(platform); });
  platform.scenes.gotoScene("empty");
  platform.scenes.change();
  return *platform.scenes.current();
}

Pixel TestPlatform::pixelAt(Vec2 point) {
  // Goes from content coordinates to window pixels; the casts then pick the pixel that contains
  // the point.
  const Vec2 pixel = platform.screen().fitInto(backend.windowSize())(point);
  return platform.screenshot().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

int TestPlatform::timesPlayed(const std::string& sound) const {
  const auto& counts = platform.audio.playCounts();
  return counts.contains(sound) ? counts.at(sound) : 0;
}

}  // namespace test
