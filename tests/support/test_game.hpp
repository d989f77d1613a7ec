#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/desktop_services.hpp"
#include "game/game.hpp"
#include "support/test_platform.hpp"

namespace test {

/// A launch of the real game with the desktop's services. The menu is built by the first frame.
class TestGame : public TestPlatform {
 public:
  explicit TestGame(const PlatformOptions& options = {})
      : TestPlatform(options), desktop(platform), game(platform, desktop.services()) {}

  /// Builds a scene now, without running a frame of it.
  platform::Scene& show(const std::string& name) {
    platform.scenes.gotoScene(name);
    platform.scenes.change();
    return scene();
  }
  platform::Scene& scene() { return *platform.scenes.current(); }
  const std::string& sceneName() const { return platform.scenes.currentName(); }

  game::DesktopServices desktop;
  game::Game game;
  game::GameState& gamestate = game.gamestate();
};

}  // namespace test
