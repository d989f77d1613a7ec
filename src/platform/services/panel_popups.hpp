#pragma once

#include "platform/services/popups.hpp"

namespace platform {

class Platform;

/// The desktop can neither post nor rate. It offers to copy the message, with the action "copied" or
/// "cancelled", and names the stores in which the application can be rated.
class PanelPopups final : public Popups {
 public:
  explicit PanelPopups(Platform& platform) : platform_(platform) {}

  void share(const Owner& owner, const ShareRequest& request,
             std::function<void(const PopupEvent&)> listener) override;
  void rate(const RatingRequest& request) override;

 private:
  Platform& platform_;
};

}  // namespace platform
