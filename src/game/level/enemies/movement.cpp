#include "game/level/enemies/movement.hpp"

namespace game {

using namespace platform;

void move2(Enemy& enemy, Direction dir) {
  const bool webbed = enemy.slowed > 0;
  if (webbed) --enemy.slowed;
  enemy.fill.brightness = webbed ? 0.4 : 0;

  if (dir == Direction::still || (enemy.is(Subtyp::frog) && !enemy.iddle)) return;
  enemy.x += enemy.heading() * enemy.speed / (webbed ? 2 : 1);
}

void skok(Enemy& enemy, Jump mode, double div) {
  if (enemy.is(Subtyp::big) || !enemy.body()->verticallyAtRest()) return;

  const auto takeOff = [&enemy, div] {
    if (enemy.dir != Direction::still) enemy.iddledir = enemy.dir;
    enemy.iddle = true;
    enemy.speed = 8.5 / div;
  };
  takeOff();
  const double frogSpeed = mode == Jump::fromJumpPoint ? 1000 : 550;
  enemy.body()->setVelocity({0, enemy.is(Subtyp::frog) ? -frogSpeed : -1500});
  // Leaving the floor is a contact event too, and may have been taken for a landing.
  enemy.after(100ms, takeOff);
}

}  // namespace game
