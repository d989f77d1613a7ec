#pragma once

#include <memory>

#include "game/shell/gamestate.hpp"
#include "game/shell/services.hpp"

namespace zelvan {
class SettingsStore;
}

namespace game {

/// One launch of Skarnel.
class Game {
 public:
  /// Runs start-up and asks for the scene "menu", which the platform's next frame builds. The platform
  /// and the services must outlive the game. Throws platform::ResourceError for a missing file.
  Game(platform::Platform& platform, Services services);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  /// Closes the scene that is shown.
  ~Game();

  GameState& gamestate() { return gamestate_; }

 private:
  void startMusic();
  void addScenes();
  void onSystemEvent(platform::SystemEvent event);
  void logIn();
  void loadLocalPlayer();

  platform::Platform& platform_;
  Services services_;
  GameState gamestate_;
  std::unique_ptr<zelvan::SettingsStore> settings_;
  platform::Owner owner_;
};

}  // namespace game
