/*
 * Updates the hero's look from its position, its speed and the stick. The frame loop calls
 * animateOpaska before the stick moves the hero and faceHero after it, so the picture follows the
 * newest push. The ribbons take their angle from the body's velocity and their amount of bend
 * mostly from the hero's pace.
 */
#include "game/level/play/hero_look.hpp"

namespace game {

using namespace platform;

namespace {

/// Where a ribbon points when nothing moves it: straight out from the head.
constexpr double outward = 180;
/// The vertical speed that bends the left ribbon by its usual amount.
constexpr double briskSpeed = 975;

void placeFollowers(LevelState& level) {
  const Player& player = *level.player;
  if (player.shield) player.shield->moveTo(player.position());
  if (player.flame) {
    player.flame->rotation -= 3;
    player.flame->moveTo(player.position());
  }
  level.poweruplabel->moveTo({player.x, player.y - 115});
  level.headband->follow(player, 33);
  level.ammogroup->y = player.y - 80;
  if (level.reloadbar) {
    level.reloadbar->y = player.y - 80;
    level.ammogroup->visible = false;
  }
}

/// `run` is the hero's pace, from 0 to 1.
double leftTarget(double heading, double run, double fall) {
  if (heading == 0) return 90 + 45 * std::max(-fall / briskSpeed, 1.0) * run;
  // Walking changes the position and not the body's velocity, so a hero running on level ground
  // has heading 90, whichever way it faces. The pace alone sets the bend: half pace gives 90 + 45
  // = 135.
  if (heading == 90) return 90 + 90 * run;
  // The bend grows with the falling speed up to 975. At full pace, a fall at 487.5 gives -90 -
  // 22.5 = -112.5, and any faster fall than 975 stays at -135.
  if (heading == 180) return -90 - 45 * std::min(fall / briskSpeed, 1.0) * run;
  return outward;
}

// Unlike the left ribbon, this one ignores the vertical speed: a fall at full pace gives 90 + 45 =
// 135 however fast it is.
double rightTarget(double heading, double run) {
  if (heading == 0) return -90 - 45 * run;
  if (heading == 90) return -90 - 90 * run;
  if (heading == 180) return 90 + 45 * run;
  return outward;
}

}  // namespace

void animateOpaska(LevelState& level) {
  placeFollowers(level);

  const Player& player = *level.player;
  Vec2 velocity = player.body()->velocity();
  // What friction leaves behind is no motion.
  if (std::abs(velocity.x) < 0.01) velocity.x = 0;
  // The targets compare headings exactly, so a leftover speed of 5 on the ground would turn 90
  // into 180 and pose the hero as falling.
  if (std::abs(velocity.y) < 10) velocity.y = 0;
  const double heading = headingangle({}, velocity);
  if (level.facingLeft()) {
    level.headband->swing(outward, rightTarget(heading, player.temppercent));
  } else {
    level.headband->swing(leftTarget(heading, player.temppercent, velocity.y), outward);
  }
}

void faceHero(LevelState& level) {
  if (level.hero() == Hero::tekko) level.headband->show(level.facingLeft() ? Side::right : Side::left);

  const bool standing = level.controls.analogstick->getPercent() == 0;
  const bool drawnFacingLeft = standing && level.gamestate.hero().mirrored;
  Fill& fill = level.player->fill;
  fill.picture = standing ? level.frontimage : level.profileimage;
  // The picture is flipped when it is drawn facing the other way. A mirrored hero standing to the
  // left keeps scale 1, but running left it gets -1, because the profile counts as drawn facing
  // right.
  fill.scale.x = drawnFacingLeft == level.facingLeft() ? 1 : -1;
}

}  // namespace game
