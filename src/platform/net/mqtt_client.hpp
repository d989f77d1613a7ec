#pragma once

#include <chrono>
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
class MqttClient {
 public:
  /// Why an operation failed, with the operation's name; nothing when it did not.
  using Error = std::optional<std::string>;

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
  void poll();
  /// The oldest message that was taken in and not yet handed out.
  std::optional<MqttMessage> nextMessage();

 private:
  class Session;

  Error perform(std::string_view operation, const std::function<Error(Session&)>& action);

  std::chrono::milliseconds patience_;
  std::unique_ptr<Session> session_;
};

}  // namespace platform
