#include "platform/storage/key_store.hpp"

#include <stdexcept>

#include "platform/storage/files.hpp"
#include "platform/storage/seal.hpp"
#include "platform/storage/stored_files.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool isKey(const std::string& content) { return content.size() == sealKeySize; }

fs::path directoryBeside(const fs::path& documents) {
  // However the path is spelt, this form of it ends in one separator.
  const fs::path normal = fs::absolute(documents / ".").lexically_normal();
  return normal.parent_path() += ".keys";
}

}  // namespace

KeyStore::KeyStore(const Directories& directories, const Console& console)
    : directory_(directoryBeside(directories.documents)), console_(console) {}

std::optional<std::string> KeyStore::find(const std::string& name) const {
  std::optional<std::string> key = readFile(directory_ / name);
  return key && isKey(*key) ? key : std::nullopt;
}

std::string KeyStore::findOrCreate(const std::string& name) const {
  if (std::optional<std::string> key = find(name)) return *key;

  fs::create_directories(directory_);
  fs::permissions(directory_, fs::perms::owner_all);
  // A new key loses all that the old one sealed, so look once more now that the directory is open.
  StoredFiles files(directory_, console_);
  std::string key;
  if (files.load(name, [&key](const std::string& content) { return isKey(key = content); })) return key;

  key = randomBytes(sealKeySize);
  if (!files.save(name, key)) throw std::runtime_error("cannot write a key to " + directory_.string());
  return key;
}

}  // namespace platform
