#include "platform/storage/files.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) close(number_);
  }

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

bool writeAll(const Descriptor& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = TEMP_FAILURE_RETRY(write(file.number(), content.data(), content.size()));
    if (written <= 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

/// Makes a renaming last. Some file systems cannot sync a directory, which is no reason to fail.
bool syncDirectory(const fs::path& path) {
  const Descriptor directory(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return directory.isOpen() && (fsync(directory.number()) == 0 || errno == EINVAL);
}

/// Unlike `exists`, it counts a link that leads nowhere.
bool isTaken(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

fs::path homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  throw std::runtime_error("there is no home directory to keep documents in");
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code ignored;
  if (!fs::is_regular_file(file, ignored)) return std::nullopt;
  const Descriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!source.isOpen()) return std::nullopt;

  std::string content;
  std::array<char, 16384> block{};
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(source.number(), block.data(), block.size()))) {
    if (count < 0) return std::nullopt;
    content.append(block.data(), count);
  }
  return content;
}

bool replaceFile(const fs::path& file, std::string_view content) {
  const fs::path directory = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ignored;
  fs::create_directories(directory, ignored);

  std::string draftName = directory / ".draft-XXXXXX";
  const Descriptor draft(mkostemp(draftName.data(), O_CLOEXEC));
  if (!draft.isOpen()) return false;
  if (writeAll(draft, content) && fsync(draft.number()) == 0 &&
      rename(draftName.c_str(), file.c_str()) == 0) {
    return syncDirectory(directory);
  }
  unlink(draftName.c_str());
  return false;
}

void moveAside(const fs::path& file, const Console& console) {
  if (!isTaken(file)) return;
  std::string aside = file.string() + ".damaged";
  for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.damaged.{}", file.string(), number);

  std::error_code error;
  fs::rename(file, aside, error);
  if (error) {
    console.warn("{} is damaged or unreadable, and cannot be moved aside: {}", file.string(),
                 error.message());
  } else {
    console.warn("{} is damaged or unreadable; it is kept as {}", file.string(), aside);
  }
}

fs::path defaultDocumentsDirectory(std::string_view appName) {
  // By the XDG rules a relative path counts as none.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  return (dataHome && *dataHome == '/' ? fs::path(dataHome) : homeDirectory() / ".local/share") / appName;
}

}  // namespace platform
