#pragma once

#include "game/level/play/end_of_play.hpp"
#include "game/level/powerups/boxes.hpp"
#include "game/level/weapons/shot.hpp"
#include "support/test_level.hpp"

namespace test {

/// The hero alone on the first arena's long ledge, which runs from the left edge to x = 1389.
class ShootingRange : public TestLevel {
 public:
  static constexpr double ledgeTop = 953.4;
  static constexpr double left = -1;
  static constexpr double right = 1;

  explicit ShootingRange(game::Hero hero = game::Hero::tekko, const PlatformOptions& options = {})
      : TestLevel(options) {
    enterQuiet(1, hero);
    standAt({700, ledgeTop});
  }

  /// Turns the hero with the stick, and leaves it where it stood.
  void face(double side) {
    const platform::Vec2 feet = player().position() + platform::Vec2{0, player().height / 2};
    pushStick(side);
    releaseStick();
    run(5);
    standAt(feet);
  }

  /// A short press of the fire key.
  void fire() {
    keyDown("c");
    keyUp("c");
  }
  /// Fires, and gives the newest shot.
  platform::Handle<game::Shot> fireShot() {
    fire();
    return *all<game::Shot>().at(all<game::Shot>().size() - 1);
  }

  /// Lets the hero touch a box with that power-up in it. The box is taken in this one frame.
  void take(game::PowerUp power) {
    game::spawnpowerup(level());
    game::PowerUpBox& box = *all<game::PowerUpBox>().at(0);
    box.cancelTweens();
    box.power = power;
    box.moveTo(player().position());
    run();
  }

  /// An enemy that stands still on the ledge, so far to the right of the hero.
  platform::Handle<game::Enemy> target(double distance, game::Subtyp subtyp = game::Subtyp::none) {
    return putStillEnemy(subtyp, {player().x + distance, ledgeTop - 51});
  }

  /// A block of the test's own.
  game::Actor& putWall(platform::Vec2 position, platform::Size size = {68, 200}) {
    auto& wall = level().sceneview.add<game::Actor>(position, size, game::Typ::wall);
    level().physics.addBody(wall, {.type = platform::BodyType::fixed, .friction = 1, .bounce = 0});
    return wall;
  }

  [[nodiscard]] bool runUntilSpent(const platform::Handle<game::Shot>& shot) {
    return runUntil([&shot] { return shot && shot->typ == game::Typ::collectable; });
  }

  int ammo() const { return player().ammo; }
  int weaponSounds() const { return timesPlayed(gamestate.heroSounds().weapon.path); }
  int explosions() const { return timesPlayed("snd/wav/explosion.wav"); }

  /// The children of the view that show that picture.
  std::vector<platform::Shape*> showing(std::string_view picture) const {
    std::vector<platform::Shape*> found = all<platform::Shape>();
    std::erase_if(found, [picture](const platform::Shape* shape) {
      return !shape->fill.picture || shape->fill.picture->name() != picture;
    });
    return found;
  }

  /// The place in the view's drawing order; a greater one lies in front.
  std::ptrdiff_t layerOf(const platform::Node& node) const {
    const std::vector<platform::Node*> nodes = all<platform::Node>();
    return std::ranges::find(nodes, &node) - nodes.begin();
  }

  /// Fills every free channel with a sound, so that whoever acts on a stale channel hits one of them.
  std::vector<platform::Playback> fillChannels() {
    std::vector<platform::Playback> bystanders;
    const platform::Sound& jingle = gamestate.heroSounds().over;
    for (auto sound = platform.audio.play(jingle); sound.playing(); sound = platform.audio.play(jingle)) {
      bystanders.push_back(sound);
    }
    return bystanders;
  }
};

MATCHER_P2(IsNear, point, tolerance, "") { return (arg - point).length() <= tolerance; }

inline auto near(double x, double y, double tolerance = 0.01) {
  return IsNear(platform::Vec2{x, y}, tolerance);
}

}  // namespace test
