/*
 * Turns each operation into a REST request once its arguments are checked, and passes it to
 * `callbackLoop`, which reports a missing `init`, refuses it while an authorisation is pending,
 * sends it, or has the user authorise first. A granted authorisation stores the token and runs the
 * same request through `callbackLoop` again. The outcome is kept in `last_response_` and
 * `last_error_`, and the caller's callback is queued with `later`. `busy_` covers authorisations
 * only, since a request blocks until it is answered.
 */
#include "zelvan/social/twitterfacade.hpp"

#include <fstream>

#include "platform/platform.hpp"

namespace zelvan {
namespace {

namespace fs = std::filesystem;
using oauth::Method;

constexpr const char* defaultUser = "defaultUser";
// Matched as plain text: `{"error":"x"}` counts as a failure even with a good status, while
// `{"errors":[]}` does not match.
constexpr std::string_view errorMarker = R"("error":)";

// Opening the file as well makes one that exists but cannot be read count as missing.
bool fileExists(const fs::path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored) && std::ifstream(file).is_open();
}

std::optional<fs::path> findImage(const fs::path& image, const platform::Directories& directories) {
  std::error_code ignored;
  // The empty first entry leaves `image` as given, relative to the working directory. If the
  // temporary directory cannot be determined, its entry is empty too and merely repeats that first
  // try.
  for (const fs::path& directory :
       {fs::path(), directories.resources, directories.documents, fs::temp_directory_path(ignored)}) {
    if (fileExists(directory / image)) return directory / image;
  }
  return std::nullopt;
}

bool hasUserIdKey(const TwitterFacade::Arguments& arguments) { return !arguments.user_id.empty(); }

bool hasScreenNameKey(const TwitterFacade::Arguments& arguments) { return !arguments.screen_name.empty(); }

/// The parameter that names the user, if the arguments name one.
std::optional<std::pair<std::string, std::string>> checkUserIdOrScreenNameKey(
    const TwitterFacade::Arguments& arguments) {
  if (hasUserIdKey(arguments)) return {{"user_id", arguments.user_id}};
  if (hasScreenNameKey(arguments)) return {{"screen_name", arguments.screen_name}};
  return std::nullopt;
}

void hide(const std::string& secret, std::string& text) {
  // An empty text is found at every position, so the loop below would insert masks without end.
  // The credentials are empty until the first request is sent.
  if (secret.empty()) return;
  constexpr std::string_view mask = "[hidden]";
  // The search goes on behind the mask, which may itself contain the secret: with "hid", "a=hid"
  // becomes "a=[hidden]" and the next search starts at 10, the end of the text.
  for (std::size_t at = text.find(secret); at != text.npos; at = text.find(secret, at + mask.size())) {
    text.replace(at, secret.size(), mask);
  }
}

}  // namespace

// `authorization_` is given `client_`, so `client_` must stay declared before it.
TwitterFacade::TwitterFacade(platform::Platform& platform, platform::HttpClient& http,
                             platform::WebPopup& popup, SocialNetwork network)
    : platform_(platform),
      tokens_(platform),
      client_(platform, http, std::move(network)),
      authorization_(client_, popup) {}

void TwitterFacade::init(Consumer consumer, Accounts accounts) {
  client_.consumer = std::move(consumer);
  if (accounts == Accounts::multiple) single_account_ = false;
  tokens_.createTablesIfNotExist();
  initialized_ = true;
}

std::string TwitterFacade::withoutSecrets(std::string text) const {
  for (const std::string& secret : {credentials_.access_token, credentials_.access_token_secret,
                                    client_.consumer.consumer_key, client_.consumer.consumer_secret}) {
    hide(secret, text);
    // A quoted request may carry the secret in its encoded form, where "a/b" reads "a%2Fb" and the
    // plain search misses it.
    hide(oauth::encode_parameter(secret), text);
  }
  return text;
}

void TwitterFacade::tweet(const Arguments& arguments) {
  if (arguments.message.empty()) {
    platform_.console.print("ERROR: you must provide a 'message' argument to function 'tweet()'");
    return;
  }
  RestRequest request{Method::post, "statuses/update.json", {{"status", arguments.message}}};
  if (!arguments.imageFullPath.empty()) {
    request.path = "statuses/update_with_media.json";
    request.image = arguments.imageFullPath;
  }
  callbackLoop(request, arguments);
}

void TwitterFacade::tweet(const std::string& status) { tweet(Arguments{.message = status}); }

void TwitterFacade::tweet(const std::string& status, const fs::path& image) {
  if (const std::optional<fs::path> found = findImage(image, platform_.directories)) {
    tweet(Arguments{.message = status, .imageFullPath = *found});
  } else {
    platform_.console.print("ERROR: cannot find the file {}", image.string());
  }
}

void TwitterFacade::retweet(const Arguments& arguments) {
  if (arguments.id.empty()) {
    platform_.console.print("ERROR: you must provide an 'id' argument to function 'retweet()'");
    return;
  }
  // The id becomes part of the path, so it is encoded to keep a "/" or "?" in it from changing the
  // address.
  callbackLoop({Method::post, "statuses/retweet/" + oauth::encode_parameter(arguments.id) + ".json"},
               arguments);
}

void TwitterFacade::searchTweets(const Arguments& arguments) {
  if (arguments.q.empty()) {
    platform_.console.print("ERROR: you must provide a 'q' argument to function 'searchTweets()'");
    return;
  }
  callbackLoop({Method::get, "search/tweets.json", {{"q", arguments.q}}}, arguments);
}

void TwitterFacade::getMentionsTimeline(const Arguments& arguments) {
  callbackLoop({Method::get, "statuses/mentions_timeline.json"}, arguments);
}

