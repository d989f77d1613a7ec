/*
 * Starts physics, builds the title screen with its attract animation, and waits for a release on
 * one of three zones. Hero select and play call leave(), which stops the tweens and the ribbon's
 * frame listener before the scene changes; leaderboards leaves both running.
 */
#include "game/screens/menu.hpp"

#include "game/screens/furniture.hpp"
#include "game/shell/levels.hpp"

namespace game {

using namespace platform;

namespace {

constexpr Vec2 buttonRow = contentCentre + Vec2{0, 70};

}  // namespace

MenuScene::MenuScene(Platform& platform, const GameState& gamestate, Services services)
    : Scene(platform), gamestate_(gamestate) {
  physics.start();
  physics.setGravity({0, 50});

  addWhiteBackground(*this);
  Shape& logo = gamestate.sheets.img(view, "logo.png", {503, 644});
  logo.anchor.y = 0;
  logo.moveTo({contentCentre.x, -screen.origin().y});

  auto& row = view.add<Group>();
  row.moveTo(buttonRow);
  hangTag(gamestate.sheets, row, leaderboardsTag, -370);
  hangTag(gamestate.sheets, row, heroSelectTag, -100);
  hangTag(gamestate.sheets, row, playTag, 440);

  attract_.emplace(*this, gamestate);

  addZone(-100, [this, &platform] {
    leave();
    platform.scenes.gotoScene("settings");
  });
  playZone_ = addZone(440, [this] { play(); });
  addZone(-380, [services] { services.gameService.showLeaderboards(); });

  ribbonListener_ = frameListeners.add(*this, [this] { attract_->animateOpaska(); });
}

Shape& MenuScene::addZone(double x, std::function<void()> onRelease) {
  Shape& zone = addHitZone(view, buttonRow + Vec2{x, 0}, {250, 500});
  // A quarter of the zone lies above the row: it reaches 125 up and 375 down, enough to cover the
  // tags, which hang at most 326.
  zone.anchor.y = 0.25;
  zone.onTouch = [onRelease = std::move(onRelease)](const Touch& touch) {
    if (touch.phase == TouchPhase::ended) onRelease();
    return false;
  };
  return zone;
}

void MenuScene::leave() {
  platform.audio.play(gamestate_.clickSND);
  tweens.cancelAll();
  ribbonListener_.cancel();
}

void MenuScene::play() {
  leave();
  playZone_->onTouch = nullptr;
  // On a first launch play leads to hero select, whose scene clears the flag, so the next play
  // goes straight to a level.
  if (gamestate_.pierwszy) {
    platform.scenes.gotoScene("settings");
  } else {
    goToRandomLevel(platform);
  }
}

}  // namespace game
