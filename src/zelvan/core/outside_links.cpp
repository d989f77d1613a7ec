#include "zelvan/core/outside_links.hpp"

#include "platform/net/url.hpp"

namespace zelvan {

bool OutsideLinks::open(const std::string& address) {
  if (!platform::isWebAddress(address) && platform::schemeOf(address) != "market") {
    console_.print("Not opened: {:?} is no http, https or market address", address);
    return false;
  }
  services_.opener->open(address);
  return true;
}

bool OutsideLinks::follow(const std::string& address, platform::Duration release) {
  if (marketloaded) {
    after(release, [this] { marketloaded = false; });
    return false;
  }
  marketloaded = open(address);
  return marketloaded;
}

void fadeAway(platform::WebView& view, std::function<void()> onGone) {
  view.tween({.alpha = 0.01}, 500ms).then([&view, onGone = std::move(onGone)] {
    view.remove();
    if (onGone) onGone();
  });
}

}  // namespace zelvan
