#pragma once

#include <string>

#include "game/shell/gamestate.hpp"

namespace sim {

/// The state of the game as JSON: the scene, the score, the sounds played, and the children of the
/// scene's view with their tags and extents. Outside a level the score is that of the last play, and
/// lives and spawn interval are null.
std::string dump(const platform::Platform& platform, const game::GameState& gamestate);

}  // namespace sim
