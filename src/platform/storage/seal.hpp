#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Bytes that nobody can foresee, fit for keys and nonces.
std::string randomBytes(std::size_t count);

inline constexpr std::size_t sealKeySize = 32;

/// Enciphers with AES-256-GCM under a key of `sealKeySize` bytes. The result is a fresh nonce of
/// 12 bytes, the cipher text and a tag of 16 bytes.
std::string seal(std::string_view plain, std::string_view key);

/// Nothing when the bytes were changed, or were sealed under another key.
std::optional<std::string> unseal(std::string_view sealed, std::string_view key);

}  // namespace platform
