#pragma once

#include "game/shell/gamestate.hpp"
#include "game/shell/services.hpp"

namespace game {

/// The scene "gameover": submits and shows the last play's score, and offers the ways on.
class GameOverScene final : public platform::Scene {
 public:
  GameOverScene(platform::Platform& platform, const GameState& gamestate, Services services);

 private:
  platform::Group& addButtons(Services services);
  void leave();

  const GameState& gamestate_;
  /// The hero's jingle.
  platform::Playback gameoveraudio_;
};

}  // namespace game
