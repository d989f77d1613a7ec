#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/console.hpp"

namespace platform {

/// The whole of a regular file; nothing when it is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Puts `content` in the file's place in one step, synced to the disk and readable by its owner alone,
/// making missing directories. A failure, or a kill at any moment, leaves what was there whole; the
/// draft that a kill leaves is cleared by the next replacement in that directory.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view content);

/// Keeps every other DirectoryLock, of any process, out of a directory. The system lets go of it when the
/// process ends, however that happens, and it leaves no file.
class DirectoryLock {
 public:
  /// Makes the directory if it is missing. Throws std::runtime_error when it is locked already. One that
  /// cannot be locked at all is warned of and stays open to everybody.
  DirectoryLock(const std::filesystem::path& directory, const Console& console);
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();

 private:
  int descriptor_ = -1;
};

/// $XDG_DATA_HOME/appName, else ~/.local/share/appName. It need not exist yet. Throws
/// std::runtime_error when the user has no home directory.
std::filesystem::path defaultDocumentsDirectory(std::string_view appName);

}  // namespace platform
