#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/http.hpp"
#include "zelvan/social/oauth.hpp"
#include "zelvan/social/social_network.hpp"
#include "zelvan/social/token_store.hpp"

namespace zelvan {

struct RestRequest {
  oauth::Method method = oauth::Method::get;
  /// Relative to the REST base.
  std::string path;
  std::vector<std::pair<std::string, std::string>> parameters;
  /// Makes the request an upload.
  std::optional<std::filesystem::path> image;
};

struct RequestToken {
  std::string temp_request_token;
  std::string temp_request_token_secret;
};

/// The signed exchanges with the social network. Each blocks until it is over.
class OAuthClient {
 public:
  OAuthClient(platform::Platform& platform, platform::HttpClient& http, SocialNetwork network)
      : network(std::move(network)), platform_(platform), http_(http) {}

  const SocialNetwork network;
  Consumer consumer;

  /// The two halves of an authorisation. Their answers hold secrets.
  platform::HttpResponse getNewOAuthRequestToken();
  platform::HttpResponse getOAuthAccessToken(const RequestToken& requestToken, const std::string& verifier);

  platform::HttpResponse makeOAuthRequest(const RestRequest& request, const Credentials& credentials);

 private:
  std::string sign(const std::string& address, oauth::Method method, oauth::Parameters parameters,
                   oauth::Placement placement);
  platform::HttpResponse sendSigned(const std::string& address, oauth::Method method,
                                    oauth::Parameters parameters);
  platform::HttpResponse upload(const std::string& address, const RestRequest& request,
                                oauth::Parameters parameters);
  platform::HttpResponse rawRequest(platform::HttpRequest request);

  platform::Platform& platform_;
  platform::HttpClient& http_;
};

}  // namespace zelvan
