#include "zelvan/core/settings_store.hpp"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace zelvan {
namespace {

using nlohmann::json;

bool isPresent(const json& value) { return !value.is_null() && value != false; }

/// Counts stay whole numbers in the file: 3, not 3.0.
json toNumber(double value) {
  constexpr double largestExact = 0x1p53;
  const bool whole = std::abs(value) <= largestExact && value == std::trunc(value);
  return whole ? json(static_cast<std::int64_t>(value)) : json(value);
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& documents, platform::SystemInfo system,
                             const platform::Console& console)
    : files_(documents, console), system_(std::move(system)), console_(console) {}

void SettingsStore::initSettings(const std::string& name, const json& defaults) {
  if (!defaults.is_object() && !defaults.empty()) {
    throw std::invalid_argument("zelvan: the defaults of the settings must be a map");
  }
  settingsFile_ = name;
  platform_ = system_.platformName;
  isSimulator_ = system_.environment == "simulator";

  settings_ = files_.loadTable(fileName(), &json::is_object).value_or(json::object());
  for (const auto& [key, value] : defaults.items()) {
    if (json& stored = settings_[key]; stored.is_null()) stored = value;
  }
  save();
}

void SettingsStore::setSettings(const std::string& key, json value, Persist persist) {
  requireOpen();
  if (value.is_null()) {
    settings_.erase(key);
  } else {
    settings_[key] = std::move(value);
  }
  if (persist == Persist::yes) save();
}

json& SettingsStore::getSettings(const std::string& key, const json& fallback) {
  requireOpen();
  const bool absent = !settings_.contains(key) || !isPresent(settings_[key]);
  if (absent && isPresent(fallback)) setSettings(key, fallback, Persist::yes);
  return settings_.contains(key) ? settings_[key] : (missing_ = nullptr);
}

double SettingsStore::updateNumberSettings(const std::string& key, double delta, Persist persist) {
  const json& stored = getSettings(key);
  if (!stored.is_number()) throw std::invalid_argument("zelvan: the setting \"" + key + "\" holds no number");
  const double sum = stored.get<double>() + delta;
  setSettings(key, toNumber(sum), persist);
  return sum;
}

double SettingsStore::getDisplays(const std::string& key) {
  const std::string counter = "display_" + key;
  if (!getSettings(counter, 0).is_number()) {
    // The count is the SDK's own: a damaged one must not stop every later launch.
    console_.warn("{} in {} holds no number; its count starts again from 0", counter, fileName());
    setSettings(counter, 0);
  }
  return updateNumberSettings(counter, 1, Persist::yes);
}

const json& SettingsStore::settings() const {
  requireOpen();
  return settings_;
}

void SettingsStore::requireOpen() const {
  if (settings_.is_null()) throw std::logic_error("zelvan: the settings are used before initSettings");
}

void SettingsStore::save() { files_.saveTable(settings(), fileName()); }

}  // namespace zelvan
