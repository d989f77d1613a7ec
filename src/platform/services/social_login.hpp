#pragma once

#include <functional>
#include <string>

#include "platform/core/lifetime.hpp"

namespace platform {

struct SocialAnswer {
  enum class Kind { login, loginFailed, loginCancelled, logout, dialogEnded };

  Kind kind = Kind::login;
  /// How a dialog ended.
  std::string response;
};

/// A social network's own login and dialogs.
class SocialLogin {
 public:
  using Listener = std::function<void(const SocialAnswer&)>;

  virtual ~SocialLogin() = default;

  /// The listener hears, in later frames, how this login and the dialogs after it end, until the next
  /// login or the end of its owner.
  virtual void login(const std::string& appId, const Owner& owner, Listener listener) = 0;
  /// `dialog` is the network's name for it, such as "apprequests".
  virtual void showDialog(const std::string& dialog, const std::string& message) = 0;
};

}  // namespace platform
