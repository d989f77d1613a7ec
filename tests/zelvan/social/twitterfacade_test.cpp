#include "platform/storage/files.hpp"
#include "zelvan/social/social_fixture.hpp"

namespace zelvan {
namespace {

using namespace test;
using namespace testing;

const std::string userError =
    "ERROR: you must provide either a 'user_id' or a 'screen_name' argument to this function\n";

struct RestClient : SocialFixture {
  void SetUp() override {
    remember("ann");
    twitter.init(consumer);
  }
};

TEST_F(RestClient, SendsEachOperationSignedToItsPath) {
  struct Case {
    void (TwitterFacade::*operation)(const Arguments&);
    std::string method, path, parameters;
  };
  const Arguments everything{.message = "1 + 1 ~ żółw & co",
                             .id = "42",
                             .q = "#a=b",
                             .user_id = "7",
                             .screen_name = "zoe",
                             .inAppUserId = "ignored"};
  for (const Case& c : std::vector<Case>{
           {&TwitterFacade::tweet, "POST", "statuses/update.json", " status=1 + 1 ~ żółw & co"},
           {&TwitterFacade::retweet, "POST", "statuses/retweet/42.json", ""},
           {&TwitterFacade::searchTweets, "GET", "search/tweets.json", " q=#a=b"},
           {&TwitterFacade::getMentionsTimeline, "GET", "statuses/mentions_timeline.json", ""},
           {&TwitterFacade::getUserTimeline, "GET", "statuses/user_timeline.json", " user_id=7"},
           {&TwitterFacade::getHomeTimeline, "GET", "statuses/home_timeline.json", ""},
           {&TwitterFacade::getRetweetsOfMe, "GET", "statuses/retweets_of_me.json", ""},
           {&TwitterFacade::getFollowersOf, "GET", "followers/ids.json", " user_id=7"},
           {&TwitterFacade::getFriendsOf, "GET", "friends/ids.json", " user_id=7"},
           {&TwitterFacade::follow, "POST", "friendships/create.json", " user_id=7"},
           {&TwitterFacade::getOwnFollowers, "GET", "followers/ids.json", " user_id=id-ann"},
           {&TwitterFacade::getOwnFriends, "GET", "friends/ids.json", " user_id=id-ann"},
       }) {
    network.serveRest(c.path, {"answer of " + c.path});
    (twitter.*c.operation)(noting(everything));
    ASSERT_EQ(outcome(), "success") << c.path;
    EXPECT_EQ(network.calls().back(), "ann " + c.method + ' ' + c.path + c.parameters);
    EXPECT_EQ(twitter.getLastResponse(), "answer of " + c.path);
  }
  EXPECT_EQ(twitter.getLastError(), std::nullopt);
  EXPECT_EQ(printed(), "");
}

TEST_F(RestClient, KeepsARepostsIdInsideItsPath) {
  twitter.retweet({.id = "../destroy/1?x=#"});
  EXPECT_THAT(network.http.targets(), ElementsAre("/1.1/statuses/retweet/..%2Fdestroy%2F1%3Fx%3D%23.json"));
}

TEST_F(RestClient, PrintsALineForAMissingArgumentAndDoesNoMore) {
  twitter.tweet("");
  twitter.tweet("Look", "nowhere.png");
  twitter.retweet(noting());
  twitter.searchTweets(noting());
  twitter.follow(noting());
  EXPECT_EQ(printed(),
            "ERROR: you must provide a 'message' argument to function 'tweet()'\n"
            "ERROR: cannot find the file nowhere.png\n"
            "ERROR: you must provide an 'id' argument to function 'retweet()'\n"
            "ERROR: you must provide a 'q' argument to function 'searchTweets()'\n" +
                userError);
  EXPECT_EQ(outcome(), "");
  EXPECT_THAT(network.http.requests(), IsEmpty());
}

TEST_F(RestClient, FailsBeforeInitAndOnlyAfterTheDelay) {
  TwitterFacade fresh(app.platform, http, popup, network.addresses());
  fresh.callbackDelay = 500ms;
  fresh.getHomeTimeline(noting());
  EXPECT_EQ(printed(), "ERROR: twitterFacade has not been initialized. Please call init()\n");
  EXPECT_EQ(outcome(), "");
  app.runFor(200ms);
  EXPECT_EQ(outcome(), "fail");
  EXPECT_THAT(fresh.getLastError(), Optional(HasSubstr("init()")));
  EXPECT_THAT(network.http.requests(), IsEmpty());
}

TEST_F(RestClient, RepeatsNoNonceOfALaunchWithTheSameSeedInTheSameSecond) {
  network.serveRest("statuses/home_timeline.json");
  for (int launch = 0; launch < 2; ++launch) {
    app.platform.random = platform::Random(1);
    twitter.getHomeTimeline(noting());
    EXPECT_EQ(outcome(), "success");
  }
}

TEST_F(RestClient, FailsOnEveryKindOfBadAnswerAndKeepsTheLastError) {
  const std::string path = "statuses/home_timeline.json";
  for (const auto& [reply, error] : std::vector<std::pair<Reply, std::string>>{
           {{R"({"error":"Too fast"})"}, R"({"error":"Too fast"})"},
           {{R"({"errors":[{"code":89}]})", 401}, R"({"errors":[{"code":89}]})"},
           {{"", 503}, "HTTP status 503"},
           {redirectTo("/oauth/authorize"), "HTTP status 302"},
           {{.body = "[1, 2", .delivery = Delivery::cutOff}, "Transferred a partial file"},
       }) {
    network.serveRest(path, reply);
    twitter.getHomeTimeline(noting());
    EXPECT_EQ(outcome(), "fail") << error;
    EXPECT_EQ(twitter.getLastError(), error);
    EXPECT_EQ(printed(), "Twitter error:" + error + '\n');
  }

  network.serveRest(path, {R"({"error" : "is no marker"})"});
  twitter.getHomeTimeline(noting());
  EXPECT_EQ(outcome(), "success");
  EXPECT_EQ(twitter.getLastError(), "Transferred a partial file");
}

TEST_F(RestClient, AnyCallbackMayDestroyTheClient) {
  network.serveRest("statuses/home_timeline.json");
  for (const std::string ending : {"success", "fail", "busy", "cancel"}) {
    auto client = std::make_unique<TwitterFacade>(app.platform, http, popup, network.addresses());
    client->init(consumer, TwitterFacade::Accounts::multiple);
    std::string heard;
    const auto hear = [&](const std::string& callback) {
      return [&, callback] {
        heard += callback;
        if (callback == ending) client.reset();
      };
    };
    Arguments arguments{.inAppUserId = ending == "busy" || ending == "cancel" ? "newcomer" : "defaultUser",
                        .onSuccess = hear("success"),
                        .onFail = hear("fail"),
                        .onBusy = hear("busy"),
                        .onUserCancel = hear("cancel")};
    if (ending == "fail") {
      client->getMentionsTimeline(arguments);
    } else {
      client->getHomeTimeline(arguments);
    }
    if (ending == "busy") client->getHomeTimeline(arguments);
    if (ending == "cancel") choose("Deny");
    outcome();
    EXPECT_EQ(heard, ending);
    EXPECT_FALSE(client) << ending;
    EXPECT_FALSE(popup.isOpen()) << ending;
  }
}

TEST_F(RestClient, FailsWhenTheServerIsDownOrSilent) {
  const DeadPort down;
  network.serveRest("statuses/home_timeline.json", {.delivery = Delivery::silent});
  platform::HttpClient impatient(app.platform.overlay, {.total = 200ms});
  for (const std::string& base : {down.url(), network.addresses().restBase}) {
    TwitterFacade client(app.platform, impatient, popup, {.restBase = base});
    client.init(consumer);
    client.getHomeTimeline(noting());
    EXPECT_EQ(outcome(), "fail") << base;
    EXPECT_EQ(client.getLastResponse(), "");
    EXPECT_THAT(client.getLastError(), Optional(Not(IsEmpty())));
  }
}

TEST_F(RestClient, DoesNotPrintATokenThatTheServerQuotes) {
  network.serveRest("statuses/update.json", {R"({"error":"?oauth_token=token-of-ann&key=hush%21ann"})"});
  twitter.tweet("Hello");
  EXPECT_EQ(printed(), "Twitter error:{\"error\":\"?oauth_token=[hidden]&key=[hidden]\"}\n");
}

TEST_F(RestClient, SignsForEachInAppUserAndNeverForThePreviousOne) {
  remember("bob", "o'brien");
  network.serveRest("followers/ids.json");
  twitter.init(consumer, TwitterFacade::Accounts::multiple);
  twitter.init(consumer);

  twitter.getOwnFollowers();
  twitter.getOwnFollowers({.inAppUserId = "o'brien"});
  twitter.getOwnFollowers(noting({.user_id = "7", .screen_name = "zoe", .inAppUserId = "stranger"}));
  twitter.getOwnFriends(noting({.inAppUserId = "stranger"}));
  EXPECT_EQ(outcome(), "");
  EXPECT_EQ(printed(), userError + userError);
  EXPECT_THAT(network.calls(), ElementsAre("ann GET followers/ids.json user_id=id-ann",
                                           "bob GET followers/ids.json user_id=id-bob"));
  EXPECT_THAT(network.http.requests(), SizeIs(2));
}

struct Upload : RestClient {
  Upload() { network.serveRest("statuses/update_with_media.json"); }

