#pragma once

#include "game/level/enemies/enemy.hpp"

// The rules that the hero's weapons share.

namespace game {

/// A projectile: a bullet in flight, and perhaps a collectable once it is spent.
struct Shot : Actor {
  Shot(platform::Group& parent, platform::Vec2 position, platform::Size size);

  /// Its trail, which goes with it.
  platform::Handle<platform::Emitter> em;
  /// Whether the hero can take it while it is still in flight.
  bool catchable = false;
  /// Whether it comes back to the hero by itself, through whatever lies between.
  bool homing = false;
  /// Whether it was out of the hero's reach at the last look.
  bool buried = false;
  /// The enemies it has killed, if it is a piercing one.
  int count = 0;

 protected:
  void onRemoved() override;
};

/// A shot with a picture, `offset` away from the hero's centre.
Shot& addShot(LevelState& level, const platform::Picture& picture, platform::Size size,
              platform::Vec2 offset = {});

/// If the hero has the ammo and the last throw is long enough ago: plays the weapon's sound, takes the
/// ammo, restarts the cooldown and answers true.
bool payForThrow(LevelState& level, int shots = 1);
/// Removes a shot and gives its ammo back. A shot that is gone gives nothing.
void refund(LevelState& level, platform::Node& shot);
/// Refunds the object if it is a shot that the hero can take by touching it.
void collect(LevelState& level, platform::Node& touched);

/// Kills what a piercing shot touches, if it is a live enemy, and tells whether that used the shot up.
bool pierce(LevelState& level, Shot& shot, platform::Node& touched);

/// Whether the shot is in flight and has met something that ends its flight: a block, lava, or anything
/// else without a `typ`.
bool isStoppedBy(const LevelState& level, const Shot& shot, platform::Node& touched);
/// Halts a body where it is. Allowed inside a contact handler.
void freeze(platform::Body& body);
/// Runs `step` in the next frame, outside the physics step, if the shot is still in flight then.
void whileInFlight(Shot& shot, std::function<void()> step);
/// Leaves the shot hanging where it is, harmless, for the hero to take.
void becomePickup(LevelState& level, Shot& shot);

}  // namespace game
