/*
 * Runs a real HTTP or HTTPS server on a loopback port, and provides ports that refuse connections
 * or leave them waiting. A request passes the pre-routing hook and reaches `State::answer`, which
 * records it and gets a reply from the handler of its path while holding the mutex. The reply is
 * then sent without the mutex, in the manner its `Delivery` names. Test threads share the handlers
 * and the recorded requests with the server's threads through that mutex, and the future
 * `stopping` tells held-up deliveries that the server is ending.
 */
#include "support/http_server.hpp"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/net/http.hpp"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr const char* loopback = "127.0.0.1";
/// Where "Content-Type" waits while the body is read, since httplib would take a form apart.
constexpr const char* parkedType = "Parked-Content-Type";

std::unique_ptr<httplib::Server> makeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from an hour ago to an hour from now, counted from the moment the server is made.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(loopback), -1,
                             -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // The server's SSL context takes its own references to both, so the local owners may let go of
  // theirs on return.
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// The hook receives the request as const, hence the cast. `describe` gives the header its real
// name back, and `Unhandled` lets the request go on to its route.
httplib::Server::HandlerResponse parkContentType(const httplib::Request& request, httplib::Response&) {
  auto& headers = const_cast<httplib::Headers&>(request.headers);
  if (auto type = headers.extract("Content-Type")) headers.emplace(parkedType, type.mapped());
  return httplib::Server::HandlerResponse::Unhandled;
}

ServedRequest describe(const httplib::Request& request) {
  ServedRequest served{request.method, request.target, request.path, {}, request.body};
  for (const auto& [spelt, value] : request.headers) {
    std::string name = spelt == parkedType ? "Content-Type" : spelt;
    // `std::tolower` is undefined for negative values, which a plain `char` can hold, hence the
    // inner cast.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Of a header that was sent more than once, only the last value visited remains.
    served.headers[name] = value;
  }
  return served;
}

}  // namespace

struct HttpServer::State {
  void answer(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = replyTo(describe(request));
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);

    // Not a type that httplib would compress.
    const std::string type = "application/octet-stream";
    // The providers below run after `answer` has returned and `reply` is gone, so the body is
    // captured by copy.
    const auto write = [body = reply.body](httplib::DataSink& sink) {
      return sink.write(body.data(), body.size());
    };
    switch (reply.delivery) {
      case Delivery::whole: response.set_content(reply.body, type); break;
      case Delivery::unsized:
        response.set_chunked_content_provider(type, [write](std::size_t, httplib::DataSink& sink) {
          write(sink);
          sink.done();
          return true;
        });
        break;
      case Delivery::cutOff:
      case Delivery::stalled:
        // Announces 100 bytes more than it sends: a body of 20 bytes is promised as 120. Returning
        // false makes httplib give up, which closes the connection short of that length.
        response.set_content_provider(
            reply.body.size() + 100, type,
            [this, write, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
              write(sink);
              if (reply.delivery == Delivery::stalled) stopping.wait();
              return false;
            });
        break;
      case Delivery::endless:
        // As `sink.done()` is not called, httplib asks for more each time, and the body repeats
        // until a write fails, for instance because the client has gone.
        response.set_chunked_content_provider(
            type, [write](std::size_t, httplib::DataSink& sink) { return write(sink); });
        break;
      case Delivery::silent: stopping.wait(); break;
    }
  }

  Reply replyTo(const ServedRequest& request) {
    const std::lock_guard lock(mutex);
    // Recorded before the handler runs, so a handler that looks at `requests()` finds its own
    // request there as the last one.
    requests.push_back(request);
    const auto handler = handlers.find(request.path);
    return handler == handlers.end() ? Reply{"Not found", 404} : handler->second(request);
  }

  Scheme scheme = Scheme::http;
  int port = 0;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::promise<void> stop;
  // Must be declared after `stop`, from which it is initialised. It is shared because several
  // connections can wait on it at once.
  std::shared_future<void> stopping = stop.get_future();

  // Recursive because `replyTo` holds it while a handler runs, and a handler that asks for
  // `requests()` or `targets()` locks it again on the same thread.
  std::recursive_mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<ServedRequest> requests;
};

