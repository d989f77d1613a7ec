/*
 * Loads the shop's catalogue from a test server and checks the products, their pictures, the saved
 * settings and the callbacks. A load asks for the list, skips products already known, downloads
 * the pictures of the others and then hands all products over, a second later if there was
 * something to download. The settings on disk are compared throughout, because a product kept
 * there without its picture would pass for known and not be fetched again. startLoad just begins a
 * load, while load also settles it.
 */
#include <future>
#include <thread>

#include "zelvan/catalogue/split.hpp"
#include "zelvan/test_host.hpp"

namespace zelvan {
namespace {

using namespace test;
using namespace testing;

struct Store : SdkTest {
  void offer(const std::vector<json>& entries) { server.serve("/store/7/", {json(entries).dump()}); }

  void startLoad() {
    // Forgets the earlier hand-overs, so that the size of done counts those of the latest load.
    // Progress texts are kept.
    done.clear();
    sdk->catalogue.loadProducts(
        [this](const json& products, const Catalogue::Buy&) { done.push_back(products); },
        [this](const std::string& text) { progress.push_back(text); });
  }
  void load() {
    startLoad();
    settle();
  }

  std::vector<std::string> documents() const {
    std::vector<std::string> names;
    // Directory entries come in no particular order, so the names have to be compared without
    // regard to it.
    for (const auto& file : std::filesystem::directory_iterator(app.scratch.path())) {
      names.push_back(file.path().filename());
    }
    return names;
  }

  /// The catalogue at each call of on done.
  std::vector<json> done;
  std::vector<std::string> progress;
};

TEST(Split, GivesTheNonEmptyPiecesOfWholeCharacters) {
  EXPECT_THAT(split("a//b/", "/"), ElementsAre("a", "b"));
  EXPECT_THAT(split("", "/"), IsEmpty());
  EXPECT_THAT(split("żółw_shell", "_"), ElementsAre("żółw", "shell"));
  EXPECT_THAT(split("aóbłc", "ó"), ElementsAre("a", "błc"));
  // Stray bytes vanish: 0x80 and 0xFF from "xy", and 0xC0 without leaving a piece. The last "_" is
  // followed by a continuation byte and so does not count as a whole separator character, which
  // keeps it in the second piece.
  EXPECT_THAT(split("\x80x\xFFy_\xC0_z_\x80", "_"), ElementsAre("xy", "z_\x80"));
}

TEST_F(Store, NewProductsAreDownloadedSavedAndHandedOverASecondLater) {
  sdk->settings.setSettings("products", {{"known", {{"name", "as it was"}}}}, Persist::yes);
  offer({productEntry("known", "a/b/c/known.png"),
         productEntry("shield_level.2_time..30.s_effect", "a/b/c/d.png"),
         productEntry("sword", "a/b/c/big sword.JPG"), productEntry("sword", "a/b/c/twin.png")});
  server.serve("/media/a/b/c/d.png", {"12345"});
  server.serve("/media/a/b/c/big sword.JPG", {.body = "abc", .delivery = Delivery::unsized});
  load();

  // The options come from the id, split at "_" and then at ".". "level.2" gives "2", "time..30.s"
  // gives "30" with the empty piece and the "s" ignored, and a bare "effect" gives nothing. They
  // are text, unlike the numbers of "sword". Of the two entries for "sword" the first one wins,
  // and "known" is left as it was.
  const json expected = json::parse(R"({
    "known": {"name": "as it was"},
    "shield_level.2_time..30.s_effect":
      {"id": "shield_level.2_time..30.s_effect", "name": "N", "text": "D", "image": "d.png", "level": "2", "time": "30"},
    "sword": {"id": "sword", "name": "N", "text": "D", "image": "big sword.JPG", "level": 0, "effect": 3}})");
  EXPECT_EQ(savedSettings()["products"], expected);
  EXPECT_EQ(document("d.png"), "12345");
  EXPECT_EQ(document("big sword.JPG"), "abc");
  // The products are on disk before the callback comes, a second later.
  expectAfter(1000ms, [&] { return !done.empty(); });
  EXPECT_EQ(json(done), json::array({expected}));

  // Either download may start first, so the first text decides which of them is called file 1.
  const bool sizedFirst = progress.at(0).find("estimated") != std::string::npos;
  const std::string sized = sizedFirst ? ", file 1 of 2" : ", file 2 of 2";
  const std::string unsized = sizedFirst ? ", file 2 of 2" : ", file 1 of 2";
  EXPECT_THAT(progress, UnorderedElementsAre("Download starting, estimated size: 5" + sized,
                                             "Download progress: 5 of estimated: 5" + sized,
                                             "Download complete, total bytes transferred: 5" + sized,
                                             "Download starting, size unknown" + unsized,
                                             "Download progress: 3" + unsized,
                                             "Download complete, total bytes transferred: 3" + unsized));

