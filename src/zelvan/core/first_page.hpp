#pragma once

#include <string_view>

#include "platform/core/console.hpp"
#include "platform/services/web/web_view.hpp"

namespace zelvan {

/// Removes a view whose first page never comes. Only a link in a page closes the SDK's views, so that one
/// would cover the host for good.
class FirstPage {
 public:
  FirstPage(platform::WebView& view, const platform::Console& console) : view_(view), console_(console) {}

  /// To be told every event of the view.
  void hear(const platform::WebEvent& event) {
    if (event.type == "loaded") loaded_ = true;
    if (event.type == "failed") giveUp(event.reason);
  }

  /// Does nothing once a page has come.
  void giveUp(std::string_view reason) {
    if (loaded_) return;
    console_.print("Page not shown: {}", reason);
    view_.remove();
  }

 private:
  platform::WebView& view_;
  platform::Console console_;
  bool loaded_ = false;
};

}  // namespace zelvan
