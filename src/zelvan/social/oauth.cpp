#include "zelvan/social/oauth.hpp"

#include <fmt/format.h>

#include <vector>

#include "platform/core/random.hpp"
#include "platform/net/url.hpp"
#include "platform/storage/crypto.hpp"
#include "platform/storage/encoding.hpp"

namespace zelvan::oauth {
namespace {

using std::chrono::system_clock;

/// Each pair in the given format, with the separator between them.
std::string joined(const Parameters& pairs, fmt::format_string<const std::string&, const std::string&> format,
                   std::string_view separator) {
  std::vector<std::string> texts;
  for (const auto& [key, value] : pairs) texts.push_back(fmt::format(format, key, value));
  return fmt::to_string(fmt::join(texts, separator));
}

}  // namespace

std::string encode_parameter(std::string_view text) { return platform::percentEncode(text); }

std::string sha1(std::string_view data, std::string_view key, Digest form) {
  const std::string digest = platform::hmacSha1(data, key);
  return form == Digest::raw ? digest : platform::toHex(digest);
}

std::string get_timestamp(system_clock::time_point now) {
  return std::to_string(system_clock::to_time_t(now) + 1);
}

std::string get_nonce(system_clock::time_point now, std::string_view nonceKey) {
  const std::string seed =
      fmt::format("{}random{}", platform::Random::fromSystem().fraction(), system_clock::to_time_t(now));
  return platform::toBase64(sha1(seed, nonceKey, Digest::hexadecimal));
}

std::string oAuthSign(std::string_view address, Method method, Parameters parameters,
                      std::string_view consumerSecret, Placement placement) {
  const auto tokenSecret = parameters.extract("oauth_token_secret");
  const std::string key =
      encode_parameter(consumerSecret) + '&' + (tokenSecret ? encode_parameter(tokenSecret.mapped()) : "");

  // The order that counts is that of the encoded names.
  Parameters encoded;
  for (const auto& [name, value] : parameters) encoded[encode_parameter(name)] = encode_parameter(value);
  const std::string parameterString = joined(encoded, "{}={}", "&");

  const std::string base = fmt::format("{}&{}&{}", method == Method::get ? "GET" : "POST",
                                       encode_parameter(address), encode_parameter(parameterString));
  const std::string signature = encode_parameter(platform::toBase64(sha1(base, key, Digest::raw)));

  if (placement == Placement::header) {
    return fmt::format(R"(OAuth {}, oauth_signature="{}")", joined(encoded, R"({}="{}")", ", "), signature);
  }
  const std::string signedParameters = parameterString + "&oauth_signature=" + signature;
  return method == Method::get ? fmt::format("{}?{}", address, signedParameters) : signedParameters;
}

Parameters responseToTable(std::string_view text) {
  Parameters table;
  for (std::size_t equals = text.find('='); equals != text.npos; equals = text.find('=')) {
    const std::size_t end = std::min(text.find('&', equals), text.size());
    table[std::string(text.substr(0, equals))] = text.substr(equals + 1, end - equals - 1);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return table;
}

}  // namespace zelvan::oauth
