#include "game/shell/debris.hpp"

#include "platform/platform.hpp"

namespace game {

using namespace platform;

void throwChip(Scene& scene, Shape& chip, const BodyDef& body) {
  Random& random = scene.platform.random;
  const Vec2 kick{random.between(-100, 100) / 1000.0, random.between(-100, -1) / 1000.0};
  scene.physics.addBody(chip, body).applyLinearImpulse(kick);
  // A pause holds the fade once it runs, but not the wait before it.
  chip.after(1000ms, [&chip] { chip.tweenAway({.alpha = 0}, 500ms); });
}

}  // namespace game
