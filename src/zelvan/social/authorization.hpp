#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/web/web_popup.hpp"
#include "zelvan/social/oauth_client.hpp"

namespace zelvan {

/// The three-legged authorisation: a request token, the network's page in the web popup, and the
/// exchange of the page's verifier for the user's credentials.
class Authorization {
 public:
  /// Exactly one of them is called for each `begin`.
  struct Hooks {
    std::function<void(const Credentials&)> onGranted;
    std::function<void()> onCancelled;
    /// The reason holds no secret.
    std::function<void(const std::string& reason)> onFailed;
  };

  Authorization(OAuthClient& client, platform::WebPopup& popup) : client_(client), popup_(popup) {}

  /// Tells whether the popup has opened; if not, it has failed already. One at a time.
  bool begin(Hooks hooks);

 private:
  struct Pending {
    RequestToken requestToken;
    Hooks hooks;
  };

  bool authorizationCallbackListener(const std::string& address);
  void exchange(const Pending& pending, const std::string& verifier);

  OAuthClient& client_;
  platform::WebPopup& popup_;
  std::optional<Pending> pending_;
  platform::Owner owner_;
};

}  // namespace zelvan
