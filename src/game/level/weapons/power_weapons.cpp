/*
 * Makes the four power weapons that are thrown or launched. Each adds a shot, gives it a body and
 * leaves the rest to its contact handler and timers. The shuriken kills by touch through pierce,
 * while bomb, explosive and missile all end in explode, which makes a blast. No blast may be made
 * inside a contact handler, so those handlers put it off by 1ms.
 */
#include "game/level/weapons/power_weapons.hpp"

#include "game/level/weapons/blast.hpp"
#include "game/level/weapons/shot.hpp"

namespace game {

using namespace platform;

namespace {

// The offset is measured from the hero's centre: for a height of 101 and a clearance of 20 it is
// -70.5.
Shot& addOverhead(LevelState& level, std::string_view frame, Size size, double clearance) {
  return addShot(level, level.frame(frame), size, {0, -level.player->height / 2 - clearance});
}

// The position is read while the shot is still in place, so the blast comes before the removal.
void explode(LevelState& level, Shot& shot) {
  spawnblast(level, shot.position(), level.gamestate.explosionSND);
  shot.remove();
}

/// A bomb or an explosive: lobbed from above the hero's head, and set off by any live enemy.
Shot& lobCharge(LevelState& level, std::string_view frame, Size size, BodyDef body) {
  Shot& charge = addOverhead(level, frame, size, 20);
  body.density = 5;
  body.linearDamping = 0.35;
  level.physics.addBody(charge, body).setVelocity({600 * level.facing(), -400});
  charge.onCollision = [&level, &charge](const Contact& contact) {
    // The enemy may have died or gone within that 1ms, so it is held by a handle and tested again
    // before the charge goes off.
    charge.after(1ms, [&level, &charge, touched = Handle<Node>(contact.other)] {
      if (touched && liveEnemy(*touched)) explode(level, charge);
    });
  };
  return charge;
}

}  // namespace

void throwShuriken(LevelState& level) {
  Shot& star = addShot(level, level.frame("star.png"), {46, 46});
  level.play(level.gamestate.shurikenSND);
  Body& body = level.physics.addBody(star, {.group = playerfilter, .sensor = true, .gravityScale = 0});
  body.setVelocity({1000 * level.facing(), 0});
  body.applyAngularImpulse(10.06 * level.facing());

  star.timer = star.after(2000ms, [&star] { star.remove(); });
  star.onCollision = [&level, &star](const Contact& contact) {
    const bool passes = isAnyOf(contact.other, {Typ::jumppoint, Typ::enemy, Typ::collectable, Typ::powerup});
    // pierce stands first because it must run on every contact: it does the killing and counting.
    // The first enemy lets the star fly on, the second removes it, and so does anything not listed
    // above.
    if (pierce(level, star, contact.other) || !passes) star.remove();
  };
}

void throwBomb(LevelState& level) {
  Shot& bomb =
      lobCharge(level, "explosive2.png", {80, 80}, {.shape = Circle{40}, .friction = 0.2, .bounce = 0.4});
  bomb.body()->setAngularVelocity(180 * level.facing());
  // The fuse, for a bomb that meets no enemy within three seconds.
  bomb.timer = bomb.after(3000ms, [&level, &bomb] { explode(level, bomb); });
}

void throwExplosive(LevelState& level) {
  lobCharge(level, "explosive.png", {81, 81}, {.friction = 1, .bounce = 0, .fixedRotation = true});
}

void fireMissile(LevelState& level) {
  level.play(level.gamestate.missileSND);
  Shot& missile = addOverhead(level, "rocket.png", {49, 122}, 10);
  // The missile starts tilted 75 degrees to the side it flies to, and the spin set below turns it
  // further the same way.
  missile.rotation = 75 * level.facing();
  Body& body = level.physics.addBody(missile, {.density = 5,
                                               .friction = 1,
                                               .bounce = 0,
                                               .sensor = true,
                                               .gravityScale = 0.5,
                                               .linearDamping = 0.35,
                                               .fixedRotation = true});
  body.setVelocity({1100 * level.facing(), -300});
  body.setAngularVelocity(40 * level.facing());

  // A puff every 100ms that fades over 400ms leaves a trail of about four. Each new one would
  // cover the missile, hence toFront.
  missile.every(100ms, [&level, &missile](int) {
    addCircle(level.sceneview, missile.position(), 20, grey(0.5)).tweenAway({.scale = 0.0001}, 400ms);
    missile.toFront();
  });
  missile.onCollision = [&level, &missile](const Contact& contact) {
    // The missile starts close to the hero and has no filter group set, so the hero must be left
    // out here or it could go off at once.
    if (isAnyOf(contact.other, {Typ::jumppoint, Typ::bullet, Typ::player})) return;
    missile.after(1ms, [&level, &missile] { explode(level, missile); });
  };
}

}  // namespace game
