/*
 * Takes addresses apart, resolves links and escapes text. libcurl's URL parser does the splitting
 * and resolving on a handle that lives for one call, while `schemeOf` reads schemes by hand for
 * the other functions. Character classes are spelled out for ASCII, so the locale has no say.
 */
#include "platform/net/url.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "platform/net/curl_support.hpp"

namespace platform {
namespace {

using CurlUrl = CurlOwned<CURLU, curl_url_cleanup>;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isLetterDigitOr(std::string_view others, char c) {
  return isLetter(c) || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

/// On a handle that holds an address already, `address` may be relative to it.
bool assign(const CurlUrl& url, const std::string& address) {
  // A zero byte would end the text early in `c_str()`, and only its beginning would be parsed.
  return url && address.find('\0') == std::string::npos &&
         curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
}

std::string partOf(const CurlUrl& url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  curl_url_get(url.get(), part, &text, flags);
  // libcurl allocates the text, which is freed here once the return value has been copied from it.
  // A missing part leaves the pointer null.
  const CurlOwned<char, curl_free> owned(text);
  return text ? text : "";
}

}  // namespace

std::optional<Url> parseUrl(const std::string& address) {
  const CurlUrl url(curl_url());
  if (!assign(url, address) || partOf(url, CURLUPART_HOST).empty()) return std::nullopt;
  return Url{.scheme = schemeOf(address),
             .host = lowerCase(partOf(url, CURLUPART_HOST)),
             .port = std::atoi(partOf(url, CURLUPART_PORT, CURLU_DEFAULT_PORT).c_str()),
             .path = partOf(url, CURLUPART_PATH),
             .query = partOf(url, CURLUPART_QUERY)};
}

std::string schemeOf(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || !isLetter(address.front())) return {};
  const std::string_view scheme = address.substr(0, colon);
  // A colon further on does not count: in "a/b:c" the slash before it rules out a scheme.
  return std::ranges::all_of(scheme, [](char c) { return isLetterDigitOr("+-.", c); }) ? lowerCase(scheme)
                                                                                       : "";
}

bool isWebAddress(std::string_view address) {
  const std::string scheme = schemeOf(address);
  return scheme == "http" || scheme == "https";
}

std::optional<std::string> resolveUrl(const std::string& base, const std::string& link) {
  if (!schemeOf(link).empty()) return link;
  if (link.empty() || link.starts_with('#')) return base;
  const CurlUrl url(curl_url());
  // The second call resolves the link against the base: "z" on a page at "/x/y" leads to "/x/z".
  if (!assign(url, base) || !assign(url, link)) return std::nullopt;
  return partOf(url, CURLUPART_URL);
}

std::string percentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (isLetterDigitOr("-._~", c)) {
      encoded += c;
    } else {
      // The cast keeps bytes above 7F from being formatted as negative numbers: "é" in UTF-8
      // becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace platform
