#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An absolute address, taken apart the way the HTTP client would.
struct Url {
  /// Both in lower case.
  std::string scheme;
  std::string host;
  /// The scheme's own when the address names none; 0 when the scheme has none either.
  int port = 0;
  /// At least "/", with its dot segments resolved and its percent signs left as they are.
  std::string path;
  /// Without the "?" and the fragment.
  std::string query;
};

/// Nothing unless the address has a scheme and a host.
std::optional<Url> parseUrl(const std::string& address);

/// In lower case; empty when the address does not begin with one.
std::string schemeOf(std::string_view address);
/// Whether its scheme is http or https.
bool isWebAddress(std::string_view address);

/// The address that a link on the page at `base` leads to. A link with a scheme stays as it is.
std::optional<std::string> resolveUrl(const std::string& base, const std::string& link);

/// Writes every byte but ASCII letters, digits and "-._~" as "%" and two upper-case digits.
std::string percentEncode(std::string_view text);

}  // namespace platform
