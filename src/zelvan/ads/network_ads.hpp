#pragma once

#include <optional>

#include "zelvan/core/feature.hpp"

namespace zelvan {

using platform::AdUnit;

/// Interstitials, banners and videos of the outside networks. A host that asks for an interstitial holds
/// its buttons until `adLoaded` is true again.
class NetworkAds : public Feature {
 public:
  using Feature::Feature;

  /// Null until `admobInit`.
  platform::AdsPlugin* admobPlugin = nullptr;
  std::string provider;
  /// True while no ad holds the host up; a host may set it before its first request.
  bool adLoaded = false;
  /// A load that the SDK started has not reported back yet.
  bool adIsLoading = false;
  /// Counts the retries since `admobInit`.
  int adMobErrors = 0;
  std::optional<AdUnit> currentAdUnit;

  /// The other operations call it when they need to.
  void admobInit(const std::string& unitId);
  /// Never holds the host.
  void preloadInterstitial(const std::string& unitId);
  /// At the top of the screen, or else at its bottom. Does nothing while the device is offline.
  void admobAd(AdUnit unit, const std::string& unitId, bool onTop = false);
  void adHide();

  /// Shows a video in five seconds.
  void getVungle(const std::string& applicationId);

 private:
  struct ShowRequest {
    AdUnit unit{};
    std::string unitId;
    bool onTop = false;
  };

  void adListener(const platform::AdEvent& event);
  void retry();
  void releaseAfter(platform::Duration delay);
  void loadInterstitial(const std::string& unitId);
  /// Runs the latest request, whichever one set the timer.
  void cAdmob();
  void showVideoSoon();

  std::optional<ShowRequest> request_;
};

}  // namespace zelvan
