#include "zelvan/social/social_network.hpp"

namespace zelvan {

SocialNetwork SocialNetwork::fromBuildSettings() {
  return {.restBase = ZELVAN_SOCIAL_REST_BASE,
          .requestTokenAddress = ZELVAN_SOCIAL_REQUEST_TOKEN_ADDRESS,
          .authorizeAddress = ZELVAN_SOCIAL_AUTHORIZE_ADDRESS,
          .accessTokenAddress = ZELVAN_SOCIAL_ACCESS_TOKEN_ADDRESS,
          .domain = ZELVAN_SOCIAL_DOMAIN};
}

}  // namespace zelvan
