#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Tables kept in the documents directory as JSON, enciphered with AES-256-CBC and written as Base64.
class SaveFiles {
 public:
  explicit SaveFiles(std::filesystem::path documents);

  std::filesystem::path pathOf(std::string_view fileName) const { return documents_ / fileName; }

  /// Replaces the file in one step. After a failure the old file is still whole.
  [[nodiscard]] bool saveTable(const nlohmann::json& table, std::string_view fileName) const;
  /// Nothing when the file is missing, unreadable or damaged.
  std::optional<nlohmann::json> loadTable(std::string_view fileName) const;

 private:
  std::filesystem::path documents_;
  std::string key_;
};

}  // namespace game
