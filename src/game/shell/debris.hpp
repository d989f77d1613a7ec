#pragma once

#include "platform/display/shape.hpp"
#include "platform/scenes/scene.hpp"

namespace game {

/// A burst enemy leaves a grid of chips, this many rows high.
inline constexpr int burstRows = 4;
inline constexpr platform::Size burstChipSize{12.5, 12.5};

/// The bands of an enemy's picture, which its chips keep.
struct BurstColors {
  platform::Color top;
  platform::Color body;
  platform::Color band;

  /// Rows count from 0.
  constexpr platform::Color ofRow(int row) const { return row == 0 ? top : row == 2 ? band : body; }
};

/// Where a chip starts, from the enemy's centre. Rows and columns count from 0.
constexpr platform::Vec2 burstOffset(int row, int column) { return {-37.5 + 25 * column, -37.5 + 25 * row}; }

/// Gives a chip its body and kicks it up and to a random side. After a second it fades and is removed.
/// Not inside a contact handler.
void throwChip(platform::Scene& scene, platform::Shape& chip, const platform::BodyDef& body);

}  // namespace game
