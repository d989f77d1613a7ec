#include "platform/net/mqtt_client.hpp"

#include <fmt/format.h>
#include <mosquitto.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <utility>

#include "platform/net/resolver.hpp"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int keepAliveSeconds = 60;
constexpr int atMostOnce = 0;

MqttClient::Error errorOf(int status) {
  if (status == MOSQ_ERR_SUCCESS) return std::nullopt;
  return mosquitto_strerror(status);
}

mosquitto* newHandle(const std::string& identifier, void* owner) {
  [[maybe_unused]] static const int initialised = mosquitto_lib_init();
  return mosquitto_new(identifier.c_str(), /*clean_session=*/true, owner);
}

}  // namespace

/// One attempt at a connection and, if it succeeds, the life of that connection. The library's own
/// loop and its blocking connect are not used, as neither can be held to a deadline.
class MqttClient::Session {
 public:
  explicit Session(const std::string& identifier) : handle_(newHandle(identifier, this), mosquitto_destroy) {
    if (!handle_) return;
    mosquitto_int_option(handle(), MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V31);
    mosquitto_int_option(handle(), MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_connect_callback_set(handle(), [](mosquitto*, void* self, int refusal) {
      of(self).confirmed_ = true;
      of(self).refusal_ = refusal;
    });
    mosquitto_subscribe_callback_set(
        handle(), [](mosquitto*, void* self, int, int, const int*) { of(self).confirmed_ = true; });
    mosquitto_unsubscribe_callback_set(handle(),
                                       [](mosquitto*, void* self, int) { of(self).confirmed_ = true; });
    mosquitto_message_callback_set(handle(), [](mosquitto*, void* self, const mosquitto_message* message) {
      const auto* text = static_cast<const char*>(message->payload);
      of(self).inbox.push_back({message->topic, {text, text + message->payloadlen}});
    });
  }

  mosquitto* handle() const { return handle_.get(); }
  bool open() const { return handle_ != nullptr; }
  void close() { handle_.reset(); }

  Error connect(const std::string& address, int port, Clock::time_point deadline) {
    Error error =
        request(mosquitto_connect_async(handle(), address.c_str(), port, keepAliveSeconds), deadline);
    if (refusal_ != 0) error = mosquitto_connack_string(refusal_);
    if (error) close();
    return error;
  }

  /// Sends off what a call of the library has queued; `status` is that call's result.
  Error send(int status, Clock::time_point deadline) {
    if (status != MOSQ_ERR_SUCCESS) return failure(status);
    return exchangeUntil([this] { return !mosquitto_want_write(handle()); }, deadline);
  }

  /// The same, and then waits for the broker's confirmation.
  Error request(int status, Clock::time_point deadline) {
    if (status != MOSQ_ERR_SUCCESS) return failure(status);
    confirmed_ = false;
    return exchangeUntil([this] { return confirmed_; }, deadline);
  }

  void poll(Clock::time_point deadline) {
    // A read takes in one packet. The deadline is for a broker that never runs dry.
    int status = MOSQ_ERR_SUCCESS;
    while (status == MOSQ_ERR_SUCCESS && Clock::now() < deadline && await(POLLIN, {}) != 0) {
      status = mosquitto_loop_read(handle(), 1);
    }
    // Only now, or the unread answer to the last ping would count as missing.
    if (status == MOSQ_ERR_SUCCESS) status = mosquitto_loop_misc(handle());
    if (status != MOSQ_ERR_SUCCESS || mosquitto_socket(handle()) < 0) close();
  }

  std::deque<MqttMessage> inbox;

 private:
  static Session& of(void* self) { return *static_cast<Session*>(self); }

  /// Those of the events that came about in that time, together with any fault of the socket.
  short await(short events, Clock::duration time) const {
    pollfd socket{.fd = mosquitto_socket(handle()), .events = events};
    ::poll(&socket, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(time).count()));
    return socket.revents;
  }

  Error exchangeUntil(const std::function<bool()>& done, Clock::time_point deadline) {
    while (!done()) {
      const Clock::duration left = deadline - Clock::now();
      if (left <= Clock::duration::zero()) {
        close();
        return "The broker does not answer.";
      }
      const short ready = await(mosquitto_want_write(handle()) ? POLLIN | POLLOUT : POLLIN, left);
      int status = MOSQ_ERR_SUCCESS;
      if (ready & POLLOUT) status = mosquitto_loop_write(handle(), 1);
      if (status == MOSQ_ERR_SUCCESS && (ready & ~POLLOUT)) status = mosquitto_loop_read(handle(), 1);
      if (status != MOSQ_ERR_SUCCESS) return failure(status);
    }
    return std::nullopt;
  }

  /// A request that the library turns down leaves the connection usable; any other failure ends it.
  Error failure(int status) {
    Error error = errorOf(status);
    if (status != MOSQ_ERR_INVAL && status != MOSQ_ERR_MALFORMED_UTF8 && status != MOSQ_ERR_PAYLOAD_SIZE)
      close();
    return error;
  }

  std::unique_ptr<mosquitto, void (*)(mosquitto*)> handle_;
  bool confirmed_ = false;
  int refusal_ = 0;
};

MqttClient::MqttClient(std::chrono::milliseconds patience) : patience_(patience) {}

MqttClient::~MqttClient() { disconnect(); }

MqttClient::Error MqttClient::connect(const std::string& host, int port, const std::string& identifier) {
  disconnect();
  const Clock::time_point deadline = Clock::now() + patience_;
  Error error = "The host is unknown.";
  for (const std::string& address : resolveHost(host, deadline)) {
    session_ = std::make_unique<Session>(identifier);
    error = session_->connect(address, port, deadline);
    if (!error) return std::nullopt;
  }
  return fmt::format("MQTT connect to {}:{}: {}", host, port, *error);
}

bool MqttClient::connected() const { return session_ && session_->open(); }

void MqttClient::disconnect() {
  if (!connected()) return;
  // Closing a socket with unread data resets it, which could cost the broker our last packets.
  poll();
  if (connected()) mosquitto_disconnect(session_->handle());
  session_->close();
}

MqttClient::Error MqttClient::publish(const std::string& topic, std::string_view text) {
  const int size = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
  return perform("publish", [&](Session& session) {
    return session.send(mosquitto_publish(session.handle(), nullptr, topic.c_str(), size, text.data(),
                                          atMostOnce, /*retain=*/false),
                        Clock::now() + patience_);
  });
}

MqttClient::Error MqttClient::subscribe(const std::string& topic) {
  return perform("subscribe", [&](Session& session) {
    return session.request(mosquitto_subscribe(session.handle(), nullptr, topic.c_str(), atMostOnce),
                           Clock::now() + patience_);
  });
}

MqttClient::Error MqttClient::unsubscribe(const std::string& topic) {
  return perform("unsubscribe", [&](Session& session) {
    return session.request(mosquitto_unsubscribe(session.handle(), nullptr, topic.c_str()),
                           Clock::now() + patience_);
  });
}

void MqttClient::poll() {
  if (connected()) session_->poll(Clock::now() + patience_);
}

std::optional<MqttMessage> MqttClient::nextMessage() {
  if (!session_ || session_->inbox.empty()) return std::nullopt;
  MqttMessage message = std::move(session_->inbox.front());
  session_->inbox.pop_front();
  return message;
}

MqttClient::Error MqttClient::perform(std::string_view operation,
                                      const std::function<Error(Session&)>& action) {
  const Error error = connected() ? action(*session_) : "The client is not connected.";
  if (!error) return std::nullopt;
  return fmt::format("MQTT {}: {}", operation, *error);
}

}  // namespace platform
