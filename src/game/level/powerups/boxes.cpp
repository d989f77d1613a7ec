/*
 * Keeps at most one mystery box on the field and hands over what is in it. The content is drawn
 * when the box appears, not when it is taken. spawnpowerup raises powerupcount and takeBox lowers
 * it, which is what lets the next box come.
 */
#include "game/level/powerups/boxes.hpp"

#include "game/level/powerups/effects.hpp"

namespace game {

using namespace platform;

namespace {

constexpr double boxSide = 92.3;

// The scale tells which half of the cycle is next: at 1 the box rises by 9 and grows, otherwise it
// sinks back. Each tween starts the next.
void hover(Node& box) {
  const bool rising = box.xScale == 1;
  box.tween({.y = box.y + (rising ? -9 : 9), .scale = rising ? 1.2 : 1}, 500ms).then([&box] { hover(box); });
}

}  // namespace

PowerUp drawPowerUp(Random& random, Hero hero, int lives) {
  const auto draw = [&random] { return static_cast<PowerUp>(random.between(1, powerUpCount)); };
  PowerUp power = draw();
  // In this order, and a later rule may bring back what an earlier one ruled out.
  while (hero == Hero::brusk && power == PowerUp::ammo) power = draw();
  while (lives == 5 && power == PowerUp::life) power = draw();
  while (hero == Hero::joker && (power == PowerUp::shuriken || power == PowerUp::ammo)) power = draw();
  return power;
}

void spawnpowerup(LevelState& level) {
  if (level.powerupcount > 0) return;
  ++level.powerupcount;

  const Vec2 point = level.random.pick(level.arena.poweruppoints);
  // Half a block plus half a box: for a block 40 high that is 20 + 46.15, which puts the lower
  // side of the box 20 above the point.
  const double lift = level.arena.blocks.at(7).size.height / 2 + boxSide / 2;
  auto& box = level.sceneview.add<PowerUpBox>(point - Vec2{0, lift}, Size{boxSide, boxSide}, Typ::powerup);
  box.power = drawPowerUp(level.random, level.hero(), level.shownlives);
  box.setPicture("img/guessbox_3.png");
  box.alpha = 0;
  // The background goes back last, so the box ends up just in front of it.
  box.toBack();
  level.background->toBack();
  level.physics.addBody(box, {.type = BodyType::fixed, .sensor = true});
  hover(box);
  box.tween({.alpha = 1}, 500ms);
}

void takeBox(LevelState& level, PowerUpBox& box) {
  box.remove();
  level.hurtlock = false;
  resolvepowerup(level, box.power);
  --level.powerupcount;
}

}  // namespace game
