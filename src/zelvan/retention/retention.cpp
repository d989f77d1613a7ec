#include "zelvan/retention/retention.hpp"

#include <algorithm>
#include <cmath>

namespace zelvan {
namespace {

constexpr std::int64_t resetGapSeconds = 108'000;
constexpr std::int64_t stepSeconds = 82'800;
constexpr int steps = 20;

/// As stored under "rate_app".
enum class Rating { notAnswered = 0, agreed = 1, declined = 2 };

}  // namespace

bool Retention::dailyBonus(const std::function<void(int)>& callback) {
  const std::int64_t now = platform_.clock().time_since_epoch() / 1s;
  std::int64_t step = storedNumber("dailyBonus", 0);
  const std::int64_t lastUsage = storedNumber("lastUsage", now);
  std::int64_t timeCap = storedNumber("timeCap", 0);
  if (lastUsage == now) return false;

  // A clock that went back says only that it was wrong: that is no time at all.
  const std::int64_t gap = std::max(now - lastUsage, std::int64_t{0});
  timeCap += gap;

  if (gap > resetGapSeconds) timeCap = step = 0;
  const auto reached = static_cast<int>(timeCap / stepSeconds % steps);
  const bool granted = timeCap > stepSeconds && reached != step;
  if (granted) step = reached;
  if (granted && !callback) grantUses(reached);

  settings_.setSettings("dailyBonus", step);
  settings_.setSettings("timeCap", timeCap);
  settings_.setSettings("lastUsage", now, Persist::yes);

  if (granted && callback) {
    const platform::Lifetime sdk = owner_.lifetime();
    callback(reached);
    // What the host has stored as the bonus goes into the file with the step.
    if (sdk.alive()) settings_.save();
  }
  return granted;
}

/// A stored value that is no sane number counts as 0.
std::int64_t Retention::storedNumber(const std::string& key, std::int64_t fallback) {
  const nlohmann::json& stored = settings_.getSettings(key, fallback);
  return stored.is_number() && std::abs(stored.get<double>()) < 0x1p53 ? stored.get<std::int64_t>() : 0;
}

void Retention::grantUses(int step) {
  const std::string text = fmt::format(
      "Congratulations. You get free {} bonus uses as a daily usage bonus( it stacks for 20 days )", step);
  services_.alerts->show(owner_, {"Daily Bonus", text, {{"Thank you"}}});
  hoststate_.uses += step;
  settings_.setSettings("uses", hoststate_.uses);
}

bool Retention::appRater(const std::string& iosAppId, const std::string& title, const std::string& message) {
  const nlohmann::json notAnswered = Rating::notAnswered;
  if (settings_.getSettings("rate_app", notAnswered) != notAnswered) return false;

  const auto agree = [this, iosAppId] {
    settings_.setSettings("rate_app", Rating::agreed, Persist::yes);
    services_.popups->rate({iosAppId, config_.nookAppNumber, {"google", "samsung", "amazon", "nook"}});
  };
  const auto decline = [this] { settings_.setSettings("rate_app", Rating::declined, Persist::yes); };
  services_.alerts->show(owner_, {title, message, {{"OK", agree}, {"Later"}, {"No, thanks", decline}}});
  return true;
}

}  // namespace zelvan
