#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing for a text that is not JSON, or is nested deeper than `maxDepth`: copying and writing a
/// value recurse, so one without a limit could overflow the stack.
std::optional<nlohmann::json> parseJson(std::string_view text, int maxDepth = 64);
/// Compact. Bytes that are not UTF-8 become U+FFFD.
std::string toJsonText(const nlohmann::json& value);

/// The settings-file store: tables kept as plain JSON files in one directory.
class JsonStore {
 public:
  explicit JsonStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

  std::filesystem::path pathOf(std::string_view fileName) const { return directory_ / fileName; }

  /// The file's object or array; nothing when it is missing, unreadable or holds anything else. Whoever
  /// goes on to save under that name calls `moveAside` first.
  std::optional<nlohmann::json> loadTable(std::string_view fileName) const;
  /// Replaces the file in one step. After a failure the old file is still whole.
  [[nodiscard]] bool saveTable(const nlohmann::json& table, std::string_view fileName) const;

 private:
  std::filesystem::path directory_;
};

}  // namespace platform