  static void write(const std::filesystem::path& file, const std::string& bytes) {
    ASSERT_TRUE(platform::replaceFile(file, bytes));
  }

  /// The body of an upload that the network has accepted.
  std::string upload(const std::filesystem::path& image) {
    twitter.tweet("Look", image);
    return twitter.getLastResponse() == "{}" ? network.http.requests().back().body : "";
  }
};

TEST_F(Upload, SendsTheImageAsBase64LinesAndThenTheStatus) {
  write(documents / "shot.jpg", std::string(57, '\0') + "\xFF");
  twitter.tweet(noting({.message = "a\rb\nc\r\nd\n\re\n\nf", .imageFullPath = documents / "shot.jpg"}));
  ASSERT_EQ(outcome(), "success");

  ServedRequest request = network.http.requests().back();
  ASSERT_THAT(request.headers["content-type"],
              MatchesRegex("multipart/form-data; boundary=MPFD-[0-9a-f]{40}"));
  const std::string boundary = request.headers["content-type"].substr(30);
  EXPECT_EQ(request.body, fmt::format("--{0}\r\n"
                                      "content-disposition: form-data; name=\"media_data[]\"; "
                                      "filename=\"./shot.jpg\"\r\n"
                                      "Content-Type: application/octet-stream\r\n\r\n"
                                      "{1}\r\n/w==\r\n"
                                      "--{0}\r\n"
                                      "content-disposition: form-data; name=\"status\"\r\n\r\n"
                                      "a\r\nb\r\nc\r\nd\r\ne\r\n\r\nf\r\n"
                                      "--{0}--",
                                      boundary, std::string(76, 'A')));
  EXPECT_THAT(request.headers,
              IsSupersetOf({Pair("accept-encoding", "gzip"), Pair("accept-language", "en-us")}));
  EXPECT_THAT(network.calls(), ElementsAre("ann POST statuses/update_with_media.json"));
}

TEST_F(Upload, KeepsAFileNameInsideItsHeader) {
  const std::filesystem::path file = documents / "a\"\r\nX-Evil: 1\\";
  write(file, "x");
  EXPECT_THAT(upload(file), HasSubstr("; filename=\"./a%22%0D%0AX-Evil: 1%5C\"\r\nContent-Type"));
}

TEST_F(Upload, LooksInTheResourcesThenTheDocumentsThenTheTemporaryDirectory) {
  write(documents / "texture.png", "doc");
  EXPECT_THAT(upload("texture.png"), HasSubstr("\r\niVBORw0KGgo")) << "a real PNG, the one of the resources";

  const std::filesystem::path name = home.path().filename() / "shot.jpg";
  write(home.path() / "shot.jpg", "tmp");
  EXPECT_THAT(upload(name), HasSubstr("\r\ndG1w\r\n"));

  write(documents / name, "doc");
  EXPECT_THAT(upload(name), HasSubstr("\r\nZG9j\r\n"));
}

TEST_F(Upload, FailsWhenTheImageCannotBeRead) {
  twitter.tweet(noting({.message = "Look", .imageFullPath = "texture.png"}));
  EXPECT_EQ(outcome(), "fail");
  EXPECT_EQ(twitter.getLastError(), "Cannot read the image texture.png");
  EXPECT_THAT(network.http.requests(), IsEmpty());
}

}  // namespace
}  // namespace zelvan
