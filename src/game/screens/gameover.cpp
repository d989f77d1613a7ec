/*
 * Closes a play: the constructor submits the score and starts the hero's jingle, then builds the
 * screen and fades most of it in. A button is a hit zone plus a tag hung at the same x. Hero
 * select and play call leave(), which swaps the jingle for the music, before they change scene;
 * leaderboards and invite stay here and let the jingle run on.
 */
#include "game/screens/gameover.hpp"

#include "game/screens/furniture.hpp"
#include "game/shell/invitation.hpp"
#include "game/shell/leaderboards.hpp"
#include "game/shell/levels.hpp"
#include "game/shell/palette.hpp"
#include "platform/display/text.hpp"

namespace game {

using namespace platform;

namespace {

/// From the centre of the screen.
constexpr double leaderboardsX = -500;
constexpr double heroSelectX = -250;
constexpr double inviteX = 0;
constexpr double playX = 500;

// Zones are 230 wide and neighbours stand at least 250 apart, so a gap of 20 or more keeps a tap
// from reaching two buttons.
Shape& addZone(Group& buttons, double x) { return addHitZone(buttons, {x, 100}, {230, 400}); }

}  // namespace

GameOverScene::GameOverScene(Platform& platform, const GameState& gamestate, Services services)
    : Scene(platform), gamestate_(gamestate) {
  submitScore(services.gameService, platform.system, gamestate.character, gamestate.score);
  gameoveraudio_ = platform.audio.play(gamestate.heroSounds().over);

  Shape& panel = addRect(view, contentCentre, {screen.bounds().width(), screen.bounds().height() / 2});
  panel.anchor.y = 0;
  Shape& strip = addStrip(*this, "img/module.png", 201);
  strip.anchor.y = 0;
  Shape& title = gamestate.sheets.img(view, "Game Over.png", {1124, 790});
  title.moveTo(contentCentre + Vec2{100, -190});

  const TextStyle style{gamestate.font, 60, palette::yellow};
  const double line = title.y - 150;
  addText(view, {contentCentre.x - 550, line}, fmt::format("Score: {}", gamestate.score), style);
  addText(view, {contentCentre.x + 550, line}, fmt::format("Best: {}", gamestate.options[Slot::bestscore]),
          style);

  Group& buttons = addButtons(services);
  // The score texts are not in this list, so they show at once while the rest takes 700 ms to
  // appear.
  for (Node* part : std::initializer_list<Node*>{&buttons, &panel, &title, &strip}) {
    part->alpha = 0;
    part->tween({.alpha = 1}, 700ms);
  }
}

Group& GameOverScene::addButtons(Services services) {
  auto& buttons = view.add<Group>();
  buttons.moveTo(contentCentre);

  addZone(buttons, leaderboardsX).onTap = [this, services] {
    platform.audio.play(gamestate_.clickSND);
    services.gameService.showLeaderboards();
    return true;
  };
  addZone(buttons, heroSelectX).onTap = [this] {
    leave();
    platform.scenes.gotoScene("settings");
    return true;
  };
  // A touch listener rather than a tap, because faceservicesPushed picks out the ended phase
  // itself.
  addZone(buttons, inviteX).onTouch = [this, services](const Touch& touch) {
    faceservicesPushed(touch, *this, gamestate_, services.socialLogin);
    return false;
  };
  addZone(buttons, playX).onTap = [this] {
    leave();
    goToRandomLevel(platform);
    return true;
  };

  hangTag(gamestate_.sheets, buttons, leaderboardsTag, leaderboardsX);
  hangTag(gamestate_.sheets, buttons, heroSelectTag, heroSelectX);
  hangTag(gamestate_.sheets, buttons, playTag, playX);
  hangTag(gamestate_.sheets, buttons, inviteTag, inviteX);
  return buttons;
}

void GameOverScene::leave() {
  gameoveraudio_.stop();
  platform.audio.play(gamestate_.clickSND);
  // The playback belongs to the game state, not to this scene, so the fade can run on after the
  // change.
  gamestate_.bgmusic.fade(musicVolume, 2000ms);
}

}  // namespace game