  load();
  EXPECT_THAT(done, SizeIs(1));
  // The second load finds everything known, and the number of picture requests stays at two.
  EXPECT_THAT(server.targets(), Contains(StartsWith("/media/")).Times(2));
}

// One picture breaks off and one is not served at all. The good product must still be handed over,
// once, and the half-written file must be gone.
TEST_F(Store, ProductWhosePictureFailsIsDroppedAndTriedAgain) {
  offer({productEntry("cut", "a/b/c/cut.png"), productEntry("fine", "a/b/c/fine.png"),
         productEntry("lost", "a/b/c/lost.png")});
  server.serve("/media/a/b/c/cut.png", {.body = "half", .delivery = Delivery::cutOff});
  server.serve("/media/a/b/c/fine.png", {"picture"});
  load();
  EXPECT_THAT(done, SizeIs(1));
  app.runFor(5s);
  EXPECT_THAT(done, SizeIs(1));
  EXPECT_THAT(savedSettings()["products"].get<json::object_t>(), ElementsAre(Key("fine")));
  EXPECT_THAT(documents(), UnorderedElementsAre("settings.json", "fine.png"));

  server.serve("/media/a/b/c/cut.png", {"whole"});
  server.serve("/media/a/b/c/lost.png", {"found"});
  load();
  EXPECT_EQ(savedSettings()["products"].size(), 3);
  EXPECT_EQ(document("cut.png"), "whole");
}

TEST_F(Store, RecordThatTheHostHoldsOutlastsALaterLoad) {
  sdk->settings.setSettings("products", {{"known", {{"level", 0}}}});
  const json* held = &sdk->settings.getSettings("products")["known"];
  offer({productEntry("new", "a/b/c/new.png")});
  server.serve("/media/a/b/c/new.png", {"picture"});
  load();
  EXPECT_EQ(savedSettings()["products"].size(), 2);
  // The address has to be the same, not just the value: new products are added to the existing
  // object, since replacing it would leave the host's pointer dangling.
  EXPECT_EQ(&sdk->settings.getSettings("products")["known"], held);
}

TEST_F(Store, ProductWhosePictureIsUnderWayAtTheExitIsNotKept) {
  offer({productEntry("slow", "a/b/c/slow.png")});
  server.serve("/media/a/b/c/slow.png", {.delivery = Delivery::silent});
  startLoad();
  while (sdk->settings.getSettings("products").empty()) app.run();
  sdk->settings.getDisplays("shop");
  // While the picture is under way, the record may already be on disk.
  EXPECT_TRUE(savedSettings()["products"].contains("slow"));

  // Destroying the sdk has to take the unfinished record out again and save, or the next start
  // would take the product for known.
  sdk.reset();
  settle();
  EXPECT_EQ(savedSettings()["products"], json::object());
  EXPECT_THAT(done, IsEmpty());
}

// The sdk goes away inside its own callback, so the code that called it must not touch the sdk's
// members afterwards.
TEST_F(Store, ProgressCallbackMayDestroyTheSdk) {
  offer({productEntry("sword", "a/b/c/sword.png")});
  server.serve("/media/a/b/c/sword.png", {"picture"});
  for (const std::string moment : {"Download starting", "Download progress", "Download complete"}) {
    launch();
    sdk->catalogue.loadProducts([](const json&, const Catalogue::Buy&) { ADD_FAILURE(); },
                                [&](const std::string& text) {
                                  if (text.starts_with(moment)) sdk.reset();
                                });
    settle();
    // Outlasts the second before the hand-over, which must not come for a destroyed sdk.
    app.runFor(2s);
    EXPECT_FALSE(sdk);
    // "Download complete" is reported after the product is final, so it is kept in that case and
    // dropped in the two earlier ones.
    EXPECT_EQ(savedSettings()["products"].contains("sword"), moment == "Download complete");
  }
}

TEST_F(Store, EntriesThatAreMalformedOrNameNoPlainPictureAreSkipped) {
  // In the last entry the option "image" in the id would replace the checked picture name with
  // "options".
  std::vector<json> entries{7,
                            json::object(),
                            {{"fields", "x"}},
                            {{"fields", {{"product_id", 1}}}},
                            productEntry("x_image.options", "a/b/c/d.png")};
  // Pictures are saved in the documents directory under the last part of their path, so a name
  // like "settings.json" would overwrite a file of the application itself. "a/b/c.png" has one
  // part too few.
  for (const std::string image : {"a/b/c/options", "a/b/c/settings.json", "a/b/c/twitterFacade.sqlite",
                                  "a/b/c/..", "a/b/c/.hidden.png", "a/b/c/x\\y.png", "a/b/c.png"}) {
    entries.push_back(productEntry(image, image));
  }
  // The length is given because the name contains a zero byte, at which a C string would end and
  // leave "a/b/c/options".
  entries.push_back(productEntry("nul", std::string("a/b/c/options\0.png", 18)));
  const std::size_t faulty = entries.size();
  entries.push_back(productEntry("fine", "a/b/c/fine.png"));
  offer(entries);
  server.serve("/media/a/b/c/fine.png", {"picture"});
  load();

  // Thirteen faulty entries, 5 and 7 and 1, each give one line, and the good one after them is
  // still loaded.
  EXPECT_THAT(split(takePrinted(), "\n"), Contains(StartsWith("Product skipped: ")).Times(faulty));
  EXPECT_THAT(server.targets(), ElementsAre("/store/7/", "/media/a/b/c/fine.png"));
  EXPECT_EQ(savedSettings()["products"].size(), 1);
}

TEST_F(Store, UnusableAnswersEndAtOnceWithWhatIsKnown) {
  const json known{{"known", {{"level", 0}}}};
  sdk->settings.setSettings("products", known, Persist::yes);
  const std::string whole = json::array({productEntry("new", "a/b/c/d.png")}).dump();
  // The brackets are balanced, so the depth is all that is wrong with this answer.
  const std::string deep = R"([{"fields": {"product_id": "new", "product_image": "a/b/c/d.png", "effect": )" +
                           std::string(200'000, '[') + std::string(200'000, ']') + "}}]";
  for (const Reply& reply : {Reply{"<html>"}, Reply{"{}"}, Reply{whole.substr(0, 40)}, Reply{deep},
                             Reply{whole, 500}, Reply{.body = whole, .delivery = Delivery::cutOff},
                             Reply{.body = std::string(65536, '['), .delivery = Delivery::endless}}) {
    server.serve("/store/7/", reply);
    load();
    // No game time is run here: with nothing to download, the callback does not wait a second.
    EXPECT_EQ(json(done), json::array({known}));
  }
  EXPECT_EQ(savedSettings()["products"], known);
  EXPECT_THAT(server.targets(), Each("/store/7/"));
}

TEST_F(Store, OfflineOrWithAProbeThatHangsTheServiceIsNotAsked) {
  EXPECT_TRUE(sdk->catalogue.isConnected());
  EXPECT_EQ(takePrinted(), "Internet access is available\n");

  for (const DeadPort::Manner manner : {DeadPort::Manner::refuses, DeadPort::Manner::hangs}) {
    DeadPort dead(manner);
    // Takes effect with the launch that follows.
    config.probePort = dead.port();
    launch();
    // A probe that is too patient gets through in the end.
    std::promise<void> probed;
    // Keeps a probe that waits too long from hanging the test: after 5 s the port is woken and the
    // checks below fail instead. The thread is declared after the port and therefore joined before
    // the port is destroyed.
    const std::jthread waker([&dead, over = probed.get_future()] {
      if (over.wait_for(5s) == std::future_status::timeout) dead.wake();
    });
    startLoad();
    // Ends the waker's wait, so that joining it does not take the full 5 s.
    probed.set_value();
    // The callback has come without settling, so it was made within loadProducts itself.
    EXPECT_THAT(done, SizeIs(1));
    EXPECT_EQ(takePrinted(), "Internet access is not available\n");
  }
  EXPECT_EQ(savedSettings(), (json{{"products", json::object()}}));
  EXPECT_FALSE(desktop.http.busy());
}

TEST_F(Store, BuyCallsBackAndDeductsNothing) {
  sdk->settings.setSettings("gold", 50);
  int bought = 0;
  sdk->catalogue.loadProducts([&](const json&, const Catalogue::Buy& buy) {
    buy("sword", 20, "gold", [&] { ++bought; });
    buy("sword", 20, "gems", [&] { ++bought; });
  });
  settle();
  // Both purchases call back, although there are no gems to pay with. Taking the price is up to
  // the host.
  EXPECT_EQ(bought, 2);

  std::vector<std::optional<json>> tables;
  for (const char* name : {"settings.json", "settings"}) {
    sdk->catalogue.loadCustom(name, [&](const std::optional<json>& table) { tables.push_back(table); });
  }
  // The gold is still 50, and the unknown currency has been entered with 0.
  EXPECT_EQ(tables.at(0).value(), (json{{"gems", 0}, {"gold", 50}, {"products", json::object()}}));
  EXPECT_FALSE(tables.at(1));
}

}  // namespace
}  // namespace zelvan
