/*
 * Chooses a level scene at random, and a background by the screen's density.
 */
#include "game/shell/levels.hpp"

namespace game {

void goToRandomLevel(platform::Platform& platform) {
  platform.scenes.gotoScene(fmt::format("level{}", platform.random.between(1, levelCount)));
}

std::string_view levelBackground(const platform::SystemInfo& system) {
  // At 282 and above, or with no density given, the large picture is used.
  return system.androidXDpi && *system.androidXDpi < 282 ? "img/bgsmall.png" : "img/bg.png";
}

}  // namespace game
