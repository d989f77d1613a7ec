/*
 * Serves ad decisions, ad pages and ad contents to the sdk and checks the web view, the calls to
 * the phone and the printed text that follow. A decision may lead to an ad page, the page makes a
 * view or a notification, and the view then loads its content and slides into place. fetchAd
 * enters at the page and skips the decision. Most tests go on from showAd, which leaves a finished
 * view ready to be tapped. The flags adtimerstop and marketloaded carry over from one ad to the
 * next, so the order of steps within a test matters.
 */
#include "zelvan/test_host.hpp"

namespace zelvan {
namespace {

using namespace test;
using namespace testing;

constexpr const char* pagePath = "/adcountrynetwork/7/";

// Takes the host as an argument because one test builds hosts of its own with other screens. The
// page has to be served before it is asked for, and settle lets the answer arrive.
void fetchAd(TestHost& host, const Reply& page) {
  host.server.serve(pagePath, page);
  host.sdk->ads._getAd();
  host.settle();
}

struct MakersAds : SdkTest {
  void decide(const Reply& decision) {
    server.serve("/addecision/7/", decision);
    sdk->ads.getAd();
    settle();
  }

  /// A full-screen ad whose content has one link, "Go".
  platform::Handle<platform::WebView> showAd(const std::string& link, const std::string& target = "_self") {
    server.serve("/ads/9/", {"<a href='" + link + "'>Go</a>"});
    fetchAd(*this, adPage({{"type", "HTML5 Ad"}, {"a", "<a href=x target=" + target + "></a>"}}));
    loadViews();
    // The slide takes 1000 ms, so after 1100 ms the view has come to rest and the link can be
    // tapped.
    app.runFor(1100ms);
    // Drops what loading printed, so that a test sees the output of its own tap.
    takePrinted();
    return *webView();
  }
};

TEST_F(MakersAds, DecisionChoosesTheNetwork) {
  decide({"revmob"});
  decide({"revmob"});
  decide({"vungle"});
  decide({"admob"});
  decide({"revmob", 500});
  // The first decision starts the network and sets the audience, and its repetition adds just
  // another "full screen". The fourth decision and the failed reply leave no call.
  EXPECT_THAT(phone.takeCalls(), ElementsAre(R"(start {"Android":"full-id","iPhone OS":""})",
                                             "audience 18-45 weed,utilities,games", "full screen",
                                             "full screen", "init vungle video-id"));
  EXPECT_EQ(takePrinted(), "revmob\nrevmob\nvungle\nadmob\nNetwork error!\n");

  server.serve(pagePath, adPage());
  // While this flag is set, a decision that would fetch the ad page brings no view. The same
  // decision brings one as soon as the flag is cleared.
  sdk->ads.adtimerstop = true;
  decide({"quilbo"});
  EXPECT_FALSE(webView());
  sdk->ads.adtimerstop = false;
  decide({"quilbo"});
  EXPECT_TRUE(webView());

  sdk->cloud.APPLICATION_ID.reset();
  EXPECT_THROW(sdk->ads.getAd(), std::logic_error);
}

// Sizes and places are in content coordinates, where the screen is 1536 high: 1280x768 pixels
// become 2560x1536. A banner keeps its proportions, 320 for a width of 2048 and 400 for 2560. On
// the wide screen the full-screen view lies 256 further left, half of the extra 512, while the
// banner stays at 1024.
TEST(MakersAdViews, SlideToTheirPlaceOnceTheirContentIsRequested) {
  struct Case {
    const char* type;
    platform::PixelSize screen;
    double x, y, width, height;
  };
  for (const Case& c : {Case{"Banner", {1024, 768}, 1024, 1536 - 320, 2048, 320},
                        Case{"Banner", {1280, 768}, 1024, 1536 - 400, 2560, 400},
                        Case{"HTML5 Ad", {1280, 768}, 1024 - 256, 768, 2560, 1536},
                        Case{"3d ad", {1024, 768}, 1024, 768, 2048, 1536}}) {
    SCOPED_TRACE(c.type);
    TestHost host({.screen = c.screen});
    host.server.serve("/ads/9/", {"<p>Try our word game"});
    fetchAd(host, adPage({{"type", c.type}}));
    ASSERT_TRUE(host.webView());
    const platform::WebView& view = *host.webView();
    // Before its content is loaded, a view of any of these types waits at height 470.
    EXPECT_EQ(view.bounds().centre(), (platform::Vec2{c.x, 470}));
    EXPECT_THAT(view.bounds().size(), FieldsAre(c.width, c.height));

    // Set by hand, so that its clearing marks the end of the slide, 1000 ms after the content was
    // loaded.
    host.sdk->ads.adtimerstop = true;
    host.loadViews();
    host.expectAfter(1000ms, [&] { return !host.sdk->ads.adtimerstop; });
    EXPECT_EQ(view.y, c.y);
    EXPECT_EQ(host.shown(), "Try our word game");

    host.sdk.reset();
    EXPECT_FALSE(host.webView());
  }
}

// The first address has "market:" in its query alone and still counts as a store link. Opening it
// sets marketloaded, which blocks the next store link. That blocked tap starts the five seconds
// after which the flag is cleared, and the tap after them opens the store again.
TEST_F(MakersAds, StoreLinkOpensOutsideOnceUntilFiveSecondsAfterTheNextTry) {
  server.serve("/click", redirectTo("market://details?id=x"));
  const auto first = showAd(server.url("/click?to=market:"), "_blank");
  sdk->ads.adtimerstop = true;
  tap("Go");
  EXPECT_THAT(phone.takeCalls(), ElementsAre("open " + server.url("/click?to=market:")));
  EXPECT_EQ(takePrinted(), "");
  expectAfter(500ms, [&] { return !first; });
  EXPECT_FALSE(sdk->ads.adtimerstop);

  // Waiting by itself does not lift the block: after 20 s the next tap still opens nothing.
  app.runFor(20s);
  showAd("market://details?id=x");
  tap("Go");
  EXPECT_THAT(phone.calls, IsEmpty());
  EXPECT_EQ(takePrinted(), "The event.type is link\n");
  expectAfter(5000ms, [&] { return !sdk->links.marketloaded; });
  tap("Go");
  EXPECT_THAT(phone.calls, ElementsAre("open market://details?id=x"));
  // The application hands the address over as it stands and does not request it, so the redirect
  // is left to whatever opens it.
  EXPECT_THAT(server.targets(), Not(Contains(StartsWith("/click"))));
}

TEST_F(MakersAds, OtherLinksCloseTheViewHideItOrLeaveByTheTarget) {
  const auto closed = showAd("pelmit:close", "_blank");
  tap("Go");
  EXPECT_FALSE(closed);

  const auto hidden = showAd("more");
  tap("Go");
  // The view is made invisible but still exists, unlike the closed one above.
  EXPECT_EQ(hidden->alpha, 0);
  EXPECT_THAT(phone.calls, IsEmpty());

  showAd("https://games.example/", "_blank");
  tap("Go");
  EXPECT_THAT(phone.calls, ElementsAre("open https://games.example/"));
}

// No content is served here, so the view's request ends in a 404.
TEST_F(MakersAds, ViewWhoseContentFailsSaysWhyAndGoes) {
  fetchAd(*this, adPage({{"type", "HTML5 Ad"}}));
  loadViews();
  EXPECT_FALSE(webView());
  EXPECT_THAT(takePrinted(), HasSubstr("Page not shown: HTTP status 404\n"));
}

TEST_F(MakersAds, OnlyWebAndMarketAddressesLeaveTheApplication) {
  // Two of these contain "market:" without having it as their scheme, so a search for that text
  // anywhere would not be enough to tell them apart.
  for (const char* link : {"file:///etc/passwd", "smb://host/market:", "javascript:run()", "xmarket:x"}) {
    showAd(link, "_blank");
    tap("Go");
    EXPECT_THAT(takePrinted(), StartsWith("Not opened")) << link;
  }
  EXPECT_THAT(phone.calls, IsEmpty());
  // A refused link must not set the flag, or it would block the next real store link.
  EXPECT_FALSE(sdk->links.marketloaded);
}

TEST_F(MakersAds, AdIdCannotLeaveTheContentPath) {
  fetchAd(*this, adPage({{"ad_id", "../store/7/?x y"}}));
  loadViews();
  // Slashes, the question mark and the space are escaped, so the id stays one segment of the path.
  // An id of just ".." has nothing to escape and is refused in the next test.
  EXPECT_THAT(server.targets(), ElementsAre(pagePath, "/ads/..%2Fstore%2F7%2F%3Fx%20y/"));
}

// Each pair replaces one field of a good page, and the message has to name that field in quotes.
// Sizes must be positive, finite numbers with nothing after them: "1e999" overflows a double,
// while "1e300" fits one and is still refused.
TEST_F(MakersAds, FaultyPageShowsNothingAndSaysWhy) {
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{{"img", ""},
                                                                                    {"a", ""},
                                                                                    {"type", ""},
                                                                                    {"type", "<b>Banner</b>"},
                                                                                    {"ad_id", ""},
                                                                                    {"ad_id", ".."},
                                                                                    {"width", ""},
                                                                                    {"width", "0"},
                                                                                    {"width", "12px"},
                                                                                    {"width", "nan"},
                                                                                    {"height", "-5"},
                                                                                    {"height", "inf"},
                                                                                    {"height", "1e999"},
                                                                                    {"height", "1e300"}}) {
    fetchAd(*this, adPage({{name, value}}));
    EXPECT_THAT(takePrinted(), ContainsRegex("Ad page not shown: .*\"" + name + '"')) << value;
  }
  // A type that is not known prints the page's body and shows nothing, without the message for a
  // faulty page.
  fetchAd(*this, adPage({{"type", "Hologram"}}));
  EXPECT_EQ(takePrinted(), adPage({{"type", "Hologram"}}).body + "\n");
  fetchAd(*this, {.body = adPage().body, .delivery = Delivery::cutOff});
  EXPECT_EQ(takePrinted(), "Network error!\n");
  EXPECT_FALSE(webView());
}

TEST_F(MakersAds, PushAdBecomesOneNotificationThatLeadsToItsLink) {
  // White space around the width is accepted.
  const Reply push = adPage({{"type", "Push Ad"}, {"width", " 2\n"}, {"height", "60"}});
  fetchAd(*this, push);
  fetchAd(*this, push);
  // The page is fetched twice, yet one notification comes of it. lastPush turns -1 after 280 s,
  // and the notification arrives in the thirtieth second after that.
  expectAfter(280'000ms, [&] { return sdk->ads.lastPush == -1; });
  EXPECT_FALSE(webView());

  EXPECT_THAT(arrivalsAfter(29s), IsEmpty());
  EXPECT_THAT(arrivalsAfter(1s), ElementsAre(platform::Notification{
                                     "Come back & play", "", {{"url", "market://details?id=x"}}}));
  EXPECT_THAT(phone.calls, ElementsAre("open market://details?id=x"));
}

}  // namespace
}  // namespace zelvan
