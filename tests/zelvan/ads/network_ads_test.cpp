/*
 * Sends events to the sdk's side of the outside ad networks and checks which calls reach the phone
 * and when. The flag adLoaded tells the host that it may go on: a request holds the host until the
 * flag turns true, after an event or a delay. Many of the delays are part of what is checked, so
 * the tests step game time between request, event and release.
 */
#include "zelvan/test_host.hpp"

namespace zelvan {
namespace {

using namespace test;
using namespace testing;
using platform::AdEvent;

struct OutsideAds : SdkTest {
  NetworkAds& ads() { return sdk->networkAds; }
  void expectReleaseAfter(platform::Duration time) {
    expectAfter(time, [this] { return ads().adLoaded; });
    // Cleared again, as the host would be held by a new request, so that the next release can be
    // timed too.
    ads().adLoaded = false;
  }
};

TEST_F(OutsideAds, InterstitialIsShownOnceLoadedAndHoldsTheHostTwoSecondsMore) {
  ads().adLoaded = true;
  ads().admobAd(AdUnit::interstitial, "u", true);
  app.runFor(10s);
  EXPECT_THAT(phone.takeCalls(), ElementsAre("init admob u", "load interstitial u"));

  phone.interstitialLoaded = true;
  phone.send({"ready"});
  EXPECT_FALSE(ads().adIsLoading);
  EXPECT_EQ(takePrinted(), "Message received from the ads library: \tready\tfalse\n");
  // The time of the show is left open within 500 ms, and the two seconds are counted from the
  // show, not from the event.
  ASSERT_TRUE(app.runUntil([&] { return !phone.calls.empty(); }, 500ms));
  expectReleaseAfter(2000ms);
  EXPECT_THAT(phone.takeCalls(), ElementsAre("show interstitial u at 0,0"));
}

TEST_F(OutsideAds, BannerIsShownAtOnceAndHoldsTheHostUntilAnEvent) {
  ads().admobAd(AdUnit::banner, "b");
  app.runFor(10s);
  phone.send({"shown"});
  expectReleaseAfter(1000ms);

  ads().adHide();
  phone.interstitialLoaded = true;
  ads().admobAd(AdUnit::interstitial, "u");
  ads().adHide();
  // The network is not set up again for the second unit, and no load is asked for because the
  // interstitial is already there.
  EXPECT_THAT(phone.takeCalls(), ElementsAre("init admob b", "show banner b at 0,10000", "hide", "hide",
                                             "show interstitial u at 0,10000"));
}

// The first error brings a retry after 3000 ms, for the banner asked for last, and leaves the host
// held. The second and third bring a retry each and release the host after 5000 ms. The fourth
// releases it as well but brings no retry, so four errors make three shows and the count stays at
// 3.
TEST_F(OutsideAds, ErrorsAreRetriedThreeTimesAndReleaseTheHostFromTheSecondOn) {
  ads().admobAd(AdUnit::banner, "old");
  phone.send({"no fill", true});
  ads().admobAd(AdUnit::banner, "new");
  phone.takeCalls();
  expectAfter(3000ms, [&] { return !phone.calls.empty(); });
  app.runFor(10s);
  EXPECT_FALSE(ads().adLoaded);

  for (const int counted : {2, 3, 3}) {
    phone.send({"no fill", true});
    expectReleaseAfter(5000ms);
    EXPECT_EQ(ads().adMobErrors, counted);
  }
  EXPECT_THAT(phone.takeCalls(), AllOf(SizeIs(3), Each("show banner new at 0,10000")));

  // This message releases the host at once, without the five seconds.
  phone.send({"The ad request was unsuccessful due to network connectivity.", true});
  EXPECT_TRUE(ads().adLoaded);
}

TEST_F(OutsideAds, PreloadLoadsWhatIsMissingWithoutHoldingTheHost) {
  ads().preloadInterstitial("u");
  EXPECT_TRUE(ads().adLoaded);
  phone.interstitialLoaded = true;
  ads().preloadInterstitial("u");
  phone.send({"no show was asked for", true});
  // Longer than the 3000 ms after which a failed show is retried. An error that follows a mere
  // preload must not start such a retry.
  app.runFor(4s);

  EXPECT_THAT(phone.takeCalls(), ElementsAre("init admob u", "load interstitial u"));
  EXPECT_THAT(takePrinted(), StartsWith("PRELOAD \tfalse\t,\tfalse\nPRELOAD \ttrue\t,\ttrue\n"));
}

TEST_F(OutsideAds, NothingIsShownOfflineOrInTheSimulator) {
  phone.connected = false;
  ads().adLoaded = true;
  ads().preloadInterstitial("u");
  ads().admobAd(AdUnit::banner, "b");
  EXPECT_THAT(phone.calls, IsEmpty());
  EXPECT_TRUE(ads().adLoaded);

  TestHost simulator({.system = {.environment = "simulator"}});
  simulator.sdk->networkAds.preloadInterstitial("u");
  simulator.sdk->networkAds.admobAd(AdUnit::banner, "b");
  EXPECT_THAT(simulator.phone.calls, ElementsAre("init admob b"));
  EXPECT_TRUE(simulator.sdk->networkAds.adLoaded);
}

TEST_F(OutsideAds, VideoIsShownAfterFiveSecondsAndAgainAfterAFailedStart) {
  ads().getVungle("v");
  EXPECT_THAT(phone.takeCalls(), ElementsAre("init vungle v"));
  EXPECT_EQ(shown(), "aaaaaaa");
  // takeCalls empties the record, so the same check serves for the second showing.
  const auto videoShown = [&] { return phone.takeCalls() == std::vector<std::string>{"video true"}; };
  expectAfter(5000ms, videoShown);

  phone.send({.isError = true, .type = AdEvent::Type::adStart});
  EXPECT_EQ(shown(), "Downloading video ad ...");
  expectAfter(5000ms, videoShown);

  phone.send({.type = AdEvent::Type::adStart});
  phone.send({.type = AdEvent::Type::adEnd});
  EXPECT_THAT(takePrinted(), MatchesRegex("Received event: [^\n]*\n"));
  EXPECT_EQ(shown(), "Hope you enjoyed the video!");
}

TEST_F(OutsideAds, DesktopHasNoAdAndNeverHoldsTheHostForGood) {
  services.adsPlugin = &desktop.adsPlugin;
  for (const AdUnit unit : {AdUnit::interstitial, AdUnit::banner}) {
    // The plugin was exchanged after the fixture's own start, so the sdk is launched anew, which
    // also gives each unit a fresh error count.
    launch();
    for (int request = 0; request < 4; ++request) {
      ads().admobAd(unit, "u");
      EXPECT_TRUE(app.runUntil([&] { return ads().adLoaded; }, 6s));
      app.runFor(30s);
    }
    EXPECT_THAT(takePrinted(), HasSubstr("No ad is available."));
  }
}

}  // namespace
}  // namespace zelvan
