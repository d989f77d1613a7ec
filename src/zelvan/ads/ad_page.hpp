#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelvan {

enum class AdType { banner, fullScreen, push, unknown };

/// An ad as the maker's service describes it.
struct AdPage {
  AdType ad_type = AdType::unknown;
  std::string ad_id;
  /// The address of its picture; for a push ad, the notification's text.
  std::string imagelink;
  std::optional<std::string> adlink;
  /// "_blank" sends every link outside.
  std::optional<std::string> adtarget;
  /// Height over width; for a push ad, the delay in seconds.
  double aspect = 1;
};

/// The message says what is wrong with the page.
class BadAdPage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws BadAdPage.
AdPage readAdPage(std::string_view html);

}  // namespace zelvan
