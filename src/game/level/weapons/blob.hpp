#pragma once

#include "game/level/weapons/shot.hpp"

namespace game {

/// Slime: a centre ball, which is its first child, in a ring of eight, all held together by springs.
struct Blob : platform::Group {
  enum class Weld { none, stuck, splat };

  explicit Blob(platform::Group& parent) : Group(parent) { tag = grupaTag; }

  /// Has touched something that it sticks to, and no longer crosses the screen's edges.
  bool iddle = false;
  Weld weld = Weld::none;
};

inline Blob* asBlob(platform::Node& node) {
  return node.tag == grupaTag ? static_cast<Blob*>(&node) : nullptr;
}

/// It bursts on an enemy, or sticks to a block and stays there as a trap until the hero takes it back.
void throwBlob(LevelState& level);

}  // namespace game
