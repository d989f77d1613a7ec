/*
 * Checks the daily bonus and the request to rate the app, both of which keep their state in the
 * saved settings. The bonus tests move the app's clock and compare the stored step and the summed
 * time between uses. The rating tests tap an answer in the alert and look at the number stored for
 * it.
 */
#include "zelvan/test_host.hpp"

namespace zelvan {
namespace {

using namespace test;
using namespace testing;

using Bonus = SdkTest;
using Rater = SdkTest;

TEST_F(Bonus, RisesEveryTwentyThreeHoursAndStartsOverAfterThirty) {
  struct Call {
    std::chrono::seconds gap;
    std::optional<int> granted;
    int step;
    std::chrono::seconds timeCap;
  };
  // Gaps add up in timeCap: 23h is not yet enough for step 1, 24h is, 25h changes nothing, and 30h
  // more makes 55h and step 2. A single gap of one second over 30h sets both to zero. A clock that
  // goes back adds nothing, but lastUsage still follows it.
  for (const Call& call :
       {Call{0h, {}, 0, 0h}, Call{23h, {}, 0, 23h}, Call{1h, 1, 1, 24h}, Call{0h, {}, 1, 24h},
        Call{1h, {}, 1, 25h}, Call{30h, 2, 2, 55h}, Call{30h + 1s, {}, 0, 0h}, Call{24h, 1, 1, 24h},
        // A clock set years ahead for one launch, then put right.
        Call{-1h, {}, 1, 24h}, Call{87600h, {}, 0, 0h}, Call{-87600h, {}, 0, 0h}, Call{24h, 1, 1, 24h}}) {
    app.now += call.gap;
    launch();
    std::optional<int> granted;
    EXPECT_EQ(sdk->retention.dailyBonus([&](int step) { granted = step; }), call.granted.has_value());
    EXPECT_EQ(granted, call.granted);
    EXPECT_EQ(savedSettings(), (json{{"dailyBonus", call.step},
                                     {"timeCap", call.timeCap.count()},
                                     {"lastUsage", app.now.time_since_epoch() / 1s}}));
  }
  EXPECT_EQ(shown(), "");
}

TEST_F(Bonus, IsStoredWhetherItsCallbackChangesSettingsOrDestroysTheSdk) {
  sdk->retention.dailyBonus();
  app.now += 24h;
  sdk->retention.dailyBonus([this](int step) { sdk->settings.setSettings("coins", step); });
  EXPECT_EQ(savedSettings()["coins"], 1);

  app.now += 24h;
  // The step is read from the file after the SDK has gone, so it must be saved without help from
  // anything that follows the callback.
  EXPECT_TRUE(sdk->retention.dailyBonus([this](int) { sdk.reset(); }));
  EXPECT_EQ(savedSettings()["dailyBonus"], 2);
}

TEST_F(Bonus, WithoutACallbackAddsUsesAndWrapsToZeroAfterNineteen) {
  sdk->retention.dailyBonus();
  sdk->settings.setSettings("dailyBonus", 18);
  // 82800 seconds are 23 hours, so this is the time that 18 steps take. The next 23 hours give
  // step 19 and 100 + 19 = 119 uses; the step after that wraps to 0 and adds nothing.
  sdk->settings.setSettings("timeCap", 18 * 82800);
  sdk->hoststate.uses = 100;
  for (const auto& [step, uses] : {std::pair{"19", 119}, {"0", 119}, {"1", 120}}) {
    app.now += 23h;
    EXPECT_TRUE(sdk->retention.dailyBonus());
    EXPECT_EQ(shown(), std::string("Daily Bonus|Congratulations. You get free ") + step +
                           " bonus uses as a daily usage bonus( it stacks for 20 days )|Thank you");
    EXPECT_EQ(sdk->hoststate.uses, uses);
    EXPECT_EQ(savedSettings()["uses"], uses);
    tap("Thank you");
  }
}

TEST_F(Rater, AsksUntilTheUserAgreesOrDeclines) {
  for (const auto& [answer, stored, then] :
       {std::tuple<std::string, int, Matcher<std::string>>{"Later", 0, IsEmpty()},
        {"No, thanks", 2, IsEmpty()},
        {"OK", 1, AllOf(HasSubstr("4711"), HasSubstr("google, samsung, amazon, nook"))}}) {
    // Null clears the answer of the round before, so the question is asked again.
    sdk->settings.setSettings("rate_app", nullptr);
    EXPECT_TRUE(sdk->retention.appRater("4711", "Like it?", "Rate it."));
    EXPECT_EQ(shown(), "Like it?|Rate it.|OK|Later|No, thanks");
    tap(answer);
    EXPECT_THAT(shown(), then);
    EXPECT_EQ(savedSettings()["rate_app"], stored);

    EXPECT_EQ(sdk->retention.appRater("4711", "", ""), stored == 0);
    // After Later the second call has put up another alert, which would mix with the labels of the
    // next round.
    app.platform.overlay.view.removeChildren();
  }
}

TEST_F(Rater, AlertThatOutlivesTheSdkDoesNothing) {
  sdk->retention.appRater("4711", "Like it?", "Rate it.");
  sdk.reset();
  tap("OK");
  EXPECT_EQ(savedSettings()["rate_app"], 0);
}

}  // namespace
}  // namespace zelvan
