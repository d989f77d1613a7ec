#pragma once

#include "platform/net/http.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/alerts.hpp"
#include "platform/services/network_status.hpp"
#include "platform/services/notifications.hpp"
#include "platform/services/opener.hpp"
#include "platform/services/popups.hpp"
#include "platform/services/web/web_view.hpp"

namespace zelvan {

/// What the SDK needs of the device. All of it must outlive the SDK.
struct Services {
  platform::HttpClient* http = nullptr;
  platform::NetworkStatus* network = nullptr;
  platform::Alerts* alerts = nullptr;
  platform::Popups* popups = nullptr;
  platform::Notifications* notifications = nullptr;
  platform::WebViews* webViews = nullptr;
  platform::Opener* opener = nullptr;
  platform::AdsPlugin* adsPlugin = nullptr;
  platform::FullScreenAds* fullScreenAds = nullptr;
};

}  // namespace zelvan
