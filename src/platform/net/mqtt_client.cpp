#include "platform/net/mqtt_client.hpp"

#include <fmt/format.h>
#include <mosquitto.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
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

/// The kernel may give less.
constexpr int receiveBuffer = 1 << 20;

constexpr unsigned publishType = 3;
constexpr unsigned qualityOfServiceBits = 0x06;

/// The refusal of an operation on a closed connection, with the reason why this end closed it, if it did.
std::string notConnected(const MqttClient::Error& ending) {
  return ending ? fmt::format("The client is not connected: {}", *ending) : "The client is not connected.";
}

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
    mosquitto_message_callback_set(
        handle(), [](mosquitto*, void* self, const mosquitto_message* message) { of(self).take(*message); });
  }

  mosquitto* handle() const { return handle_.get(); }
  bool open() const { return handle_ != nullptr; }
  void close() { handle_.reset(); }
  /// Why this end closed the connection, when it did for something that the broker sent.
  const Error& ending() const { return ending_; }

  Error connect(const std::string& address, int port, Clock::time_point deadline) {
    const int status = mosquitto_connect_async(handle(), address.c_str(), port, keepAliveSeconds);
    // The start of a header that waits unread for its rest (see `vet`) keeps charged to the socket the
    // whole of the kernel's buffer that it came in. With the socket's default size that can close the
    // window to its rest for ever; a size that holds several such buffers keeps it open.
    if (status == MOSQ_ERR_SUCCESS) {
      setsockopt(mosquitto_socket(handle()), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    Error error = request(status, deadline);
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
    int status = MOSQ_ERR_SUCCESS;
    while (status == MOSQ_ERR_SUCCESS && inboxRoom() && Clock::now() < deadline && await(POLLIN, {}) != 0 &&
           vet() == Intake::ready) {
      status = takeIn();
    }
    if (!open()) return;
    // Only now, or the unread answer to the last ping would count as missing.
    if (status == MOSQ_ERR_SUCCESS) status = mosquitto_loop_misc(handle());
    if (status != MOSQ_ERR_SUCCESS || mosquitto_socket(handle()) < 0) close();
  }

  std::optional<MqttMessage> nextMessage() {
    if (inbox_.empty()) return std::nullopt;
    MqttMessage message = std::move(inbox_.front());
    inbox_.pop_front();
    inboxBytes_ -= cost(message);
    return message;
  }

  std::size_t waitingMessages() const { return inbox_.size(); }

 private:
  static Session& of(void* self) { return *static_cast<Session*>(self); }

  /// Whether the library may read on, as far as the next packet's fixed header tells.
  enum class Intake { ready, waiting, refused };

  /// The packet that the library has begun to read, or may begin to read next.
  struct Packet {
    bool message;
    /// Its fixed header included.
    std::size_t size;
  };

  static std::size_t cost(const MqttMessage& message) {
    return sizeof message + message.topic.size() + message.text.size();
  }

  bool inboxRoom() const { return inboxBytes_ < inboxLimit; }

  void take(const mosquitto_message& message) {
    messageRead_ = true;
    if (!inboxRoom()) return;
    const auto* text = static_cast<const char*>(message.payload);
    inbox_.push_back({message.topic, {text, text + message.payloadlen}});
    inboxBytes_ += cost(inbox_.back());
  }

  /// The library sets no limit on what a broker sends, and allocates at once what a packet's header
  /// announces. So it reads only a packet whose header was seen here first. Each of its reads takes in a
  /// part of one packet at most, as nothing of a quality of service above 0 waits in its queues: a
  /// message is read as it comes, and its end shows in the library's callback; another packet only once
  /// it waits whole on the socket, so that it too is read to its end and no further.
  Intake vet() {
    const int socket = mosquitto_socket(handle());
    if (!packet_) {
      std::array<unsigned char, 5> header{};
      const ssize_t got = recv(socket, header.data(), header.size(), MSG_PEEK | MSG_DONTWAIT);
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Intake::waiting;
      // The end of the connection, or a fault of it, which the library reports.
      if (got <= 0) return Intake::ready;
      std::size_t remaining = 0;
      std::size_t end = 1;
      for (;; ++end) {
        if (end == header.size())
          return refuse("the broker sent a packet whose length goes on past four bytes.");
        if (end == static_cast<std::size_t>(got)) return restToCome();
        remaining |= std::size_t{header[end] & 0x7Fu} << (7 * (end - 1));
        if ((header[end] & 0x80) == 0) break;
      }
      const bool message = header[0] >> 4 == publishType;
      if (message && (header[0] & qualityOfServiceBits) != 0) {
        return refuse(fmt::format("the broker sent a message at quality of service {}, and 0 was asked for.",
                                  (header[0] & qualityOfServiceBits) >> 1));
      }
      const std::size_t limit = message ? largestMessage : largestOtherPacket;
      if (remaining > limit) {
        return refuse(fmt::format("the broker sent a packet of {} bytes, above the limit of {} bytes.",
                                  remaining, limit));
      }
      packet_ = Packet{.message = message, .size = end + 1 + remaining};
    }
    if (packet_->message) return Intake::ready;
    int waiting = 0;
    ioctl(socket, FIONREAD, &waiting);
    return static_cast<std::size_t>(waiting) >= packet_->size ? Intake::ready : restToCome();
  }

  /// Once the broker has closed its side, the library reads what is there and reports the end.
  Intake restToCome() const {
    return (await(POLLRDHUP, {}) & (POLLRDHUP | POLLHUP | POLLERR)) != 0 ? Intake::ready : Intake::waiting;
  }

  /// One read of the library: a part of one packet, or the rest of it.
  int takeIn() {
    messageRead_ = false;
    const int status = mosquitto_loop_read(handle(), 1);
    if (packet_ && (!packet_->message || messageRead_)) packet_.reset();
    // The library takes the end of the connection inside a packet's body for a system error with no
    // error number, whose text would be "Success".
    if (status == MOSQ_ERR_ERRNO && errno == 0) return MOSQ_ERR_CONN_LOST;
    return status;
  }

  Intake refuse(std::string reason) {
    ending_ = std::move(reason);
    close();
    return Intake::refused;
  }

  /// Those of the events that came about in that time, together with any fault of the socket.
  short await(short events, Clock::duration time) const {
    pollfd socket{.fd = mosquitto_socket(handle()), .events = events};
    ::poll(&socket, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(time).count()));
    return socket.revents;
  }

  /// It reads on past a full inbox, as the broker's answer may come after any number of messages.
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
      if (status == MOSQ_ERR_SUCCESS && (ready & ~POLLOUT)) {
        switch (vet()) {
          case Intake::ready: status = takeIn(); break;
          // The rest of a header or of a short packet is on its way.
          case Intake::waiting: await(0, std::chrono::milliseconds(1)); break;
          case Intake::refused: return notConnected(ending_);
        }
      }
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
  std::deque<MqttMessage> inbox_;
  std::size_t inboxBytes_ = 0;
  std::optional<Packet> packet_;
  bool messageRead_ = false;
  Error ending_;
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
  if (connected()) session_->poll(Clock::now() + pollTime);
}

std::optional<MqttMessage> MqttClient::nextMessage() {
  if (!session_) return std::nullopt;
  return session_->nextMessage();
}

std::size_t MqttClient::waitingMessages() const { return session_ ? session_->waitingMessages() : 0; }

MqttClient::Error MqttClient::perform(std::string_view operation,
                                      const std::function<Error(Session&)>& action) {
  const Error error = connected() ? action(*session_) : notConnected(session_ ? session_->ending() : Error());
  if (!error) return std::nullopt;
  return fmt::format("MQTT {}: {}", operation, *error);
}

}  // namespace platform
