#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "platform/services/desktop_opener.hpp"
#include "platform/services/stored_notifications.hpp"
#include "platform/storage/files.hpp"
#include "support/test_platform.hpp"

namespace platform {
namespace {

using namespace test;
using namespace testing;

/// One launch on the given files, that much after the first; gives what arrived.
std::vector<Notification> launch(const std::filesystem::path& documents, std::chrono::hours later,
                                 const std::map<std::chrono::hours, Notification>& toSchedule = {}) {
  TestPlatform app({.documents = documents, .resources = documents});
  // The clock moves before the notifications are built, so that they load their file at the later
  // time.
  app.now += later;
  StoredNotifications notifications(app.platform);
  std::vector<Notification> arrived;
  notifications.listeners.add(app.platform.overlay,
                              [&](const Notification& event) { arrived.push_back(event); });
  for (const auto& [delay, notification] : toSchedule) notifications.schedule(delay, notification);
  app.run(5);
  return arrived;
}

TEST(StoredNotifications, ArriveOnceAndInOrderAcrossLaunches) {
  const TemporaryDirectory documents;
  const Notification first{"first", "missing.mp3", {{"url", "x"}}};
  const Notification second{"second"};
  const Notification third{"third"};
  // The map hands them over sorted by delay. At 3 hours those due at 1 and 2 arrive together; the
  // third arrives at exactly its 9 hours; by 99 nothing is left. The first also shows that a sound
  // without a file does not hold a notification back.
  EXPECT_THAT(launch(documents.path(), 0h, {{1h, first}, {2h, second}, {9h, third}}), IsEmpty());
  EXPECT_THAT(launch(documents.path(), 3h), ElementsAre(first, second));
  EXPECT_THAT(launch(documents.path(), 9h), ElementsAre(third));
  EXPECT_THAT(launch(documents.path(), 99h), IsEmpty());
}

TEST(StoredNotifications, DamagedFileIsMovedAside) {
  // Broken JSON, a table in place of the list, and an entry whose alert is a number.
  for (const char* content : {"[{", "{}", R"([{"due": 0, "alert": 5, "sound": "", "custom": {}}])"}) {
    const TemporaryDirectory documents;
    std::ofstream(documents.path() / "notifications.json") << content;
    EXPECT_THAT(launch(documents.path(), 0h, {{0h, {"new"}}}), ElementsAre(Notification{"new"}));
    EXPECT_EQ(readFile(documents.path() / "notifications.json.damaged"), content);
  }
}

TEST(DesktopOpener, PassesTheAddressAsOneArgumentThatNoShellReads) {
  const TemporaryDirectory folder;
  const std::string path = std::getenv("PATH");
  // The folder is still empty, so no xdg-open can be found.
  setenv("PATH", folder.path().c_str(), 1);
  std::ostringstream warnings;
  DesktopOpener opener({warnings, warnings});
  opener.open("https://a.example/");
  EXPECT_THAT(warnings.str(), StartsWith("cannot start xdg-open"));

  const std::filesystem::path pipe = folder.path() / "arguments";
  // Opening a pipe waits for its other end, so the getline below waits for the script without
  // polling. It also means that open must return before the script ends, or both would wait
  // forever.
  mkfifo(pipe.c_str(), 0600);
  // Brackets go around each argument, so a single pair proves a single argument. Streaming the
  // path puts it in quotes for the shell.
  std::ofstream(folder.path() / "xdg-open") << "#!/bin/sh\nprintf '[%s]' \"$@\" >" << pipe << '\n';
  chmod((folder.path() / "xdg-open").c_str(), 0700);
  // Must start nothing, or [--help] would turn up in the pipe.
  opener.open("--help");
  opener.open("https://a.example/?a b;$(id)'");
  setenv("PATH", path.c_str(), 1);

  std::string arguments;
  std::getline(std::ifstream(pipe), arguments);
  EXPECT_EQ(arguments, "[https://a.example/?a b;$(id)']");
}

}  // namespace
}  // namespace platform
