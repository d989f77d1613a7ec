#pragma once

#include "game/shell/gamestate.hpp"
#include "game/shell/headband.hpp"
#include "platform/display/text.hpp"

namespace game {

/// The `Node::tag` of the animation's enemy. The tags of the level count up from 1.
inline constexpr int menuEnemyTag = -1;

/// The chase that plays in a loop along the bottom edge of the title menu: the hero runs from an enemy,
/// comes back behind it and bursts it with a shuriken.
class Attract {
 public:
  /// Adds the figures to the scene, which must outlive it, and sets them going.
  Attract(platform::Scene& scene, const GameState& gamestate);

  /// Once a frame: ties the ribbons to the hero, and picks the hero's picture.
  void animateOpaska();

 private:
  /// While `waiting`, a tween or a timer sets the next state.
  enum class State { waiting, approach, alarm, flight, pause, comeback, exit, clear, rest };

  void animation();
  void approach();
  void alarm();
  void runAll(double step);
  void runHero(double step);
  void moveEnemy(double step);
  void throwStar();
  void burst();
  void reset();
  void startHopping();

  platform::Scene& scene_;
  const GameState& gamestate_;
  const platform::Bounds screen_;

  Headband headband_;
  platform::Shape& menuhero_;
  platform::Shape& menuenemy_;
  platform::Text& alertmark_;
  platform::Handle<platform::Shape> menustar_;

  State attractstate_ = State::approach;
  std::size_t enemykind_ = 0;
  /// The hero's.
  bool running_ = false;
  Side dir_ = Side::right;

  platform::Timer jumptimer_;
  platform::Owner owner_;
};

}  // namespace game
