/*
 * Sets up one libcurl transfer, gathers its answer within limits and turns the outcome into a
 * response. While the transfer runs, libcurl calls the static functions with this object as their
 * data, so the object must stay in place until then. A function that stops the transfer first
 * leaves its reason in `refusal_`, which `finish` prefers to libcurl's own message. `finish` comes
 * last and once, because it moves the text out.
 */
#include "platform/net/http_transfer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/net/url.hpp"

namespace platform {
namespace {

constexpr std::size_t maxHeaderBytes = std::size_t{256} << 10;
constexpr long maxRedirects = 10;
constexpr const char* protocols = "http,https";
constexpr const char* tooLong = "The answer is too long";

// A line break would let a value add header lines of its own, and a zero byte would cut it short
// as a C string. The length of 3 is given because the zero would otherwise end the set.
bool isOneLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool isWellFormed(const HttpRequest& request) {
  return isWebAddress(request.url) && isOneLine(request.url + request.method) &&
         std::ranges::all_of(request.headers,
                             [](const auto& header) { return isOneLine(header.first + header.second); });
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request, const HttpLimits& limits, std::size_t maxBytes)
    : longestSilence_(limits.silence), maxBytes_(maxBytes) {
  CURL* easy = handle();
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
  // A redirect is held to the same protocols as the first address.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.silence.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, receiveHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  // libcurl's own low-speed limit is an average, which lets a silence last twice as long.
  curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, beginRequest);
  curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, checkProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  // libcurl calls `checkProgress` only when this is off.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

  // Left without an address, the transfer fails as soon as it is started.
  if (isWellFormed(request)) {
    describe(request);
  } else {
    // Kept for `finish`, which would otherwise report libcurl's complaint about a missing address.
    refusal_ = "Not a well-formed http or https request";
  }
}

void HttpTransfer::describe(const HttpRequest& request) {
  CURL* easy = handle();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, static_cast<long>(request.followRedirects));
  if (request.method != "GET") {
    // The size has to be set before the copy, which otherwise stops at the first zero byte of the
    // body.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    // Giving a body already makes the request a POST; other methods, such as PUT, replace just the
    // name.
    if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  // The empty header keeps libcurl from waiting for leave to send a large body.
  headers_.reset(curl_slist_append(nullptr, "Expect:"));
  for (const auto& [name, value] : request.headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    // Appending to a list that has an entry keeps its head, so `headers_` goes on owning the whole
    // list and the result is only tested for failure.
    if (!headers_ || !curl_slist_append(headers_.get(), line.c_str())) throw std::bad_alloc();
  }
  // libcurl does not copy the list, so `headers_` must last as long as the transfer.
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
}

int HttpTransfer::status() const {
  // Stays 0 until a response has arrived.
  long status = 0;
  curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

std::int64_t HttpTransfer::bytesAnnounced() const {
  // Stays negative when the server does not tell the length.
  curl_off_t length = -1;
  curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length;
}

HttpResponse HttpTransfer::finish(CURLcode result) {
  // A broken transfer gives neither status nor text, even if part of the answer had come.
  if (result != CURLE_OK) return {.error = refusal_.empty() ? curl_easy_strerror(result) : refusal_};

  HttpResponse response{.status = status(), .text = std::move(text_)};
  // An error status still counts as a whole answer: a 404 keeps its text beside "HTTP status 404".
  if (!response.ok()) response.error = fmt::format("HTTP status {}", response.status);
  curl_header* location = nullptr;
  if (response.status / 100 == 3 &&
      curl_easy_header(handle(), "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK) {
    // The value belongs to the handle, so it is copied into the response.
    response.location = location->value;
  }
  return response;
}

std::size_t HttpTransfer::receive(char* data, std::size_t, std::size_t size, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  // Tested before appending, so `text_` never passes the limit; an answer of exactly `maxBytes_`
  // is accepted.
  if (self.text_.size() + size > self.maxBytes_) {
    self.refusal_ = tooLong;
    return CURL_WRITEFUNC_ERROR;
  }
  self.text_.append(data, size);
  return size;
}

std::size_t HttpTransfer::receiveHeader(char*, std::size_t, std::size_t size, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  self.lastActivity_ = Clock::now();
  // Added up over the whole transfer, so the responses of a chain of redirects share one limit.
  self.headerBytes_ += size;
  if (self.headerBytes_ <= maxHeaderBytes) return size;
  self.refusal_ = tooLong;
  return CURL_WRITEFUNC_ERROR;
}

// Called when a connection is ready and the request is about to be sent. The silence is measured
// from here, since connecting has its own time-out.
int HttpTransfer::beginRequest(void* transfer, char*, char*, int, int) {
  static_cast<HttpTransfer*>(transfer)->lastActivity_ = Clock::now();
  return CURL_PREREQFUNC_OK;
}

int HttpTransfer::checkProgress(void* transfer, curl_off_t, curl_off_t received, curl_off_t,
                                curl_off_t sent) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  // Bytes in either direction count as activity, so a long upload is not taken for silence.
  if (std::exchange(self.bytesMoved_, received + sent) != received + sent) self.lastActivity_ = Clock::now();
  // With a limit of 5 s and the last byte at 12 s, calls before 17 s let the transfer go on.
  // Before the first request there is no time to compare with.
  if (!self.lastActivity_ || Clock::now() - *self.lastActivity_ < self.longestSilence_) return 0;
  self.refusal_ = "Timeout: the server is silent";
  // Anything but 0 makes libcurl abort the transfer.
  return 1;
}

}  // namespace platform
