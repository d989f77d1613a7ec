#pragma once

#include "platform/core/console.hpp"
#include "platform/services/ads.hpp"

namespace platform {

class Stage;

/// The desktop has no ad networks: each `init`, load and show is answered, a frame later, by an error
/// saying that no ad is available.
class NoAdsPlugin final : public AdsPlugin {
 public:
  explicit NoAdsPlugin(Stage& stage) : stage_(stage) {}

  void init(const std::string& network, const std::string& identifier, const Owner& owner,
            std::function<void(const AdEvent&)> listener) override;
  void load(AdUnit, const std::string&, bool) override { refuse("admob"); }
  bool isInterstitialLoaded() const override { return false; }
  void show(AdUnit, Vec2, const std::string&) override { refuse("admob"); }
  void hideBanner() override {}
  void showVideo(bool) override { refuse("vungle"); }

 private:
  void refuse(const std::string& network);

  Stage& stage_;
  std::map<std::string, std::function<void()>> refusals_;
};

/// Prints that no ad is available wherever one would be shown.
class NoFullScreenAds final : public FullScreenAds {
 public:
  explicit NoFullScreenAds(const Console& console) : console_(console) {}

  void start(const std::map<std::string, std::string>&) override {}
  void setAudience(const Audience&) override {}
  void showFullScreen() override;
  Link createAdLink() override { return {}; }
  void openAdLink(Link) override { showFullScreen(); }

 private:
  Console console_;
};

}  // namespace platform
