#pragma once

#include <optional>
#include <variant>

#include "zelvan/ads/ad_page.hpp"
#include "zelvan/ads/network_ads.hpp"
#include "zelvan/core/cloud.hpp"
#include "zelvan/retention/local_notifications.hpp"

namespace zelvan {

struct AdOptions {
  /// Such as the one that launched the application.
  std::optional<platform::Notification> notification;
};

/// The maker's ad service, quilbo: it decides which network serves the host, and has ads of its own.
class MakerAds : public Feature {
 public:
  MakerAds(const Context& context, const Cloud& cloud, OutsideLinks& links, NetworkAds& networkAds,
           LocalNotifications& notifications)
      : Feature(context),
        cloud_(cloud),
        links_(links),
        networkAds_(networkAds),
        notifications_(notifications) {}

  /// What the exit prompt opens: the full-screen package's link or an ad page's address, whichever came last.
  std::variant<std::monostate, platform::FullScreenAds::Link, std::string> AdLink;
  /// While it is true, no ad page is asked for.
  bool adtimerstop = false;
  /// -1 when a push ad may be scheduled, 1 for a while after one was.
  int lastPush = -1;

  /// Shows an ad of the network that the service chooses.
  void getAd();
  /// Shows an ad of the service itself; or, given a notification, what that leads to.
  void _getAd(const AdOptions& options = {});

  bool fullScreenAdsLoaded() const { return fullScreenAdsLoaded_; }
  /// Tells whether there was anything to open.
  bool openAdLink();

 private:
  void showFullScreenAd();
  void show(const AdPage& ad);
  void showInView(const AdPage& ad, platform::Vec2 restingPlace, platform::Size size);
  void schedulePush(const AdPage& ad);

  const Cloud& cloud_;
  OutsideLinks& links_;
  NetworkAds& networkAds_;
  LocalNotifications& notifications_;
  bool fullScreenAdsLoaded_ = false;
  platform::Subscription pushListener_;
};

}  // namespace zelvan
