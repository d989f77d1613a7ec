#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/lifetime.hpp"
#include "platform/storage/database.hpp"
#include "platform/storage/key_store.hpp"

namespace platform {
class Platform;
}

namespace zelvan {

/// What the social network grants to one in-app user.
struct Credentials {
  std::string access_token;
  std::string access_token_secret;
  std::string twitter_user_id;
  std::string twitter_screen_name;

  bool operator==(const Credentials&) const = default;
};

/// The credentials of every in-app user, in "twitterFacade.sqlite" in the documents directory, with the
/// token and its secret sealed. Whatever goes wrong is printed and counts as "no credentials".
class TokenStore {
 public:
  /// Opens the database, which stays open until the application exits.
  explicit TokenStore(platform::Platform& platform);

  void createTablesIfNotExist();
  bool isAuthorized(const std::string& user) { return loadAccessTokenAndUserId(user).has_value(); }
  /// Of several rows, the one added last.
  std::optional<Credentials> loadAccessTokenAndUserId(const std::string& user);
  /// Credentials that cannot be written still serve until the end of the run.
  void setAccessToken(const std::string& user, const Credentials& credentials);

 private:
  platform::Database& db();
  std::optional<Credentials> readRow(const std::string& user);
  std::string protect(const std::string& secret) const;
  std::string reveal(const std::string& stored) const;
  template <class Action>
  bool attempt(std::string_view what, Action action);

  platform::Platform& platform_;
  platform::KeyStore keys_;
  std::optional<platform::Database> db_;
  std::map<std::string, Credentials> unsaved_;
  platform::Owner owner_;
};

}  // namespace zelvan
