#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/lifetime.hpp"

namespace platform {

/// A web page over the whole visible screen; there is one at a time.
class WebPopup {
 public:
  /// Asked before every address is loaded: the first, each redirect and each tapped link, of any scheme.
  /// True loads it, false closes the popup. It is never called from within `open`.
  using AddressListener = std::function<bool(const std::string& address)>;

  /// The last address that the listener hears when the user closes the popup, or another replaces it.
  static constexpr std::string_view dismissed = "about:blank";

  virtual ~WebPopup() = default;

  /// The popup closes when `owner` ends.
  virtual void open(const Owner& owner, const std::string& address, AddressListener listener) = 0;
};

}  // namespace platform
