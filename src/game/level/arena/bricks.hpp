#pragma once

#include "game/level/arena_plan.hpp"

namespace game {

/// Covers the blocks of one arena with bricks, shifting the pattern on each so that whole bricks meet
/// the ends that show. The shifts go by a block's place among its kind, so blocks must come in build order.
class Bricklayer {
 public:
  explicit Bricklayer(const ArenaPlan& arena) : arena_(arena) {}

  void texturefill(platform::Shape& block, const BlockPlan& plan);

 private:
  /// The fill's offset, in bricks.
  platform::Vec2 texturefixer(const BlockPlan& plan);

  const ArenaPlan& arena_;
  std::size_t walls_ = 0;
  std::size_t grounds_ = 0;
};

}  // namespace game
