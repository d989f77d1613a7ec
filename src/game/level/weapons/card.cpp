/*
 * Throws a card that kills on its way and comes to rest as a pickup. It is a sensor, so nothing
 * holds it up physically: the contact handler has to stop it at solid things, or return it to the
 * hero after its second kill.
 */
#include "game/level/weapons/card.hpp"

#include "game/level/hud/ammo.hpp"
#include "game/level/weapons/shot.hpp"

namespace game {

using namespace platform;

namespace {

// Two waits of 1ms follow each other, and both go on only while the card is still a bullet. Until
// the second has passed, it can still kill.
void stop(LevelState& level, Shot& card) {
  freeze(*card.body());
  // It stays deadly for one frame more than the other shots do.
  whileInFlight(card, [&level, &card] {
    freeze(*card.body());
    whileInFlight(card, [&level, &card] { becomePickup(level, card); });
  });
}

}  // namespace

void throwCard(LevelState& level) {
  if (!payForThrow(level)) return;
  Shot& card = addShot(level, cardPicture(level), {30, 47});
  Body& body = level.physics.addBody(
      card, {.friction = 1, .bounce = 0, .group = playerfilter, .sensor = true, .gravityScale = 0.2});
  body.setVelocity({1000 * level.facing(), -200});
  body.applyAngularImpulse(5.06 * level.facing());

  card.onCollision = [&level, &card](const Contact& contact) {
    if (pierce(level, card, contact.other)) {
      refund(level, card);
    } else if (isStoppedBy(level, card, contact.other)) {
      stop(level, card);
    }
  };
}

}  // namespace game
