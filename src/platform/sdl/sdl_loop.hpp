#pragma once

#include <map>

#include "platform/platform.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace platform {

/// The real-time loop: feeds the window's events to the platform, steps it and shows its frames.
class SdlLoop {
 public:
  SdlLoop(Platform& platform, SdlWindow& window) : platform_(platform), window_(window) {}

  void run();

 private:
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleMouse(TouchPhase phase, int x, int y);
  void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
  /// `place` is given in fractions of the window.
  void touch(TouchPhase phase, int id, Vec2 place);
  void setSuspended(bool suspended);

  Platform& platform_;
  SdlWindow& window_;
  bool suspended_ = false;
  /// The touches that are down, with where they last were.
  std::map<int, Vec2> touches_;
};

}  // namespace platform
