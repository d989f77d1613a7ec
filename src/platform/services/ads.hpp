#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/core/lifetime.hpp"

namespace platform {

enum class AdUnit { interstitial, banner };

struct AdEvent {
  /// Only the video network tells.
  enum class Type { none, adStart, adEnd };

  std::string response;
  bool isError = false;
  Type type = Type::none;
};

/// The ads of outside networks: interstitials and banners of "admob", videos of "vungle".
class AdsPlugin {
 public:
  virtual ~AdsPlugin() = default;

  /// `listener` hears that network's events for as long as `owner` lives, in place of an earlier one.
  virtual void init(const std::string& network, const std::string& identifier, const Owner& owner,
                    std::function<void(const AdEvent&)> listener) = 0;

  virtual void load(AdUnit unit, const std::string& unitId, bool testMode) = 0;
  virtual bool isInterstitialLoaded() const = 0;
  virtual void show(AdUnit unit, Vec2 position, const std::string& unitId) = 0;
  virtual void hideBanner() = 0;
  virtual void showVideo(bool backButtonEnabled) = 0;
};

/// The package of an outside network that sells full-screen ads and links to advertised applications.
class FullScreenAds {
 public:
  struct Audience {
    int minAge = 0;
    int maxAge = 0;
    std::vector<std::string> interests;
  };
  /// The package's own name for an ad link.
  enum class Link : int {};

  virtual ~FullScreenAds() = default;

  /// With the application's identifier for each platform name.
  virtual void start(const std::map<std::string, std::string>& applicationIds) = 0;
  virtual void setAudience(const Audience& audience) = 0;
  virtual void showFullScreen() = 0;
  virtual Link createAdLink() = 0;
  virtual void openAdLink(Link link) = 0;
};

}  // namespace platform
