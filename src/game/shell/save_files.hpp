#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json_store.hpp"

namespace game {

/// Tables kept in the documents directory as JSON, enciphered with AES-256-CBC and written as Base64.
class SaveFiles {
 public:
  SaveFiles(std::filesystem::path documents, const platform::Console& console);

  /// A failure is warned of.
  bool saveTable(const nlohmann::json& table, std::string_view fileName);
  /// Nothing when the file is missing, unreadable or holds anything but a table that fits.
  std::optional<nlohmann::json> loadTable(std::string_view fileName, const platform::TableCheck& fits);

 private:
  platform::StoredFiles files_;
  std::string key_;
};

}  // namespace game
