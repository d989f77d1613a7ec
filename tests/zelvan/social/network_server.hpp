#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/http_server.hpp"
#include "zelvan/social/social_network.hpp"
#include "zelvan/social/token_store.hpp"

namespace test {

/// A social network on loopback with the users "ann" and "bob". It checks every signature by the rules
/// of RFC 5849, without the SDK's help, and answers a wrong one or a used nonce with the status 401.
///
/// Its authorisation page has the links "Allow ann", "Allow bob" and "Deny".
class NetworkServer {
 public:
  explicit NetworkServer(zelvan::Consumer consumer);

  static zelvan::Credentials credentialsOf(const std::string& user);

  /// Its domain is "localhost", so "127.0.0.1" is another site.
  zelvan::SocialNetwork addresses() const;
  std::string url(const std::string& path) const;

  /// Answers well-signed requests to a path below the REST base.
  void serveRest(const std::string& path, Reply reply = {"{}"});
  /// Those requests, as in "ann GET search/tweets.json q=words".
  std::vector<std::string> calls() const;

 private:
  using Fields = std::map<std::string, std::string>;

  void serveSigned(const std::string& path, const std::function<Reply(const ServedRequest&, Fields)>& answer);
  bool verify(const ServedRequest& request, Fields fields);

  zelvan::Consumer consumer_;
  std::map<std::string, std::string> secrets_{{"", ""}};
  std::set<std::string> nonces_;
  int requestTokens_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;

 public:
  /// The last member, so that its threads end before the rest goes.
  HttpServer http;
};

}  // namespace test
