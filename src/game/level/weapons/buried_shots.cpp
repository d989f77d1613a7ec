#include "game/level/weapons/buried_shots.hpp"

#include <utility>

#include "game/level/arena/solids.hpp"
#include "game/level/weapons/blob.hpp"

namespace game {

using namespace platform;

namespace {

/// What the hero would have to touch to take the object back, if it is a spent shot.
Shot* pickupOf(Node& object) {
  const Blob* blob = asBlob(object);
  Node& piece = blob ? (*blob)[0] : object;
  return typOf(piece) == Typ::collectable ? static_cast<Shot*>(&piece) : nullptr;
}

void refundIfBuried(LevelState& level, Node& object, const std::vector<Bounds>& room) {
  Shot* shot = pickupOf(object);
  if (!shot || shot->homing) return;
  const bool buried =
      std::ranges::none_of(room, [shot](const Bounds& area) { return shot->body()->overlaps(area); });
  // It takes two looks in a row, since an egg or a blob may be on its way out again.
  if (std::exchange(shot->buried, buried) && buried) refund(level, object);
}

}  // namespace

void watchForBuriedShots(LevelState& level) {
  level.scene.every(250ms, [&level, room = heroRoom(level.arena, level.screen, level.player->width)](int) {
    if (level.paused || level.roundover) return;
    level.sceneview.forEachChild([&](Node& object) { refundIfBuried(level, object, room); });
  });
}

}  // namespace game
