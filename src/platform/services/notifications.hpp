#pragma once

#include <chrono>
#include <map>
#include <string>

#include "platform/core/listeners.hpp"

namespace platform {

struct Notification {
  std::string alert;
  /// A file of the resource directory; empty for none.
  std::string sound;
  std::map<std::string, std::string> custom;

  friend bool operator==(const Notification&, const Notification&) = default;
};

/// Local notifications.
class Notifications {
 public:
  virtual ~Notifications() = default;

  /// They hear each notification once, when it arrives.
  Listeners<void(const Notification&)> listeners;

  /// The delay is calendar time, and passes while the application is closed too.
  virtual void schedule(std::chrono::duration<double> delay, Notification notification) = 0;
};

}  // namespace platform
