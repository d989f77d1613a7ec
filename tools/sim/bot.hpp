#pragma once

#include "game/level/levelstate.hpp"
#include "sim/pilot.hpp"

namespace sim {

/// Plays to score: goes for boxes, spent shots and enemies, and starts one play after another.
class Bot final : public Pilot {
 public:
  Bot(platform::Platform& platform, const platform::Random& random) : platform_(platform), random_(random) {}

  void act() override;

 private:
  void startPlay();
  void play(game::LevelState& level);
  /// `side` is -1 or 1.
  void pushStick(const game::LevelState& level, double side);
  void holdFire(bool held);
  void jump();

  platform::Platform& platform_;
  platform::Random random_;
  platform::Lifetime scene_;
  int framesInScene_ = 0;
  bool stickHeld_ = false;
  int fireFrames_ = 0;
  /// Without a goal on its own floor it roams, one way for a while.
  double roamSide_ = 1;
  int roamFrames_ = 0;
  double lastX_ = 0;
  /// Since it last scored or picked something up.
  int fruitlessFrames_ = 0;
  int lastHaul_ = 0;
};

}  // namespace sim
