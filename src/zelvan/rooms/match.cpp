#include "zelvan/rooms/match.hpp"

namespace zelvan::match {
namespace {

constexpr const char* clientIdentifier = "MQQ";

Callback printTo(const platform::Console& console) {
  return [console](const std::string& topic, const std::string& text) {
    console.print("AAA");
    console.print("{}\t{}", topic, text);
  };
}

}  // namespace

std::string defaultServer() { return ZELVAN_BROKER_HOST; }

Room::Room(const platform::Console& console, Options options) : console_(console), opts_(std::move(options)) {
  if (!opts_.callback) opts_.callback = printTo(console);
  callback_ = std::make_shared<Callback>(opts_.callback);
  console_.print("{}", client_.connect(opts_.server, opts_.port, clientIdentifier).value_or("nil"));
}

bool Room::publish(const nlohmann::json& data) {
  const std::string text = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // A reply from inside the callback takes nothing in, or two rooms could keep each other here for ever.
  if (!delivery_.alive() && !deliverWaitingMessages()) return false;
  return report(client_.publish(opts_.address, text));
}

bool Room::subscribe(std::optional<std::string> topic) {
  subscribeAddress_ = std::move(topic).value_or(opts_.address);
  return report(client_.subscribe(*subscribeAddress_));
}

bool Room::deleteRoom() {
  // With nothing to unsubscribe from, only a room that is not connected has something to report.
  const bool unsubscribes = subscribeAddress_ || !connected();
  const bool done = !unsubscribes || report(client_.unsubscribe(subscribeAddress_.value_or("")));
  client_.disconnect();
  opts_.callback = nullptr;
  callback_.reset();
  return done;
}

bool Room::deliverWaitingMessages() {
  const platform::Lifetime room = owner_.lifetime();
  // Held here too, as it may delete the room while it runs.
  const std::shared_ptr<Callback> callback = callback_;
  client_.poll();
  const platform::Owner delivery;
  delivery_ = delivery.lifetime();
  // Only these: a call of the callback that waits on the broker takes in more, which keep for the next
  // publish, or a flood could hold this one here for ever.
  for (std::size_t waiting = client_.waitingMessages(); waiting > 0 && callback_; --waiting) {
    const std::optional<platform::MqttMessage> message = client_.nextMessage();
    if (!message) break;
    (*callback)(message->topic, message->text);
    if (!room.alive()) return false;
  }
  return true;
}

bool Room::report(const platform::MqttClient::Error& error) const {
  if (error) console_.print("{}", *error);
  return !error;
}

}  // namespace zelvan::match
