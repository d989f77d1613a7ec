/*
 * Sets up the hero for a level and gives it its two upward pushes. makePlayer leaves pointers to
 * the hero and its pictures in the level state, where weapons and effects find them. The body must
 * exist before skok or odbicie runs, since both go straight to it.
 */
#include "game/level/player.hpp"

#include "game/level/levelstate.hpp"

namespace game {

using namespace platform;

Player::Player(Group& parent, int ammo)
    : Actor(parent, {contentCentre.x, 100}, {101, 101}, Typ::player),
      Walker{.maxspeed = usualSpeed},
      ammo(ammo) {
  active = true;
}

void makePlayer(LevelState& level) {
  const HeroInfo& hero = level.gamestate.hero();
  level.frontimage = &level.scene.pictures.load(hero.frontimage);
  level.profileimage = &level.scene.pictures.load(hero.profileimage);

  auto& player = level.sceneview.add<Player>(hero.ammo);
  player.fill.picture = level.frontimage;
  level.physics.addBody(player, {.density = 1,
                                 .friction = 1,
                                 .bounce = 0,
                                 .group = playerfilter,
                                 .gravityScale = 2,
                                 .fixedRotation = true});
  level.player = &player;

  level.headband.emplace(level.sceneview);
  if (hero.hero != Hero::tekko) level.headband->hide();

  // No other hero gets a bar, and the chainsaw's reload() writes to it without a test. Anchored at
  // its left end, it grows to the right.
  if (hero.hero == Hero::brusk) {
    level.reloadbar = &addRect(level.sceneview, player.position() - Vec2{50, 80}, {0, 15});
    level.reloadbar->anchor.x = 0;
  }
}

// The velocity is set, not added, so a flap in mid-air starts at the same speed however fast the
// hero was falling.
void skok(LevelState& level, Player& player) {
  if (level.hero() != Hero::flappy && !player.body()->verticallyAtRest()) return;
  level.play(level.gamestate.heroSounds().jump);
  player.body()->setVelocity({0, -1500});
}

void odbicie(LevelState& level, Player& player) {
  player.body()->setVelocity({0, -1000});
  level.hurtlock = false;
}

}  // namespace game
