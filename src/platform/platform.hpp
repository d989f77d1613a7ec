#pragma once

#include <cstdint>
#include <iostream>
#include <optional>

#include "platform/audio/audio.hpp"
#include "platform/backend.hpp"
#include "platform/core/console.hpp"
#include "platform/core/random.hpp"
#include "platform/core/system.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace platform {

struct PlatformConfig {
  Directories directories;
  /// Without one, every launch draws differently.
  std::optional<std::uint64_t> seed;
  SystemInfo system;
  Console console{std::cout, std::cerr};
  WallClock clock = std::chrono::system_clock::now;
};

/// Everything that an application gets from the engine. It is driven from outside, by the window's
/// loop, the simulator or a test: `touch` and `key`, then `step`, then `draw` if anyone is looking.
class Platform {
 public:
  /// The backend must outlive it.
  Platform(Backend& backend, PlatformConfig config);

  Backend& backend;
  const Directories directories;
  const SystemInfo system;
  const Console console;
  const WallClock clock;
  Random random;
  Pictures pictures;
  Audio audio;

  /// Lives for the whole run and lies over every scene. It shows panels, and holds the timers and the
  /// frame and key listeners that belong to no scene.
  Stage overlay;
  SceneManager scenes;
  /// Answering true marks the event as handled.
  Listeners<bool(SystemEvent)> systemListeners;

  /// Without it only the first finger that is down counts.
  bool multitouch = false;

  void requestExit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

  /// The screen of the scene that is shown, or the window's without one.
  Screen screen();

  void touch(const Touch& touch);
  /// Tells whether a listener handled the key.
  bool key(const Key& key);
  /// One frame of 1/60 s: the change of scene if one was asked for, the overlay, then the scene.
  void step();
  /// Draws the scene and the overlay into the window.
  void draw();

  /// What the window shows.
  Bitmap screenshot();
  /// Saves a group alone, as it stands on the screen, as a PNG file.
  bool savePicture(const Group& group, const std::filesystem::path& file);

 private:
  bool admits(const Touch& touch);

  bool exitRequested_ = false;
  std::optional<int> firstFinger_;
};

}  // namespace platform
