/*
 * Checks the messages an app schedules for later and what happens when one is opened. The tests
 * move the app's own clock, so days pass at once, and they read the results from arrivals, printed
 * lines, saved settings and visible labels. A message with an address opens a web view, while one
 * with a title and text opens an alert that can be shared.
 */
#include "zelvan/test_host.hpp"

namespace zelvan {
namespace {

using namespace test;
using namespace testing;
using platform::Notification;

Notification message(const std::string& title, const std::string& text) {
  return {text, "notify.mp3", {{"message", text}, {"title", title}}};
}

struct Messages : SdkTest {
  void setLocalTime(int hour, int minute, int second = 0) {
    // The month is left out and so is January: the day is 15 January 2024. With tm_isdst at -1,
    // mktime decides itself whether summer time applies.
    std::tm local{
        .tm_sec = second, .tm_min = minute, .tm_hour = hour, .tm_mday = 15, .tm_year = 124, .tm_isdst = -1};
    app.now = std::chrono::system_clock::from_time_t(std::mktime(&local));
  }
};

TEST_F(Messages, TimeToIsCountedFromTheStartOfThisMinute) {
  setLocalTime(10, 30, 59);
  // The 59 seconds do not count, so 10:45 is 900 seconds away and not 841. A time already past
  // means tomorrow: 10:15 is 86400 - 900 = 85500 seconds away. The current minute itself gives 0.
  for (const auto& [hour, minute, seconds] : {std::tuple{10, 45, 900},
                                              {10, 30, 0},
                                              {10, 15, 86400 - 900},
                                              {9, 0, 22 * 3600 + 1800},
                                              {11, 0, 1800}}) {
    EXPECT_EQ(sdk->notifications._getTimeTo(hour, minute).count(), seconds) << hour << ':' << minute;
  }
}

TEST_F(Messages, DailySeriesIsScheduledOnceInTheLifeOfTheSettings) {
  setLocalTime(18, 30);
  int scheduled = 0;
  // The second run is a new launch on the same settings. It prints the time again, but the saved
  // mark keeps it from scheduling the series twice.
  for (int run = 0; run < 2; ++run) {
    launch();
    sdk->notifications.dailyNotifications("tips", {{"A", "one"}, {"B", "two"}}, {20, 0},
                                          [&] { ++scheduled; });
    EXPECT_EQ(takePrinted(), "Timeto: 5400 seconds, 1.5 hours\n");
  }
  EXPECT_EQ(scheduled, 1);
  EXPECT_EQ(savedSettings(), (json{{"notfication_daily_service_tips", "set"}}));

  sdk->notifications.oneTimeNotification(48, "three", "C");
  // The waits add up from 18:30: 5400 seconds to 20:00, a day more to the second tip, and 24h -
  // 5400s more to 48 hours, when the single message is due. Each must be absent one second early
  // and there on time.
  for (const auto& [wait, expected] : {std::pair{5400s, message("A", "one")},
                                       {24h, message("B", "two")},
                                       {24h - 5400s, message("C", "three")}}) {
    EXPECT_THAT(arrivalsAfter(wait - 1s), IsEmpty());
    EXPECT_THAT(arrivalsAfter(1s), ElementsAre(expected));
  }
  EXPECT_EQ(app.timesPlayed("notify.mp3"), 3);
}

TEST_F(Messages, AddressOpensInOneViewUntilAStoreLinkClosesIt) {
  server.serve("/offer", {"<a href=store>Get it</a><a href='file:///market:'>Local</a>"});
  server.serve("/store", redirectTo("market://details?id=x"));
  const Notification offer{.custom = {{"url", server.url("/offer")}}};
  sdk->notifications.onNotification(message("A", "no address"));
  EXPECT_FALSE(webView());

  // The ad and the notification carry the same address, yet the page's links must show once.
  sdk->ads._getAd({offer});
  sdk->notifications.onNotification(offer);
  loadViews();
  ASSERT_EQ(shown(), "Get it|Local");
  EXPECT_THAT(webView()->bounds(), FieldsAre(0, 0, 2048, 1536));
  EXPECT_EQ(takePrinted(), "The event.type is other\nThe event.type is loaded\n");

  tap("Local");
  tap("Get it");
  expectAfter(500ms, [&] { return !webView(); });

  // A second round soon after the first: this time the store link leaves the view open, and
  // phone.calls holds one address for both taps.
  sdk->notifications.onNotification(offer);
  loadViews();
  tap("Get it");
  expectAfter(2000ms, [&] { return !sdk->links.marketloaded; });
  EXPECT_TRUE(webView());
  EXPECT_THAT(phone.calls, ElementsAre("open market://details?id=x"));
}

TEST_F(Messages, ViewWhoseFirstPageNeverComesSaysWhyAndGoes) {
  server.serve("/elsewhere", redirectTo("ftp://files.example/"));
  server.serve("/store", redirectTo("market://details?id=x"));
  sdk->links.marketloaded = true;
  // Each address fails in its own way: an error status, a refused connection, no address at all, a
  // redirect to another scheme and a redirect to a store link. The view must be gone before the
  // next one is tried.
  for (const auto& [address, reason] : {std::pair<std::string, std::string>{server.url("/missing"), "404"},
                                        {DeadPort().url(), "connect"},
                                        {"no address", "http"},
                                        {server.url("/elsewhere"), "http"},
                                        {server.url("/store"), "store link"}}) {
    sdk->notifications.onNotification({.custom = {{"url", address}}});
    loadViews();
    ASSERT_FALSE(webView()) << address;
    EXPECT_THAT(takePrinted(), ContainsRegex("Page not shown: .*" + reason));
  }

  server.serve("/offer", {"<a href=missing>More</a>"});
  sdk->notifications.onNotification({.custom = {{"url", server.url("/offer")}}});
  loadViews();
  EXPECT_EQ(shown(), "More");
}

TEST_F(Messages, TitleCallbackMayDestroyTheSdk) {
  // The title is handed over before the alert is made, so with the SDK gone no alert may appear.
  sdk->notifications.checkDailyNotifications(message("Tip", "Jump!"),
                                             [this](const std::string&) { sdk.reset(); }, {});
  EXPECT_EQ(shown(), "");
}

TEST_F(Messages, DailyMessageIsShownAndCanBeShared) {
  std::vector<std::string> heard;
  const auto hear = [&](const std::string& text) { heard.push_back(text); };
  sdk->notifications.checkDailyNotifications({"no custom data"}, hear, hear);
  EXPECT_EQ(shown(), "");

  for (const auto& taps :
       std::vector<std::vector<std::string>>{{"OK"}, {"Share", "Cancel"}, {"Share", "Copy"}}) {
    sdk->notifications.checkDailyNotifications(message("Tip", "Jump!"), hear, hear);
    EXPECT_EQ(shown(), "Tip|Jump!|OK|Share");
    for (const std::string& label : taps) tap(label);
  }
  // The same function hears titles and sharing results. Each of the three rounds begins with the
  // title; OK adds nothing, while Share adds how it ended.
  EXPECT_THAT(heard, ElementsAre("Tip", "Tip", "popup-social-cancelled", "Tip", "popup-social-copied"));
  EXPECT_EQ(takePrinted(), "popup-social-cancelled\npopup-social-copied\n");
  EXPECT_EQ(app.backend.clipboard(), "Jump! https://share.example/");
}

}  // namespace
}  // namespace zelvan
