#pragma once

#include "platform/net/http.hpp"
#include "platform/platform.hpp"
#include "platform/services/web/web_popup.hpp"

namespace platform {

/// The desktop's web popup: a TextWebView under a bar with the page's host and a button "Close".
class TextWebPopup final : public WebPopup {
 public:
  TextWebPopup(Platform& platform, HttpClient& http) : platform_(platform), http_(http) {}
  ~TextWebPopup() override;

  void open(const Owner& owner, const std::string& address, AddressListener listener) override;
  bool isOpen() const { return static_cast<bool>(window_); }

 private:
  class Window;

  Platform& platform_;
  HttpClient& http_;
  Handle<Window> window_;
};

}  // namespace platform
