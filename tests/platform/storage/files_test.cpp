/*
 * Checks that saved files survive full disks, kills, damage and failing system calls. replaceFile
 * writes a draft and puts it in the target's place; StoredFiles adds moving aside what load cannot
 * use, and JsonStore adds tables on top. Tests that kill the process or change its limits, system
 * calls or environment do so in a child process, and the parent then looks at the directory.
 * Counting the entries shows whether drafts were left behind.
 */
#include "platform/storage/files.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <sstream>

#include "platform/core/temporary_directory.hpp"
#include "platform/storage/json_store.hpp"
#include "support/failing_calls.hpp"
#include "support/full_disk.hpp"

namespace {

using namespace platform;
using nlohmann::json;
using testing::HasSubstr;
namespace fs = std::filesystem;

bool understandNothing(const std::string& /*content*/) { return false; }
bool understandAll(const std::string& /*content*/) { return true; }

struct Files : testing::Test {
  long entries() const { return std::distance(fs::directory_iterator(scratch.path()), {}); }

  // Comes before file, which is built from its path; likewise errors comes before console.
  TemporaryDirectory scratch;
  const fs::path file = scratch.path() / "record";
  std::ostringstream errors;
  const Console console{errors, errors};
};

TEST_F(Files, AreReplacedWholeInDirectoriesThatAreMadeOnTheWay) {
  const fs::path nested = scratch.path() / "a/b/record";
  EXPECT_EQ(readFile(nested), std::nullopt);
  // From long to short to empty, so that a rest of the earlier content would show. The null bytes
  // must not end the content.
  for (const std::string& content : {std::string(100'000, '\0'), std::string("short"), std::string()}) {
    ASSERT_TRUE(replaceFile(nested, content));
    EXPECT_EQ(readFile(nested), content);
  }
  EXPECT_EQ(fs::status(nested).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Files, AFailedReplacementIsReportedAndLeavesNoTrace) {
  ASSERT_TRUE(replaceFile(file, "what was saved"));
  // The comma keeps the temporary FullDisk alive until replaceFile has returned, and no longer.
  EXPECT_FALSE((test::FullDisk(), replaceFile(file, "more than there is room for")));
  EXPECT_FALSE(replaceFile(file / "below a file", "x"));
  EXPECT_EQ(readFile(file), "what was saved");

  fs::create_directory(scratch.path() / "folder");
  EXPECT_FALSE(replaceFile(scratch.path() / "folder", "x"));
  // The record and the folder; a draft left by a failure would be a third.
  EXPECT_EQ(entries(), 2);
}

TEST_F(Files, AKillInTheMiddleOfAWriteLosesNothingAndItsDraftIsCleared) {
  ASSERT_TRUE(replaceFile(file, "what was saved"));
  const auto dieWriting = [this] {
    const DirectoryLock lock(scratch.path(), console);
    const test::FullDisk full;
    // SIGXFSZ arrives when a write passes the file size limit. Turning it into SIGKILL ends the
    // process in mid-write, with no destructor or other clean-up run.
    std::signal(SIGXFSZ, [](int) { kill(getpid(), SIGKILL); });
    std::ignore = replaceFile(file, "more than there is room for");
  };
  EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(readFile(file), "what was saved");
  // The child held this lock when it died; it must not outlast its process.
  EXPECT_NO_THROW(DirectoryLock(scratch.path(), console));

  // The record and the dead child's draft. The letter below makes three, and the next save clears
  // the draft, which leaves two again.
  EXPECT_EQ(entries(), 2);
  std::ofstream(scratch.path() / ".draft-of a letter") << "not ours";
  ASSERT_TRUE(replaceFile(file, "the next save"));
  EXPECT_EQ(entries(), 2);
  EXPECT_TRUE(fs::exists(scratch.path() / ".draft-of a letter"));
}

TEST_F(Files, ADraftThatIsBeingWrittenIsNotCleared) {
  const pid_t writer = fork();
  if (writer == 0) {
    const test::FullDisk full;
    // Stops the child in the middle of its write, with its draft on the disk and the process still
    // alive.
    std::signal(SIGXFSZ, [](int) { raise(SIGSTOP); });
    // Leaves without destructors, since the child has a copy of the fixture, whose end would clean
    // up the parent's directory.
    std::_Exit(replaceFile(scratch.path() / "other", "more than there is room for") ? 0 : 1);
  }
  // WUNTRACED makes the wait return when the child stops, not only when it ends.
  waitpid(writer, nullptr, WUNTRACED);
  EXPECT_TRUE(replaceFile(file, "meanwhile"));
  // The new record and the draft of the stopped child.
  EXPECT_EQ(entries(), 2);
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
}

TEST_F(Files, MovingAsideNeverOverwritesAnEarlierOne) {
  StoredFiles files(scratch.path(), console);
  EXPECT_FALSE(files.load("record", understandNothing));
  EXPECT_EQ(errors.str(), "") << "a missing file is not damaged";

  for (const char* content : {"first", "second", "third"}) {
    ASSERT_TRUE(files.save("record", content));
    EXPECT_FALSE(files.load("record", understandNothing));
  }
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(readFile(scratch.path() / "record.damaged"), "first");
  EXPECT_EQ(readFile(scratch.path() / "record.damaged.2"), "second");
  EXPECT_EQ(readFile(scratch.path() / "record.damaged.3"), "third");
  EXPECT_THAT(errors.str(), HasSubstr("record.damaged.3"));
}

TEST_F(Files, OneThatCanNeitherBeUsedNorMovedAsideIsNotSavedOver) {
  // The longest name a file may have, so adding .damaged makes the renaming fail.
  const std::string noRoomForASuffix(NAME_MAX, 'n');
  StoredFiles files(scratch.path(), console);
  ASSERT_TRUE(files.save(noRoomForASuffix, "what was saved"));
  EXPECT_FALSE(files.load(noRoomForASuffix, understandNothing));
  EXPECT_FALSE(files.save(noRoomForASuffix, "new"));
  EXPECT_EQ(readFile(scratch.path() / noRoomForASuffix), "what was saved");
  EXPECT_THAT(errors.str(), testing::AllOf(HasSubstr("cannot be moved aside"), HasSubstr("cannot save")));
}

TEST_F(Files, OneThatFailsToBeReadIsNotSavedOverAtTheLaunch) {
  // Neither failure says "no such file", so the file is there. The launch saves at once, as a game does.
  const std::string noRoomForASuffix(NAME_MAX, 'n');
  const struct {
    const char* failing;
    std::string name;
    // Both calls can serve a status query, so both have to fail, whichever the library uses.
    std::vector<long> calls;
  } cases[] = {{"every status", "record", {SYS_newfstatat, SYS_statx}},
               {"every read, and then the renaming", noRoomForASuffix, {SYS_read}}};
  for (const auto& row : cases) {
    ASSERT_TRUE(replaceFile(scratch.path() / row.name, "9999"));
    const auto launch = [&] {
      // Built before the calls start to fail, so that only load and save are affected. It writes
      // to cerr because EXPECT_EXIT matches the child's error output.
      StoredFiles files(scratch.path(), {std::cerr, std::cerr});
      test::failCalls(row.calls, EIO);
      // Exits with 0 only if neither the load nor the save succeeds.
      std::_Exit(files.load(row.name, understandAll) || files.save(row.name, "2") ? 1 : 0);
    };
    EXPECT_EXIT(launch(), testing::ExitedWithCode(0), "cannot save") << row.failing;
    EXPECT_EQ(readFile(scratch.path() / row.name), "9999") << row.failing;
  }
}

TEST_F(Files, TheJsonStoreLoadsTablesOnly) {
  JsonStore store(scratch.path(), console);
  const auto anyTable = [](const json&) { return true; };
  // By default the JSON library throws when it writes a string that is not UTF-8; here the byte
  // becomes the replacement character and the rest is kept.
  ASSERT_TRUE(store.saveTable({{"list", {1, 2}}, {"not UTF-8", "\xff"}}, "record"));
  EXPECT_EQ(store.loadTable("record", anyTable), (json{{"list", {1, 2}}, {"not UTF-8", "\uFFFD"}}));

  // Well-formed, but nested 200,000 deep: code that calls itself for each level could run out of
  // stack.
  const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
  for (const std::string& content : {std::string(), std::string("{\"a\":"), std::string("7"), bottomless}) {
    ASSERT_TRUE(replaceFile(file, content));
    EXPECT_FALSE(store.loadTable("record", anyTable).has_value()) << content.substr(0, 9);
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
  // Unset, empty and relative values all fall back to .local/share under HOME.
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative"}) {
    EXPECT_EXIT(check(unusable, "/home/ada/.local/share/app"), testing::ExitedWithCode(0), "");
  }
}

}  // namespace
