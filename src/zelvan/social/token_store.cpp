#include "zelvan/social/token_store.hpp"

#include "platform/platform.hpp"
#include "platform/storage/encoding.hpp"
#include "platform/storage/seal.hpp"

namespace zelvan {
namespace {

constexpr const char* fileName = "twitterFacade.sqlite";
constexpr const char* keyName = "twitterFacade";
/// Stands before the Base64 text of a sealed value. A value without it is plain text.
constexpr std::string_view sealedMark = "aes-256-gcm:";

}  // namespace

template <class Action>
bool TokenStore::attempt(std::string_view what, Action action) {
  try {
    action();
    return true;
  } catch (const std::runtime_error& error) {
    platform_.console.print("ERROR: cannot {} {}: {}", what, fileName, error.what());
    return false;
  }
}

TokenStore::TokenStore(platform::Platform& platform)
    : platform_(platform), keys_(platform.directories, platform.console) {
  attempt("open", [this] {
    std::filesystem::create_directories(platform_.directories.documents);
    db_.emplace(platform_.directories.documents / fileName);
  });
  platform.systemListeners.add(owner_, [this](platform::SystemEvent event) {
    if (event == platform::SystemEvent::applicationExit) db_.reset();
    return false;
  });
}

void TokenStore::createTablesIfNotExist() {
  attempt("set up", [this] {
    db().run(
        "CREATE TABLE IF NOT EXISTS auth (inapp_userid TEXT, access_token TEXT, access_token_secret TEXT, "
        "tw_user_id TEXT, tw_screen_name TEXT)");
  });
}

std::optional<Credentials> TokenStore::loadAccessTokenAndUserId(const std::string& user) {
  if (const auto unsaved = unsaved_.find(user); unsaved != unsaved_.end()) return unsaved->second;
  std::optional<Credentials> credentials;
  attempt("read a token from", [&] { credentials = readRow(user); });
  return credentials;
}

void TokenStore::setAccessToken(const std::string& user, const Credentials& credentials) {
  const bool saved = attempt("write a token to", [&] {
    db().run("INSERT INTO auth VALUES (?, ?, ?, ?, ?)",
             {user, protect(credentials.access_token), protect(credentials.access_token_secret),
              credentials.twitter_user_id, credentials.twitter_screen_name});
  });
  if (!saved) unsaved_[user] = credentials;
}

platform::Database& TokenStore::db() {
  if (!db_) throw platform::DatabaseError("it is not open");
  return *db_;
}

std::optional<Credentials> TokenStore::readRow(const std::string& user) {
  // Before the first `createTablesIfNotExist` there is no table, and nothing wrong with that.
  if (db().run("PRAGMA table_info(auth)").empty()) return std::nullopt;
  const auto rows = db().run(
      "SELECT access_token, access_token_secret, tw_user_id, tw_screen_name FROM auth "
      "WHERE inapp_userid = ? ORDER BY rowid DESC LIMIT 1",
      {user});
  if (rows.empty()) return std::nullopt;
  const platform::Database::Row& row = rows.front();
  return Credentials{reveal(row[0]), reveal(row[1]), row[2], row[3]};
}

std::string TokenStore::protect(const std::string& secret) const {
  return std::string(sealedMark) + platform::toBase64(platform::seal(secret, keys_.findOrCreate(keyName)));
}

std::string TokenStore::reveal(const std::string& stored) const {
  if (!stored.starts_with(sealedMark)) return stored;
  const auto key = keys_.find(keyName);
  const auto sealed = platform::fromBase64(stored.substr(sealedMark.size()));
  const auto plain = key && sealed ? platform::unseal(*sealed, *key) : std::nullopt;
  if (!plain) throw std::runtime_error("it cannot be deciphered");
  return *plain;
}

}  // namespace zelvan
