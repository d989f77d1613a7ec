#pragma once

#include "zelvan/ads/maker_ads.hpp"

namespace zelvan {

enum class Exiting { no = 0, promptPending = 1, adLinkOpened = 2 };

/// Offers a free app to a user who is leaving, and takes over the hardware keys.
class ExitPrompt : public Feature {
 public:
  ExitPrompt(const Context& context, MakerAds& ads) : Feature(context), ads_(ads) {}

  Exiting exiting = Exiting::no;

  /// Shows the prompt; while that is pending, exits.
  void exitAd();
  /// From now on the back key calls `exitAd`, the volume keys step the master volume, and no key has its
  /// default action.
  void setExitAd();

 private:
  void handleKey(const platform::Key& key);

  MakerAds& ads_;
  platform::Subscription keyListener_;
};

}  // namespace zelvan
