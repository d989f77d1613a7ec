#include <set>

#include "platform/storage/files.hpp"
#include "zelvan/social/social_fixture.hpp"

namespace zelvan::tw {
namespace {

using namespace test;
using namespace testing;
using nlohmann::json;

struct NotedAlerts : platform::Alerts {
  void show(const platform::Owner&, platform::Alert alert) override { shown.push_back(std::move(alert)); }

  std::vector<platform::Alert> shown;
};

struct Promotion : SocialFixture {
  Promotion() {
    network.serveRest("friendships/create.json");
    network.http.serve("/face", {"a face"});
  }

  void answerAs(const std::string& name) {
    const json user{{"name", name}, {"profile_image_url", network.url("/face")}};
    network.serveRest("statuses/update.json", {json{{"user", user}}.dump()});
  }

  void postAs(const std::string& name) {
    answerAs(name);
    posting.postTo();
    outcome();
  }

  json savedSettings() const { return json::parse(platform::readFile(documents / "settings.json").value()); }

  NotedAlerts alerts;
  SettingsStore settings{documents, {}, app.platform.console};
  HostState hoststate;
  std::vector<std::string> items;
  Posting posting{{app.platform, http, alerts, twitter, settings, hoststate,
                   [this](const std::string& item) { items.push_back(item); }}};
};

TEST_F(Promotion, DrawsFromTheMessagesOfTheHostsLanguage) {
  const auto drawAll = [this](const char* language) {
    hoststate.lng = language;
    std::set<std::string> messages;
    for (int i = 0; i < 300; ++i) messages.insert(posting.losuj());
    return messages;
  };
  EXPECT_THAT(drawAll("pl"), AllOf(SizeIs(4), Each(AllOf(ContainsRegex("@tol_vik[?]?$"), SizeIs(Lt(60))))));
  EXPECT_THAT(drawAll("de"), AllOf(SizeIs(12), Each(AllOf(HasSubstr("@tol_vik"), SizeIs(Lt(80))))));
}

TEST_F(Promotion, RewardsOnlyTheFirstPostOfEachUser) {
  EXPECT_EQ(posting.getActTwit(), std::nullopt);
  ASSERT_TRUE(platform::replaceFile(documents / "settings.json", R"({"coins":5})"));
  answerAs("Zofia Ż");
  posting.postTo();
  choose("Allow ann");
  outcome();
  EXPECT_THAT(printed(), HasSubstr(R"("name":"Zofia Ż")"));
  EXPECT_EQ(platform::readFile(documents / "Zofia Ż.png"), "a face");

  postAs("Zygmunt");
  postAs("Zofia Ż");
  EXPECT_THAT(items, ElementsAre("twitterstars", "twitterstars"));
  EXPECT_THAT(hoststate.twitterusers, ElementsAre(Pair("Zofia Ż", "unlogged"), Pair("Zygmunt", "logged")));
  EXPECT_EQ(posting.getActTwit(), "Zygmunt");
  EXPECT_EQ(savedSettings(), R"({"coins":5,"twitterusers":{"Zofia Ż":"logged","Zygmunt":"logged"}})"_json);

  const auto post = AllOf(StartsWith("ann POST statuses/update.json status="), HasSubstr("@tol_vik"));
  const std::string follow = "ann POST friendships/create.json screen_name=tol_vik";
  EXPECT_THAT(network.calls(), ElementsAre(post, follow, post, follow, post));
}

TEST_F(Promotion, KeepsItsUsersThroughTheNextSaveOfTheOpenSettings) {
  remember("ann");
  settings.initSettings("settings", {{"twitterusers", {{"Old", "logged"}}}});
  postAs("New");
  settings.setSettings("coins", 5, Persist::yes);
  EXPECT_EQ(savedSettings(), R"({"coins":5,"twitterusers":{"New":"logged","Old":"logged"}})"_json);
}

TEST_F(Promotion, MayBeDestroyedWhileItAsksForTheItem) {
  remember("ann");
  answerAs("New");
  std::unique_ptr<Posting> fleeting;
  fleeting = std::make_unique<Posting>(
      Host{app.platform, http, alerts, twitter, settings, hoststate, [&](const std::string& item) {
             fleeting.reset();
             items.push_back(item);
           }});
  fleeting->postTo();
  outcome();
  EXPECT_THAT(items, ElementsAre("twitterstars"));
  EXPECT_THAT(network.calls(), SizeIs(1));
}

TEST_F(Promotion, MovesDamagedSettingsAside) {
  remember("ann");
  // Cut off, and a table that holds no settings.
  for (const auto& [damaged, name] : {std::pair{R"({"coins":5)", "New"}, std::pair{"[5]", "Newer"}}) {
    SCOPED_TRACE(damaged);
    std::filesystem::remove(documents / "settings.json.damaged");
    ASSERT_TRUE(platform::replaceFile(documents / "settings.json", damaged));
    postAs(name);
    EXPECT_EQ(platform::readFile(documents / "settings.json.damaged"), damaged);
    EXPECT_EQ(savedSettings(), (json{{"twitterusers", {{name, "logged"}}}}));
  }
}

TEST_F(Promotion, KeepsTheProfilePictureInsideTheDocuments) {
  remember("ann");
  for (const auto& [name, file] : std::vector<std::pair<std::string, std::string>>{
           {"../escaped", "_._escaped.png"},
           {"/a\\b", "_a_b.png"},
           {std::string("settings.json\0", 14), "settings.json_.png"},
           {"", "_.png"},
           {std::string(199, 'n') + "żółw", std::string(199, 'n') + ".png"},
       }) {
    postAs(name);
    EXPECT_EQ(platform::readFile(documents / file), "a face") << file;
  }
}

TEST_F(Promotion, OnlyPrintsAnAnswerWithoutAUserOrAnError) {
  remember("ann");
  for (const std::string& answer : {std::string("<html>"), std::string("[]"), std::string(R"({"user":7})"),
                                    std::string(R"({"user":{"name":7}})"), std::string(100'000, '[')}) {
    network.serveRest("statuses/update.json", {answer});
    posting.postTo();
    outcome();
    EXPECT_EQ(printed(), answer + '\n');
  }
  network.serveRest("statuses/update.json", {"No such token-of-ann", 401});
  posting.postTo();
  outcome();
  EXPECT_EQ(printed(), "Twitter error:No such [hidden]\nNo such [hidden]\n");
  EXPECT_THAT(items, IsEmpty());
  EXPECT_THAT(hoststate.twitterusers, IsEmpty());
}

TEST_F(Promotion, PrintsNoSecretThatTheNetworkEchoes) {
  remember("ann");
  const std::string echo =
      fmt::format("token-of-ann hush!ann hush%21ann {} {}", consumer.consumer_key, consumer.consumer_secret);
  network.serveRest("statuses/update.json", {echo});
  posting.postTo();
  outcome();
  EXPECT_EQ(printed(), "[hidden] [hidden] [hidden] [hidden] [hidden]\n");
}

TEST_F(Promotion, UploadsTheScreenshotOnceTheClientIsInitialised) {
  remember("ann");
  network.serveRest("statuses/update_with_media.json");
  ASSERT_TRUE(platform::replaceFile(documents / "tolvik-fb-screen.jpg", "pixels"));
  posting.postScreen();
  outcome();
  EXPECT_EQ(printed(), "ERROR: twitterFacade has not been initialized. Please call init()\n");

  twitter.init(consumer);
  posting.postScreen();
  outcome();
  EXPECT_THAT(network.http.requests(),
              ElementsAre(Field(&ServedRequest::body, AllOf(HasSubstr("cGl4ZWxz"), HasSubstr("@tol_vik")))));
  EXPECT_THAT(alerts.shown,
              ElementsAre(FieldsAre("Success", "Photo upload successful", ElementsAre(FieldsAre("OK", _)))));
}

}  // namespace
}  // namespace zelvan::tw
