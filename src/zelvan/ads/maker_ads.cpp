#include "zelvan/ads/maker_ads.hpp"

namespace zelvan {
namespace {

using namespace platform;

constexpr std::string_view closeAddress = "pelmit:close";
/// Where an ad's view slides in from.
constexpr double startY = 470;
constexpr auto pushInterval = 280'000ms;

}  // namespace

void MakerAds::getAd() {
  getText(cloud_.addressOf("addecision/"), [this](const std::string& decision) {
    console_.print("{}", decision);
    if (decision == "revmob") {
      showFullScreenAd();
    } else if (decision == "quilbo") {
      _getAd();
    } else if (decision == "vungle") {
      networkAds_.getVungle(config_.videoAppId);
    }
  });
}

void MakerAds::showFullScreenAd() {
  FullScreenAds& package = *services_.fullScreenAds;
  if (!fullScreenAdsLoaded_) {
    fullScreenAdsLoaded_ = true;
    package.start({{"Android", config_.fullScreenAndroidId}, {"iPhone OS", ""}});
    package.setAudience({.minAge = 18, .maxAge = 45, .interests = {"weed", "utilities", "games"}});
    AdLink = package.createAdLink();
  }
  package.showFullScreen();
}

bool MakerAds::openAdLink() {
  if (const auto* link = std::get_if<FullScreenAds::Link>(&AdLink)) {
    services_.fullScreenAds->openAdLink(*link);
    return true;
  }
  const auto* address = std::get_if<std::string>(&AdLink);
  return address && links_.open(*address);
}

void MakerAds::_getAd(const AdOptions& options) {
  if (options.notification) {
    notifications_.onNotification(*options.notification);
    return;
  }
  if (adtimerstop) return;

  getText(cloud_.addressOf(AD_NETWORK_LINK), [this](const std::string& html) {
    console_.print("{}", html);
    try {
      show(readAdPage(html));
    } catch (const BadAdPage& fault) {
      console_.print("Ad page not shown: {}", fault.what());
    }
  });
}

void MakerAds::show(const AdPage& ad) {
  AdLink = {};
  if (ad.adlink) AdLink = *ad.adlink;

  const Bounds screen = platform_.screen().bounds();
  switch (ad.ad_type) {
    case AdType::banner: {
      const double height = screen.width() * ad.aspect;
      showInView(ad, {0, screen.height() - height}, {screen.width(), height});
      break;
    }
    case AdType::fullScreen: showInView(ad, {screen.left, contentCentre.y}, screen.size()); break;
    case AdType::push: schedulePush(ad); break;
    case AdType::unknown: break;
  }
}

void MakerAds::showInView(const AdPage& ad, Vec2 restingPlace, Size size) {
  const std::string content = cloud_.addressOf("ads/", ad.ad_id);
  const bool allLinksLeave = ad.adtarget == "_blank";

  WebView& view = services_.webViews->create({restingPlace.x + contentCentre.x, startY}, size, {0.5, 0.5});
  nodes_.keep(view).setBackground(false);
  view.request(content);
  const auto firstPage = std::make_shared<FirstPage>(view, console_);
  view.onRequest = [this, &view, firstPage, content, allLinksLeave, restingPlace](const WebEvent& event) {
    firstPage->hear(event);
    const auto resumeAds = [this] { adtimerstop = false; };
    if (event.url == closeAddress) {
      view.remove();
    } else if (event.url == content) {
      view.tween({.y = restingPlace.y}, 1000ms).then(resumeAds);
    } else if (event.url && (isStoreLink(*event.url) || allLinksLeave)) {
      if (links_.follow(*event.url, 5000ms)) {
        fadeAway(view, resumeAds);
        return false;
      }
    } else if (event.url) {
      view.alpha = 0;
    }
    if (event.type) console_.print("The event.type is {}", *event.type);
    return true;
  };
}

void MakerAds::schedulePush(const AdPage& ad) {
  if (lastPush != -1) return;
  Notification push{.alert = ad.imagelink};
  if (ad.adlink) push.custom["url"] = *ad.adlink;
  services_.notifications->schedule(std::chrono::duration<double>(ad.aspect), std::move(push));

  pushListener_.cancel();
  pushListener_ = services_.notifications->listeners.add(
      owner_, [this](const Notification& event) { notifications_.onNotification(event); });
  lastPush = 1;
  after(pushInterval, [this] { lastPush = -1; });
}

}  // namespace zelvan
