/*
 * Picks a hero's board for the running system and sends scores there.
 */
#include "game/shell/leaderboards.hpp"

namespace game {
namespace {

// Looked up by indexOf(hero), so the order must be that of the Hero enum, or scores would land on
// another hero's board.
constexpr std::array<std::string_view, heroCount> androidheroboards{
    SKARNEL_ANDROID_BOARD_TEKKO,  SKARNEL_ANDROID_BOARD_FLAPPY,  SKARNEL_ANDROID_BOARD_VADER,
    SKARNEL_ANDROID_BOARD_BRUSK,  SKARNEL_ANDROID_BOARD_IRONMAN, SKARNEL_ANDROID_BOARD_SPIDERMAN,
    SKARNEL_ANDROID_BOARD_ZOMBIE, SKARNEL_ANDROID_BOARD_JOKER,
};
constexpr const char* androidallheroesboard = SKARNEL_ANDROID_BOARD_ALL;

}  // namespace

std::string_view boardOf(Hero hero, const platform::SystemInfo& system) {
  // The table above serves Android alone; elsewhere the identifier comes from the hero's own
  // entry.
  return system.isAndroid() ? androidheroboards[indexOf(hero)] : infoOf(hero).board;
}

void submitScore(platform::GameService& service, const platform::SystemInfo& system, Hero hero, int score) {
  service.setHighScore(std::string(boardOf(hero, system)), score);
  if (system.isAndroid()) service.setHighScore(androidallheroesboard, score);
}

}  // namespace game
