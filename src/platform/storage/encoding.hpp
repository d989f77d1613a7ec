#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);

/// The standard alphabet, filled up with "=", on one line.
std::string toBase64(std::string_view bytes);
/// Nothing for a text that is not of that form; white space at its end is allowed.
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace platform
