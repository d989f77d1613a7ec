/*
 * Writes bytes as hexadecimal or Base64 text and reads Base64 back. Both Base64 directions shift
 * their input into `bits`, whose lowest `waiting` bits are still to be written; older ones are
 * masked or cast away, or drop off the top.
 */
#include "platform/storage/encoding.hpp"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string toHex(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return text;
}

std::string toBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int waiting = 0;
  for (const char byte : bytes) {
    bits = bits << 8 | static_cast<unsigned char>(byte);
    // The byte "M", 01001101, gives 010011 = 19, the digit "T", and leaves 01 waiting.
    for (waiting += 8; waiting >= 6; waiting -= 6) text += alphabet[bits >> (waiting - 6) & 63];
  }
  // The rest is filled up with zeros: 01 becomes 010000 = 16, the digit "Q", so "M" alone ends as
  // "TQ==".
  if (waiting > 0) text += alphabet[bits << (6 - waiting) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
  // For nothing but white space, `npos + 1` wraps to 0, which leaves an empty text and an empty
  // result.
  text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  if (text.size() % 4 != 0) return std::nullopt;
  // A third "=" stays and is refused below, as it is not in the alphabet.
  for (int filling = 0; filling < 2 && text.ends_with('='); ++filling) text.remove_suffix(1);

  std::string bytes;
  unsigned bits = 0;
  int waiting = 0;
  for (const char digit : text) {
    const std::size_t value = alphabet.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<unsigned>(value);
    for (waiting += 6; waiting >= 8; waiting -= 8) bytes += static_cast<char>(bits >> (waiting - 8));
  }
  return bytes;
}

}  // namespace platform
