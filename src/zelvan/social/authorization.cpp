#include "zelvan/social/authorization.hpp"

#include <tuple>
#include <utility>

#include "platform/net/url.hpp"

namespace zelvan {
namespace {

using platform::Url;

/// The text after the first `marker`, up to the next "&".
std::string valueAfter(std::string_view text, std::string_view marker) {
  const std::size_t start = text.find(marker);
  if (start == text.npos) return {};
  text.remove_prefix(start + marker.size());
  return std::string(text.substr(0, text.find('&')));
}

bool isCallback(const Url& url, const Consumer& consumer) {
  const auto place = [](const Url& of) { return std::tie(of.scheme, of.host, of.port, of.path); };
  const std::optional<Url> callback = platform::parseUrl(consumer.callback_url);
  return callback && place(url) == place(*callback);
}

bool isOnSite(const Url& url, const SocialNetwork& network) {
  return (url.scheme == "https" || url.scheme == "http") &&
         (url.host == network.domain || url.host.ends_with('.' + network.domain));
}

std::string whyNo(const std::string& token, const platform::HttpResponse& response) {
  return "No " + token + ": " + (response.ok() ? "the answer holds none" : response.error);
}

}  // namespace

bool Authorization::begin(Hooks hooks) {
  const platform::HttpResponse response = client_.getNewOAuthRequestToken();
  const RequestToken granted{valueAfter(response.text, "oauth_token="),
                             valueAfter(response.text, "oauth_token_secret=")};
  if (!response.ok() || granted.temp_request_token.empty()) {
    hooks.onFailed(whyNo("request token", response));
    return false;
  }
  pending_ = {granted, std::move(hooks)};
  popup_.open(owner_, client_.network.authorizeAddress + "?oauth_token=" + granted.temp_request_token,
              [this](const std::string& address) { return authorizationCallbackListener(address); });
  return true;
}

bool Authorization::authorizationCallbackListener(const std::string& address) {
  if (!pending_) return false;
  const std::optional<Url> url = platform::parseUrl(address);
  const bool returned = url && isCallback(*url, client_.consumer);
  if (!returned && url && isOnSite(*url, client_.network)) return true;

  const Pending pending = *std::exchange(pending_, std::nullopt);
  oauth::Parameters query = oauth::responseToTable(returned ? url->query : "");
  if (query["oauth_token"] == pending.requestToken.temp_request_token && !query["oauth_verifier"].empty()) {
    exchange(pending, query["oauth_verifier"]);
  } else {
    pending.hooks.onCancelled();
  }
  return false;
}

void Authorization::exchange(const Pending& pending, const std::string& verifier) {
  const platform::HttpResponse response = client_.getOAuthAccessToken(pending.requestToken, verifier);
  oauth::Parameters answer = oauth::responseToTable(response.text);
  const Credentials credentials{answer["oauth_token"], answer["oauth_token_secret"], answer["user_id"],
                                answer["screen_name"]};
  if (!response.ok() || credentials.access_token.empty() || credentials.access_token_secret.empty()) {
    pending.hooks.onFailed(whyNo("access token", response));
  } else {
    pending.hooks.onGranted(credentials);
  }
}

}  // namespace zelvan
