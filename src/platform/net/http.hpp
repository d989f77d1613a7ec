#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/lifetime.hpp"

namespace platform {

class Stage;

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::map<std::string, std::string> headers;
  /// Sent with every method but GET.
  std::string body;
  bool followRedirects = true;
};

struct HttpResponse {
  /// 0 when no whole answer came.
  int status = 0;
  /// Inflated if it came compressed; empty when no whole answer came.
  std::string text;
  /// Where a redirect that was not followed leads, as the server spelt it.
  std::string location;
  /// Why it is not `ok`, in words that never hold the path or the query.
  std::string error;

  bool ok() const { return status >= 200 && status < 300; }
};

/// A download begins, makes progress and ends, or fails at any point. Nothing follows an end or a failure.
struct DownloadEvent {
  enum class Phase { began, progress, ended, failed };

  Phase phase = Phase::began;
  std::int64_t bytesTransferred = 0;
  /// 0 or less when the server does not tell.
  std::int64_t bytesEstimated = 0;
};

/// An exchange that passes one of these fails. The times are real time, not game time.
struct HttpLimits {
  /// To connect, and from then on without a byte moving.
  std::chrono::seconds silence{5};
  std::chrono::milliseconds total = std::chrono::seconds(60);
  std::size_t answerBytes = std::size_t{4} << 20;
  std::size_t downloadBytes = std::size_t{32} << 20;
};

/// Speaks http and https and nothing else, and verifies certificates. It runs on the caller's thread:
/// listeners are called from the frames of its stage, never from the call that starts an exchange.
class HttpClient {
 public:
  explicit HttpClient(Stage& stage, HttpLimits limits = {});
  ~HttpClient();

  /// Blocks until the exchange is over.
  HttpResponse fetch(const HttpRequest& request) const;

  /// An exchange is dropped, unanswered, when its owner ends.
  void request(const Owner& owner, const HttpRequest& request,
               std::function<void(const HttpResponse&)> listener);
  /// The file appears whole or not at all. An error status is a failure.
  void download(const Owner& owner, const std::string& url, std::filesystem::path file,
                std::function<void(const DownloadEvent&)> listener);

  /// Whether any request or download is under way.
  bool busy() const { return !exchanges_.empty(); }
  /// Moves the exchanges on and calls their listeners, without waiting. Every frame does this.
  void poll();

 private:
  struct Exchange;

  Exchange& enqueue(const Owner& owner, const HttpRequest& request, std::size_t maxBytes);

  HttpLimits limits_;
  std::shared_ptr<void> multi_;
  std::vector<std::shared_ptr<Exchange>> exchanges_;
  Owner owner_;
};

}  // namespace platform
