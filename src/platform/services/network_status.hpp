#pragma once

namespace platform {

class NetworkStatus {
 public:
  virtual ~NetworkStatus() = default;

  /// Whether the device is on any network. It sends nothing to find out.
  virtual bool isConnected() const = 0;
};

}  // namespace platform
