#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct MqttMessage {
  std::string topic;
  std::string text;
};

/// A connection to a message broker over MQTT 3.1: a clean session with a keep-alive of 60 seconds,
/// without a will or a login, and with everything at quality of service 0. It has no thread or timer
/// and works only inside its calls.
///
/// What it takes in is bounded. A packet from the broker above its limit or with a length that is none,
/// or a message at a quality of service above 0, ends the connection before any of it is read, and the
/// next refusal says why.
class MqttClient {
 public:
  /// Why an operation failed, with the operation's name; nothing when it did not.
  using Error = std::optional<std::string>;

  /// The most that a message's packet may hold after its fixed header: its topic, two bytes of the
  /// topic's length, and its text.
  static constexpr std::size_t largestMessage = std::size_t{16} << 20;
  /// Any other packet from a broker is a few bytes long.
  static constexpr std::size_t largestOtherPacket = 1024;
  /// The memory of the messages waiting to be handed out, their topics and texts with what each costs
  /// beside them, beyond which the periodic work takes in nothing more. A call that waits on the broker, for
  /// its answer or to send, reads on, and drops the messages that find the inbox full.
  static constexpr std::size_t inboxLimit = std::size_t{4} << 20;
  /// How long the periodic work goes on taking in what keeps arriving.
  static constexpr std::chrono::milliseconds pollTime{100};

  /// A broker that keeps a call waiting for longer than `patience` loses the connection.
  explicit MqttClient(std::chrono::milliseconds patience = std::chrono::seconds(3));
  /// Disconnects.
  ~MqttClient();

  [[nodiscard]] Error connect(const std::string& host, int port, const std::string& identifier);
  bool connected() const;
  void disconnect();

  [[nodiscard]] Error publish(const std::string& topic, std::string_view text);
  /// These two return once the broker has confirmed.
  [[nodiscard]] Error subscribe(const std::string& topic);
  [[nodiscard]] Error unsubscribe(const std::string& topic);

  /// The periodic work: takes in what waits on the connection, and pings the broker when it is time.
  /// It takes in messages until `inboxLimit` is reached or for `pollTime`, and leaves the rest on the
  /// connection for the next time.
  void poll();
  /// The oldest message that was taken in and not yet handed out.
  std::optional<MqttMessage> nextMessage();
  /// How many messages were taken in and not yet handed out.
  std::size_t waitingMessages() const;

 private:
  class Session;

  Error perform(std::string_view operation, const std::function<Error(Session&)>& action);

  std::chrono::milliseconds patience_;
  std::unique_ptr<Session> session_;
};

}  // namespace platform
