/*
 * Reads whole files, replaces files in one step, locks directories and finds the place for
 * documents. A replacement writes a draft beside the target, syncs it, renames it over the target
 * and syncs the directory, in that order. The writer holds a lock on its draft while it is open,
 * which is how a later replacement tells a draft in use from one left behind.
 */
#include "platform/storage/files.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view draftPattern = ".draft-XXXXXX";

// Owns a file descriptor and closes it at the end of the scope; a negative number means that there
// is none. A copy would close the same number twice.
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
  // The caller takes over the descriptor and must close it.
  int release() { return std::exchange(number_, -1); }

 private:
  int number_;
};

bool writeAll(const Descriptor& file, std::string_view content) {
  while (!content.empty()) {
    // One write may take only part of the content, so the loop goes on with the rest.
    const ssize_t written = TEMP_FAILURE_RETRY(write(file.number(), content.data(), content.size()));
    if (written <= 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

int openDirectory(const fs::path& path) { return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

/// Makes a renaming last. Some file systems cannot sync a directory, which is no reason to fail.
bool syncDirectory(const fs::path& path) {
  const Descriptor directory(openDirectory(path));
  return directory.isOpen() && (fsync(directory.number()) == 0 || errno == EINVAL);
}

/// A new draft, which stays locked for as long as it is open.
int openDraft(const fs::path& directory, std::string& name) {
  while (true) {
    name = directory / draftPattern;
    // `mkostemp` puts the real name in place of the X's and creates the file for its owner alone,
    // which still holds after the renaming.
    Descriptor draft(mkostemp(name.data(), O_CLOEXEC));
    if (!draft.isOpen()) return -1;
    TEMP_FAILURE_RETRY(flock(draft.number(), LOCK_EX));
    // In the moment before the lock, another process may have taken it for a stale one.
    struct stat status {};
    // No links left means that the draft was deleted before the lock was had. The loop then closes
    // it and makes another.
    if (fstat(draft.number(), &status) != 0 || status.st_nlink > 0) return draft.release();
  }
}

/// A draft that nobody has locked has lost its writer.
void clearStaleDrafts(const fs::path& directory) {
  const std::string_view prefix = draftPattern.substr(0, draftPattern.find('X'));
  std::error_code error;
  for (fs::directory_iterator entry(directory, error); entry != end(entry); entry.increment(error)) {
    const std::string name = entry->path().filename();
    // Prefix and length must both fit, so a file called ".draft-notes.txt" is left alone.
    if (!name.starts_with(prefix) || name.size() != draftPattern.size()) continue;
    // A symbolic link is not followed, and a named pipe cannot hold up the opening.
    const Descriptor draft(open(entry->path().c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // The lock is tried without waiting, so a draft that is still being written stays. It is held
    // during the deletion, so a writer that waits for it finds the file without links.
    if (draft.isOpen() && flock(draft.number(), LOCK_EX | LOCK_NB) == 0) unlink(entry->path().c_str());
  }
}

fs::path homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  throw std::runtime_error("there is no home directory to keep documents in");
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code ignored;
  // Looked at before opening, because opening a named pipe would wait for a writer.
  if (!fs::is_regular_file(file, ignored)) return std::nullopt;
  const Descriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!source.isOpen()) return std::nullopt;

  std::string content;
  std::array<char, 16384> block{};
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(source.number(), block.data(), block.size()))) {
    // An error midway gives nothing rather than the part that was read.
    if (count < 0) return std::nullopt;
    content.append(block.data(), count);
  }
  return content;
}

bool replaceFile(const fs::path& file, std::string_view content) {
  // The draft must lie in the target's directory, since a renaming cannot cross file systems. A
  // bare file name has no parent and means the current directory.
  const fs::path directory = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ignored;
  fs::create_directories(directory, ignored);
  clearStaleDrafts(directory);

  std::string draftName;
  const Descriptor draft(openDraft(directory, draftName));
  if (!draft.isOpen()) return false;
  // The content is synced before the renaming; otherwise a power cut could leave the file's name
  // on content that never reached the disk.
  if (writeAll(draft, content) && fsync(draft.number()) == 0 &&
      rename(draftName.c_str(), file.c_str()) == 0) {
    return syncDirectory(directory);
  }
  unlink(draftName.c_str());
  return false;
}

DirectoryLock::DirectoryLock(const fs::path& directory, const Console& console) {
  std::error_code ignored;
  fs::create_directories(directory, ignored);
  Descriptor opened(openDirectory(directory));
  // Then nothing can be saved there either, and the saves say so.
  if (!opened.isOpen()) return;

  // The lock belongs to this one opening of the directory, so a second DirectoryLock in the same
  // process is kept out as well.
  if (flock(opened.number(), LOCK_EX | LOCK_NB) == 0) {
    // Without the release, the descriptor would be closed at the end of the constructor and the
    // lock lost with it.
    descriptor_ = opened.release();
  } else if (errno == EWOULDBLOCK) {
    throw std::runtime_error("another running game keeps its saved files in " + directory.string());
  } else {
    console.warn("cannot lock {}", directory.string());
  }
}

DirectoryLock::~DirectoryLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

fs::path defaultDocumentsDirectory(std::string_view appName) {
  // By the XDG rules a relative path counts as none.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // "/data" and "demo" give "/data/demo", while "data" falls back to the home directory. That is
  // looked up only in this case, so its lack does no harm when the variable is usable.
  return (dataHome && *dataHome == '/' ? fs::path(dataHome) : homeDirectory() / ".local/share") / appName;
}

}  // namespace platform
