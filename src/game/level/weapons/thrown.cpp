/*
 * Throws the hero's weapons that give their ammo back on the first live enemy they hit. Each throw
 * pays first, adds a shot with a physics body, and has arm() install the contact handler, which
 * either refunds the shot and wounds the enemy or hands an obstacle to the weapon's own reaction.
 * Those reactions run inside a contact, so they put off the change into a pickup or a cracked egg
 * with whileInFlight(), which drops it if the shot is no longer in flight by then.
 */
#include "game/level/weapons/thrown.hpp"

#include "game/level/weapons/shot.hpp"
#include "platform/physics/outline.hpp"

namespace game {

using namespace platform;

namespace {

// The triangle that bladeShape() lists first. The two must agree, or blades would stick by the
// wrong half.
constexpr int pointElement = 0;
// The launch velocity for a facing of 1. Callers mirror only x; the negative y throws upwards.
constexpr Vec2 lob{1000, -400};

// What a hit does to the enemy. With slowFrames at 0, an enemy that is already slowed stays as it
// is.
struct Blow {
  int damage = 1;
  int slowFrames = 0;
};

/// Gives a shot the contact rules of a thrown weapon. `onObstacle` is told which element touched.
void arm(LevelState& level, Shot& shot, Blow blow, std::function<void(int)> onObstacle) {
  shot.onCollision = [&level, &shot, blow, onObstacle = std::move(onObstacle)](const Contact& contact) {
    Enemy* enemy = liveEnemy(contact.other);
    // Once the round is over or the shot is a pickup, even a live enemy falls through to the
    // obstacle test.
    if (enemy && !level.roundover && shot.typ == Typ::bullet) {
      refund(level, shot);
      if (blow.slowFrames > 0) enemy->slowed = blow.slowFrames;
      wound(level, *enemy, blow.damage);
    } else if (isStoppedBy(level, shot, contact.other)) {
      onObstacle(contact.element);
    }
  };
}

// Halts the shot at once, but makes it a pickup only in the next frame. `asPickup`, if given, runs
// after becomePickup() and so builds on the finished pickup.
void stop(LevelState& level, Shot& shot, void (*asPickup)(LevelState&, Shot&) = nullptr) {
  freeze(*shot.body());
  whileInFlight(shot, [&level, &shot, asPickup] {
    becomePickup(level, shot);
    if (asPickup) asPickup(level, shot);
  });
}

/// Each has its point on the left.
Polygons bladeShape() {
  return {{{-46, 0}, {0, -6}, {0, 6}}, {{36, -10}, {46, 0}, {0, -6}, {0, 6}, {36, 10}}};
}
Polygons eggShape() {
  return {{{-46, 0}, {0, -16}, {0, 16}}, {{36, -20}, {46, 0}, {0, -20}, {0, 20}, {36, 20}}};
}

/// Throws a shot in an arc, end over end.
void hurl(LevelState& level, Shot& shot, Polygons shape, double facing) {
  shot.rotation = -20 * facing;
  Body& body = level.physics.addBody(shot, {.shape = std::move(shape), .friction = 1, .group = playerfilter});
  body.setVelocity({lob.x * facing, lob.y});
  // The product starts with the double `facing`, so the division keeps its fraction: 80 gives
  // about 4.27 and 130 about 6.93.
  body.applyAngularImpulse(facing * level.random.between(80, 130) * 8 / 150);
}

void throwBlade(LevelState& level, const Picture& picture, Size size, double facing,
                void (*asPickup)(LevelState&, Shot&) = nullptr) {
  Shot& blade = addShot(level, picture, size);
  hurl(level, blade, bladeShape(), facing);
  arm(level, blade, {}, [&level, &blade, asPickup](int element) {
    // Contacts of the rear half are ignored, so a blade that lands the wrong way round moves on
    // until its point touches an obstacle.
    if (element == pointElement) stop(level, blade, asPickup);
  });
}

// Serves as the `asPickup` step of stop(). The direction is worked out anew on every tick, so the
// saber follows a hero who moves.
void homeIn(LevelState& level, Shot& saber) {
  saber.homing = true;
  saber.timer = saber.every(10ms, [&level, &saber](int) {
    // Forces add up until the next physics step, and would fling the saber when a pause ends.
    if (level.paused) return;
    saber.body()->applyForce(towards(saber.position(), level.player->position()) * 50);
  });
}

void scatterShell(LevelState& level, Vec2 position) {
  for (int i = 0; i < 5; ++i) {
    auto& piece = level.sceneview.add<Actor>(position, Size{10, 10}, Typ::particle);
    piece.active = true;
    piece.fill.color = rgb(215, 234, 234);
    throwChip(level.scene, piece, {});
  }
}

// Swaps the egg's picture and body on the way. Velocity and spin are read before addBody() and set
// on the new body, so that the egg keeps its motion.
void crack(LevelState& level, Shot& egg) {
  const Vec2 velocity = egg.body()->velocity();
  const double spin = egg.body()->angularVelocity();
  // Remembered because setPicture() replaces it: an egg that merely cracks is traced from the
  // whole picture, a broken one from its piece.
  const Picture* whole = egg.fill.picture;
  const bool broken = level.random.between(1, 3) == 3;
  egg.setPicture(broken ? "img/eggpiece.png" : "img/egg2.png");
  if (broken) scatterShell(level, egg.position());

  const Bitmap& traced = (broken ? egg.fill.picture : whole)->bitmap();
  Body& body = level.physics.addBody(
      egg, {.shape = traceOutline(traced, {egg.width, egg.height}, 5), .friction = 0.1, .bounce = 0.5});
  body.setVelocity(velocity);
  body.setAngularVelocity(spin);
  // As it is no longer a bullet, the handler from arm() stops wounding enemies with it.
  egg.typ = Typ::collectable;
}

}  // namespace

void throwKnife(LevelState& level) {
  if (payForThrow(level))
    throwBlade(level, level.scene.pictures.load("img/knife.png"), {93, 16}, level.facing());
}

void throwEgg(LevelState& level) {
  if (!payForThrow(level)) return;
  Shot& egg = addShot(level, level.scene.pictures.load("img/egg.png"), {93, 58});
  hurl(level, egg, eggShape(), level.facing());
  arm(level, egg, {}, [&level, &egg](int) { whileInFlight(egg, [&level, &egg] { crack(level, egg); }); });
}

void throwSabers(LevelState& level) {
  // Both sabers are paid for together, so with ammo for just one, none flies.
  if (!payForThrow(level, 2)) return;
  constexpr Size size{101, 21};
  throwBlade(level, level.scene.pictures.load("img/lightsaber2.png"), size, level.facing(), homeIn);
  throwBlade(level, level.frame("lightsaber2.png"), size, -level.facing(), homeIn);
}

void throwFist(LevelState& level) {
  if (!payForThrow(level)) return;
  const double facing = level.facing();
  Shot& fist = addShot(level, level.scene.pictures.load("img/fist.png"), {86, 56});
  fist.rotation = level.facingLeft() ? 0 : 180;
  // Facing right, the half turn and the flip on both axes cancel out; facing left, a sideways
  // mirroring remains.
  fist.fill.scale = {-1, -facing};
  fist.after(2000ms, [&fist] { fist.catchable = true; });
  level.physics.addBody(fist, {.shape = Circle{25}, .sensor = true, .gravityScale = 0, .fixedRotation = true})
      .setVelocity({700 * facing, 0});

  fist.em = level.sceneview.add<Emitter>(level.trailparams, level.random.fork());
  // Parked far away until the timer's first tick brings it to the fist.
  fist.em->moveTo({-1000, -1000});
  fist.em->rotation = -90 * facing;
  fist.timer = fist.every(10ms, [&fist, facing](int) {
    fist.em->moveTo(fist.position() + Vec2{-30 * facing, 5});
  });
  arm(level, fist, {.damage = 2}, [&level, &fist](int) { stop(level, fist); });
}

void throwWeb(LevelState& level) {
  if (!payForThrow(level)) return;
  const double facing = level.facing();
  Shot& web = addShot(level, level.scene.pictures.load("img/spiderweb.png"), {69, 87});
  web.rotation = level.facingLeft() ? 225 : -45;
  web.yScale = facing;
  Body& body = level.physics.addBody(web, {.shape = Circle{25}, .group = playerfilter});
  body.setVelocity({lob.x * facing, lob.y});
  body.applyAngularImpulse(0.9 * facing);
  arm(level, web, {.slowFrames = 400}, [&level, &web](int) { stop(level, web); });
}

}  // namespace game
