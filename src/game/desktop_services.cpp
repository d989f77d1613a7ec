/*
 * Builds the desktop's services in the order in which the class declares them, so the lock on the
 * documents is taken before the game service and the login exist.
 */
#include "game/desktop_services.hpp"

#include "game/shell/leaderboards.hpp"
#include "platform/platform.hpp"

namespace game {
namespace {

// Follows the order of `heroes`; the hero and the system together choose the board.
std::vector<platform::Leaderboard> heroBoards(const platform::SystemInfo& system) {
  std::vector<platform::Leaderboard> boards;
  boards.reserve(heroes.size());
  for (const HeroInfo& info : heroes) {
    boards.push_back(
        {std::string(boardOf(info.hero, system)), std::string(info.name), std::string(info.frontimage)});
  }
  return boards;
}

}  // namespace

DesktopServices::DesktopServices(platform::Platform& platform)
    : documents_(platform.directories.documents, platform.console),
      gameService_(platform, heroBoards(platform.system)),
      socialLogin_(platform) {}

}  // namespace game
