#include "zelvan/ads/network_ads.hpp"

#include "platform/display/text.hpp"

namespace zelvan {
namespace {

using platform::AdEvent;

constexpr int maxRetries = 3;
constexpr std::string_view connectivityFailure =
    "The ad request was unsuccessful due to network connectivity.";
/// Far below any screen; the network moves the ad up to the bottom edge.
constexpr double belowScreen = 10000;

}  // namespace

void NetworkAds::admobInit(const std::string& unitId) {
  admobPlugin = services_.adsPlugin;
  provider = "admob";
  adIsLoading = false;
  adMobErrors = 0;
  adLoaded = false;
  admobPlugin->init(provider, unitId, owner_, [this](const AdEvent& event) { adListener(event); });
}

void NetworkAds::adListener(const AdEvent& event) {
  console_.print("Message received from the ads library: \t{}\t{}", event.response, event.isError);
  if (event.isError) {
    after(3000ms, [this] { retry(); });
  } else if (adIsLoading) {
    adIsLoading = false;
  } else {
    releaseAfter(1000ms);
  }
  if (event.response == connectivityFailure) adLoaded = true;
}

void NetworkAds::retry() {
  if (adMobErrors < maxRetries) {
    cAdmob();
    ++adMobErrors;
  }
  if (adMobErrors > 1) releaseAfter(2000ms);
}

void NetworkAds::releaseAfter(platform::Duration delay) {
  after(delay, [this] { adLoaded = true; });
}

void NetworkAds::preloadInterstitial(const std::string& unitId) {
  if (settings_.isSimulator() || !services_.network->isConnected()) return;
  if (!admobPlugin) admobInit(unitId);

  const bool loaded = admobPlugin->isInterstitialLoaded();
  console_.print("PRELOAD \t{}\t,\t{}", adIsLoading, loaded);
  if (!loaded) {
    adLoaded = true;
    loadInterstitial(unitId);
  }
}

void NetworkAds::loadInterstitial(const std::string& unitId) {
  adIsLoading = true;
  admobPlugin->load(AdUnit::interstitial, unitId, /*testMode=*/false);
}

void NetworkAds::adHide() {
  if (currentAdUnit == AdUnit::banner && admobPlugin) admobPlugin->hideBanner();
}

void NetworkAds::admobAd(AdUnit unit, const std::string& unitId, bool onTop) {
  if (!services_.network->isConnected()) return;
  if (!admobPlugin) admobInit(unitId);
  adLoaded = settings_.isSimulator();
  if (settings_.isSimulator()) return;

  adHide();
  request_ = {unit, unitId, onTop};
  currentAdUnit = unit;
  if (unit == AdUnit::interstitial && !admobPlugin->isInterstitialLoaded()) loadInterstitial(unitId);
  cAdmob();
}

void NetworkAds::cAdmob() {
  if (!request_) return;
  if (request_->unit == AdUnit::interstitial) {
    if (!admobPlugin->isInterstitialLoaded()) {
      after(500ms, [this] { cAdmob(); });
      return;
    }
    adIsLoading = false;
  }

  // The host may have changed the unit meanwhile.
  const AdUnit unit = currentAdUnit.value_or(request_->unit);
  const platform::Vec2 origin = platform_.screen().origin();
  if (unit == AdUnit::interstitial) releaseAfter(2000ms);
  admobPlugin->show(unit, {origin.x, request_->onTop ? origin.y : belowScreen}, request_->unitId);
}

void NetworkAds::getVungle(const std::string& applicationId) {
  const platform::Handle status =
      nodes_.keep(addText(platform_.overlay.view, {platform::contentCentre.x, 500}, "aaaaaaa",
                          {.font = "systemFontBold", .size = 22}));
  services_.adsPlugin->init("vungle", applicationId, owner_, [this, status](const AdEvent& event) {
    if (event.type == AdEvent::Type::adStart && event.isError) {
      if (status) status->setText("Downloading video ad ...");
      showVideoSoon();
    } else if (event.type == AdEvent::Type::adEnd) {
      if (status) status->setText("Hope you enjoyed the video!");
    } else {
      console_.print("Received event: type={} isError={} response={:?}",
                     event.type == AdEvent::Type::adStart ? "adStart" : "none", event.isError,
                     event.response);
    }
  });
  showVideoSoon();
}

void NetworkAds::showVideoSoon() {
  after(5000ms, [this] { services_.adsPlugin->showVideo(/*backButtonEnabled=*/true); });
}

}  // namespace zelvan
