/*
 * Tests whether a host accepts TCP connections by letting libcurl connect to it and no more.
 */
#include "platform/net/tcp_probe.hpp"

#include <fmt/format.h>

#include "platform/net/curl_support.hpp"

namespace platform {

bool canConnect(const std::string& host, int port, std::chrono::milliseconds timeout) {
  const CurlEasy easy = makeCurlEasy();
  curl_easy_setopt(easy.get(), CURLOPT_URL, fmt::format("http://{}:{}/", host, port).c_str());
  // Success comes once the connection stands, without an HTTP request.
  curl_easy_setopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");
  curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  return curl_easy_perform(easy.get()) == CURLE_OK;
}

}  // namespace platform
