#include "platform/storage/files.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <sstream>

#include "platform/core/temporary_directory.hpp"
#include "platform/storage/json_store.hpp"
#include "support/full_disk.hpp"

namespace {

using namespace platform;
using nlohmann::json;
using testing::HasSubstr;
namespace fs = std::filesystem;

struct Files : testing::Test {
  long entries() const { return std::distance(fs::directory_iterator(scratch.path()), {}); }

  TemporaryDirectory scratch;
  const fs::path file = scratch.path() / "record";
};

TEST_F(Files, AreReplacedWholeInDirectoriesThatAreMadeOnTheWay) {
  const fs::path nested = scratch.path() / "a/b/record";
  EXPECT_EQ(readFile(nested), std::nullopt);
  for (const std::string& content : {std::string(100'000, '\0'), std::string("short"), std::string()}) {
    ASSERT_TRUE(replaceFile(nested, content));
    EXPECT_EQ(readFile(nested), content);
  }
  EXPECT_EQ(fs::status(nested).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Files, AFailedReplacementIsReportedAndLeavesNoTrace) {
  ASSERT_TRUE(replaceFile(file, "what was saved"));
  EXPECT_FALSE((test::FullDisk(), replaceFile(file, "more than there is room for")));
  EXPECT_FALSE(replaceFile(file / "below a file", "x"));
  EXPECT_EQ(readFile(file), "what was saved");

  fs::create_directory(scratch.path() / "folder");
  EXPECT_FALSE(replaceFile(scratch.path() / "folder", "x"));
  EXPECT_EQ(entries(), 2);
}

TEST_F(Files, AKillInTheMiddleOfAWriteLosesNothing) {
  ASSERT_TRUE(replaceFile(file, "what was saved"));
  const auto dieWriting = [this] {
    const test::FullDisk full;
    std::signal(SIGXFSZ, [](int) { kill(getpid(), SIGKILL); });
    std::ignore = replaceFile(file, "more than there is room for");
  };
  EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(readFile(file), "what was saved");
}

TEST_F(Files, MovingAsideNeverOverwritesAnEarlierOne) {
  std::ostringstream errors;
  const Console console(errors, errors);
  moveAside(file, console);
  EXPECT_EQ(errors.str(), "") << "a missing file is not damaged";

  for (const char* content : {"first", "second", "third"}) {
    ASSERT_TRUE(replaceFile(file, content));
    moveAside(file, console);
  }
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(readFile(scratch.path() / "record.damaged"), "first");
  EXPECT_EQ(readFile(scratch.path() / "record.damaged.2"), "second");
  EXPECT_EQ(readFile(scratch.path() / "record.damaged.3"), "third");
  EXPECT_THAT(errors.str(), HasSubstr("record.damaged.3"));
}

TEST_F(Files, TheJsonStoreLoadsTablesOnlyAndLeavesTheRestAlone) {
  const JsonStore store(scratch.path());
  ASSERT_TRUE(store.saveTable({{"list", {1, 2}}, {"not UTF-8", "\xff"}}, "record"));
  EXPECT_EQ(store.loadTable("record"), (json{{"list", {1, 2}}, {"not UTF-8", "\uFFFD"}}));

  const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
  for (const std::string& content : {std::string(), std::string("{\"a\":"), std::string("7"), bottomless}) {
    ASSERT_TRUE(replaceFile(file, content));
    EXPECT_FALSE(store.loadTable("record").has_value()) << content.substr(0, 9);
    EXPECT_EQ(readFile(file), content);
  }
}

TEST(DocumentsDirectory, FollowsTheXdgRules) {
  // In a process of its own, which takes the changed environment with it.
  const auto check = [](const char* dataHome, const fs::path& expected) {
    setenv("HOME", "/home/ada", 1);
    dataHome ? setenv("XDG_DATA_HOME", dataHome, 1) : unsetenv("XDG_DATA_HOME");
    std::_Exit(defaultDocumentsDirectory("app") == expected ? 0 : 1);
  };
  EXPECT_EXIT(check("/data", "/data/app"), testing::ExitedWithCode(0), "");
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative"}) {
    EXPECT_EXIT(check(unusable, "/home/ada/.local/share/app"), testing::ExitedWithCode(0), "");
  }
}

}  // namespace
