/*
 * Acts as an OAuth 1.0a service whose signed endpoints all go through serveSigned, which gathers a
 * request's fields, has verify recompute the signature, and only then calls the endpoint's own
 * answer. The secrets_ map links the steps: the request-token endpoint adds a secret that the
 * client must sign the exchange with, and the exchange returns a user's token whose secret was
 * entered at construction. The authorisation page is served unsigned, since a browser opens it.
 * REST calls are recorded for the tests to compare.
 */
#include "zelvan/social/network_server.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "platform/storage/crypto.hpp"
#include "platform/storage/encoding.hpp"

namespace test {
namespace {

// Percent-encodes as OAuth signatures require: capital hex digits, and a space as %20, never as a
// plus. The unsigned char keeps bytes above 127 from reaching isalnum as negative values.
std::string escape(const std::string& text) {
  std::string escaped;
  for (const unsigned char c : text) {
    const bool plain = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

// Decodes form encoding, so "a+b%2Bc" becomes "a b+c". Hex digits must follow a percent sign;
// std::stoi throws when there are none.
std::string unescape(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

/// From the query, a form body and the Authorization header alike.
std::map<std::string, std::string> fieldsOf(ServedRequest request) {
  // Without a "?", find gives npos, min picks the last index, and the substring starts at the end,
  // which leaves the text empty.
  std::string text = request.target.substr(std::min(request.target.find('?'), request.target.size() - 1) + 1);
  if (request.headers["content-type"] == "application/x-www-form-urlencoded") text += '&' + request.body;
  if (std::string header = request.headers["authorization"]; header.starts_with("OAuth ")) {
    // This also removes the space after "OAuth", which is why substr(5) below starts right at the
    // first name.
    std::erase_if(header, [](char c) { return c == '"' || c == ' '; });
    std::ranges::replace(header, ',', '&');
    // The HTTP server has percent-decoded the header already, so a plus in it is no space.
    for (const char c : '&' + header.substr(5)) text += c == '+' ? "%2B" : std::string(1, c);
  }

  std::map<std::string, std::string> fields;
  std::istringstream pairs(text);
  for (std::string pair; std::getline(pairs, pair, '&');) {
    const std::size_t equals = pair.find('=');
    // Pieces without "=" are dropped, such as the empty one before a leading "&". For a repeated
    // name the last value wins, and the header's fields come last.
    if (equals != pair.npos) fields[unescape(pair.substr(0, equals))] = unescape(pair.substr(equals + 1));
  }
  return fields;
}

}  // namespace

NetworkServer::NetworkServer(zelvan::Consumer consumer) : consumer_(std::move(consumer)) {
  for (const char* user : {"ann", "bob"}) {
    secrets_[credentialsOf(user).access_token] = credentialsOf(user).access_token_secret;
  }
  serveSigned("/oauth/request_token", [this](const ServedRequest&, Fields fields) -> Reply {
    if (fields["oauth_callback"] != consumer_.callback_url) return {"Unknown callback", 403};
    const std::string token = fmt::format("request-{}", ++requestTokens_);
    // Without this entry, verify would refuse the exchange that is signed with the new token.
    secrets_[token] = "hush-" + token;
    return {fmt::format("oauth_token={0}&oauth_token_secret=hush-{0}&oauth_callback_confirmed=true", token)};
  });
  // The verifier carries the user's choice to the exchange: "Allow bob" for request-1 gives
  // "request-1.bob".
  http.handle("/oauth/authorize", [this](const ServedRequest& request) -> Reply {
    return {
        fmt::format("<h1>May this application post for you?</h1>"
                    "<a href='{0}?oauth_token={1}&amp;oauth_verifier={1}.ann'>Allow ann</a>"
                    "<a href='{0}?oauth_token={1}&amp;oauth_verifier={1}.bob'>Allow bob</a><a "
                    "href='{0}?denied={1}'>Deny</a>",
                    consumer_.callback_url, fieldsOf(request)["oauth_token"])};
  });
  serveSigned("/oauth/access_token", [](const ServedRequest&, Fields fields) -> Reply {
    const std::string verifier = fields["oauth_verifier"];
    // The dot belongs to the comparison, so that request-1 does not accept a verifier made for
    // request-12.
    if (!verifier.starts_with(fields["oauth_token"] + '.')) return {"Wrong verifier", 401};
    const zelvan::Credentials user = credentialsOf(verifier.substr(verifier.find('.') + 1));
    return {fmt::format("oauth_token={}&oauth_token_secret={}&user_id={}&screen_name={}", user.access_token,
                        user.access_token_secret, user.twitter_user_id, user.twitter_screen_name)};
  });
}

zelvan::Credentials NetworkServer::credentialsOf(const std::string& user) {
  // Made from the name alone, so tests can compute the values they expect. The "!" in the secret
  // has to appear as %21 in the signing key.
  return {"token-of-" + user, "hush!" + user, "id-" + user, user};
}

zelvan::SocialNetwork NetworkServer::addresses() const {
  return {url("/1.1/"), url("/oauth/request_token"), url("/oauth/authorize"), url("/oauth/access_token"),
          "localhost"};
}

std::string NetworkServer::url(const std::string& path) const {
  return fmt::format("http://localhost:{}{}", http.port(), path);
}

void NetworkServer::serveRest(const std::string& path, Reply reply) {
  serveSigned(
      "/1.1/" + path, [this, path, reply = std::move(reply)](const ServedRequest& request, Fields fields) {
        const std::string& token = fields["oauth_token"];
        // The user is what follows the token's last hyphen: "token-of-ann" gives "ann".
        std::string call = fmt::format("{} {} {}", token.substr(token.rfind('-') + 1), request.method, path);
        for (const auto& [name, value] : fields) {
          if (!name.starts_with("oauth_")) call += fmt::format(" {}={}", name, value);
        }
        // Handlers run on the HTTP server's threads while a test may be reading calls().
        const std::lock_guard lock(mutex_);
        calls_.push_back(call);
        return reply;
      });
}

std::vector<std::string> NetworkServer::calls() const {
  const std::lock_guard lock(mutex_);
  return calls_;
}

void NetworkServer::serveSigned(const std::string& path,
                                const std::function<Reply(const ServedRequest&, Fields)>& answer) {
  // The handler outlives this call, so it captures answer by value. verify works on its own copy
  // of the fields, and the signature it takes out is still there for answer.
  http.handle(path, [this, answer](const ServedRequest& request) {
    const Fields fields = fieldsOf(request);
    return verify(request, fields) ? answer(request, fields) : Reply{"Bad signature", 401};
  });
}

bool NetworkServer::verify(const ServedRequest& request, Fields fields) {
  // Taken out first, because a signature does not cover itself.
  const auto signature = fields.extract("oauth_signature");
  const auto secret = secrets_.find(fields.contains("oauth_token") ? fields["oauth_token"] : "");
  // The nonce comes last in the condition, so a request that fails an earlier check does not use
  // it up. A token's secret must never be sent as a field.
  if (!signature || secret == secrets_.end() || fields.contains("oauth_token_secret") ||
      fields["oauth_consumer_key"] != consumer_.consumer_key || fields["oauth_version"] != "1.0" ||
      fields["oauth_signature_method"] != "HMAC-SHA1" || fields["oauth_timestamp"] != "1700000001" ||
      !nonces_.insert(fields["oauth_nonce"]).second) {
    return false;
  }

  std::vector<std::string> pairs;
  // Values are escaped here and again as part of the joined string: "Hi you" becomes "Hi%20you"
  // and then "Hi%2520you". The map supplies the pairs sorted by name, an order the signature
  // depends on.
  for (const auto& [name, value] : fields) pairs.push_back(escape(name) + '=' + escape(value));
  // The query is cut off because its fields are among the pairs already. The client must have
  // signed the address exactly as url() spells it, with "localhost" and the port.
  const std::string address = url(request.target.substr(0, request.target.find('?')));
  const std::string base =
      request.method + '&' + escape(address) + '&' + escape(fmt::to_string(fmt::join(pairs, "&")));
  const std::string key = escape(consumer_.consumer_secret) + '&' + escape(secret->second);
  return signature.mapped() == platform::toBase64(platform::hmacSha1(base, key));
}

}  // namespace test
