#pragma once

#include <sys/types.h>

#include <string>

#include "platform/core/temporary_directory.hpp"

namespace test {

/// A real mosquitto broker on a free loopback port. It dies with this object, or with the test's process.
class Broker {
 public:
  enum class Access { anyone, nobody };

  /// Throws when the broker is not installed or does not start.
  explicit Broker(Access access = Access::anyone);
  ~Broker() { kill(); }

  int port() const { return port_; }
  /// From here on it accepts connections and bytes, as the kernel does that for it, and answers nothing.
  void freeze() const;
  void kill();

  /// The broker's account of every packet.
  std::string log() const;
  /// Waits until the log holds the text, and tells whether it came to.
  [[nodiscard]] bool logs(const std::string& text) const;

 private:
  bool start(Access access);
  bool running() const;

  platform::TemporaryDirectory directory_;
  int port_ = 0;
  pid_t process_ = 0;
};

}  // namespace test
