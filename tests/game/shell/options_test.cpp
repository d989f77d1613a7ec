#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/storage/crypto.hpp"
#include "platform/storage/encoding.hpp"
#include "platform/storage/files.hpp"
#include "support/full_disk.hpp"
#include "support/test_game.hpp"

namespace {

using namespace game;
using namespace platform;
using nlohmann::json;
using testing::HasSubstr;

struct SavedRecord : testing::Test {
  test::TestGame launch() const { return test::TestGame({.documents = documents.path()}); }
  json saved() const { return files.loadTable("options").value_or("unreadable"); }
  /// The text of a file that holds the table.
  std::string enciphered(const json& table) const {
    EXPECT_TRUE(files.saveTable(table, "sample"));
    return readFile(files.pathOf("sample")).value();
  }
  static json zeros(std::size_t count = 41) { return std::vector<int>(count); }

  TemporaryDirectory documents;
  const SaveFiles files{documents.path()};
  const std::filesystem::path file = documents.path() / "options";
};

TEST_F(SavedRecord, IsMadeByTheFirstLaunchAndReadByTheNext) {
  {
    test::TestGame first = launch();
    EXPECT_TRUE(first.gamestate.pierwszy);
    EXPECT_EQ(saved(), zeros());

    Options& options = first.gamestate.options;
    options[Slot::redkills] = 2;
    options[Slot::shurikenuses] = 12;
    options[pickupSlot(1)] = 13;
    options[pickupSlot(11)] = 23;
    options[Slot::bestscore] = 24;
    options[Slot::deaths] = 26;
    first.gamestate.character = Hero::joker;
    EXPECT_TRUE(first.gamestate.saveOptions());
  }
  json expected = zeros();
  for (const int slot : {2, 12, 13, 23, 24, 26}) expected[slot - 1] = slot;
  EXPECT_EQ(saved(), expected);

  const test::TestGame second = launch();
  EXPECT_FALSE(second.gamestate.pierwszy);
  EXPECT_EQ(second.gamestate.options.toTable(), expected);
  EXPECT_EQ(second.gamestate.character, Hero::tekko);
  EXPECT_EQ(second.out.str() + second.errors.str(), "");
}

TEST_F(SavedRecord, IsDecipheredByTheOpensslCommand) {
  launch();
  const std::string command =
      "cd '" + documents.path().string() +
      "' && openssl enc -d -aes-256-cbc -pbkdf2 -iter 1000 -a -A -in options -pass \"pass:$(printf %s '"  //
      SKARNEL_SAVE_HMAC_MESSAGE "' | openssl dgst -md5 -hmac '" SKARNEL_SAVE_HMAC_KEY
      "' -r | cut -c1-32)\" > plain";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(readFile(documents.path() / "plain"), zeros().dump());
}

TEST_F(SavedRecord, SurvivesAFullDiskWhichIsReported) {
  test::TestGame app = launch();
  app.gamestate.options[Slot::bestscore] = 9;
  EXPECT_FALSE((test::FullDisk(), app.gamestate.saveOptions()));
  EXPECT_THAT(app.errors.str(), HasSubstr("cannot save"));
  EXPECT_EQ(saved(), zeros());

  EXPECT_TRUE(app.gamestate.saveOptions());
  EXPECT_EQ(saved()[23], 9);
}

TEST_F(SavedRecord, IsMovedAsideWhenDamaged) {
  test::TestGame app = launch();
  json textInSlot26 = zeros();
  textInSlot26[25] = "3";
  const std::string contents[]{"",
                               "not Base64",
                               enciphered(zeros()).substr(0, 64),
                               toBase64(encryptAes256Cbc(zeros().dump(), "another build's key")),
                               enciphered({{"best", 3}}),
                               enciphered(json::array({0, nullptr})),
                               enciphered(textInSlot26)};
  int count = 0;
  for (const std::string& content : contents) {
    const std::string aside = ++count == 1 ? "options.damaged" : fmt::format("options.damaged.{}", count);
    SCOPED_TRACE(aside);
    ASSERT_TRUE(replaceFile(file, content));
    app.gamestate.loadOptions();
    EXPECT_TRUE(app.gamestate.pierwszy);
    EXPECT_EQ(saved(), zeros());
    EXPECT_EQ(readFile(documents.path() / aside), content);
    EXPECT_THAT(app.errors.str(), HasSubstr(aside));
  }
}

TEST_F(SavedRecord, IsMovedAsideWhenUnreadable) {
  std::filesystem::create_directories(file / "inner");
  EXPECT_TRUE(launch().gamestate.pierwszy);
  EXPECT_EQ(saved(), zeros());
  EXPECT_TRUE(exists(documents.path() / "options.damaged/inner"));
}

TEST_F(SavedRecord, IsExtendedWhenShortAndKeepsItsReservedSlots) {
  json shortOne = json::array({"reserved", 7});
  json extended = zeros();
  std::copy(shortOne.begin(), shortOne.end(), extended.begin());
  json longOne = zeros(43);
  longOne[26] = {{"reserved", true}};

  test::TestGame app = launch();
  for (const auto& [before, after] : {std::pair{shortOne, extended}, std::pair{longOne, longOne}}) {
    ASSERT_TRUE(files.saveTable(before, "options"));
    app.gamestate.loadOptions();
    EXPECT_FALSE(app.gamestate.pierwszy);
    app.gamestate.saveOptions();
    EXPECT_EQ(saved(), after);
  }

  Options huge = Options::fromTable(json::array({0, 1e300})).value();
  EXPECT_GT(huge[Slot::redkills] += 1, 0);
}

}  // namespace
