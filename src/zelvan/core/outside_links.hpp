#pragma once

#include "zelvan/core/feature.hpp"

namespace zelvan {

/// The one way by which an address from a page leaves the application.
class OutsideLinks : public Feature {
 public:
  using Feature::Feature;

  /// A link was just followed, and no other is while this holds.
  bool marketloaded = false;

  /// Opens an http, https or market address; of any other it prints a line and tells false.
  bool open(const std::string& address);
  /// Opens it unless `marketloaded`, which then clears after `release`. Tells whether it was opened.
  bool follow(const std::string& address, platform::Duration release);
};

inline bool isStoreLink(std::string_view address) {
  return address.find("market:") != std::string_view::npos;
}

/// Takes away a view whose link was followed.
void fadeAway(platform::WebView& view, std::function<void()> onGone = {});

}  // namespace zelvan
