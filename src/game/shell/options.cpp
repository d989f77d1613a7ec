/*
 * Converts the statistics to and from a JSON array, carrying along values it does not use.
 */
#include "game/shell/options.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

using nlohmann::json;

std::optional<Options> Options::fromTable(const json& table) {
  if (!table.is_array()) return std::nullopt;

  // Leaves room to count on, whatever the file says.
  constexpr double limit = 0x1p53;
  Options options;
  // Slots 2 to 26 are indices 1 to 25; a shorter array leaves the remaining totals at zero.
  for (std::size_t i = indexOf(Slot::redkills); i <= indexOf(Slot::deaths) && i < table.size(); ++i) {
    if (!table[i].is_number()) return std::nullopt;
    // Clamped first, since converting a double beyond the range of int64_t is undefined.
    options.totals_[i] = static_cast<std::int64_t>(std::clamp(table[i].get<double>(), -limit, limit));
  }
  // Kept whole so that toTable() can write the reserved values back unchanged.
  options.loaded_ = std::make_shared<const json>(table);
  return options;
}

json Options::toTable() const {
  json table = loaded_ ? *loaded_ : json::array();
  while (table.size() < slotCount) table.push_back(0);
  for (std::size_t i = indexOf(Slot::redkills); i <= indexOf(Slot::deaths); ++i) table[i] = totals_[i];
  return table;
}

}  // namespace game
