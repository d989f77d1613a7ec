#pragma once

#include "platform/services/network_status.hpp"

namespace platform {

/// Connected while any interface but the loopback is running.
class DesktopNetworkStatus final : public NetworkStatus {
 public:
  bool isConnected() const override;
};

}  // namespace platform
