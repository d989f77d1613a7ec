/*
 * Checks a store that keeps one JSON object in memory and in a file. The tests put raw text into
 * the file, open it with initSettings, change values through the store and compare the exact text
 * on disk. initSettings must come before a value is read or set, and a second call stands for the
 * next launch, as it reads the file again.
 */
#include "zelvan/core/settings_store.hpp"

#include <gmock/gmock.h>

#include <sstream>

#include "platform/core/temporary_directory.hpp"
#include "platform/storage/files.hpp"
#include "support/full_disk.hpp"

namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;
using zelvan::Persist;

struct Settings : testing::Test {
  void write(std::string_view content) { ASSERT_TRUE(platform::replaceFile(file, content)); }
  std::string saved() const { return platform::readFile(file).value_or("no file"); }

  // The order of these members matters: file and store are built from the path of documents, and
  // store is handed errors, so those two must exist first and go last.
  platform::TemporaryDirectory documents;
  const std::filesystem::path file = documents.path() / "settings.json";
  std::ostringstream errors;
  zelvan::SettingsStore store{documents.path(), {"Android", "simulator"}, {errors, errors}};
};

TEST_F(Settings, OpeningAddsTheDefaultsThatTheFileLacks) {
  EXPECT_FALSE(store.isSimulator());
  store.initSettings("settings");
  EXPECT_EQ(saved(), "{}");
  EXPECT_TRUE(store.isSimulator());
  EXPECT_EQ(store.platform(), "Android");

  // Values already in the file win over the defaults: a stays 1 and off stays false, and just b is
  // added.
  write(R"({"a": 1, "off": false})");
  store.initSettings("settings", {{"a", 2}, {"b", 3}, {"off", true}});
  EXPECT_EQ(saved(), R"({"a":1,"b":3,"off":false})");
  EXPECT_EQ(errors.str(), "");
}

TEST_F(Settings, AFallbackReplacesOnlyWhatIsMissingOrFalse) {
  struct Case {
    std::string before;
    json fallback;
    json result;
    std::string after;
  };
  // A stored 0 or empty string is a value and stays, while false gives way as a missing key does.
  // A fallback of false or null is not stored: for a missing key, false comes back as null, and a
  // stored false meets null unchanged.
  const Case cases[]{
      {R"({"k":0})", 5, 0, R"({"k":0})"},
      {R"({"k":""})", 5, "", R"({"k":""})"},
      {R"({"k":false})", 5, 5, R"({"k":5})"},
      {R"({"k":false})", nullptr, false, R"({"k":false})"},
      {"{}", 0, 0, R"({"k":0})"},
      {"{}", false, nullptr, "{}"},
      {"{}", nullptr, nullptr, "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before + " or " + c.fallback.dump());
    write(c.before);
    store.initSettings("settings");
    EXPECT_EQ(store.getSettings("k", c.fallback), c.result);
    EXPECT_EQ(saved(), c.after);
    EXPECT_EQ(store.settings().dump(), c.after);
  }
}

TEST_F(Settings, ChangesWaitForTheNextSaveOfAnyKey) {
  store.initSettings("settings", {{"coins", 10}});
  json& products = store.getSettings("products", json::object());
  products["hat"] = 1;
  store.setSettings("name", "Ada");
  EXPECT_EQ(store.updateNumberSettings("coins", -3), 7);
  // The file was last written when getSettings stored the empty products. The hat, the name and
  // the 7 stay in memory until a call with Persist::yes writes the whole object.
  EXPECT_EQ(saved(), R"({"coins":10,"products":{}})");

  EXPECT_EQ(store.updateNumberSettings("coins", 0.5, Persist::yes), 7.5);
  EXPECT_EQ(saved(), R"({"coins":7.5,"name":"Ada","products":{"hat":1}})");
}

TEST_F(Settings, DisplaysAreCountedAcrossLaunches) {
  for (const int count : {1, 2}) {
    store.initSettings("settings");
    EXPECT_EQ(store.getDisplays("shop"), count);
  }
  EXPECT_EQ(saved(), R"({"display_shop":2})");
}

TEST_F(Settings, ADamagedCountStartsAgainAtEveryLaunchThatFindsIt) {
  for (const std::string damaged : {R"("x")", "[]", "{}", "true"}) {
    SCOPED_TRACE(damaged);
    errors.str("");
    // Writing the damage anew undoes the repair of the round before, so the count is 1 every time.
    write(R"({"display_shop":)" + damaged + R"(,"coins":"7"})");
    store.initSettings("settings");
    EXPECT_EQ(store.getDisplays("shop"), 1);
    EXPECT_EQ(saved(), R"({"coins":"7","display_shop":1})");
    EXPECT_EQ(errors.str(), "display_shop in settings.json holds no number; its count starts again from 0\n");
  }
  EXPECT_THAT([this] { store.updateNumberSettings("coins", 1); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("coins")));
}

TEST_F(Settings, MisuseIsNamed) {
  const auto unopened = ThrowsMessage<std::logic_error>(HasSubstr("before initSettings"));
  EXPECT_THAT([this] { store.getSettings("k"); }, unopened);
  EXPECT_THAT([this] { store.setSettings("k", 1, Persist::yes); }, unopened);
  EXPECT_THAT([this] { store.getDisplays("k"); }, unopened);

  store.initSettings("settings", {{"text", "7"}});
  for (const std::string key : {"text", "missing"}) {
    EXPECT_THAT([&] { store.updateNumberSettings(key, 1, Persist::yes); },
                ThrowsMessage<std::invalid_argument>(HasSubstr(key)));
  }
  EXPECT_EQ(saved(), R"({"text":"7"})");
}

TEST_F(Settings, AFileThatCouldNotBeReadIsKeptByALaterSave) {
  write(R"({"coins":10})");
  const std::filesystem::path way = documents.path() / "way";
  // A link to itself cannot be resolved, so the store fails to read a file that does exist.
  create_symlink(way, way);
  zelvan::SettingsStore shutOut{way, {}, {errors, errors}};
  shutOut.initSettings("settings");

  // The link now leads to the real directory, so the save would overwrite coins 10, which the
  // store has never seen; it must set that text aside first.
  remove(way);
  create_symlink(documents.path(), way);
  shutOut.setSettings("coins", 0, Persist::yes);
  EXPECT_EQ(platform::readFile(file.string() + ".damaged"), R"({"coins":10})");
}

TEST_F(Settings, NeitherDamageNorAFullDiskLosesAFile) {
  write(R"({"coins": 10)");
  store.initSettings("settings", {{"coins", 0}});
  EXPECT_EQ(platform::readFile(file.string() + ".damaged"), R"({"coins": 10)");
  EXPECT_THAT(errors.str(), HasSubstr("settings.json.damaged"));

  {
    const test::FullDisk full;
    store.setSettings("coins", 5, Persist::yes);
  }
  // The 5 never reached the disk, and the failed save left whole the 0 that initSettings had
  // written.
  EXPECT_EQ(saved(), R"({"coins":0})");
  EXPECT_THAT(errors.str(), HasSubstr("cannot save"));
}

}  // namespace
