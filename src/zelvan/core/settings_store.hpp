#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "platform/core/console.hpp"
#include "platform/core/system.hpp"
#include "platform/storage/json_store.hpp"

namespace zelvan {

/// Whether a change is written to the file at once, or waits for the next save of any key.
enum class Persist { no, yes };

/// What the SDK remembers between launches: a map that is kept as one JSON object in the documents
/// directory. A save that fails is warned of, and leaves the old file whole.
///
/// Every operation on the map throws std::logic_error before `initSettings`.
class SettingsStore {
 public:
  SettingsStore(const std::filesystem::path& documents, platform::SystemInfo system,
                const platform::Console& console);

  /// Opens the file `name`.json, adds the defaults that it lacks and saves it. A file that cannot be
  /// understood is moved aside.
  void initSettings(const std::string& name, const nlohmann::json& defaults = nlohmann::json::object());

  /// Null removes the key.
  void setSettings(const std::string& key, nlohmann::json value, Persist persist = Persist::no);
  /// The stored value itself, so that what is added to a map reaches the file with the next save; the
  /// reference holds until the key is removed. Missing (null) and false count as absent: a fallback
  /// that is neither is then stored and saved.
  nlohmann::json& getSettings(const std::string& key, const nlohmann::json& fallback = nullptr);
  /// Adds to a number and gives the sum. Throws std::invalid_argument when the key holds no number.
  double updateNumberSettings(const std::string& key, double delta, Persist persist = Persist::no);
  /// Counts one more display of something, and gives the count. A count that holds no number is
  /// warned of and starts again from 0.
  double getDisplays(const std::string& key);
  /// Writes the changes that are waiting.
  void save();

  const nlohmann::json& settings() const;
  /// These three are empty or false before `initSettings`.
  const std::string& settingsFile() const { return settingsFile_; }
  const std::string& platform() const { return platform_; }
  bool isSimulator() const { return isSimulator_; }

 private:
  std::string fileName() const { return settingsFile_ + ".json"; }
  void requireOpen() const;

  platform::JsonStore files_;
  platform::SystemInfo system_;
  platform::Console console_;

  /// Null until it is opened.
  nlohmann::json settings_;
  /// What `getSettings` hands out for a missing key.
  nlohmann::json missing_;
  std::string settingsFile_;
  std::string platform_;
  bool isSimulator_ = false;
};

}  // namespace zelvan
