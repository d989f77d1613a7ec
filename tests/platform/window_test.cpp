/*
 * Puts SDL events into the queue and checks what touch handlers, listeners and the audio output
 * make of them. A test registers its listeners and posts its events first, then calls
 * `runAndClose`, which blocks until the loop has worked through the queue. Only then does it
 * compare `log`, which the listeners filled in the order of arrival.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/display/shape.hpp"
#include "speaker.hpp"
#include "support/test_platform.hpp"

namespace {

using namespace platform;
using testing::ElementsAre;

/// Runs the real loop on events that are put into SDL's queue.
struct Window : testing::Test, test::TestPlatform {
  Window() : TestPlatform({.screen = {1280, 720}}) {
    platform.multitouch = true;
    backend.canvas();
  }

  // SDL copies the event into its queue, so the address of a parameter will do. The result is 1
  // only if the event was queued, and not filtered out or refused.
  static void post(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static void postWindow(SDL_WindowEventID id) {
    post({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(id)}});
  }
  static void postFinger(SDL_EventType type, SDL_FingerID id, float x, float y) {
    post({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
  }
  void runAndClose() {
    // Queued last, so the loop handles everything posted earlier before it ends; without it `run`
    // would not return.
    post({.type = SDL_QUIT});
    backend.run(platform);
  }

  // Can use the platform here because the base class is complete before the members are
  // initialised.
  Scene& scene = showEmptyScene();
  std::vector<std::string> log;
};

TEST_F(Window, FingersAndTheMouseArriveInContentCoordinatesAndMinimisingCancelsThem) {
  addHitZone(scene.view, contentCentre, {4000, 4000}).onTouch = [this](const Touch& touch) {
    log.push_back(
        fmt::format("{} {} {:.0f},{:.0f}", int(touch.phase), touch.id, touch.point.x, touch.point.y));
    return true;
  };
  // No button is held, so this motion leaves no line in the log.
  post({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
  postFinger(SDL_FINGERDOWN, 7, 0, 0.5F);
  post({.button = {.type = SDL_MOUSEBUTTONDOWN,
                   .button = SDL_BUTTON_LEFT,
                   .state = SDL_PRESSED,
                   .x = 640,
                   .y = 360}});
  postFinger(SDL_FINGERUP, 7, 1, 1);
  // Finger 7 is already up, so only the mouse, whose id is -1, is cancelled, at its last point.
  postWindow(SDL_WINDOWEVENT_MINIMIZED);
  runAndClose();
  // The 720 pixels of height show 1536 units, 2.133 a pixel, so the 1280 of width run from -341 to
  // 2389. The mouse counts from the middle of its pixel: 640.5 * 2.133 - 341.3 gives 1025, not
  // 1024.
  EXPECT_THAT(log, ElementsAre("0 7 -341,768", "0 -1 1025,769", "2 7 2389,1536", "3 -1 1025,769"));
}

TEST_F(Window, KeysComeByNameWithoutRepeatsBetweenTheSystemEvents) {
  platform.systemListeners.add(scene, [this](SystemEvent event) {
    log.emplace_back(nameOf(event));
    return true;
  });
  scene.keyListeners.add(scene, [this](const Key& key) {
    log.push_back(key.name);
    return false;
  });
  // Each key goes in twice, the second time marked as a repeat, yet must be logged once.
  for (const SDL_Keycode key : {SDLK_SPACE, SDLK_c, SDLK_ESCAPE, SDLK_VOLUMEUP}) {
    for (const Uint8 repeat : {0, 1}) {
      post({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {.sym = key}}});
    }
  }
  postWindow(SDL_WINDOWEVENT_MINIMIZED);
  postWindow(SDL_WINDOWEVENT_RESTORED);
  runAndClose();
  EXPECT_THAT(log, ElementsAre("applicationStart", " ", "c", "back", "volumeUp", "applicationSuspend",
                               "applicationResume", "applicationExit"));
}

TEST_F(Window, IsSilentWhileMinimised) {
  test::Speaker speaker;
  const std::string file = speaker.writeSteadySound(scratch.path() / "long.wav", 30 * speaker.sampleRate);
  platform.audio.loop(platform.audio.loadStream(file));
  platform.audio.play(platform.audio.loadSound(file));
  platform.systemListeners.add(scene, [&](SystemEvent event) {
    log.push_back(fmt::format("{} {}", nameOf(event), speaker.level()));
    return true;
  });
  postWindow(SDL_WINDOWEVENT_MINIMIZED);
  postWindow(SDL_WINDOWEVENT_RESTORED);
  runAndClose();
  // Stream and sound together read 2. The level must already be 0 when the suspend listener runs,
  // and back at 2 when the resume listener does.
  EXPECT_THAT(log, ElementsAre("applicationStart 2", "applicationSuspend 0", "applicationResume 2",
                               "applicationExit 2"));
}

}  // namespace
