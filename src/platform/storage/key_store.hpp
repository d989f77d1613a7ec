#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/console.hpp"
#include "platform/core/system.hpp"

namespace platform {

/// Keeps the application's sealing keys, each in a file that only its owner can read. They lie beside
/// the documents directory, in one of its name with ".keys" added, so a copy of the documents has none.
class KeyStore {
 public:
  KeyStore(const Directories& directories, const Console& console);

  /// Nothing when the key was never made, or its file is damaged.
  std::optional<std::string> find(const std::string& name) const;
  /// Makes a random key where `find` has none. Throws std::runtime_error when it cannot be kept.
  std::string findOrCreate(const std::string& name) const;

 private:
  std::filesystem::path directory_;
  Console console_;
};

}  // namespace platform
