#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/stored_files.hpp"

namespace platform {

/// Nothing for a text that is not JSON, or is nested deeper than `maxDepth`: copying and writing a
/// value recurse, so one without a limit could overflow the stack.
std::optional<nlohmann::json> parseJson(std::string_view text, int maxDepth = 64);
/// An object or an array, as the settings-file store reads them.
std::optional<nlohmann::json> parseTable(std::string_view text);
/// Compact. Bytes that are not UTF-8 become U+FFFD.
std::string toJsonText(const nlohmann::json& value);

/// Whether a table that was read has the form that its user needs.
using TableCheck = std::function<bool(const nlohmann::json&)>;

/// The settings-file store: tables kept as plain JSON in StoredFiles.
class JsonStore {
 public:
  JsonStore(std::filesystem::path directory, const Console& console)
      : files_(std::move(directory), console) {}

  /// Nothing when the file is missing, unreadable or holds anything but a table that fits.
  std::optional<nlohmann::json> loadTable(std::string_view fileName, const TableCheck& fits);
  /// A failure is warned of.
  bool saveTable(const nlohmann::json& table, std::string_view fileName);

 private:
  StoredFiles files_;
};

}  // namespace platform
