/*
 * Runs one launch: the constructor sets up the device, the music, the saved options and the
 * scenes, then asks for the menu. The scenes are built later by factories that share one
 * gamestate_. System events arrive at onSystemEvent, and the start event sets off the login, a
 * chain of callbacks that ends by printing the player's names.
 */
#include "game/game.hpp"

#include "game/level/level_scene.hpp"
#include "game/screens/gameover.hpp"
#include "game/screens/menu.hpp"
#include "game/screens/settings.hpp"
#include "game/shell/levels.hpp"
#include "zelvan/core/settings_store.hpp"

namespace game {

using namespace platform;

Game::Game(Platform& platform, Services services)
    : platform_(platform),
      services_(services),
      gamestate_(platform),
      settings_(std::make_unique<zelvan::SettingsStore>(platform.directories.documents, platform.system,
                                                        platform.console)) {
  platform.backend.keepAwake(true);
  platform.multitouch = true;
  // After the first frame, which the player is waiting for, and long before a level can begin.
  platform.overlay.timers.after(owner_, 1ms,
                                [&platform] { platform.pictures.preload(levelBackground(platform.system)); });

  startMusic();
  gamestate_.loadOptions();
  settings_->initSettings("settings");

  platform.systemListeners.add(owner_, [this](SystemEvent event) {
    onSystemEvent(event);
    return true;
  });
  // Registered first, so that "menu" already names a scene when it is asked for.
  addScenes();
  platform.scenes.gotoScene("menu");
}

// The body runs before any member is destroyed, so the shown scene closes while the gamestate_ it
// was given still exists.
Game::~Game() { platform_.scenes.close(); }

void Game::startMusic() {
  gamestate_.bgmusic = platform_.audio.loop(gamestate_.music);
  gamestate_.bgmusic.setVolume(musicVolume);

  AudioSession& session = services_.audioSession;
  // Without the session property nothing is asked about other audio, and the master volume stays
  // as it is.
  if (!session.supportsSessionProperty()) return;
  platform_.console.print("supportsSessionProperty is true");
  session.setAmbientMixMode();

  // Whoever listens to something else gets a silent game, for the whole run.
  platform_.console.print("supportsSessionProperty is true");
  if (session.otherAudioIsPlaying()) {
    platform_.console.print("I think there is other Audio Playing");
    platform_.audio.setMasterVolume(0);
  }
}

// Each factory captures `this` and makes a new scene whenever it is called, so the game must exist
// for as long as scenes can be built.
void Game::addScenes() {
  SceneManager& scenes = platform_.scenes;
  scenes.add("menu", [this] { return std::make_unique<MenuScene>(platform_, gamestate_, services_); });
  scenes.add("settings", [this] { return std::make_unique<SettingsScene>(platform_, gamestate_); });
  scenes.add("gameover",
             [this] { return std::make_unique<GameOverScene>(platform_, gamestate_, services_); });
  addLevelScenes(platform_, gamestate_);
}

void Game::onSystemEvent(SystemEvent event) {
  const Console& console = platform_.console;
  console.print("systemEvent {}", nameOf(event));
  switch (event) {
    case SystemEvent::applicationStart: return logIn();
    case SystemEvent::applicationSuspend: return console.print("suspending...........................");
    case SystemEvent::applicationResume: return console.print("resuming.............................");
    case SystemEvent::applicationExit: return console.print("exiting..............................");
  }
}

/// Each step follows the last one's answer, whatever that says.
void Game::logIn() {
  // Google Play Games needs a login after its init, while Game Center goes from init straight to
  // the player. The callbacks carry no result, so a failure shows up at the end of the chain, as a
  // missing player.
  if (platform_.system.isAndroid()) {
    services_.gameService.init(GameNetwork::googlePlayGames, owner_, [this] {
      services_.gameService.login(/*userInitiated=*/true, owner_, [this] { loadLocalPlayer(); });
    });
  } else {
    services_.gameService.init(GameNetwork::gameCenter, owner_, [this] { loadLocalPlayer(); });
  }
}

void Game::loadLocalPlayer() {
  services_.gameService.loadLocalPlayer(owner_, [this](const std::optional<LocalPlayer>& player) {
    // An empty answer ends the chain without a message; nothing else here waits for it.
    if (!player) return;
    platform_.console.print("playerName: \t{}", player->alias);
    platform_.console.print("playerID: \t{}", player->playerID);
  });
}

}  // namespace game
