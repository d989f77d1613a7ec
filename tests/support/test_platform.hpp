#pragma once

#include <functional>
#include <ostream>
#include <sstream>

#include "platform/core/temporary_directory.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/sdl_backend.hpp"

namespace platform {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Pixel p, std::ostream* out) {
  *out << '(' << +p.red << ", " << +p.green << ", " << +p.blue << ", " << +p.alpha << ')';
}

}  // namespace platform

namespace test {

using namespace std::chrono_literals;

struct PlatformOptions {
  platform::PixelSize screen{1024, 768};
  std::uint64_t seed = 1;
  platform::SystemInfo system;
  /// A directory of the test's own unless given; give one to launch twice on the same files.
  std::filesystem::path documents;
  std::filesystem::path resources = ASSETS_DIRECTORY;
};

/// The real platform without a window, with its console captured and its calendar scripted.
class TestPlatform {
 public:
  explicit TestPlatform(const PlatformOptions& options = {});

  void run(int frames = 1);
  /// As many frames as cover that time.
  void runFor(platform::Duration time);
  /// Steps until the condition holds, and tells whether it came to within the limit of game time.
  [[nodiscard]] bool runUntil(const std::function<bool()>& condition, platform::Duration limit = 10s);

  /// Input in content coordinates. None of these steps a frame.
  void press(platform::Vec2 point, int finger = 0);
  void slide(platform::Vec2 point, int finger = 0);
  void lift(platform::Vec2 point, int finger = 0);
  void tap(platform::Vec2 point);
  void keyDown(const std::string& name);
  void keyUp(const std::string& name);

  /// Goes to a new scene with nothing on it.
  platform::Scene& showEmptyScene();
  /// What a screenshot shows at a point of the content.
  platform::Pixel pixelAt(platform::Vec2 point);
  int timesPlayed(const std::string& sound) const;

  /// What `platform.clock` answers.
  std::chrono::system_clock::time_point now{1'700'000'000s};
  std::ostringstream out;
  std::ostringstream errors;
  platform::TemporaryDirectory scratch;
  platform::SdlBackend backend;
  platform::Platform platform;
};

}  // namespace test
