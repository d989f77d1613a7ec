/*
 * Checks that high scores are kept in a file and shown as a table of the best three for each
 * board. Each score is set through a service of its own, so the values have to pass through
 * leaderboards.json to reach the one that shows them.
 */
#include "platform/services/local_game_service.hpp"

#include <gmock/gmock.h>

#include "platform/storage/files.hpp"
#include "support/overlay_texts.hpp"

namespace {

using namespace platform;
using testing::ElementsAre;

struct LocalLeaderboards : testing::Test, test::TestPlatform {
  /// The texts of the table's rows, as a new launch shows them.
  std::vector<std::string> shown() {
    LocalGameService service(platform, boards);
    service.showLeaderboards();
    // A second call must not add a second table, whose rows would appear in the result.
    service.showLeaderboards();
    const std::vector<std::string> texts = overlayTexts(*this);
    // Leaves out what comes before the first board's title, and the last text, which is no row.
    return {std::ranges::find(texts, "RED"), texts.end() - 1};
  }

  const std::vector<Leaderboard> boards{{"red", "RED", "img/red.png"}, {"blue", "BLUE", "img/blue.png"}};
};

TEST_F(LocalLeaderboards, KeepTheBestThreeOfEachBoardAcrossLaunches) {
  for (const int score : {5, 12, 1, 7, 3}) LocalGameService(platform, boards).setHighScore("red", score);
  // A score of 0 counts and is shown as 0; a dash marks a free place.
  LocalGameService(platform, boards).setHighScore("blue", 0);
  EXPECT_THAT(shown(), ElementsAre("RED", "12", "7", "5", "BLUE", "0", "-", "-"));
  EXPECT_EQ(errors.str(), "");
}

TEST_F(LocalLeaderboards, MoveADamagedFileAside) {
  const auto file = scratch.path() / "leaderboards.json";
  // One wrong value condemns the whole file: the 4 in the last content is not kept either.
  for (const std::string content : {"{", "[[1]]", R"({"red": 4})", R"({"red": [4, "x"]})"}) {
    ASSERT_TRUE(replaceFile(file, content));
    LocalGameService(platform, boards).setHighScore("blue", 9);
    EXPECT_THAT(shown(), ElementsAre("RED", "-", "-", "-", "BLUE", "9", "-", "-"));
    EXPECT_EQ(readFile(file.string() + ".damaged"), content);
    // Frees the plain name for the next round.
    std::filesystem::remove(file.string() + ".damaged");
  }
}

}  // namespace