HttpServer::HttpServer(Scheme scheme) : state_(std::make_unique<State>()) {
  // A proxy of the machine must not come between the tests and their server.
  setenv("no_proxy", "*", 1);

  state_->scheme = scheme;
  state_->server = scheme == Scheme::https ? makeSelfSignedServer() : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
    state_->answer(request, response);
  };
  server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
  server.set_pre_routing_handler(parkContentType);
  // A connection that is kept open would hold up the server's end.
  server.set_keep_alive_max_count(1);
  // By default the port could be shared with the server of another test.
  server.set_socket_options([](socket_t) {});

  state_->port = server.bind_to_any_port(loopback);
  if (state_->port < 0) throw std::runtime_error("No free loopback port");
  // The port is already bound, so `url()` holds from here on. The loop below waits because httplib
  // ignores `stop()` before the server runs, and an early destructor would then wait in `join`
  // forever.
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  // Has to come first: stalled and silent deliveries keep worker threads waiting on this, and the
  // server's thread cannot end, nor `join` return, until those workers are done.
  state_->stop.set_value();
  state_->server->stop();
  state_->thread.join();
}

int HttpServer::port() const { return state_->port; }

std::string HttpServer::url(const std::string& path) const {
  return fmt::format("{}://{}:{}{}", state_->scheme == Scheme::https ? "https" : "http", loopback, port(),
                     path);
}

void HttpServer::serve(const std::string& path, Reply reply) {
  handle(path, [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void HttpServer::handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

std::vector<ServedRequest> HttpServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  // A copy, so the caller can go through it while the server records more.
  return state_->requests;
}

std::vector<std::string> HttpServer::targets() const {
  std::vector<std::string> targets;
  for (const ServedRequest& request : requests()) targets.push_back(request.target);
  return targets;
}

LoopbackSocket bindLoopback(int type) {
  const int socket = ::socket(AF_INET, type, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  // With the port left at 0 the kernel picks a free one, which `getsockname` writes back into
  // `address`. On success the caller owns the socket and has to close it.
  if (bind(socket, generic, length) != 0 || getsockname(socket, generic, &length) != 0) {
    close(socket);
    throw std::runtime_error("No free loopback port");
  }
  return {socket, ntohs(address.sin_port)};
}

DeadPort::DeadPort(Manner manner) {
  const LoopbackSocket bound = bindLoopback();
  sockets_.push_back(bound.socket);
  port_ = bound.port;
  // A port that is bound but not listened on refuses connections, and no one else can take it
  // meanwhile.
  if (manner == Manner::refuses) return;

  // Once the queue of a listening socket is full, further attempts get no answer.
  sockets_.push_back(socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  pollfd queued{.fd = sockets_[0], .events = POLLIN};
  // On Linux a backlog of 0 still admits one connection, so this one fills the queue. The poll
  // waits until it has really arrived there.
  if (listen(sockets_[0], 0) != 0 ||
      connect(sockets_[1], reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      poll(&queued, 1, -1) != 1) {
    throw std::runtime_error("Cannot fill the queue of a port");
  }
}

DeadPort::~DeadPort() {
  for (const int socket : sockets_) close(socket);
}

// Takes the constructor's own connection out of the queue, which makes room for the next attempt.
// The accepted socket is kept so that the destructor closes it.
void DeadPort::wake() { sockets_.push_back(accept(sockets_[0], nullptr, nullptr)); }

std::string DeadPort::url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", loopback, port_, path);
}

// Sleeps in real time, since replies come from other threads. It has no limit of its own: while an
// exchange stays open, it does not return.
void settle(platform::HttpClient& http) {
  for (http.poll(); http.busy(); http.poll()) std::this_thread::sleep_for(1ms);
}

}  // namespace test
