/*
 * Tests how a tweet without a usable stored token leads through the OAuth sign-in. The facade
 * fetches a request token, the popup shows the authorisation page, a choice there leads to the
 * callback, and the verifier in it is exchanged for the user's token, with which the tweet is then
 * made. The tests break this path at each stage and check the outcome, the popup, the stored token
 * and the requests that reached the server.
 */
#include "platform/storage/files.hpp"
#include "zelvan/social/social_fixture.hpp"

namespace zelvan {
namespace {

using namespace test;
using namespace testing;

struct Authorising : SocialFixture {
  void SetUp() override {
    network.serveRest("statuses/update.json");
    twitter.init(consumer);
  }

  void post() { twitter.tweet(noting({.message = "Hello"})); }

  // Counts the attempts to trade a verifier for a token, failed ones included. The comparison is
  // with the whole target, so a query would keep a request from being counted.
  int exchanges() const {
    return static_cast<int>(std::ranges::count(network.http.targets(), "/oauth/access_token"));
  }
};

TEST_F(Authorising, MakesTheOperationAfterwardsAndIsNotNeededInTheNextRun) {
  post();
  // Refused while the first tweet waits for the user, without disturbing it: the calls checked at
  // the end hold "Hello" but not this message.
  twitter.tweet(noting({.message = "Too early"}));
  EXPECT_EQ(printed(), "ERROR: a request has been sent already, please wait until it ends\n");
  EXPECT_EQ(outcome(), "busy");

  choose("Allow bob");
  EXPECT_FALSE(popup.isOpen());
  EXPECT_EQ(outcome(), "success");
  EXPECT_EQ(stored(), NetworkServer::credentialsOf("bob"));

  // A second facade over the same platform has only the store to take the token from, so a closed
  // popup shows that it was read back.
  TwitterFacade nextRun(app.platform, http, popup, network.addresses());
  nextRun.init(consumer);
  nextRun.tweet("Again");
  EXPECT_FALSE(popup.isOpen());
  EXPECT_THAT(network.calls(), ElementsAre("bob POST statuses/update.json status=Hello",
                                           "bob POST statuses/update.json status=Again"));
}

TEST_F(Authorising, CanBeRefusedOrClosedAndBegunAgain) {
  for (const char* choice : {"Deny", "Close"}) {
    post();
    choose(choice);
    EXPECT_EQ(outcome(), "cancel") << choice;
    EXPECT_FALSE(popup.isOpen());
  }
  // Neither way of cancelling may leave anything behind that blocks a later sign-in.
  post();
  choose("Allow ann");
  EXPECT_EQ(outcome(), "success");
}

TEST_F(Authorising, CancelsAtAnyAddressButTheSiteAndTheTrueCallback) {
  const Consumer host{consumer.consumer_key, consumer.consumer_secret, "https://app.example/done"};
  twitter.init(host);
  // A fixed reply in place of the signed handler, so that the addresses below can name the request
  // token T in advance.
  network.http.serve("/oauth/request_token", {"oauth_token=T&oauth_token_secret=S"});
  const std::string grant = "?oauth_token=T&oauth_verifier=V";

  // The first group misses the callback by its token, verifier, scheme, port, path or host, or has
  // it only inside a query. The second misses the site's domain, "localhost": it is a mere prefix
  // or suffix of the host, the user name before an "@", part of an address with another scheme, or
  // only in the path.
  for (const std::string& address : std::vector<std::string>{
           "https://app.example/done?oauth_token=stolen&oauth_verifier=V",
           "https://app.example/done?oauth_token=T",
           "http://app.example/done" + grant,
           "http://app.example:443/done" + grant,
           "https://app.example:444/done" + grant,
           "https://app.example/done/more" + grant,
           "https://app.example.evil.example/done" + grant,
           "https://evil.example/" + grant + "&next=https://app.example/done",
           "http://localhost.evil.example/twitter",
           "http://notlocalhost/",
           "http://localhost@evil.example/",
           "ftp://localhost/",
           network.http.url("/localhost"),
       }) {
    // The page redirects at once, so no choose() is needed.
    network.http.serve("/oauth/authorize", redirectTo(address));
    post();
    ASSERT_EQ(outcome(), "cancel") << address;
  }
  EXPECT_EQ(exchanges(), 0);

  // A subdomain is loaded, and the callback is known however it is spelt.
  network.http.serve("/oauth/authorize",
                     redirectTo(fmt::format("http://login.localhost:{}/login", network.http.port())));
  // Capitals in the host, the default port 443 and a fragment leave the callback the same, and the
  // fragment must not end up in the verifier.
  network.http.serve("/login", redirectTo("https://APP.example:443/done" + grant + "#top"));
  post();
  // The result is not checked: the server has no secret for T and answers the exchange with 401.
  // Only the request itself matters here.
  outcome();
  ASSERT_EQ(exchanges(), 1);
  EXPECT_THAT(network.http.requests().back().body, HasSubstr("&oauth_verifier=V&"));
}

TEST_F(Authorising, FailsWithoutARequestTokenAndShowsNothing) {
  // An empty token, an error status with a well-formed body, and a body cut short. The secret
  // "hush" must not show up in the error message.
  for (const Reply& reply : std::vector<Reply>{{"oauth_token=&oauth_token_secret=hush"},
                                               {"oauth_token=request-1&oauth_token_secret=hush", 500},
                                               {.body = "oauth_token=req", .delivery = Delivery::cutOff}}) {
    network.http.serve("/oauth/request_token", reply);
    post();
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(outcome(), "fail") << reply.body;
    EXPECT_THAT(twitter.getLastError(),
                Optional(AllOf(StartsWith("No request token"), Not(HasSubstr("hush")))));
  }
}

TEST_F(Authorising, StoresNothingWhenTheExchangeFails) {
  // Either half of the token missing, a complete body with status 401, and a cut-off body that
  // still parses, with "hu" as its secret.
  for (const Reply& reply : std::vector<Reply>{
           {"oauth_token_secret=hush"},
           {"oauth_token=token-of-ann"},
           {"oauth_token=token-of-ann&oauth_token_secret=hush", 401},
           {.body = "oauth_token=token-of-ann&oauth_token_secret=hu", .delivery = Delivery::cutOff}}) {
    network.http.serve("/oauth/access_token", reply);
    post();
    choose("Allow ann");
    EXPECT_EQ(outcome(), "fail") << reply.body;
    EXPECT_EQ(stored(), std::nullopt);
  }
}

TEST_F(Authorising, ReplacesATokenThatCannotBeDeciphered) {
  remember("ann");
  // With another key in place, the token that was stored for ann can no longer be read.
  ASSERT_TRUE(platform::replaceFile(home.path() / "documents.keys/twitterFacade", std::string(32, 'k')));
  post();
  EXPECT_EQ(printed(), "ERROR: cannot read a token from twitterFacade.sqlite: it cannot be deciphered\n");
  choose("Allow bob");
  EXPECT_EQ(outcome(), "success");
  EXPECT_EQ(stored(), NetworkServer::credentialsOf("bob"));
}

TEST_F(Authorising, LastsForTheRunWhenTheDatabaseCannotBeOpened) {
  // A directory under the database's name makes opening it fail; the file has to go first to free
  // the name.
  std::filesystem::remove(documents / "twitterFacade.sqlite");
  std::filesystem::create_directory(documents / "twitterFacade.sqlite");
  TwitterFacade client(app.platform, http, popup, network.addresses());
  EXPECT_THAT(printed(), StartsWith("ERROR: cannot open twitterFacade.sqlite"));

  client.init(consumer);
  client.tweet(noting({.message = "One"}));
  choose("Allow ann");
  EXPECT_EQ(outcome(), "success");
  // No choose() follows, so this succeeds only with the token kept in memory.
  client.tweet(noting({.message = "Two"}));
  EXPECT_EQ(outcome(), "success");
}

}  // namespace
}  // namespace zelvan
