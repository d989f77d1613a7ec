/*
 * Checks the promotion requests, the prompt that the back key brings up before the application
 * exits, and the volume keys. Requests follow one pattern: serve a reply, ask, settle, then look
 * at the callback's answers or the phone's calls. The back key tests also depend on which ads were
 * fetched before the prompt opened.
 */
#include "zelvan/test_host.hpp"

namespace zelvan {
namespace {

using namespace test;
using namespace testing;

using Promotions = SdkTest;
using HardwareKeys = SdkTest;

TEST_F(Promotions, MoreAppsHandsOverWhateverJsonTheServiceSends) {
  std::vector<json> lists;
  for (const Reply& reply :
       {Reply{R"([{"name": "Words"}])"}, Reply{"<html>"},
        Reply{std::string(100'000, '[') + std::string(100'000, ']')}, Reply{"[]", 503}}) {
    server.serve("/moreapps/1/", reply);
    sdk->promotion.moreapps([&](const json& list) { lists.push_back(list); });
    settle();
  }
  // The callback has to cope with null, which stands for an answer that gave no JSON. Four replies
  // make three calls, so one of them is met with silence.
  EXPECT_EQ(json(lists).dump(), R"([[{"name":"Words"}],null,null])");
}

// A width of another length is passed over: after '1024' the later '320' decides, whereas '300'
// decides at once and hides the '320' behind it. A missing closing quote or a failed status gives
// false, and the callback is called once in each case.
TEST_F(Promotions, FirstBannerWidthOfThreeCharactersDecides) {
  for (const auto& [reply, promoted] : {std::pair{Reply{"var Z2E_bannerWidth = '320';"}, true},
                                        {Reply{"Z2E_bannerWidth = '300'; Z2E_bannerWidth = '320';"}, false},
                                        {Reply{"Z2E_bannerWidth = '1024'; Z2E_bannerWidth = '320';"}, true},
                                        {Reply{"Z2E_bannerWidth = '3200';"}, false},
                                        {Reply{"Z2E_bannerWidth = '32"}, false},
                                        {Reply{"Z2E_bannerWidth = '320';", 500}, false}}) {
    server.serve("/promo", reply);
    std::vector<bool> answers;
    sdk->promotion.isPromoted(server.url("/promo"), "320", [&](bool answer) { answers.push_back(answer); });
    settle();
    EXPECT_THAT(answers, ElementsAre(promoted)) << reply.body;
  }
}

TEST(AppPromo, AsksByPlatformAndIgnoresTheAnswer) {
  // Nothing is served at the second path, so the printed error shows that it was really asked for.
  for (const auto& [name, path, printed] :
       {std::tuple{"Android", "/addecision/22/", ""}, {"iPhone OS", "/addecision/21/", "Network error!\n"}}) {
    TestHost host({.system = {.platformName = name}});
    host.server.serve("/addecision/22/", {"revmob"});
    host.sdk->promotion.appPromo();
    host.settle();
    EXPECT_THAT(host.server.targets(), ElementsAre(path));
    EXPECT_EQ(host.takePrinted(), printed);
    EXPECT_THAT(host.phone.calls, IsEmpty());
  }
}

TEST(BackKey, PromptsFirstAndThenExitsOrOpensTheAdLink) {
  struct Case {
    bool packageLoaded;
    /// Of an ad page that came later.
    std::string pageLink;
    std::string answer;
    /// The application exits where nothing is.
    std::vector<std::string> opened;
  };
  // An ad link is opened when the answer is "Yes", a package was loaded and the link is allowed.
  // The link of a later page takes the place of the package's own "ad link 5". Where one of these
  // is lacking, the application exits instead.
  for (const Case& c :
       {Case{true, "", "back"}, Case{true, "", "No"}, Case{false, "market://x", "Yes"},
        Case{true, "", "Yes", {"ad link 5"}}, Case{true, "market://x", "Yes", {"open market://x"}},
        Case{true, "file:///x", "Yes"}}) {
    SCOPED_TRACE(c.answer + " " + c.pageLink);
    TestHost host;
    host.server.serve("/addecision/7/", {"revmob"});
    host.server.serve("/adcountrynetwork/7/",
                      adPage({{"type", "none"}, {"a", "<a href=" + c.pageLink + "></a>"}}));
    if (c.packageLoaded) host.sdk->ads.getAd();
    host.settle();
    if (!c.pageLink.empty()) host.sdk->ads._getAd();
    host.settle();
    host.phone.takeCalls();

    host.sdk->exitPrompt.setExitAd();
    // A second call must not add a second prompt or a second reaction to the key.
    host.sdk->exitPrompt.setExitAd();
    host.app.keyDown("back");
    host.app.keyUp("back");
    EXPECT_EQ(host.shown(), "Free app APPears|Would you mind downloading a free app?|No|Yes");
    EXPECT_FALSE(host.app.platform.exitRequested());

    // Pressing back while the prompt is open counts as "No".
    c.answer == "back" ? host.app.keyUp("back") : host.tap(c.answer);
    EXPECT_EQ(host.phone.calls, c.opened);
    // Once an ad link was opened, another press of back must not exit either.
    if (!c.opened.empty()) host.app.keyUp("back");
    EXPECT_EQ(host.app.platform.exitRequested(), c.opened.empty());
  }
}

TEST_F(HardwareKeys, StepTheMasterVolumeAndAreAllHandled) {
  sdk->exitPrompt.setExitAd();
  for (const auto& [key, before, after] : {std::tuple{"volumeUp", 0.95, 1.05},
                                           {"volumeUp", 1, 1},
                                           {"volumeDown", 0.5, 0.4},
                                           {"volumeDown", 0, 0}}) {
    app.platform.audio.setMasterVolume(before);
    app.keyDown(key);
    app.keyUp(key);
    EXPECT_DOUBLE_EQ(app.platform.audio.masterVolume(), after);
  }
  // A key without a meaning here is reported as handled too.
  EXPECT_TRUE(app.platform.key({platform::KeyPhase::down, "c"}));
  EXPECT_EQ(takePrinted(), "volume:\t0.95\nvolume:\t1\nvolume:\t0.5\nvolume:\t0\n");
}

}  // namespace
}  // namespace zelvan
