#pragma once

#include <vector>

#include "game/level/arena_plan.hpp"

// The arena as the physics knows it, which is not quite what is drawn.

namespace game {

/// What a block's body covers. A floor that reaches a side of the screen runs on far beyond it, and
/// one that ends inside a taller block stops where it meets that block.
platform::Bounds solidOf(const BlockPlan& block, const ArenaPlan& arena, const platform::Bounds& screen);

/// Whether a point lies in one of the two closed corners under the side floors.
bool isBehindSidePanel(platform::Vec2 point);

/// Rectangles that together cover all that a hero of that size could touch, if it could fly.
std::vector<platform::Bounds> heroRoom(const ArenaPlan& arena, const platform::Bounds& screen, double size);

}  // namespace game
