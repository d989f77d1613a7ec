/*
 * Lays out hero select and hands touches on a wide central band to the carousel, which does the
 * turning and choosing. Building the scene ends the first-launch state, so the menu's play button
 * no longer detours here.
 */
#include "game/screens/settings.hpp"

#include "game/screens/furniture.hpp"
#include "game/shell/palette.hpp"

namespace game {

using namespace platform;

SettingsScene::SettingsScene(Platform& platform, GameState& gamestate) : Scene(platform) {
  gamestate.pierwszy = false;
  const Bounds edges = screen.bounds();

  addWhiteBackground(*this);
  addStrip(*this, "img/modulechar.png", 137);
  addRect(view, contentCentre + Vec2{-1, 0}, Carousel::centrePanel, palette::night);
  carousel_.emplace(*this, gamestate);
  gamestate.sheets.img(view, "arrows.png", {550, 282}).moveTo(contentCentre + Vec2{0, 80});
  addImage(view, "img/check.png", contentCentre + Vec2{0, 176}, {70, 56});
  gamestate.sheets.img(view, "back button.png", {107, 118}).moveTo({edges.left + 200, edges.bottom - 100});

  Shape& band = addHitZone(view, contentCentre, {edges.width(), 1000});
  band.onTouch = [this, &band](const Touch& touch) {
    // The carousel judges a swipe by where it ends as well as where it began, so the band claims
    // the touch from its start.
    if (touch.phase == TouchPhase::began) setFocus(band, touch.id);
    carousel_->touch(touch);
    return true;
  };

  // It works however busy the carousel is: what that has left to do ends with the scene.
  addHitZone(view, {edges.left + 300, edges.bottom}, {700, 500}).onTap = [&platform, &gamestate] {
    platform.audio.play(gamestate.clickSND);
    platform.scenes.gotoScene("menu");
    return true;
  };
  addScreenshotZone();
}

void SettingsScene::addScreenshotZone() {
  scrm_ = addRect(view, {0, 0}, {700, 400}, palette::white);
  scrm_->onTap = [this] {
    multilangscreen("ostateczny");
    return true;
  };
}

// The zone is transparent while the picture is taken, and comes back even if saving fails. The
// counter moves on at each attempt, giving ostateczny2.png, then ostateczny3.png; a new scene
// starts at 2 again.
void SettingsScene::multilangscreen(const std::string& prefix) {
  scrm_->alpha = 0;
  after(100ms, [this, prefix] {
    const auto file = platform.directories.documents / fmt::format("{}{}.png", prefix, screenCounter_++);
    if (!platform.savePicture(view, file)) platform.console.warn("cannot save {}", file.string());
    scrm_->alpha = 1;
  });
}

}  // namespace game
