#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/console.hpp"

namespace platform {

/// The files of one directory that hold what must not be lost. It replaces only what it has itself loaded
/// or saved. Anything else that has the name is first moved aside, to "NAME.damaged" or, where that is
/// taken, "NAME.damaged.2" and so on; until that succeeds, a save fails.
class StoredFiles {
 public:
  StoredFiles(std::filesystem::path directory, const Console& console)
      : directory_(std::move(directory)), console_(console) {}

  std::filesystem::path pathOf(std::string_view name) const { return directory_ / name; }

  /// Hands the file's content to `understand`, and tells whether that could use it. If not, or if the
  /// file cannot be read, it is moved aside with a warning.
  bool load(std::string_view name, const std::function<bool(const std::string&)>& understand);
  /// Replaces the file in one step. A failure is warned of, and loses nothing.
  bool save(std::string_view name, std::string_view content);
  /// Reports a save as failed, and answers false.
  bool refuse(std::string_view name) const;

 private:
  /// Tells whether the name is certain to be free afterwards.
  bool moveAside(const std::filesystem::path& file) const;

  std::filesystem::path directory_;
  Console console_;
  std::set<std::filesystem::path> replaceable_;
};

}  // namespace platform
