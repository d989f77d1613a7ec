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
/// making missing directories. A failure, or a kill at any moment, leaves what was there whole.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view content);

/// Keeps a file that could not be understood from being overwritten: renames it to "NAME.damaged", or
/// "NAME.damaged.2" and so on where that is taken, and warns of it. Does nothing when there is no file.
void moveAside(const std::filesystem::path& file, const Console& console);

/// $XDG_DATA_HOME/appName, else ~/.local/share/appName. It need not exist yet. Throws
/// std::runtime_error when the user has no home directory.
std::filesystem::path defaultDocumentsDirectory(std::string_view appName);

}  // namespace platform
