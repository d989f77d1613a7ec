#pragma once

#include <string>

namespace zelvan {

/// Where the social network is.
struct SocialNetwork {
  /// The one that the SDK was built for.
  static SocialNetwork fromBuildSettings();

  /// Ends in "1.1/".
  std::string restBase;
  std::string requestTokenAddress;
  std::string authorizeAddress;
  std::string accessTokenAddress;
  /// In lower case. The authorisation may lead through this host and its subdomains, and no other.
  std::string domain;
};

/// An application that is registered with the social network.
struct Consumer {
  std::string consumer_key;
  std::string consumer_secret;
  std::string callback_url;
};

}  // namespace zelvan
