/*
 * Joins the overlay, the current scene, sound and drawing into one object that its owner drives.
 * Touches go to either the overlay or the scene, while keys reach both. Each step and each drawing
 * takes the overlay together with the scene, if there is one.
 */
#include "platform/platform.hpp"

#include "platform/display/painter.hpp"

namespace platform {

// Members are built in the order of the class: directories must come before pictures and audio,
// which read it after config has been moved from, and pictures before overlay.
Platform::Platform(Backend& backend, PlatformConfig config)
    : backend(backend),
      directories(std::move(config.directories)),
      system(std::move(config.system)),
      console(config.console),
      clock(std::move(config.clock)),
      random(config.seed ? Random(*config.seed) : Random::fromSystem()),
      pictures(backend.images(), directories.resources, backend.hasWindow()),
      audio(backend.mixer(), directories.resources),
      overlay(pictures, backend.typesetter()) {}

Screen Platform::screen() {
  return scenes.current() ? scenes.current()->screen : Screen(backend.windowSize());
}

void Platform::touch(const Touch& touch) {
  if (!admits(touch)) return;
  // A touch stays with the stage that it began on. So a panel that opens meanwhile cannot swallow its
  // end, and a finger that is still down from the last scene cannot press a button of this one.
  const bool begins = touch.phase == TouchPhase::began;
  if (begins ? overlay.listensAt(touch.point) : overlay.follows(touch.id)) {
    overlay.touch(touch);
  } else if (Scene* scene = scenes.current(); scene && (begins || scene->follows(touch.id))) {
    scene->touch(touch);
  }
}

bool Platform::key(const Key& key) {
  const bool handled = overlay.keyListeners.notify(key);
  // The scene's listeners stand first in the condition so that they run even when the overlay has
  // handled the key.
  return (scenes.current() && scenes.current()->keyListeners.notify(key)) || handled;
}

void Platform::step() {
  // Changing first gives a new scene its first step in this frame. A scene requested during the
  // steps below waits for the next one.
  scenes.change();
  overlay.step();
  if (Scene* scene = scenes.current()) scene->step();
  audio.step();
}

void Platform::draw() {
  const Screen shown = screen();
  Canvas& canvas = backend.canvas();
  Painter painter(canvas, pictures.whitePoint(canvas), shown.fitInto(backend.windowSize()), shown.bounds());
  if (const Scene* scene = scenes.current()) painter.paintTree(scene->view);
  painter.paintTree(overlay.view);
}

Bitmap Platform::screenshot() {
  return backend.canvas().capture(backend.windowSize(), [this] { draw(); });
}

bool Platform::savePicture(const Group& group, const std::filesystem::path& file) {
  const Screen shown = screen();
  const PixelSize size = backend.windowSize();
  Canvas& canvas = backend.canvas();
  const auto paint = [&] {
    Painter(canvas, pictures.whitePoint(canvas), shown.fitInto(size), shown.bounds()).paintTree(group);
  };
  return backend.images().savePng(canvas.capture(size, paint), file);
}

bool Platform::admits(const Touch& touch) {
  if (multitouch) return true;
  if (touch.phase == TouchPhase::began && !firstFinger_) firstFinger_ = touch.id;
  // If finger 2 lands while finger 1 is down, it stays ignored after finger 1 lifts, because an
  // empty firstFinger_ matches no id; it counts again once it begins anew.
  if (firstFinger_ != touch.id) return false;
  if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) firstFinger_.reset();
  return true;
}

}  // namespace platform
