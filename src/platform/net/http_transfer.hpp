#pragma once

#include <optional>

#include "platform/net/curl_support.hpp"
#include "platform/net/http.hpp"

namespace platform {

/// One request as libcurl carries it, and its answer as far as it has come.
class HttpTransfer {
 public:
  HttpTransfer(const HttpRequest& request, const HttpLimits& limits, std::size_t maxBytes);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* handle() const { return easy_.get(); }

  int status() const;
  std::int64_t bytesReceived() const { return static_cast<std::int64_t>(text_.size()); }
  /// Negative when the server does not tell.
  std::int64_t bytesAnnounced() const;

  /// Gives up the answer, once libcurl has ended the transfer with that result.
  HttpResponse finish(CURLcode result);

 private:
  static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer);
  static std::size_t receiveHeader(char*, std::size_t, std::size_t size, void* transfer);
  static int beginRequest(void* transfer, char*, char*, int, int);
  static int checkProgress(void* transfer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);
  void describe(const HttpRequest& request);

  using Clock = std::chrono::steady_clock;

  Clock::duration longestSilence_;
  /// Empty until there is a connection, which has a limit of its own.
  std::optional<Clock::time_point> lastActivity_;
  curl_off_t bytesMoved_ = 0;
  std::size_t maxBytes_;
  std::size_t headerBytes_ = 0;
  std::string text_;
  /// Our own reason for failing, which tells more than libcurl's.
  std::string refusal_;
  CurlOwned<curl_slist, curl_slist_free_all> headers_;
  CurlEasy easy_ = makeCurlEasy();
};

}  // namespace platform
