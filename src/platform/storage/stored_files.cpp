#include "platform/storage/stored_files.hpp"

#include "platform/storage/files.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Unlike `exists`, it counts a link that leads nowhere. Only "no such file" is a no; any other failure
/// throws.
bool isTaken(const fs::path& path) {
  std::error_code error;
  static_cast<void>(fs::symlink_status(path, error));
  if (error && error != std::errc::no_such_file_or_directory) throw std::system_error(error);
  return !error;
}

}  // namespace

bool StoredFiles::load(std::string_view name, const std::function<bool(const std::string&)>& understand) {
  const fs::path file = pathOf(name);
  if (const auto content = readFile(file); content && understand(*content)) {
    replaceable_.insert(file);
    return true;
  }
  replaceable_.erase(file);
  moveAside(file);
  return false;
}

bool StoredFiles::save(std::string_view name, std::string_view content) {
  const fs::path file = pathOf(name);
  const bool mayReplace = replaceable_.contains(file) || moveAside(file);
  if (!mayReplace || !replaceFile(file, content)) return refuse(name);
  replaceable_.insert(file);
  return true;
}

bool StoredFiles::refuse(std::string_view name) const {
  console_.warn("cannot save {}", pathOf(name).string());
  return false;
}

bool StoredFiles::moveAside(const fs::path& file) const {
  try {
    if (!isTaken(file)) return true;
    std::string aside = file.string() + ".damaged";
    for (int number = 2; isTaken(aside); ++number)
      aside = fmt::format("{}.damaged.{}", file.string(), number);
    fs::rename(file, aside);
    console_.warn("{} is damaged or could not be read; it is kept as {}", file.string(), aside);
    return true;
  } catch (const std::system_error& error) {
    console_.warn("{} is damaged or could not be read, and cannot be moved aside: {}", file.string(),
                  error.code().message());
    return false;
  }
}

}  // namespace platform
