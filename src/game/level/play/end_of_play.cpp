/*
 * Ends the play in stages. gameover settles the record and the score at once, and a millisecond
 * later collapse halts the loop, the keys, the tweens and the timers before it gives the objects
 * falling bodies. shake then jolts the view for 70 ticks of 20 ms, 1.4 seconds in all, and goes on
 * to the next scene.
 */
#include "game/level/play/end_of_play.hpp"

#include "game/level/weapons/blob.hpp"

namespace game {

using namespace platform;

namespace {

// Ties a count of this play to its console label and its slot in the saved options. The pointer to
// member lets one loop handle all the counts.
struct Counter {
  std::string_view label;
  int Statistics::*count;
  Slot slot;
};

constexpr std::array counters{
    Counter{"red kills", &Statistics::redkills, Slot::redkills},
    Counter{"frog kills", &Statistics::frogkills, Slot::frogkills},
    Counter{"ghost kills", &Statistics::ghostkills, Slot::ghostkills},
    Counter{"big kills", &Statistics::bigkills, Slot::bigkills},
    Counter{"gentleman kills", &Statistics::gentlemankills, Slot::gentlemankills},
    Counter{"thief kills", &Statistics::thiefkills, Slot::thiefkills},
    Counter{"shuriken(1) uses", &Statistics::shurikenuses, Slot::shurikenuses},
    Counter{"bomb(4) uses", &Statistics::bombuses, Slot::bombuses},
    Counter{"explosive(6) uses", &Statistics::explosiveuses, Slot::explosiveuses},
    Counter{"missile(8) uses", &Statistics::missileuses, Slot::missileuses},
    Counter{"laser uses(10)", &Statistics::laseruses, Slot::laseruses},
    Counter{"jumpkills", &Statistics::jumpkills, Slot::jumpkills},
};

void addToRecord(LevelState& level) {
  const Console& console = level.scene.platform.console;
  Options& options = level.gamestate.options;
  const auto add = [&](std::string_view label, int count, Slot slot) {
    // The total is raised while the arguments are worked out, so this print is also the update: a
    // count of 3 on a stored 40 prints 3 and 43, and leaves 43 in the slot.
    console.print("{} = {} /TOTAL = {}", label, count, options[slot] += count);
  };

  console.print("------------------STATISTICS-------------------");
  for (const Counter& counter : counters) add(counter.label, level.statistics.*counter.count, counter.slot);
  for (int id = 1; id <= powerUpCount; ++id) {
    add(fmt::format("powerup{} pickups", id), level.statistics.pickups(static_cast<PowerUp>(id)),
        pickupSlot(id));
  }
  // The score is an int and the slot is wider, so the type is named to let both convert.
  options[Slot::bestscore] = std::max<std::int64_t>(options[Slot::bestscore], level.score);
  console.print("deaths TOTAL = {}", ++options[Slot::deaths]);
  console.print("-----------------------------------------------");
}

void cancelOwnTimer(Node& object) {
  if (const Actor* actor = asActor(object)) actor->timer.cancel();
}

void tumble(LevelState& level, Node& object) {
  // A shot's own timer removes it, which must not come due in the middle of the fall.
  cancelOwnTimer(object);
  if (Actor* actor = asActor(object)) actor->active = false;
  if (const auto* shot = dynamic_cast<const Shot*>(&object); shot && shot->em) shot->em->remove();
  if (Blob* blob = asBlob(object)) blob->removeChildren();

  // A sensor reports contacts but is not pushed by them, so the pieces fall through the blocks and
  // each other.
  Body& body = level.physics.addBody(object, {.sensor = true, .gravityScale = 3});
  body.setVelocity({static_cast<double>(level.random.between(-300, 300)), 0});
  body.setAngularVelocity(level.random.between(-50, 50));
}

void shake(LevelState& level) {
  constexpr int ticks = 70;
  const auto jolt = [&level](int tick) {
    level.sceneview.x = level.random.between(-10, 10);
    level.sceneview.y = level.random.between(-10, 10);
    // At tick 35 the background is half faded, and at tick 70 it is gone. The cast avoids an
    // integer division, which would give 0 from the first tick on.
    level.background->alpha = static_cast<double>(ticks - tick) / ticks;
    if (tick < ticks) return;

    for (const Handle<Actor>& block : level.blocks) block->remove();
    level.blocks.clear();
    // A second pass catches timers that were set after the collapse began.
    level.sceneview.forEachChild(cancelOwnTimer);
    level.scene.after(10ms, [&level] { level.scene.platform.scenes.gotoScene("gameover"); });
  };
  level.scene.every(20ms, jolt, {.times = ticks});
}

void collapse(LevelState& level) {
  level.mainListener.cancel();
  level.keyListener.cancel();
  // A tween still running on the view or the background, such as the intro's, would compete with
  // the shake for their position and alpha.
  level.scene.tweens.cancelAll();
  level.physics.stop();
  level.timers.forEach(&Timer::cancel);
  level.laseraudio.stop();

  level.physics.start();
  level.sceneview.forEachChild([&level](Node& object) {
    // The background stays in place because shake fades it.
    if (&object != level.background) tumble(level, object);
  });
  shake(level);
}

}  // namespace

void gameover(LevelState& level) {
  // More harm can land before the collapse starts, and each further pass would add the same counts
  // to the totals again.
  if (level.roundover) return;
  level.roundover = true;
  GameState& gamestate = level.gamestate;
  level.play(gamestate.heroSounds().death);
  if (level.arena.lava && level.arena.lava->stopsWithThePlay) level.lavaemitter->stop();

  addToRecord(level);
  // Taken now, with the record: a kill that still lands must not lift it above the saved best.
  gamestate.score = level.score;
  gamestate.saveOptions();

  gamestate.bgmusic.fade(0, 2000ms);
  // Without its handler the zone can no longer pause the physics under the collapse.
  level.controls.pausezone->onTap = nullptr;
  // The delay lets a contact handler that called this finish before collapse changes any bodies.
  level.scene.after(1ms, [&level] { collapse(level); });
}

}  // namespace game
