/*
 * Builds the slime from nine round bodies and takes it from flight to trap. throwBlob pays, adds
 * the centre first so that it is blob[0], and ties the ring to it with springs. Every second ring
 * ball listens for contacts: an enemy ends the blob with a refund, while a solid surface leads
 * through stick to setIntoSplat. The weld field records how far that has gone.
 */
#include "game/level/weapons/blob.hpp"

#include "game/shell/palette.hpp"

namespace game {

using namespace platform;

namespace {

constexpr int ringBalls = 8;
constexpr Spring spoke{.frequency = 3, .dampingRatio = 1};
constexpr Spring skin{.frequency = 10};

Shot& addBall(LevelState& level, Blob& blob, Vec2 position, double radius, double bodyRadius, int group) {
  auto& ball = addRound<Shot>(blob, position, radius);
  ball.fill.color = palette::lime;
  level.physics.addBody(ball, {.shape = Circle{bodyRadius}, .friction = 1, .group = group})
      .setVelocity({1000 * level.facing(), -400});
  return ball;
}

// Several balls may stick, and each starts its own timer. The first to arrive does the work, and
// the test turns away those that find the blob already set.
void setIntoSplat(Blob& blob) {
  if (blob.weld != Blob::Weld::stuck) return;
  blob.forEachChild([](Node& ball) {
    Body& body = *ball.body();
    body.dropSprings();
    body.makeSensor();
    body.setGravityScale(0);
    body.setLinearDamping(50000);
  });
  blob.weld = Blob::Weld::splat;
}

// The weld waits 1ms, since this runs inside a contact handler. By then the surface may be gone,
// hence the handle; the ball is then held by its huge damping alone.
void stick(LevelState& level, Blob& blob, Shot& ball, const Handle<Node>& surface) {
  blob.iddle = true;
  freeze(*ball.body());
  ball.after(1ms, [&level, &blob, &ball, surface] {
    Body& body = *ball.body();
    body.setLinearDamping(5000000);
    body.setAngularDamping(5000000);
    if (surface && surface->body()) level.physics.addWeld(*surface->body(), body, surface->position(), 10000);
    blob.weld = Blob::Weld::stuck;
    blob.after(500ms, [&blob] { setIntoSplat(blob); });
  });
}

void makeSticky(LevelState& level, Blob& blob, Shot& ball) {
  ball.onCollision = [&level, &blob, &ball](const Contact& contact) {
    if (Enemy* enemy = liveEnemy(contact.other); enemy && !level.roundover) {
      // The throw is paid back on a hit, and the blob goes with all its balls.
      refund(level, blob);
      wound(level, *enemy, 1);
    } else if (isStoppedBy(level, ball, contact.other)) {
      stick(level, blob, ball, contact.other);
    }
  };
}

}  // namespace

void throwBlob(LevelState& level) {
  if (!payForThrow(level)) return;
  auto& blob = level.sceneview.add<Blob>();

  // The one ball that can touch the hero, and so the one by which the blob is taken back.
  Shot& centre = addBall(level, blob, level.player->position() + Vec2{70 * level.facing(), 0}, 15, 15, 0);
  // For its first 200ms the centre is still a bullet, so the hero does not take the blob back in
  // the moment of throwing it.
  centre.after(200ms, [&centre] {
    centre.typ = Typ::collectable;
    centre.body()->makeSensor();
  });

  for (int i = 1; i <= ringBalls; ++i) {
    Shot& ball = addBall(level, blob, centre.position() + unitVector(45 * i) * 20, 20, 17, playerfilter);
    const auto tieTo = [&](int other, Spring spring) {
      level.physics.addSpring(*blob[other].body(), *ball.body(), spring);
    };
    // Ball i is blob[i], so each tie reaches back to a ball that exists. Ball 8, for example, is
    // tied to the centre, to 7, to 1, which closes the ring, and to 4 opposite.
    if (i % 2 == 0) tieTo(0, spoke);
    if (i > 1) tieTo(i - 1, skin);
    if (i == ringBalls) tieTo(1, skin);
    if (i > ringBalls / 2) tieTo(i - ringBalls / 2, skin);
    if (i % 2 == 1) makeSticky(level, blob, ball);
  }
}

}  // namespace game
