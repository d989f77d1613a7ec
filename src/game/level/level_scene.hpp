#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// One play in one arena. Its only way out is the end of play.
class LevelScene : public platform::Scene {
 public:
  using Layout = ArenaPlan (*)(platform::Vec2 screenorigin);

  LevelScene(platform::Platform& platform, GameState& gamestate, Layout layout);

  LevelState levelstate;
};

/// Registers the scenes "level1" to "level5".
void addLevelScenes(platform::Platform& platform, GameState& gamestate);

/// The play that is being shown, or null on any other screen.
LevelState* currentLevel(const platform::Platform& platform);

}  // namespace game
