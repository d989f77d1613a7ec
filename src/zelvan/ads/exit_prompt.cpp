#include "zelvan/ads/exit_prompt.hpp"

namespace zelvan {
namespace {

using platform::Key;
using platform::KeyPhase;

constexpr double volumeStep = 0.1;

}  // namespace

void ExitPrompt::exitAd() {
  if (exiting == Exiting::promptPending) {
    platform_.requestExit();
    return;
  }

  const auto no = [this] {
    exiting = Exiting::no;
    platform_.requestExit();
  };
  const auto yes = [this] {
    if (ads_.fullScreenAdsLoaded() && ads_.openAdLink()) {
      exiting = Exiting::adLinkOpened;
    } else {
      platform_.requestExit();
    }
  };
  exiting = Exiting::promptPending;
  services_.alerts->show(
      owner_, {"Free app APPears", "Would you mind downloading a free app?", {{"No", no}, {"Yes", yes}}});
}

void ExitPrompt::setExitAd() {
  keyListener_.cancel();
  keyListener_ = platform_.overlay.keyListeners.add(owner_, [this](const Key& key) {
    handleKey(key);
    return true;
  });
}

void ExitPrompt::handleKey(const Key& key) {
  if (key.name == "back" && key.phase == KeyPhase::up) exitAd();

  const bool louder = key.name == "volumeUp";
  if (key.phase != KeyPhase::down || !(louder || key.name == "volumeDown")) return;
  const double volume = platform_.audio.masterVolume();
  console_.print("volume:\t{:.14g}", volume);
  if (louder ? volume < 1 : volume > 0) {
    platform_.audio.setMasterVolume(louder ? volume + volumeStep : volume - volumeStep);
  }
}

}  // namespace zelvan
