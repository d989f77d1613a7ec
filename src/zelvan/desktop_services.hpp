#pragma once

#include "platform/platform.hpp"
#include "platform/services/desktop_network_status.hpp"
#include "platform/services/desktop_opener.hpp"
#include "platform/services/no_ads.hpp"
#include "platform/services/panel_alerts.hpp"
#include "platform/services/panel_popups.hpp"
#include "platform/services/stored_notifications.hpp"
#include "platform/services/web/text_web_view.hpp"
#include "platform/storage/files.hpp"
#include "zelvan/core/services.hpp"

namespace zelvan {

/// The desktop form of every service that the SDK uses. The platform must outlive it.
struct DesktopServices {
  /// Throws std::runtime_error when another host, or the game, runs on the same documents.
  explicit DesktopServices(platform::Platform& platform, const platform::HttpLimits& limits = {})
      : documents(platform.directories.documents, platform.console),
        http(platform.overlay, limits),
        alerts(platform),
        popups(platform),
        notifications(platform),
        webViews(platform.overlay, http),
        opener(platform.console),
        adsPlugin(platform.overlay),
        fullScreenAds(platform.console) {}

  /// A host may replace some of these with its own before it hands them to the SDK.
  Services all() {
    return {&http,     &network, &alerts,    &popups,       &notifications,
            &webViews, &opener,  &adsPlugin, &fullScreenAds};
  }

  /// The SDK loads its files at launch and writes them whole, so two hosts would erase each other's saves.
  /// Taken before any other service reads a file.
  platform::DirectoryLock documents;
  platform::HttpClient http;
  platform::DesktopNetworkStatus network;
  platform::PanelAlerts alerts;
  platform::PanelPopups popups;
  platform::StoredNotifications notifications;
  platform::TextWebViews webViews;
  platform::DesktopOpener opener;
  platform::NoAdsPlugin adsPlugin;
  platform::NoFullScreenAds fullScreenAds;
};

}  // namespace zelvan
