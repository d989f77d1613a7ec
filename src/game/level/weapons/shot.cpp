/*
 * Holds what the thrown weapons share, from payment to return. A shot is paid for by payForThrow,
 * flies as a bullet, and comes back through refund, either straight from a hit or after
 * becomePickup has made it collectable and the hero touches it. The typ field drives this: only a
 * bullet is stopped by solid things or goes on with the steps of whileInFlight.
 */
#include "game/level/weapons/shot.hpp"

#include "game/level/hud/ammo.hpp"

namespace game {

using namespace platform;

Shot::Shot(Group& parent, Vec2 position, Size size) : Actor(parent, position, size, Typ::bullet) {
  active = true;
}

void Shot::onRemoved() {
  if (em) em->remove();
}

// Gives the shot no body; the caller adds one that suits the weapon.
Shot& addShot(LevelState& level, const Picture& picture, Size size, Vec2 offset) {
  auto& shot = level.sceneview.add<Shot>(level.player->position() + offset, size);
  shot.fill.picture = &picture;
  return shot;
}

// Takes the ammo and restarts the cooldown only when it returns true. For pairs, 3 left is refused
// and 4 is allowed.
bool payForThrow(LevelState& level, int shots) {
  const int ammo = level.player->ammo;
  // Shots that are thrown together wait until all of them are back.
  if (level.shotcooldown < cooldownFrames || ammo <= 0 || ammo % shots != 0) return false;
  level.play(level.gamestate.heroSounds().weapon);
  addAmmo(level, -shots);
  level.shotcooldown = 0;
  return true;
}

void refund(LevelState& level, Node& shot) {
  // Two contacts may report the same shot, and it must be paid back once only.
  if (!shot.alive()) return;
  shot.remove();
  addAmmo(level, 1);
}

void collect(LevelState& level, Node& touched) {
  const auto* shot = dynamic_cast<const Shot*>(&touched);
  if (!shot || (shot->typ != Typ::collectable && !shot->catchable)) return;
  // In a blob the hero touches one ball, but the whole group has to go, for a single refund.
  refund(level, shot->parent()->tag == grupaTag ? *shot->parent() : touched);
}

// Returns whether the shot has used up its two kills, not whether this touch killed.
bool pierce(LevelState& level, Shot& shot, Node& touched) {
  constexpr int mostKills = 2;
  if (Enemy* enemy = liveEnemy(touched)) {
    ++shot.count;
    destroy(level, *enemy);
  }
  return shot.count == mostKills;
}

bool isStoppedBy(const LevelState& level, const Shot& shot, Node& touched) {
  return !level.roundover && shot.typ == Typ::bullet &&
         isAnyOf(touched, {Typ::ground, Typ::wall, Typ::mini, Typ::none});
}

void freeze(Body& body) {
  body.setGravityScale(0);
  body.setVelocity({});
  body.fixRotation();
}

// The shot may have changed its type in the meantime, so that is tested when the time is up, not
// now.
void whileInFlight(Shot& shot, std::function<void()> step) {
  shot.after(1ms, [&shot, step = std::move(step)] {
    if (shot.typ == Typ::bullet) step();
  });
}

void becomePickup(LevelState& level, Shot& shot) {
  // The new body leaves the hero's filter group for the enemies' one, and without gravity the
  // pickup stays where it stopped.
  level.physics.addBody(shot, {.group = enemyfilter, .sensor = true, .gravityScale = 0, .linearDamping = 50});
  shot.typ = Typ::collectable;
}

}  // namespace game
