#pragma once

#include "zelvan/ads/exit_prompt.hpp"
#include "zelvan/ads/promotion.hpp"
#include "zelvan/catalogue/catalogue.hpp"
#include "zelvan/retention/retention.hpp"

namespace zelvan {

/// The SDK. A host makes one for its whole run, opens `settings` and calls `cloud.initCloud`.
///
/// The callbacks that it is given may run until it is destroyed, and never after. Any of them may
/// destroy it.
class Zelvan {
 public:
  /// The platform and the services must outlive it.
  Zelvan(platform::Platform& platform, const Services& services, Config config = Config::built())
      : settings(platform.directories.documents, platform.system, platform.console),
        cloud(config.serverAddress),
        context_{platform, services, std::move(config), settings} {}

  SettingsStore settings;
  HostState hoststate;
  Cloud cloud;

 private:
  Context context_;

 public:
  OutsideLinks links{context_};
  NetworkAds networkAds{context_};
  LocalNotifications notifications{context_, links};
  MakerAds ads{context_, cloud, links, networkAds, notifications};
  Retention retention{context_, hoststate};
  Promotion promotion{context_, cloud};
  ExitPrompt exitPrompt{context_, ads};
  Catalogue catalogue{context_, cloud};

  /// Does nothing; it is kept for the hosts that call it.
  void inviteFriends() {}
};

}  // namespace zelvan
