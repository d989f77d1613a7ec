#pragma once

#include <sys/socket.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class HttpClient;
}

namespace test {

struct ServedRequest {
  std::string method;
  /// The path and the query exactly as they were sent.
  std::string target;
  /// Percent-decoded, without the query.
  std::string path;
  /// By their names in lower case.
  std::map<std::string, std::string> headers;
  /// Exactly as it was sent, forms included.
  std::string body;
};

enum class Delivery {
  whole,
  /// Whole, but without telling its length beforehand.
  unsized,
  /// The connection is closed before the announced length is reached.
  cutOff,
  /// The body, then nothing of the announced rest until the server is destroyed.
  stalled,
  /// The body over and over.
  endless,
  /// Nothing at all, until the server is destroyed.
  silent,
};

struct Reply {
  std::string body;
  int status = 200;
  std::map<std::string, std::string> headers;
  Delivery delivery = Delivery::whole;
};

inline Reply redirectTo(const std::string& address) {
  return {.status = 302, .headers = {{"Location", address}}};
}

/// A real server on a free loopback port. A path that it was not told of gets the status 404.
class HttpServer {
 public:
  /// With https its certificate is signed by itself, so that no client should trust it.
  enum class Scheme { http, https };
  /// Runs on a thread of the server, one at a time.
  using Handler = std::function<Reply(const ServedRequest&)>;

  explicit HttpServer(Scheme scheme = Scheme::http);
  ~HttpServer();

  int port() const;
  /// Such as "http://127.0.0.1:40000/path".
  std::string url(const std::string& path = "/") const;

  /// Both answer every method, and replace what was there for the path.
  void serve(const std::string& path, Reply reply);
  void handle(const std::string& path, Handler handler);

  /// All that came so far, oldest first.
  std::vector<ServedRequest> requests() const;
  std::vector<std::string> targets() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A TCP socket of that type bound to a free loopback port, which it does not yet listen on.
struct LoopbackSocket {
  int socket;
  int port;
};
/// Throws when there is no free port.
LoopbackSocket bindLoopback(int type = SOCK_STREAM);

/// A loopback port that is held for as long as this object lives, and takes no connection.
class DeadPort {
 public:
  /// Whether a connection is refused at once or left waiting.
  enum class Manner { refuses, hangs };

  explicit DeadPort(Manner manner = Manner::refuses);
  DeadPort(const DeadPort&) = delete;
  DeadPort& operator=(const DeadPort&) = delete;
  ~DeadPort();

  int port() const { return port_; }
  /// Lets a port that hangs take the connection that is waiting, when that tries again.
  void wake();
  std::string url(const std::string& path = "/") const;

 private:
  std::vector<int> sockets_;
  int port_ = 0;
};

/// Lets every exchange of the client end, and those that their listeners start, while game time stands still.
void settle(platform::HttpClient& http);

}  // namespace test
