/*
 * Runs the example host as a separate program through the shell and checks its output, its exit
 * status and the files it leaves. Launches share a documents directory, so what one run saves
 * shows in the next. The second test holds that directory itself while the program tries to start.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/core/temporary_directory.hpp"
#include "platform/storage/files.hpp"
#include "support/http_server.hpp"
#include "support/test_platform.hpp"
#include "zelvan/desktop_services.hpp"

namespace test {
namespace {

/// The exit status of a command of the shell, or -1 when a signal ended it.
int exitStatus(const std::string& command) {
  const int status = std::system(command.c_str());
  // The shell's result is a wait status and not the exit code: an exit with 1 arrives as 256 and
  // has to be unpacked.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExampleHost, CountsItsLaunchesAndKeepsTheCatalogue) {
  HttpServer server;
  server.serve("/store/7/",
               {R"([{"fields": {"product_id": "shield", "product_image": "a/b/c/shield.png"}}])"});
  server.serve("/media/a/b/c/shield.png", {"picture"});
  const platform::TemporaryDirectory documents;
  const std::string command = fmt::format("'{0}' --headless '{1}' {2} >'{1}/output'", EXAMPLE_HOST,
                                          documents.path().string(), server.url());

  for (const int launch : {1, 2}) {
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(platform::readFile(documents.path() / "output"),
              fmt::format("Launch {}\nInternet access is available\nProducts: 1\nshield\n", launch));
    // From now on the store answers with an error, so the second launch can list the shield just
    // from what the first one kept in the documents.
    server.serve("/store/7/", {.status = 503});
  }
  EXPECT_EQ(platform::readFile(documents.path() / "shield.png"), "picture");
}

TEST(ExampleHost, LeavesTheDocumentsOfAnotherHostAloneAndSaysSoInOneLine) {
  const DeadPort offline;
  const platform::TemporaryDirectory documents;
  // The output goes to a directory of its own, so the shell's redirection writes nothing into the
  // documents that another host holds.
  const platform::TemporaryDirectory logs;
  const std::string command =
      fmt::format("'{0}' --headless '{1}' {2} >'{3}/output' 2>'{3}/errors'", EXAMPLE_HOST,
                  documents.path().string(), offline.url(), logs.path().string());
  const auto logged = [&](const char* name) { return platform::readFile(logs.path() / name); };

  ASSERT_EQ(exitStatus(command), 0);
  const auto saved = platform::readFile(documents.path() / "settings.json");
  {
    TestPlatform other({.documents = documents.path()});
    const zelvan::DesktopServices running(other.platform);
    EXPECT_EQ(exitStatus(command), 1);
    EXPECT_EQ(logged("errors"), "zelvan-host: another running game keeps its saved files in " +
                                    documents.path().string() + "\n");
    EXPECT_EQ(logged("output"), "");
    EXPECT_EQ(platform::readFile(documents.path() / "settings.json"), saved);
  }
  ASSERT_EQ(exitStatus(command), 0);
  // Launch 2 and not 3: the refused run ended before it counted itself.
  EXPECT_EQ(logged("output"), "Launch 2\nInternet access is not available\nProducts: 0\n");
}

}  // namespace
}  // namespace test
