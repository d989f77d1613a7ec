/*
 * Carries whatever leaves the screen round to the opposite edge, looking only at the direct
 * children of the scene view.
 */
#include "game/level/play/wrap.hpp"

#include "game/level/weapons/blob.hpp"

namespace game {

using namespace platform;

namespace {

/// Along one axis: the centre ball decides, and all balls move.
void wrapBlob(Blob& blob, double Node::*position, double low, double high) {
  const auto radiusOf = [](const Node& ball) { return ball.localBounds().right; };
  const Node& centre = blob[0];
  // On a screen from 0 to 1000 with a centre of radius 15, 1016 becomes 16, so the second test
  // cannot fire straight after the first.
  if (centre.*position > high + radiusOf(centre)) {
    blob.forEachChild([&](Node& ball) { ball.*position -= high - low; });
  }
  if (centre.*position < low - radiusOf(centre)) {
    blob.forEachChild([&](Node& ball) { ball.*position += high - low + radiusOf(ball) - 1; });
  }
}

}  // namespace

void wrapAll(LevelState& level) {
  const Bounds& screen = level.screen;
  const Group& view = level.sceneview;
  for (std::size_t i = 0; i < view.size(); ++i) {
    // A blob that has stuck keeps its place, and an empty one has no centre ball to read.
    if (Actor* actor = asActor(view[i])) {
      if (actor->active) wrap(*actor, screen, 1);
    } else if (Blob* blob = asBlob(view[i]); blob && !blob->iddle && !blob->empty()) {
      wrapBlob(*blob, &Node::y, screen.top, screen.bottom);
      wrapBlob(*blob, &Node::x, screen.left, screen.right);
    }
  }
}

}  // namespace game
