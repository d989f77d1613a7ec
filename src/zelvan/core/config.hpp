#pragma once

#include <string>

namespace zelvan {

/// The SDK's addresses and identifiers.
struct Config {
  /// The settings of the build.
  static Config built();

  /// The maker's ad and catalogue service; it ends in "/".
  std::string serverAddress;
  /// A well-known web host, which `isConnected` tries to reach.
  std::string probeHost;
  int probePort = 80;
  /// The application's identifiers at the outside ad networks.
  std::string fullScreenAndroidId;
  std::string videoAppId;
  /// Goes with a daily message that the user shares.
  std::string shareLink;
  std::string nookAppNumber;
};

}  // namespace zelvan
