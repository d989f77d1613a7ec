#pragma once

#include "game/level/levelstate.hpp"

namespace game {

/// An object that lies wholly beyond an edge of the screen goes to the opposite edge, `inset` short of
/// being wholly beyond that one.
inline void wrap(platform::Shape& object, const platform::Bounds& screen, double inset) {
  const auto along = [inset](double& position, double low, double high) {
    if (position > high) position = low + inset;
    if (position < low) position = high - inset;
  };
  along(object.y, screen.top - object.height / 2, screen.bottom + object.height / 2);
  along(object.x, screen.left - object.width / 2, screen.right + object.width / 2);
}

/// Wraps every active object and every flying blob.
void wrapAll(LevelState& level);

}  // namespace game
