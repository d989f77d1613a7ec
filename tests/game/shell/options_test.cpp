/*
 * Follows the saved options through launches, damage and failing disks. Each launch works on the
 * fixture's temporary directory, so what one game writes the next one finds. The tests look at the
 * file through their own SaveFiles, apart from the game's state, and can plant contents there with
 * enciphered. A record that can't be used must be moved aside and never lost.
 */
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
  json saved(std::string_view name = "options") {
    // A file that can't be read yields a JSON string, which equals no table and so fails the
    // comparison with a readable message.
    return files.loadTable(name, &json::is_array).value_or("unreadable");
  }
  /// The text of a file that holds the table.
  std::string enciphered(const json& table) {
    EXPECT_TRUE(files.saveTable(table, "sample"));
    return readFile(documents.path() / "sample").value();
  }
  // Parentheses matter here: they give count zeros, where braces would give a single element
  // holding count.
  static json zeros(std::size_t count = 41) { return std::vector<int>(count); }

  // Declared first because the two members below are built from its path.
  TemporaryDirectory documents;
  SaveFiles files{documents.path(), {std::cout, std::cerr}};
  const std::filesystem::path file = documents.path() / "options";
};

TEST_F(SavedRecord, IsMadeByTheFirstLaunchAndReadByTheNext) {
  {
    // The inner block ends this game before the second starts, since the directory admits one game
    // at a time.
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
  // Each value set above equals its slot number, so a misplaced one shows. Slots count from 1 and
  // the table from 0: slot 24 is element 23.
  for (const int slot : {2, 12, 13, 23, 24, 26}) expected[slot - 1] = slot;
  EXPECT_EQ(saved(), expected);

  const test::TestGame second = launch();
  EXPECT_FALSE(second.gamestate.pierwszy);
  EXPECT_EQ(second.gamestate.options.toTable(), expected);
  // The hero was set to joker above but isn't part of the record, so the new game has its default.
  EXPECT_EQ(second.gamestate.character, Hero::tekko);
  EXPECT_EQ(second.out.str() + second.errors.str(), "");
}

TEST_F(SavedRecord, IsDecipheredByTheOpensslCommand) {
  launch();
  // Rebuilds the passphrase in the shell: the MD5 HMAC as 32 hexadecimal digits, which cut
  // separates from the rest of the line. The test needs openssl on the path.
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
  // The comma keeps the temporary FullDisk alive until the whole expression is done, so the save
  // runs while the disk is full.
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
  // The contents fail at successive stages: no text, bad encoding, a cut-off cipher, a foreign
  // key, an object for an array, then a null and a text in place of numbers.
  const std::string contents[]{"",
                               "not Base64",
                               enciphered(zeros()).substr(0, 64),
                               toBase64(encryptAes256Cbc(zeros().dump(), "another build's key")),
                               enciphered({{"best", 3}}),
                               enciphered(json::array({0, nullptr})),
                               enciphered(textInSlot26)};
  int count = 0;
  for (const std::string& content : contents) {
    // The first aside has no number, the second ends in .2; earlier ones stay in place, so seven
    // files are there at the end.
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
  // A directory with something in it stands where the file should be. It can't be read as a record
  // but can be renamed, contents included.
  std::filesystem::create_directories(file / "inner");
  EXPECT_TRUE(launch().gamestate.pierwszy);
  EXPECT_EQ(saved(), zeros());
  EXPECT_TRUE(exists(documents.path() / "options.damaged/inner"));
}

TEST_F(SavedRecord, IsKeptWithTheOtherFilesWhenItsDirectoryOpensOnlyAfterTheLaunch) {
  json record = zeros();
  record[23] = 9999;
  const std::map<std::string, std::string> before{{"options", enciphered(record)},
                                                  {"leaderboards.json", R"({"zt_ninja":[9999]})"},
                                                  {"settings.json", R"({"a":1})"}};
  for (const auto& [name, content] : before) ASSERT_TRUE(replaceFile(documents.path() / name, content));

  // A link to itself shuts out even the superuser, whom no mode does.
  const TemporaryDirectory home;
  const std::filesystem::path way = home.path() / "documents";
  create_symlink(way, way);
  test::TestGame app({.documents = way});
  EXPECT_THAT(app.errors.str(), testing::AllOf(HasSubstr("cannot be moved aside"), HasSubstr("cannot save")));

  // Removes the link alone and then points it at the real directory, so the running game suddenly
  // finds files that it could not see at launch.
  remove(way);
  create_symlink(documents.path(), way);
  // Far below the 9999 on disk, so the old record and the new one can't be confused.
  app.gamestate.options[Slot::bestscore] = app.gamestate.score = 2;
  EXPECT_TRUE(app.gamestate.saveOptions());
  app.show("gameover");
  EXPECT_EQ(saved()[23], 2);
  EXPECT_EQ(saved("options.damaged"), record);
  EXPECT_EQ(readFile(way / "leaderboards.json.damaged"), before.at("leaderboards.json"));
  // Nothing has written the settings by now, so they stay under their own name.
  EXPECT_EQ(readFile(way / "settings.json"), before.at("settings.json"));
}

TEST_F(SavedRecord, BelongsToOneGameAtATime) {
  {
    const test::TestGame first = launch();
    EXPECT_THAT([this] { launch(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(documents.path().string())));
  }
  // The first game gave the directory up when its block ended.
  EXPECT_NO_THROW(launch());
}

TEST_F(SavedRecord, IsExtendedWhenShortAndKeepsItsReservedSlots) {
  json shortOne = json::array({"reserved", 7});
  json extended = zeros();
  std::copy(shortOne.begin(), shortOne.end(), extended.begin());
  json longOne = zeros(43);
  // Element 26 is slot 27. Its object must survive loading and saving, as must the two entries
  // beyond the usual 41.
  longOne[26] = {{"reserved", true}};

  test::TestGame app = launch();
  for (const auto& [before, after] : {std::pair{shortOne, extended}, std::pair{longOne, longOne}}) {
    ASSERT_TRUE(replaceFile(file, enciphered(before)));
    app.gamestate.loadOptions();
    EXPECT_FALSE(app.gamestate.pierwszy);
    app.gamestate.saveOptions();
    EXPECT_EQ(saved(), after);
  }

  // 1e300 fits no integer type; after loading, adding 1 must still give a positive number and not
  // wrap round.
  Options huge = Options::fromTable(json::array({0, 1e300})).value();
  EXPECT_GT(huge[Slot::redkills] += 1, 0);
}

}  // namespace
