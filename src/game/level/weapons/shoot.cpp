/*
 * Decides what a press of fire does. A pending power weapon comes first: it is looked up in a
 * table that gives its use counter and its function. Otherwise the hero's own weapon is chosen by
 * a switch, unless laseractive forbids it.
 */
#include "game/level/weapons/shoot.hpp"

#include <utility>

#include "game/level/weapons/blob.hpp"
#include "game/level/weapons/card.hpp"
#include "game/level/weapons/chainsaw.hpp"
#include "game/level/weapons/laser.hpp"
#include "game/level/weapons/power_weapons.hpp"
#include "game/level/weapons/thrown.hpp"

namespace game {
namespace {

struct PowerWeapon {
  PowerUp id;
  int Statistics::*uses;
  void (*fire)(LevelState&);
};

// Must hold each power-up that has no function in the effects table, since shoot() uses the result
// of its search without a test.
constexpr std::array powerWeapons{
    PowerWeapon{PowerUp::shuriken, &Statistics::shurikenuses, throwShuriken},
    PowerWeapon{PowerUp::bomb, &Statistics::bombuses, throwBomb},
    PowerWeapon{PowerUp::explosive, &Statistics::explosiveuses, throwExplosive},
    PowerWeapon{PowerUp::missile, &Statistics::missileuses, fireMissile},
    PowerWeapon{PowerUp::laser, &Statistics::laseruses, fireLaser},
};

void fireOwnWeapon(LevelState& level) {
  switch (level.hero()) {
    case Hero::tekko: throwKnife(level); break;
    case Hero::flappy: throwEgg(level); break;
    case Hero::vader: throwSabers(level); break;
    case Hero::brusk: startSaw(level); break;
    case Hero::ironman: throwFist(level); break;
    case Hero::spiderman: throwWeb(level); break;
    case Hero::zombie: throwBlob(level); break;
    case Hero::joker: throwCard(level); break;
  }
}

}  // namespace

void shoot(LevelState& level) {
  // The exchange empties the field before firing, so one pickup gives one shot. A pending laser
  // gets through here although laseractive is already set, because that flag is tested only in the
  // other branch.
  if (const auto power = std::exchange(level.player->power, std::nullopt)) {
    const PowerWeapon& weapon = *std::ranges::find(powerWeapons, *power, &PowerWeapon::id);
    ++(level.statistics.*weapon.uses);
    weapon.fire(level);
  } else if (!level.laseractive) {
    fireOwnWeapon(level);
  }
}

}  // namespace game
