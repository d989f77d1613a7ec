#pragma once

#include "platform/services/alerts.hpp"

namespace platform {

class Platform;

/// The desktop's alerts. A later one lies over an earlier one.
class PanelAlerts final : public Alerts {
 public:
  explicit PanelAlerts(Platform& platform) : platform_(platform) {}

  void show(const Owner& owner, Alert alert) override;

 private:
  Platform& platform_;
};

}  // namespace platform
