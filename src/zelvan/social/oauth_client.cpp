#include "zelvan/social/oauth_client.hpp"

#include "platform/platform.hpp"
#include "zelvan/social/multipart.hpp"

namespace zelvan {

using oauth::Method;
using oauth::Parameters;
using platform::HttpResponse;

HttpResponse OAuthClient::getNewOAuthRequestToken() {
  return sendSigned(network.requestTokenAddress, Method::post, {{"oauth_callback", consumer.callback_url}});
}

HttpResponse OAuthClient::getOAuthAccessToken(const RequestToken& requestToken, const std::string& verifier) {
  return sendSigned(network.accessTokenAddress, Method::post,
                    {{"oauth_token", requestToken.temp_request_token},
                     {"oauth_token_secret", requestToken.temp_request_token_secret},
                     {"oauth_verifier", verifier}});
}

HttpResponse OAuthClient::makeOAuthRequest(const RestRequest& request, const Credentials& credentials) {
  const std::string address = network.restBase + request.path;
  Parameters parameters{{"oauth_token", credentials.access_token},
                        {"oauth_token_secret", credentials.access_token_secret}};
  if (request.image) return upload(address, request, std::move(parameters));

  parameters.insert(request.parameters.begin(), request.parameters.end());
  return sendSigned(address, request.method, std::move(parameters));
}

std::string OAuthClient::sign(const std::string& address, Method method, Parameters parameters,
                              oauth::Placement placement) {
  const auto now = platform_.clock();
  parameters.insert({{"oauth_consumer_key", consumer.consumer_key},
                     {"oauth_nonce", oauth::get_nonce(now, ZELVAN_SOCIAL_NONCE_KEY)},
                     {"oauth_signature_method", "HMAC-SHA1"},
                     {"oauth_timestamp", oauth::get_timestamp(now)},
                     {"oauth_version", "1.0"}});
  return oauth::oAuthSign(address, method, std::move(parameters), consumer.consumer_secret, placement);
}

HttpResponse OAuthClient::sendSigned(const std::string& address, Method method, Parameters parameters) {
  const std::string payload = sign(address, method, std::move(parameters), oauth::Placement::queryOrBody);
  if (method == Method::get) return rawRequest({.url = payload});
  return rawRequest({.url = address,
                     .method = "POST",
                     .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                                 {"Content-Length", std::to_string(payload.size())}},
                     .body = payload});
}

HttpResponse OAuthClient::upload(const std::string& address, const RestRequest& request,
                                 Parameters parameters) {
  const std::filesystem::path& image = *request.image;
  MultipartForm form = createMultipartObject(platform_.clock());
  form.addFile("media_data[]", image, "application/octet-stream", "./" + image.filename().string());
  // The fields of a multipart body are not signed.
  for (const auto& [name, value] : request.parameters) form.addField(name, value);
  form.addHeader("Authorization",
                 sign(address, Method::post, std::move(parameters), oauth::Placement::header));

  std::optional<std::string> body = form.getBody();
  if (!body) return {.error = "Cannot read the image " + image.string()};
  return rawRequest(
      {.url = address, .method = "POST", .headers = form.getHeaders(), .body = std::move(*body)});
}

HttpResponse OAuthClient::rawRequest(platform::HttpRequest request) {
  // A signature is good for one address, and a post that is redirected was not made.
  request.followRedirects = false;
  return http_.fetch(request);
}

}  // namespace zelvan
