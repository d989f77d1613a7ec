#pragma once

#include <gmock/gmock.h>

#include "game/level/enemies/spawning.hpp"
#include "game/level/level_scene.hpp"
#include "support/test_game.hpp"

namespace test {

/// The real game in a level.
class TestLevel : public TestGame {
 public:
  using TestGame::TestGame;

  /// Builds a level as the player would enter it, without running a frame.
  game::LevelState& enter(int number, game::Hero hero = game::Hero::tekko) {
    gamestate.character = hero;
    show(fmt::format("level{}", number));
    return level();
  }

  /// A level after its intro in which nothing spawns, with the hero at rest and ready to throw.
  game::LevelState& enterQuiet(int number, game::Hero hero = game::Hero::tekko) {
    game::LevelState& state = enter(number, hero);
    state.timers.forEach(&platform::Timer::cancel);
    // The first enemy stays counted, so the frame loop does not replace it.
    for (game::Enemy* enemy : all<game::Enemy>()) enemy->remove();
    runFor(1500ms);
    return state;
  }

  game::LevelState& level() const { return *game::currentLevel(platform); }
  game::Player& player() const { return *level().player; }

  /// Puts the hero down on something whose top is at `feet`, and lets it settle.
  void standAt(platform::Vec2 feet) {
    player().moveTo(feet - platform::Vec2{0, player().height / 2 + 1});
    player().body()->setVelocity({});
    run(10);
  }

  /// Keeps the hero at one spot, where nothing pushes it and only ghosts and shots can hurt it.
  void hoverAt(platform::Vec2 position) {
    player().moveTo(position);
    player().body()->setVelocity({});
    player().body()->setGravityScale(0);
    player().body()->makeSensor();
  }

  /// Holds the stick to one side: -1 is left, 1 is right.
  void pushStick(double side) {
    press(level().controls.analogstick->position() + platform::Vec2{100 * side, 0});
  }
  void releaseStick() { lift(level().controls.analogstick->position()); }
  void tapJump() { tap(level().controls.jumpbutton->position()); }
  void togglePause() { tap(level().controls.pausezone->position()); }

  /// An enemy that is in play at once.
  game::Enemy& putEnemy(game::Subtyp subtyp, platform::Vec2 position) {
    game::Enemy& enemy = game::addEnemy(level(), game::kindOf(subtyp), position);
    game::enterPlay(level(), enemy);
    return enemy;
  }
  /// One that does not walk.
  game::Enemy& putStillEnemy(game::Subtyp subtyp, platform::Vec2 position) {
    game::Enemy& enemy = putEnemy(subtyp, position);
    enemy.speed = enemy.maxspeed = 0;
    return enemy;
  }

  /// The children of the view that are a `T`, back to front.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    level().sceneview.forEachChild([&found](platform::Node& child) {
      if (auto* match = dynamic_cast<T*>(&child)) found.push_back(match);
    });
    return found;
  }
  std::vector<game::Actor*> all(game::Typ typ) const {
    std::vector<game::Actor*> found = all<game::Actor>();
    std::erase_if(found, [typ](const game::Actor* actor) { return actor->typ != typ; });
    return found;
  }
};

}  // namespace test
