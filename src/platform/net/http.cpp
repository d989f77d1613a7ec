#include "platform/net/http.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/display/stage.hpp"
#include "platform/net/http_transfer.hpp"
#include "platform/storage/files.hpp"

namespace platform {
namespace {

/// Further exchanges wait their turn, so that no number of them exhausts sockets or memory.
constexpr std::size_t maxRunning = 16;

/// Turns the course of a transfer into the events of a download.
class Download {
 public:
  Download(const Owner& owner, std::filesystem::path file, std::function<void(const DownloadEvent&)> listener)
      : owner_(owner.lifetime()), file_(std::move(file)), listener_(std::move(listener)) {}

  void advance(const HttpTransfer& transfer, bool over) {
    // Until the first byte of the body, the header that tells the size may still be on its way.
    if (transfer.status() / 100 != 2 || (transfer.bytesReceived() == 0 && !over)) return;
    if (!std::exchange(begun_, true)) {
      event_.bytesEstimated = transfer.bytesAnnounced();
      report(DownloadEvent::Phase::began);
    }
    if (transfer.bytesReceived() > event_.bytesTransferred) {
      event_.bytesTransferred = transfer.bytesReceived();
      report(DownloadEvent::Phase::progress);
    }
  }

  void finish(const HttpResponse& response) {
    const bool saved = response.ok() && replaceFile(file_, response.text);
    report(saved ? DownloadEvent::Phase::ended : DownloadEvent::Phase::failed);
  }

 private:
  void report(DownloadEvent::Phase phase) {
    event_.phase = phase;
    if (owner_.alive()) listener_(event_);
  }

  Lifetime owner_;
  std::filesystem::path file_;
  std::function<void(const DownloadEvent&)> listener_;
  DownloadEvent event_;
  bool begun_ = false;
};

}  // namespace

struct HttpClient::Exchange {
  ~Exchange() {
    if (transfer) curl_multi_remove_handle(multi.get(), transfer->handle());
  }

  void run(const HttpLimits& limits) {
    CURL* handle = transfer.emplace(request, limits, maxBytes).handle();
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK) result = CURLE_FAILED_INIT;
  }

  std::shared_ptr<void> multi;
  HttpRequest request;
  std::size_t maxBytes = 0;
  std::optional<HttpTransfer> transfer;
  std::optional<CURLcode> result;
  /// Cleared once the exchange is answered.
  Lifetime owner;
  std::function<void()> onAdvance;
  std::function<void(const HttpResponse&)> onAnswer;
};

HttpClient::HttpClient(Stage& stage, HttpLimits limits)
    : limits_(limits), multi_(curl_multi_init(), curl_multi_cleanup) {
  stage.frameListeners.add(owner_, [this] { poll(); });
}

HttpClient::~HttpClient() {
  // A listener may be destroying the client, in which case `poll` still holds the exchanges.
  for (const auto& exchange : exchanges_) exchange->owner = {};
}

HttpResponse HttpClient::fetch(const HttpRequest& request) const {
  HttpTransfer transfer(request, limits_, limits_.answerBytes);
  // libcurl's own loop looks at a transfer where nothing moves once a second, and so would let a silence
  // last a second beyond its limit. This one looks ten times as often.
  const CurlOwned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), transfer.handle()) != CURLM_OK) throw std::bad_alloc();
  int running = 1;
  while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr);
  }
  CURLcode result = CURLE_FAILED_INIT;
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
    if (message->msg == CURLMSG_DONE) result = message->data.result;
  }
  curl_multi_remove_handle(multi.get(), transfer.handle());
  return transfer.finish(result);
}

void HttpClient::request(const Owner& owner, const HttpRequest& request,
                         std::function<void(const HttpResponse&)> listener) {
  enqueue(owner, request, limits_.answerBytes).onAnswer = std::move(listener);
}

void HttpClient::download(const Owner& owner, const std::string& url, std::filesystem::path file,
                          std::function<void(const DownloadEvent&)> listener) {
  const auto download = std::make_shared<Download>(owner, std::move(file), std::move(listener));
  Exchange& exchange = enqueue(owner, {.url = url}, limits_.downloadBytes);
  exchange.onAdvance = [download, &exchange] {
    download->advance(*exchange.transfer, exchange.result.has_value());
  };
  exchange.onAnswer = [download](const HttpResponse& response) { download->finish(response); };
}

HttpClient::Exchange& HttpClient::enqueue(const Owner& owner, const HttpRequest& request,
                                          std::size_t maxBytes) {
  Exchange& exchange = *exchanges_.emplace_back(std::make_shared<Exchange>());
  exchange.multi = multi_;
  exchange.request = request;
  exchange.maxBytes = maxBytes;
  exchange.owner = owner.lifetime();
  return exchange;
}

void HttpClient::poll() {
  std::erase_if(exchanges_, [](const auto& exchange) { return !exchange->owner.alive(); });
  if (exchanges_.empty()) return;

  // A copy, because listeners start further exchanges.
  const std::vector running(exchanges_.begin(), exchanges_.begin() + std::min(exchanges_.size(), maxRunning));
  for (const auto& exchange : running) {
    if (!exchange->transfer) exchange->run(limits_);
  }

  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    void* exchange = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
    static_cast<Exchange*>(exchange)->result = message->data.result;
  }

  for (const auto& exchange : running) {
    if (exchange->owner.alive() && exchange->onAdvance) exchange->onAdvance();
    if (exchange->owner.alive() && exchange->result) {
      exchange->owner = {};
      exchange->onAnswer(exchange->transfer->finish(*exchange->result));
    }
  }
}

}  // namespace platform
