#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Digests are raw bytes; see `toHex`. Everything here throws std::runtime_error should the system's
// cryptography refuse to work.

std::string sha1(std::string_view data);
std::string hmacSha1(std::string_view data, std::string_view key);
std::string hmacMd5(std::string_view data, std::string_view key);

/// AES-256-CBC in the format of `openssl enc -aes-256-cbc -pbkdf2 -iter 1000`: "Salted__", a fresh salt
/// and the ciphertext. So few rounds suit a passphrase that is a key already, not one that a person chose.
std::string encryptAes256Cbc(std::string_view plaintext, std::string_view passphrase);
/// Nothing when the data is not of that format. The format carries no checksum, so a wrong passphrase
/// or damage can also give garbage.
std::optional<std::string> decryptAes256Cbc(std::string_view data, std::string_view passphrase);

}  // namespace platform
