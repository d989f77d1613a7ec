/*
 * Numbers the power-ups and holds the counters that a play adds up.
 */
#pragma once

#include <array>

namespace game {

// Starts at 1, so tables are indexed by id - 1: ammo, 11, is at 10. powerUpCount must follow any
// change here.
enum class PowerUp { shuriken = 1, shield, life, bomb, ring, explosive, speed, missile, nuke, laser, ammo };

inline constexpr int powerUpCount = 11;

/// What one play adds to the saved record.
struct Statistics {
  int redkills = 0;
  int frogkills = 0;
  int ghostkills = 0;
  int bigkills = 0;
  int gentlemankills = 0;
  int thiefkills = 0;
  int jumpkills = 0;

  int shurikenuses = 0;
  int bombuses = 0;
  int explosiveuses = 0;
  int missileuses = 0;
  int laseruses = 0;

  std::array<int, powerUpCount> pickupcounts{};

  int& pickups(PowerUp id) { return pickupcounts.at(static_cast<std::size_t>(id) - 1); }
};

}  // namespace game
