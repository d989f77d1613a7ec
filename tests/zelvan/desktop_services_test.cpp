/*
 * Checks that a documents directory serves one running DesktopServices at a time and is free again
 * once that one is destroyed or killed. The claim is made by constructing DesktopServices, not by
 * the platform, so a test can hold two platforms on one directory. Whatever kills or alters a
 * process runs as a death test, in a child.
 */
#include "zelvan/desktop_services.hpp"

#include <gmock/gmock.h>
#include <sys/syscall.h>

#include <csignal>
#include <iostream>

#include "support/failing_calls.hpp"
#include "support/test_platform.hpp"

namespace test {
namespace {

struct Documents : testing::Test {
  /// The platform of a host on these documents. Its threads begin with it, so a death test makes it inside.
  TestPlatform host() const { return TestPlatform({.documents = documents.path()}); }

  platform::TemporaryDirectory documents;
};

TEST_F(Documents, BelongToOneHostAtATime) {
  TestPlatform first = host();
  TestPlatform second = host();
  {
    const zelvan::DesktopServices running(first.platform);
    EXPECT_THAT([&] { zelvan::DesktopServices{second.platform}; },
                testing::ThrowsMessage<std::runtime_error>("another running game keeps its saved files in " +
                                                           documents.path().string()));
  }
  EXPECT_NO_THROW(zelvan::DesktopServices{second.platform});
}

TEST_F(Documents, AreLeftFreeByAHostThatIsKilled) {
  const auto die = [this] {
    TestPlatform app = host();
    const zelvan::DesktopServices running(app.platform);
    // No destructor runs after SIGKILL, so the claim on the directory has to end with the process
    // itself.
    kill(getpid(), SIGKILL);
  };
  EXPECT_EXIT(die(), testing::KilledBySignal(SIGKILL), "");
  TestPlatform next = host();
  EXPECT_NO_THROW(zelvan::DesktopServices{next.platform});
}

TEST_F(Documents, ThatCannotBeLockedAreWarnedOfAndShared) {
  const auto launchTwo = [this] {
    // Called in the child, so the test process keeps a working flock. Both services must then
    // start on the same directory.
    test::failCalls({SYS_flock}, ENOLCK);
    TestPlatform first = host();
    TestPlatform second = host();
    const zelvan::DesktopServices one(first.platform);
    const zelvan::DesktopServices other(second.platform);
    std::cerr << first.errors.str();
    // Leaves without destructors; the warning is out already, as cerr does not buffer.
    std::_Exit(0);
  };
  EXPECT_EXIT(launchTwo(), testing::ExitedWithCode(0), "cannot lock " + documents.path().string());

  // Nor can one be locked that cannot even be opened; its saves report that.
  const std::filesystem::path loop = documents.path() / "loop";
  create_symlink(loop, loop);
  TestPlatform shut({.documents = loop});
  EXPECT_NO_THROW(zelvan::DesktopServices{shut.platform});
}

}  // namespace
}  // namespace test
