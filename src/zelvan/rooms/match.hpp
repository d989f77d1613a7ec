#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/console.hpp"
#include "platform/core/lifetime.hpp"
#include "platform/net/mqtt_client.hpp"

namespace zelvan::match {

/// The broker that the SDK was built for.
std::string defaultServer();

using Callback = std::function<void(const std::string& topic, const std::string& text)>;

struct Options {
  std::string server = defaultServer();
  int port = 1883;
  /// The room's topic.
  std::string address = "mainroom";
  /// Hears every incoming message. Without one, messages are printed.
  Callback callback;
  /// Whatever else the host wants to keep with the room.
  nlohmann::json extra = nlohmann::json::object();
};

/// One connection to a message broker, on which JSON messages go to the room's topic. It has no timer:
/// messages arrive, and the connection is kept alive, only while `publish` runs.
///
/// An operation that fails prints why and answers false.
class Room {
 public:
  /// Connects, and prints the error, or "nil" when there was none.
  explicit Room(const platform::Console& console, Options options = {});

  const Options& opts() const { return opts_; }
  const std::optional<std::string>& subscribeAddress() const { return subscribeAddress_; }
  bool connected() const { return client_.connected(); }

  /// First hands the waiting messages that the client takes in (see `platform::MqttClient::poll`) to the
  /// callback, which may use the room and even destroy it. What the callback's own calls take in waits for
  /// the next publish.
  bool publish(const nlohmann::json& data);
  /// Without a topic, to the room's own.
  bool subscribe(std::optional<std::string> topic = {});
  /// Unsubscribes and disconnects for good.
  bool deleteRoom();

 private:
  /// Tells whether the room still exists afterwards.
  bool deliverWaitingMessages();
  bool report(const platform::MqttClient::Error& error) const;

  platform::Console console_;
  Options opts_;
  std::shared_ptr<Callback> callback_;
  platform::MqttClient client_;
  std::optional<std::string> subscribeAddress_;
  /// Alive while messages are being handed to the callback.
  platform::Lifetime delivery_;
  platform::Owner owner_;
};

}  // namespace zelvan::match
