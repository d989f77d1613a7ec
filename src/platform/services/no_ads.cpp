/*
 * Stores one refusal for each network at init and schedules it again whenever that network is
 * asked for an ad.
 */
#include "platform/services/no_ads.hpp"

#include "platform/display/stage.hpp"

namespace platform {
namespace {

constexpr const char* noAd = "No ad is available.";

}  // namespace

void NoAdsPlugin::init(const std::string& network, const std::string&, const Owner& owner,
                       std::function<void(const AdEvent&)> listener) {
  // A second init replaces the network's listener. The lifetime is checked when the refusal runs,
  // as the owner may have ended meanwhile.
  refusals_[network] = [lifetime = owner.lifetime(), listener = std::move(listener)] {
    if (lifetime.alive()) listener({.response = noAd, .isError = true});
  };
  refuse(network);
}

void NoAdsPlugin::refuse(const std::string& network) {
  if (refusals_.contains(network)) stage_.after(1ms, refusals_[network]);
}

void NoFullScreenAds::showFullScreen() { console_.print("{}", noAd); }

}  // namespace platform