void TwitterFacade::getHomeTimeline(const Arguments& arguments) {
  callbackLoop({Method::get, "statuses/home_timeline.json"}, arguments);
}

void TwitterFacade::getRetweetsOfMe(const Arguments& arguments) {
  callbackLoop({Method::get, "statuses/retweets_of_me.json"}, arguments);
}

void TwitterFacade::getUserTimeline(const Arguments& arguments) {
  requestAboutUser(Method::get, "statuses/user_timeline.json", arguments);
}

void TwitterFacade::getFollowersOf(const Arguments& arguments) {
  requestAboutUser(Method::get, "followers/ids.json", arguments);
}

void TwitterFacade::getFriendsOf(const Arguments& arguments) {
  requestAboutUser(Method::get, "friends/ids.json", arguments);
}

void TwitterFacade::follow(const Arguments& arguments) {
  requestAboutUser(Method::post, "friendships/create.json", arguments);
}

void TwitterFacade::getOwnFollowers(const Arguments& arguments) { getFollowersOf(aboutOwnUser(arguments)); }

void TwitterFacade::getOwnFriends(const Arguments& arguments) { getFriendsOf(aboutOwnUser(arguments)); }

void TwitterFacade::requestAboutUser(Method method, const char* path, const Arguments& arguments) {
  if (const auto user = checkUserIdOrScreenNameKey(arguments)) {
    callbackLoop({method, path, {*user}}, arguments);
  } else {
    platform_.console.print(
        "ERROR: you must provide either a 'user_id' or a 'screen_name' argument to this function");
  }
}

// Without stored credentials `user_id` ends up empty. As the screen name is cleared too,
// `requestAboutUser` then prints its error instead of asking about whomever the caller had named.
TwitterFacade::Arguments TwitterFacade::aboutOwnUser(Arguments arguments) {
  arguments.user_id = credentialsOf(arguments).twitter_user_id;
  arguments.screen_name.clear();
  return arguments;
}

// With `inAppUserId` set to "anna", the token is looked up under "defaultUser" in single-account
// mode and under "anna" in multi-account mode.
std::string TwitterFacade::inAppUser(const Arguments& arguments) const {
  return single_account_ ? defaultUser : arguments.inAppUserId.value_or(defaultUser);
}

Credentials TwitterFacade::credentialsOf(const Arguments& arguments) {
  return tokens_.loadAccessTokenAndUserId(inAppUser(arguments)).value_or(Credentials{});
}

// The order of the checks matters. The token tables are only prepared by `init`, so that is tested
// before any lookup; and a pending authorisation turns away even a user who has a token. Being
// busy leaves `last_error_` as it was.
void TwitterFacade::callbackLoop(const RestRequest& request, const Arguments& arguments) {
  if (!initialized_) {
    last_error_ = "twitterFacade has not been initialized. Please call init()";
    platform_.console.print("ERROR: {}", *last_error_);
    later(arguments.onFail);
  } else if (busy_) {
    platform_.console.print("ERROR: a request has been sent already, please wait until it ends");
    later(arguments.onBusy);
  } else if (tokens_.isAuthorized(inAppUser(arguments))) {
    send(request, arguments);
  } else {
    authorize(request, arguments);
  }
}

void TwitterFacade::send(const RestRequest& request, const Arguments& arguments) {
  // Kept in a member so that `withoutSecrets` can still mask this token when the answer is printed
  // later.
  credentials_ = credentialsOf(arguments);
  const platform::HttpResponse response = client_.makeOAuthRequest(request, credentials_);
  last_response_ = response.text;
  if (response.ok() && response.text.find(errorMarker) == std::string::npos) {
    later(arguments.onSuccess);
    return;
  }
  // An empty answer leaves only the transport's own reason. The text is stored unmasked, so
  // whoever prints it has to pass it through `withoutSecrets`, as the next line does.
  last_error_ = response.text.empty() ? response.error : response.text;
  platform_.console.print("Twitter error:{}", withoutSecrets(*last_error_));
  later(arguments.onFail);
}

// The callbacks copy the request and the arguments, because the caller's objects may be gone by
// the time the user answers. The token is stored before the request is repeated, so that
// `callbackLoop` finds it and sends instead of opening the page again.
void TwitterFacade::authorize(const RestRequest& request, const Arguments& arguments) {
  const auto onGranted = [this, request, arguments, user = inAppUser(arguments)](const Credentials& granted) {
    tokens_.setAccessToken(user, granted);
    resumeWith([this, request, arguments] { callbackLoop(request, arguments); });
  };
  const auto onCancelled = [this, onUserCancel = arguments.onUserCancel] { resumeWith(onUserCancel); };
  const auto onFailed = [this, onFail = arguments.onFail](const std::string& reason) {
    last_error_ = reason;
    // Without a request token it never became busy, and by the callback's time another operation may have.
    if (busy_) {
      resumeWith(onFail);
    } else {
      later(onFail);
    }
  };
  busy_ = authorization_.begin({onGranted, onCancelled, onFailed});
}

void TwitterFacade::later(std::function<void()> callback) {
  // Unset callbacks are dropped here, so callers need not test them.
  if (callback) platform_.overlay.timers.after(owner_, callbackDelay, std::move(callback));
}

// `busy_` is cleared before `next` runs; otherwise a repeated request, or an operation started by
// the host's callback, would be refused. The wrapper is queued even if `next` is unset, so a
// cancelled authorisation cannot leave the client busy.
void TwitterFacade::resumeWith(std::function<void()> next) {
  later([this, next = std::move(next)] {
    busy_ = false;
    if (next) next();
  });
}

}  // namespace zelvan
