#pragma once

#include "platform/core/listeners.hpp"
#include "platform/services/panel.hpp"
#include "platform/services/social_login.hpp"

namespace platform {

/// A desktop has no social network. Its login always succeeds, and its one dialog offers to copy the
/// message to the clipboard: nothing is sent anywhere.
class LocalSocialLogin final : public SocialLogin {
 public:
  explicit LocalSocialLogin(Platform& platform) : platform_(platform), dialog_(platform) {}

  void login(const std::string& appId, const Owner& owner, Listener listener) override;
  void showDialog(const std::string& dialog, const std::string& message) override;

 private:
  void copy(const std::string& message);
  void endDialog(const std::string& response);

  Platform& platform_;
  Listeners<void(const SocialAnswer&)> listeners_;
  Subscription latestLogin_;
  PanelSlot dialog_;
  Owner owner_;
};

}  // namespace platform
