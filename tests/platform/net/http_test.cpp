/*
 * Runs an HttpClient against local servers and checks answers, failures, time limits and
 * downloads. Requests make progress only while the client is polled, by frames of the test
 * platform, by settle() or by fetch(), which waits for its answer. Callbacks belong to an Owner
 * and fall silent when it ends. The Listener stands in for a server that takes connections and
 * never answers, which shows how many requests run at once.
 */
#include "platform/net/http.hpp"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/net/tcp_probe.hpp"
#include "support/http_server.hpp"
#include "support/test_platform.hpp"

namespace platform {
namespace {

using namespace test;
using namespace testing;
using Phase = DownloadEvent::Phase;

struct Http : Test {
  std::vector<DownloadEvent> download(const std::string& path) {
    std::vector<DownloadEvent> events;
    http.download(owner, server.url(path), file,
                  [&](const DownloadEvent& event) { events.push_back(event); });
    // The callback writes into the local vector, so the download has to be over before this
    // function returns.
    settle(http);
    return events;
  }

  std::string saved() const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  HttpServer server;
  TestPlatform app;
  // Uses the overlay of `app` and so must be declared after it, to be destroyed first. The small
  // size limits let endless bodies overrun them soon.
  HttpClient http{app.platform.overlay, {.silence = 60s, .answerBytes = 100'000, .downloadBytes = 500'000}};
  Owner owner;
  std::filesystem::path file = app.scratch.path() / "picture.png";
};

TEST_F(Http, SendsMethodHeadersAndBodyAndGivesStatusAndText) {
  server.serve("/post", {"refused", 403});
  // The explicit length keeps the zero byte and what follows it, where a plain literal would end.
  const std::string body("--b\r\n\0\xff", 7);
  const HttpResponse response = http.fetch(
      {server.url("/post?a=%20"), "POST", {{"Content-Type", "multipart/form-data; boundary=b"}}, body});

  // A refusal keeps its status and text and gets an error besides.
  EXPECT_THAT(response, FieldsAre(403, "refused", "", "HTTP status 403"));
  EXPECT_THAT(
      server.requests(),
      ElementsAre(FieldsAre("POST", "/post?a=%20", "/post",
                            Contains(Pair("content-type", "multipart/form-data; boundary=b")), body)));
}

TEST_F(Http, AnswersInALaterFrameUnlessTheOwnerHasEnded) {
  server.serve("/old", redirectTo("/new"));
  server.serve("/new", {"hello"});
  std::vector<std::string> answers;
  const auto note = [&](const HttpResponse& response) { answers.push_back(response.text); };
  // This owner is a temporary that ends with the statement, so its answer must never be noted.
  http.request(Owner(), {server.url("/new")}, note);
  http.request(owner, {server.url("/old")}, note);

  // Even an answer that came at once would have to wait for a frame.
  EXPECT_THAT(answers, IsEmpty());
  while (http.busy()) app.run();
  EXPECT_THAT(answers, ElementsAre("hello"));
}

/// A loopback port that takes every connection and never answers.
class Listener {
 public:
  Listener() {
    // Non-blocking, so that accept() returns at once when nobody is waiting and takeConnections
    // can go on polling the client.
    const test::LoopbackSocket bound = test::bindLoopback(SOCK_STREAM | SOCK_NONBLOCK);
    socket_ = bound.socket;
    port_ = bound.port;
    if (listen(socket_, 64) != 0) throw std::runtime_error("Cannot listen on a loopback port");
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener() {
    for (const int connection : connections_) close(connection);
    close(socket_);
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  /// Lets the client work and takes the connections that it opens, until there are `count` or `time` is over.
  std::size_t takeConnections(HttpClient& http, std::size_t count, std::chrono::milliseconds time) {
    for (const auto end = std::chrono::steady_clock::now() + time;
         connections_.size() < count && std::chrono::steady_clock::now() < end;) {
      http.poll();
      const int connection = accept(socket_, nullptr, nullptr);
      if (connection >= 0) {
        connections_.push_back(connection);
      } else {
        std::this_thread::sleep_for(1ms);
      }
    }
    // Counts all connections held, earlier ones included, and not just the new ones.
    return connections_.size();
  }
  // Needs at least one open connection.
  void hangUpOne() {
    close(connections_.back());
    connections_.pop_back();
  }

 private:
  int socket_ = -1;
  int port_ = 0;
  std::vector<int> connections_;
};

TEST_F(Http, AnswersMoreRequestsThanItRunsAtOnce) {
  server.serve("/", {"hello"});
  int answered = 0;
  for (int i = 0; i < 20; ++i) {
    http.request(owner, {server.url()}, [&](const HttpResponse& response) { answered += response.ok(); });
  }
  settle(http);
  EXPECT_EQ(answered, 20);

  // Sixteen wait for a server that never answers; the next begins when one of them ends.
  Listener silent;
  int failed = 0;
  for (int i = 0; i < 20; ++i) http.request(owner, {silent.url()}, [&](const HttpResponse&) { ++failed; });
  EXPECT_EQ(silent.takeConnections(http, 16, 10s), 16);
  // Waiting for a seventeenth in vain shows that sixteen is the limit and not just the number
  // reached so far.
  EXPECT_EQ(silent.takeConnections(http, 17, 200ms), 16);
  silent.hangUpOne();
  // After the hang-up 15 are left, so reaching 16 again means that a waiting request has begun.
  EXPECT_EQ(silent.takeConnections(http, 16, 10s), 16);
  EXPECT_EQ(silent.takeConnections(http, 17, 200ms), 16);
  EXPECT_EQ(failed, 1);
}

TEST_F(Http, BrokenOrForbiddenExchangesGiveNoAnswer) {
  const DeadPort dead;
  const HttpServer untrusted(HttpServer::Scheme::https);
  // Gives the file addresses below something to read, so they fail because of their scheme and not
  // for want of a file.
  std::ofstream(file) << "private";
  server.serve("/cut", {.body = "half", .delivery = Delivery::cutOff});
  server.serve("/endless", {.body = std::string(4096, 'x'), .delivery = Delivery::endless});
  server.serve("/loop", redirectTo("/loop"));
  server.serve("/local", redirectTo("file://" + file.string()));

  // Pairs each request with a word that its error must contain. The endless body passes the limit
  // of 100,000 bytes, "/loop" leads to itself, and the last header has a line break in its value.
  for (const auto& [request, reason] :
       {std::pair<HttpRequest, const char*>{{dead.url()}, "connect"},
        {{untrusted.url()}, "certificate"},
        {{server.url("/cut")}, "partial"},
        {{server.url("/endless")}, "too long"},
        {{server.url("/loop")}, "redirects"},
        {{server.url("/local")}, "protocol"},
        {{"file://" + file.string()}, "well-formed"},
        {{.url = server.url(), .headers = {{"A", "b\r\nInjected: c"}}}, "well-formed"}}) {
    // Both ways of asking must give the same result: status 0 and no text, not even the half that
    // did arrive.
    std::vector<HttpResponse> responses{http.fetch(request)};
    http.request(owner, request, [&](const HttpResponse& response) { responses.push_back(response); });
    settle(http);
    EXPECT_THAT(responses, AllOf(SizeIs(2), Each(FieldsAre(0, "", "", HasSubstr(reason))))) << request.url;
  }
}

TEST_F(Http, GivesUpOnASilentServerHoweverMuchWasSaidBefore) {
  server.serve("/", {.delivery = Delivery::silent});
  server.serve("/stalls", {.body = std::string(5000, 'x'), .delivery = Delivery::stalled});
  // By an average of the last seconds, the limit on the whole exchange would come first.
  HttpClient impatient(app.platform.overlay, {.silence = 1s, .total = 5s});
  // No answer at all, an answer that stops after 5000 bytes, and a request that sends as much
  // itself: in each case one second of silence must end it.
  for (const HttpRequest& request :
       {HttpRequest{server.url()},
        {server.url("/stalls")},
        {.url = server.url(), .method = "POST", .body = std::string(5000, 'x')}}) {
    EXPECT_THAT(impatient.fetch(request).error, HasSubstr("silent")) << request.method << request.url;
  }
  std::string error;
  impatient.request(owner, {server.url("/stalls")},
                    [&](const HttpResponse& response) { error = response.error; });
  settle(impatient);
  EXPECT_THAT(error, HasSubstr("silent"));

  // With an hour of silence allowed, the limit on the whole exchange strikes first and gives a
  // different message.
  HttpClient hurried(app.platform.overlay, {.silence = 1h, .total = 50ms});
  EXPECT_THAT(hurried.fetch({server.url()}).error, HasSubstr("Timeout"));
}

TEST_F(Http, DownloadReportsItsCourseAndSavesTheFile) {
  // More than the 100,000 bytes allowed for an answer but within the 500,000 for a download, so
  // the two limits must be kept apart.
  const std::string picture(300'000, 'p');
  server.serve("/sized", {picture});
  const auto events = download("/sized");
  ASSERT_GE(events.size(), 3);
  EXPECT_THAT(events.front(), FieldsAre(Phase::began, 0, 300'000));
  EXPECT_THAT(events[1], FieldsAre(Phase::progress, Gt(0), 300'000));
  EXPECT_THAT(events.back(), FieldsAre(Phase::ended, 300'000, 300'000));
  EXPECT_EQ(saved(), picture);

  server.serve("/empty", {});
  // An empty file has no progress to report, only a beginning and an end.
  EXPECT_THAT(download("/empty"), ElementsAre(FieldsAre(Phase::began, 0, 0), FieldsAre(Phase::ended, 0, 0)));
}

TEST_F(Http, FailedDownloadLeavesTheDirectoryAsItWas) {
  std::ofstream(file) << "earlier";
  server.serve("/cut", {.body = "half", .delivery = Delivery::cutOff});
  server.serve("/endless", {.body = std::string(4096, 'x'), .delivery = Delivery::endless});
  for (const char* path : {"/cut", "/endless", "/missing"}) {
    EXPECT_EQ(download(path).back().phase, Phase::failed) << path;
    EXPECT_EQ(saved(), "earlier");
    // The earlier file is the only entry, so no partly written file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.scratch.path()), {}), 1);
  }

  server.serve("/fine", {"picture"});
  // Leads through picture.png, which is a file and not a directory, so nothing can be saved there
  // although the transfer itself works.
  file /= "not a folder.png";
  EXPECT_EQ(download("/fine").back().phase, Phase::failed);
}

TEST_F(Http, ProbeTellsWhetherAPortTakesConnections) {
  EXPECT_TRUE(canConnect("127.0.0.1", server.port(), 60s));
  // The temporary lives until canConnect has returned.
  EXPECT_FALSE(canConnect("127.0.0.1", DeadPort().port(), 60s));
}

}  // namespace
}  // namespace platform
