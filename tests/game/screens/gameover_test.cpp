/*
 * Exercises the game-over screen through its buttons, which are tapped at fixed positions. The
 * GameOver fixture sets up a finished play on the desktop rig; the phone tests use a rig that
 * records calls to its services, so submissions and invitations can be read back as text. Whether
 * the jingle still sounds is found indirectly, by counting how many more sounds can be started.
 */
#include "support/phone_game.hpp"
#include "support/screens.hpp"

namespace {

using namespace game;
using namespace platform;
using test::click;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr Vec2 leaderboards{524, 868};
constexpr Vec2 heroSelect{774, 868};
constexpr Vec2 invite{1024, 868};
constexpr Vec2 play{1524, 868};

struct GameOver : testing::Test, test::Screens {
  /// As the end of a play leaves things.
  void lose() {
    gamestate.character = Hero::vader;
    gamestate.score = 42;
    gamestate.options[Slot::bestscore] = 137;
    // Starts from silence, so that any later volume above 0 shows that the scene brought the music
    // back.
    gamestate.bgmusic.setVolume(0);
    show("gameover");
  }

  /// Takes every free channel for a long sound.
  std::vector<Playback> fillChannels() {
    std::vector<Playback> playing;
    // Plays until a sound fails to start. The size of the result is thus the number of channels
    // that were free: Mixer::voices when nothing was playing, one less while the jingle holds a
    // channel.
    for (Playback next; (next = platform.audio.play(gamestate.laserSND)).playing();) playing.push_back(next);
    return playing;
  }
};

TEST_F(GameOver, ShowsTheScoresAndFadesInToTheHerosJingle) {
  lose();
  EXPECT_THAT(sceneTexts(), ElementsAre("Score: 42", "Best: 137"));
  EXPECT_EQ(timesPlayed("snd/mp3/gameover - vader.mp3"), 1);
  EXPECT_EQ(pixelAt({100, 1500}), (Pixel{0, 0, 0, 255}));
  runFor(720ms);
  EXPECT_EQ(pixelAt({100, 1500}), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(pixelAt({100, 100}), (Pixel{0, 0, 0, 255}));
}

TEST_F(GameOver, PlayAndHeroSelectStopTheJingleAndBringTheMusicBackAtOnce) {
  for (const auto& [button, next] : {std::pair{play, "level[1-5]"}, std::pair{heroSelect, "settings"}}) {
    lose();
    tap(button);
    // The second tap must do nothing: the count of levels at the end stays at 1 over both rounds.
    tap(button);
    runFor(500ms);
    EXPECT_THAT(sceneName(), testing::MatchesRegex(next));
    // A quarter of the full 0.6, so the music is caught while it is still rising.
    EXPECT_NEAR(gamestate.bgmusic.volume(), 0.15, 1e-9);
    EXPECT_EQ(fillChannels().size(), Mixer::voices) << "the jingle still plays";
    // Also gives the long sounds started above time to end; the next round again expects to find
    // all channels free.
    runFor(5s);
    EXPECT_EQ(gamestate.bgmusic.volume(), 0.6);
  }
  EXPECT_EQ(levelsBuilt, 1);
}

TEST_F(GameOver, LeavingAfterTheJingleStopsNoOtherSound) {
  lose();
  // Outlasts the jingle, so its channel can be taken by another sound. Leaving the scene must not
  // stop whatever plays there now, and the assertion below makes sure that no channel was left
  // out.
  runFor(20s);
  const std::vector<Playback> others = fillChannels();
  ASSERT_EQ(others.size(), Mixer::voices);
  tap(play);
  EXPECT_TRUE(std::ranges::all_of(others, &Playback::playing));
}

TEST_F(GameOver, TheLeaderboardsHoldTheScoreAndLeaveTheSoundAlone) {
  lose();
  tap(leaderboards);
  runFor(500ms);
  const std::vector<std::string> texts = overlayTexts(*this);
  const auto row = std::ranges::find(texts, "LORD SQUARE");
  ASSERT_NE(row, texts.end());
  // The text right after the name is the score in that row; the find above must have succeeded
  // before this is read.
  EXPECT_EQ(row[1], "42");
  EXPECT_EQ(timesPlayed(click), 1);
  EXPECT_EQ(gamestate.bgmusic.volume(), 0);
  EXPECT_EQ(fillChannels().size(), Mixer::voices - 1) << "the jingle has stopped";
}

TEST_F(GameOver, TheInvitationCanBeCancelledOrCopied) {
  lose();
  // The output accumulates, so the second round still expects the first one's line before its own.
  for (const auto& [button, printed, clipboard] :
       {std::tuple{"Cancel", "\ncancelled\n", ""},
        std::tuple{"Copy", "\ncancelled\ncopied to the clipboard\n", "Skarnel"}}) {
    tap(invite);
    run(2);
    EXPECT_THAT(overlayTexts(*this), Contains("Skarnel"));
    tapOverlayText(*this, button);
    EXPECT_THAT(overlayTexts(*this), IsEmpty());
    EXPECT_THAT(out.str(), EndsWith(printed));
    EXPECT_EQ(backend.clipboard(), clipboard);
  }

  // Leaves the scene while the login is still unanswered; the frames that follow give the answer
  // time to arrive, and it must not open the invitation over the next scene.
  tap(invite);
  tap(play);
  run(5);
  EXPECT_THAT(overlayTexts(*this), IsEmpty()) << "the login's answer came after the scene had gone";
}

TEST(GameOverOnAPhone, SubmitsToTheHerosBoardAndOnAndroidToThatOfAll) {
  const auto submissions = [](const char* platformName) {
    test::PhoneGame app(platformName);
    app.gamestate.character = Hero::ironman;
    app.gamestate.score = 8;
    app.platform.scenes.gotoScene("gameover");
    app.run();
    return app.phone.calls;
  };
  EXPECT_THAT(submissions("iPhone OS"), ElementsAre("zt_iron 8"));
  // The board names are macros for string literals, which the compiler joins with the score that
  // follows.
  EXPECT_THAT(submissions("Android"),
              ElementsAre(SKARNEL_ANDROID_BOARD_IRONMAN " 8", SKARNEL_ANDROID_BOARD_ALL " 8"));
}

TEST(GameOverOnAPhone, InvitesOnlyAfterALiftedFingerAndASuccessfulLogin) {
  using Kind = SocialAnswer::Kind;
  test::PhoneGame app("iPhone OS");
  app.platform.scenes.gotoScene("gameover");
  app.run();
  // Drops the score submitted when the scene appeared, so that the list below holds the
  // invitation's calls alone.
  app.phone.calls.clear();

  app.press(invite);
  app.slide(invite);
  // A cancelled touch is not a lift, so no click is heard and no login begins.
  app.platform.touch({TouchPhase::cancelled, invite});
  EXPECT_EQ(app.timesPlayed(click), 0);

  app.tap(invite);
  // Answers are delivered by hand while the login is pending; none of these three may send the
  // request, yet they must leave it able to accept the success that follows.
  for (const Kind kind : {Kind::loginFailed, Kind::loginCancelled, Kind::logout})
    app.phone.socialListener({kind});
  EXPECT_THAT(app.phone.calls, ElementsAre("social login"));
  app.phone.socialListener({Kind::login});
  EXPECT_THAT(app.phone.calls, ElementsAre("social login", "apprequests Skarnel"));
  EXPECT_EQ(app.timesPlayed(click), 1);
}

}  // namespace
