#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace test {

/// A broker's end of one connection, as a broker of its own speaks it.
class BrokerSide {
 public:
  explicit BrokerSide(int socket) : socket_(socket) {}

  /// The client's next packet whole, its fixed header included; empty once the client has gone.
  std::string receive();
  /// Tells whether the client still takes bytes.
  bool send(std::string_view bytes);
  void hangUp();

 private:
  int socket_;
};

/// A fixed header: the first byte and the remaining length.
std::string header(unsigned char first, std::size_t remainingLength);
/// A message at quality of service 0.
std::string publishPacket(std::string_view topic, std::string_view payload);
/// The confirmation of a SUBSCRIBE that the client sent, or nothing for a packet that is none.
std::string subackFor(std::string_view subscribe);

/// A broker on a free loopback port that takes one client, confirms its CONNECT, and then does what the
/// test tells it, on a thread of its own. Its destruction cuts the connection and waits for that thread.
class RogueBroker {
 public:
  using Script = std::function<void(BrokerSide&)>;

  explicit RogueBroker(Script script);
  ~RogueBroker();

  int port() const { return port_; }

 private:
  int listener_ = -1;
  std::atomic<int> connection_ = -1;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace test
