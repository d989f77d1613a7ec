#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace game {

/// The slots of the saved record that are in use, by their numbers, which count from 1.
enum class Slot {
  redkills = 2,
  frogkills,
  ghostkills,
  bigkills,
  gentlemankills,
  thiefkills,
  laseruses,
  explosiveuses,
  bombuses,
  missileuses,
  shurikenuses,
  // 13 to 23: see `pickupSlot`.
  bestscore = 24,
  jumpkills,
  deaths,
};

/// The slot that counts the boxes taken of power-up 1 to 11.
constexpr Slot pickupSlot(int powerup) { return static_cast<Slot>(12 + powerup); }

/// The saved record: lifetime statistics and the best score. A new one holds zeros.
class Options {
 public:
  static constexpr std::size_t slotCount = 41;

  /// Nothing unless the table is an array with a number in every slot of `Slot` that it reaches to.
  static std::optional<Options> fromTable(const nlohmann::json& table);
  /// An array of at least `slotCount` values. Reserved slots are as they were loaded, or 0.
  nlohmann::json toTable() const;

  std::int64_t& operator[](Slot slot) { return totals_[indexOf(slot)]; }
  std::int64_t operator[](Slot slot) const { return totals_[indexOf(slot)]; }

 private:
  static constexpr std::size_t indexOf(Slot slot) { return static_cast<std::size_t>(slot) - 1; }

  std::array<std::int64_t, slotCount> totals_{};
  std::shared_ptr<const nlohmann::json> loaded_;
};

}  // namespace game
