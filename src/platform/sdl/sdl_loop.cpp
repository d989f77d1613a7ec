/*
 * Turns SDL events into platform input and steps the platform in real time until an exit is
 * requested. Each pass empties the event queue, asks the pacer how many steps are due, then either
 * sleeps or steps, draws and presents. Mouse and finger events both end in touch(), which turns
 * window fractions into screen coordinates and keeps the table of touches that are down.
 * Suspending cancels those touches, pauses the mixer and makes the loop block on events instead of
 * polling.
 */
#include "platform/sdl/sdl_loop.hpp"

#include <cctype>
#include <thread>

#include "platform/scenes/frame_pacer.hpp"

namespace platform {
namespace {

// Finger ids are masked to be non-negative, so this one cannot collide with them.
constexpr int mouseTouchId = -1;

std::string keyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "back";
    case SDLK_SPACE: return " ";
    default: break;
  }
  std::string name = SDL_GetKeyName(key);
  // Only the first letter is lowered: "Left" becomes "left" and "A" becomes "a". A key SDL has no
  // name for stays an empty string.
  if (!name.empty()) name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
  return name;
}

}  // namespace

void SdlLoop::run() {
  platform_.systemListeners.notify(SystemEvent::applicationStart);
  FramePacer pacer(FramePacer::Clock::now());
  while (!platform_.exitRequested()) {
    SDL_Event event;
    if (suspended_) {
      if (SDL_WaitEvent(&event)) handle(event);
      // Starting the pacer afresh keeps the time spent suspended from coming due as a burst of
      // steps.
      pacer = FramePacer(FramePacer::Clock::now());
      continue;
    }
    while (SDL_PollEvent(&event)) handle(event);

    const int steps = pacer.takeDueSteps(FramePacer::Clock::now());
    if (steps == 0) {
      std::this_thread::sleep_until(pacer.nextStep());
      continue;
    }
    // Steps that are due together share one frame: with 3 due, the platform steps three times and
    // draws once.
    for (int i = 0; i < steps; ++i) platform_.step();
    platform_.draw();
    window_.present();
  }
  platform_.systemListeners.notify(SystemEvent::applicationExit);
}

void SdlLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: platform_.requestExit(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        handleMouse(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended, event.button.x,
                    event.button.y);
      }
      break;
    case SDL_MOUSEMOTION: handleMouse(TouchPhase::moved, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN: handleFinger(TouchPhase::began, event.tfinger); break;
    case SDL_FINGERMOTION: handleFinger(TouchPhase::moved, event.tfinger); break;
    case SDL_FINGERUP: handleFinger(TouchPhase::ended, event.tfinger); break;
    default: break;
  }
}

void SdlLoop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: setSuspended(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setSuspended(false); break;
    default: break;
  }
}

void SdlLoop::handleKey(const SDL_KeyboardEvent& event) {
  if (event.repeat) return;
  platform_.key({event.state == SDL_PRESSED ? KeyPhase::down : KeyPhase::up, keyName(event.keysym.sym)});
}

void SdlLoop::handleMouse(TouchPhase phase, int x, int y) {
  // The half aims at the middle of a mouse unit: in a window 100 wide, x = 0 becomes 0.005 and x =
  // 99 becomes 0.995.
  const PixelSize points = window_.pointSize();
  touch(phase, mouseTouchId, {(x + 0.5) / points.width, (y + 0.5) / points.height});
}

void SdlLoop::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but it already moves the mouse.
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
  if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
  touch(phase, static_cast<int>(event.fingerId & INT32_MAX), {event.x, event.y});
}

void SdlLoop::touch(TouchPhase phase, int id, Vec2 place) {
  // Lets a began through only for an id that is not down, and the other phases only for one that
  // is. So a mouse moving with no button held goes no further, nor does a release whose touch a
  // suspend has already cancelled.
  if ((phase == TouchPhase::began) == touches_.contains(id)) return;
  const PixelSize pixels = window_.pixelSize();
  const Vec2 point =
      platform_.screen().fitInto(pixels).inverse({place.x * pixels.width, place.y * pixels.height});
  if (phase == TouchPhase::ended) {
    touches_.erase(id);
  } else {
    touches_[id] = point;
  }
  platform_.touch({phase, point, id});
}

void SdlLoop::setSuspended(bool suspended) {
  // Several window events mean the same state, so only a change gets through and listeners hear
  // suspend and resume in turn.
  if (suspended == suspended_) return;
  suspended_ = suspended;
  for (const auto& [id, point] : touches_) platform_.touch({TouchPhase::cancelled, point, id});
  touches_.clear();
  platform_.backend.mixer().setSuspended(suspended);
  platform_.systemListeners.notify(suspended ? SystemEvent::applicationSuspend
                                             : SystemEvent::applicationResume);
}

}  // namespace platform
