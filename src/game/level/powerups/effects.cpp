/*
 * Turns a power-up into its effect. resolvepowerup passes the id to take, which looks it up in the
 * effects table: an entry with a function is applied at once, while one without is a weapon and is
 * left in the hero's power field until the next shot. Shield and ring share one timer and the
 * hero's inv flag, so each ends the other before it starts. Effects that make a body put that off
 * by 1ms, because a pickup may be resolved inside a contact handler.
 */
#include "game/level/powerups/effects.hpp"

#include "game/level/enemies/enemy.hpp"
#include "game/level/hud/ammo.hpp"
#include "game/level/hud/caption.hpp"
#include "game/level/hud/scoreboard.hpp"
#include "game/shell/palette.hpp"

namespace game {

using namespace platform;

namespace {

constexpr int mostLives = 6;

// Leaves inv alone: a new protection sets it again, and the timer in protect clears it. Cancelling
// that timer first keeps an old protection from ending a new one early.
void dropProtection(LevelState& level) {
  level.timers.shieldtimer.cancel();
  if (level.player->shield) level.player->shield->remove();
  if (level.player->flame) level.player->flame->remove();
}

/// Protects the hero for so many quarter seconds. The sign of it blinks during the last ten.
void protect(LevelState& level, Shape& sign, int ticks) {
  level.player->inv = true;
  level.timers.shieldtimer = sign.every(250ms, [&level, &sign, ticks](int tick) {
    // With 40 ticks the sign lasts ten seconds and blinks from tick 30 on, shown on odd ticks and
    // hidden on even ones.
    if (tick >= ticks - 10) sign.visible = tick % 2 == 1;
    if (tick < ticks) return;
    level.player->inv = false;
    dropProtection(level);
  });
}

void raiseShield(LevelState& level) {
  dropProtection(level);
  Player& player = *level.player;
  player.shield = addCircle(level.sceneview, player.position(), 100, palette::cyan);
  player.shield->alpha = 0.3;
  // First the headband, then the hero, so that the shield lies behind both.
  level.headband->toFront();
  player.toFront();
  protect(level, *player.shield, 40);
}

void lightRing(LevelState& level) {
  dropProtection(level);
  level.scene.after(1ms, [&level] {
    Player& player = *level.player;
    Shape& flame =
        level.gamestate.sheets.loadImg(level.sceneview, "CUTTING_1.png", player.position(), {211, 209});
    flame.fill.color = {1, 0.5, 0};
    player.flame = flame;
    player.toFront();
    level.physics.addBody(
        flame, {.type = BodyType::fixed, .shape = Circle{100}, .group = playerfilter, .sensor = true});
    killOnTouch(level, flame);
    protect(level, flame, 20);
  });
}

void addLife(LevelState& level) {
  ++level.player->lives;
  refreshlives(level);
}

void speedUp(LevelState& level) {
  // Without this a second pickup six seconds after the first would lose its speed after four
  // seconds, when the first timer ran out.
  level.timers.speedtimer.cancel();
  level.player->maxspeed = 17;
  level.timers.speedtimer =
      level.scene.after(10000ms, [&level] { level.player->maxspeed = Player::usualSpeed; });
}

/// A white flash over the whole screen, for one frame.
void nuke(LevelState& level) {
  level.scene.after(1ms, [&level] {
    auto& flash = level.sceneview.add<Actor>(contentCentre, level.screen.size(), Typ::boom);
    level.physics.addBody(flash, {.type = BodyType::fixed, .sensor = true});
    level.play(level.gamestate.explosionSND);
    killOnTouch(level, flash);
    flash.after(1ms, [&flash] { flash.remove(); });
  });
}

/// The sabers come in pairs.
void giveAmmo(LevelState& level) { addAmmo(level, level.hero() == Hero::vader ? 2 : 1); }

// An entry missing from the end of the table would have a null function and so pass for a weapon,
// for which shoot() has no entry to find.
struct Effect {
  std::string_view label;
  /// Null for a weapon, which waits for the next shot.
  void (*apply)(LevelState&) = nullptr;
};

/// In the order of PowerUp.
constexpr std::array<Effect, powerUpCount> effects{{
    {"SHURIKEN"},
    {"SHIELD", raiseShield},
    {"LIFE", addLife},
    {"BOMB"},
    {"RING", lightRing},
    {"EXPLOSIVE"},
    {"SPEED", speedUp},
    {"MISSILE"},
    {"NUKE", nuke},
    {"LASER"},
    {"AMMO", giveAmmo},
}};

void take(LevelState& level, PowerUp id) {
  const Effect& effect = effects.at(static_cast<std::size_t>(id) - 1);
  const bool weapon = !effect.apply;
  // While a laser is pending or running, another weapon is neither counted nor kept, so it cannot
  // replace the laser.
  if (weapon && level.laseractive) return;
  ++level.statistics.pickups(id);
  // A life beyond the limit still counts as a pickup, but gets no caption.
  if (id == PowerUp::life && level.player->lives >= mostLives) return;

  showCaption(level, effect.label);
  if (weapon) {
    level.player->power = id;
    // Set as soon as the laser is picked up, not when it is fired; tickLaser clears it when the
    // beam ends.
    level.laseractive = id == PowerUp::laser;
  } else {
    effect.apply(level);
  }
}

}  // namespace

void resolvepowerup(LevelState& level, PowerUp id) {
  level.play(level.gamestate.poweruppickupSND);
  take(level, id);
  // And once more, above what the effect makes in the next frame.
  level.poweruplabel->toFront();
  // The effects that wait do so for 1ms, so 10ms comes after them.
  level.scene.after(10ms, [&level] { level.poweruplabel->toFront(); });
}

}  // namespace game
