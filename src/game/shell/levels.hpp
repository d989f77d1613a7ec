#pragma once

#include <string_view>

#include "platform/platform.hpp"

namespace game {

/// The level scenes are named "level1" to "level5".
inline constexpr int levelCount = 5;

/// Large enough to cover any screen.
inline constexpr platform::Size backgroundSize{2949, 2207};

void goToRandomLevel(platform::Platform& platform);

/// The picture behind every arena: a smaller one on Android screens of low density.
std::string_view levelBackground(const platform::SystemInfo& system);

}  // namespace game
