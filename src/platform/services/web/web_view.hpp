#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/group.hpp"

namespace platform {

struct WebEvent {
  /// The address that is about to be loaded.
  std::optional<std::string> url;
  /// With an address "other" (asked for by the application), "link" or "redirect"; without one "loaded"
  /// or "failed".
  std::optional<std::string> type;
  /// Why it "failed".
  std::string reason;
};

/// A display object that shows web pages.
class WebView : public Group {
 public:
  /// Hears every event. For an address, answering false keeps the view from loading it.
  std::function<bool(const WebEvent&)> onRequest;

  /// `onRequest` hears of it in a later frame.
  virtual void request(const std::string& address) = 0;
  /// Without its background the application shows through around the page.
  virtual void setBackground(bool shown) = 0;

 protected:
  explicit WebView(Group& parent) : Group(parent) {}
};

class WebViews {
 public:
  virtual ~WebViews() = default;

  /// A view over every scene, there until it is removed. `anchor` is the point of it that `position`
  /// names, from (0, 0) at the top left to (1, 1) at the bottom right.
  virtual WebView& create(Vec2 position, Size size, Vec2 anchor) = 0;
};

}  // namespace platform
