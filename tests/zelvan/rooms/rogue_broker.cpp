/*
 * Plays the server's side of an MQTT connection for tests, building and reading the packets by
 * hand. The broker's thread accepts one client, answers its first packet with a CONNACK and then
 * runs the script, which talks through BrokerSide. RogueBroker owns both descriptors; BrokerSide
 * only borrows the connection's.
 */
#include "zelvan/rooms/rogue_broker.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "support/http_server.hpp"

namespace test {
namespace {

// recv may hand over fewer bytes than asked for, hence the loop. A size of 0 succeeds at once, as
// for a packet without a body.
bool readExactly(int socket, char* into, std::size_t size) {
  while (size > 0) {
    const ssize_t got = recv(socket, into, size, 0);
    if (got <= 0) return false;
    into += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

std::string twoBytes(std::size_t number) {
  return {static_cast<char>(number >> 8 & 0xFF), static_cast<char>(number & 0xFF)};
}

}  // namespace

std::string BrokerSide::receive() {
  std::string packet(1, '\0');
  if (!readExactly(socket_, packet.data(), 1)) return {};
  std::size_t remaining = 0;
  // Each byte carries seven bits, the lowest first: 0xC1 0x02 gives 65 + (2 << 7) = 321. At most
  // four bytes are read.
  for (int shift = 0; shift < 28; shift += 7) {
    char byte = 0;
    if (!readExactly(socket_, &byte, 1)) return {};
    packet += byte;
    remaining |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
  }
  const std::size_t start = packet.size();
  packet.resize(start + remaining);
  if (!readExactly(socket_, packet.data() + start, remaining)) return {};
  return packet;
}

bool BrokerSide::send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL makes a write to a closed connection an error instead of a SIGPIPE, which would
    // end the test process.
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// The descriptor stays open, since ~RogueBroker still has to close it.
void BrokerSide::hangUp() { shutdown(socket_, SHUT_RDWR); }

std::string header(unsigned char first, std::size_t remainingLength) {
  std::string bytes(1, static_cast<char>(first));
  do {
    const auto digit = static_cast<unsigned char>(remainingLength % 128);
    remainingLength /= 128;
    bytes += static_cast<char>(remainingLength > 0 ? digit | 0x80 : digit);
  } while (remainingLength > 0);
  return bytes;
}

std::string publishPacket(std::string_view topic, std::string_view payload) {
  return header(0x30, 2 + topic.size() + payload.size()) + twoBytes(topic.size()) + std::string(topic) +
         std::string(payload);
}

std::string subackFor(std::string_view subscribe) {
  // None, once the client has gone.
  if (subscribe.size() < 5) return {};
  // The packet identifier follows the one or two bytes of a short remaining length.
  const std::size_t identifier = (subscribe[1] & 0x80) ? 3 : 2;
  // The length of 3 covers the identifier and one return code, where 0 grants quality of service
  // 0.
  return header(0x90, 3) + std::string(subscribe.substr(identifier, 2)) + '\0';
}

RogueBroker::RogueBroker(Script script) {
  const LoopbackSocket bound = bindLoopback(SOCK_STREAM | SOCK_CLOEXEC);
  listener_ = bound.socket;
  port_ = bound.port;
  if (listen(listener_, 1) != 0) {
    // No destructor runs for a constructor that throws, so the listener is closed here.
    close(listener_);
    throw std::runtime_error("The rogue broker cannot listen");
  }
  thread_ = std::thread([this, script = std::move(script)] {
    connection_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection_ < 0) return;
    BrokerSide client(connection_);
    if (client.receive().empty() || !client.send(header(0x20, 2) + std::string(2, '\0'))) return;
    script(client);
  });
}

RogueBroker::~RogueBroker() {
  // Ends a wait in accept, recv or send.
  shutdown(listener_, SHUT_RDWR);
  if (connection_ >= 0) shutdown(connection_, SHUT_RDWR);
  thread_.join();
  // Closed only after the join, so that the thread cannot use a descriptor number that has been
  // given out again.
  if (connection_ >= 0) close(connection_);
  close(listener_);
}

}  // namespace test
