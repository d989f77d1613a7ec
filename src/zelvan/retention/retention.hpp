#pragma once

#include "zelvan/core/feature.hpp"
#include "zelvan/core/hoststate.hpp"

namespace zelvan {

/// The daily bonus and the rating prompt, for a host to call at its start or in a quiet moment.
class Retention : public Feature {
 public:
  Retention(const Context& context, HostState& hoststate) : Feature(context), hoststate_(hoststate) {}

  /// Every 23 hours raise the bonus a step, from 19 back to 0; more than 30 hours between two calls start
  /// it over. A new step goes to `callback`, or without one to `uses` of the host state, with an alert.
  /// Tells whether this call granted one.
  bool dailyBonus(const std::function<void(int step)>& callback = {});

  /// Asks for a rating, unless the user has agreed or declined for good. Tells whether it asked.
  bool appRater(const std::string& iosAppId, const std::string& title, const std::string& message);

 private:
  std::int64_t storedNumber(const std::string& key, std::int64_t fallback);
  void grantUses(int step);

  HostState& hoststate_;
};

}  // namespace zelvan
