#pragma once

#include <optional>

#include "game/screens/attract.hpp"
#include "game/shell/services.hpp"

namespace game {

/// The scene "menu": the title, its three buttons and the attract animation.
class MenuScene final : public platform::Scene {
 public:
  MenuScene(platform::Platform& platform, const GameState& gamestate, Services services);

 private:
  platform::Shape& addZone(double x, std::function<void()> onRelease);
  void leave();
  void play();

  const GameState& gamestate_;
  std::optional<Attract> attract_;
  platform::Subscription ribbonListener_;
  platform::Handle<platform::Shape> playZone_;
};

}  // namespace game
