#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "zelvan/social/authorization.hpp"

namespace zelvan {

/// The client of the social network's REST interface, version 1.1. An application has one.
///
/// An operation blocks while its request is made; its callbacks run later, never inside the call. A user
/// without a token is first taken through the authorisation page. An operation that lacks a required
/// argument prints a line and runs no callback.
class TwitterFacade {
 public:
  /// Each operation reads those that it needs. An empty text counts as missing.
  struct Arguments {
    std::string message;
    /// Used as it stands.
    std::filesystem::path imageFullPath;
    std::string id;
    std::string q;
    /// Of the two, `user_id` holds.
    std::string user_id;
    std::string screen_name;
    /// The host's name for its user; read in multi-account mode only.
    std::optional<std::string> inAppUserId;

    /// The outcome is in `getLastResponse` and `getLastError`.
    std::function<void()> onSuccess;
    std::function<void()> onFail;
    /// Another operation is waiting for its authorisation; this one was dropped.
    std::function<void()> onBusy;
    std::function<void()> onUserCancel;
  };

  enum class Accounts { single, multiple };

  TwitterFacade(platform::Platform& platform, platform::HttpClient& http, platform::WebPopup& popup,
                SocialNetwork network = SocialNetwork::fromBuildSettings());

  /// The wait before every callback.
  std::chrono::milliseconds callbackDelay{20};

  /// May be called again, though nothing leads back from multiple accounts to a single one.
  void init(Consumer consumer, Accounts accounts = Accounts::single);

  /// The answer to the last request; empty if it got none.
  const std::optional<std::string>& getLastResponse() const { return last_response_; }
  /// The last answer that was an error or, where there was none, the reason. Every `onFail` has one,
  /// and it is never cleared.
  const std::optional<std::string>& getLastError() const { return last_error_; }
  /// Makes an answer fit to print, as a server may quote the request with its token.
  std::string withoutSecrets(std::string text) const;

  /// Needs `message`, and uploads `imageFullPath` if there is one.
  void tweet(const Arguments& arguments);
  void tweet(const std::string& status);
  /// Looks for the image at that path, then in the resource, the documents and the temporary directory.
  void tweet(const std::string& status, const std::filesystem::path& image);
  /// Needs `id`.
  void retweet(const Arguments& arguments);
  /// Needs `q`.
  void searchTweets(const Arguments& arguments);

  void getMentionsTimeline(const Arguments& arguments = {});
  void getHomeTimeline(const Arguments& arguments = {});
  void getRetweetsOfMe(const Arguments& arguments = {});

  /// These four need `user_id` or `screen_name`.
  void getUserTimeline(const Arguments& arguments);
  void getFollowersOf(const Arguments& arguments);
  void getFriendsOf(const Arguments& arguments);
  void follow(const Arguments& arguments);

  /// These two need the in-app user to be authorised already.
  void getOwnFollowers(const Arguments& arguments = {});
  void getOwnFriends(const Arguments& arguments = {});

 private:
  void requestAboutUser(oauth::Method method, const char* path, const Arguments& arguments);
  Arguments aboutOwnUser(Arguments arguments);
  std::string inAppUser(const Arguments& arguments) const;
  /// Empty ones for a user who is not authorised.
  Credentials credentialsOf(const Arguments& arguments);

  void callbackLoop(const RestRequest& request, const Arguments& arguments);
  void send(const RestRequest& request, const Arguments& arguments);
  void authorize(const RestRequest& request, const Arguments& arguments);
  void later(std::function<void()> callback);
  /// Later, ends the pending authorisation and goes on with `next`.
  void resumeWith(std::function<void()> next);

  platform::Platform& platform_;
  TokenStore tokens_;
  OAuthClient client_;
  Authorization authorization_;

  bool initialized_ = false;
  bool single_account_ = true;
  /// An authorisation is pending.
  bool busy_ = false;
  /// Those of the user whose request ran last.
  Credentials credentials_;
  std::optional<std::string> last_response_;
  std::optional<std::string> last_error_;
  platform::Owner owner_;
};

}  // namespace zelvan
