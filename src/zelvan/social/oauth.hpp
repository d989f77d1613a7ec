#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

/// Signing by OAuth 1.0a with HMAC-SHA1 (RFC 5849).
namespace zelvan::oauth {

enum class Method { get, post };

/// The entry "oauth_token_secret" is no parameter but the token's part of the signing key.
using Parameters = std::map<std::string, std::string>;

enum class Digest { hexadecimal, raw };

/// Where the signed parameters travel.
enum class Placement { queryOrBody, header };

std::string encode_parameter(std::string_view text);
/// The HMAC-SHA1 of the data.
std::string sha1(std::string_view data, std::string_view key, Digest form);

std::string get_timestamp(std::chrono::system_clock::time_point now);
/// Its randomness is the system's, never the application's, whose seed may repeat.
std::string get_nonce(std::chrono::system_clock::time_point now, std::string_view nonceKey);

/// Gives the whole address of a GET, the form body of a POST, or the value of an Authorization header.
/// `address` has no query.
std::string oAuthSign(std::string_view address, Method method, Parameters parameters,
                      std::string_view consumerSecret, Placement placement = Placement::queryOrBody);

/// Reads "key=value&key=value". Nothing is percent-decoded, and the last of equal keys holds.
Parameters responseToTable(std::string_view text);

}  // namespace zelvan::oauth
