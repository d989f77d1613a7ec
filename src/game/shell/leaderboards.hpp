#pragma once

#include <string_view>

#include "game/shell/heroes.hpp"
#include "platform/core/system.hpp"
#include "platform/services/game_service.hpp"

namespace game {

/// The identifier of the hero's leaderboard at this system's game service.
std::string_view boardOf(Hero hero, const platform::SystemInfo& system);

/// To the hero's board, and on Android to the board of all heroes as well.
void submitScore(platform::GameService& service, const platform::SystemInfo& system, Hero hero, int score);

}  // namespace game
