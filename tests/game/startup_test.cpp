/*
 * Starts the game on the desktop and on simulated phones and compares the text it prints and the
 * services it calls. System events are sent by hand, and the phone rig holds its answers back
 * until told, which makes the order of the login steps visible. The audio session is settled at
 * launch, before any event.
 */
#include <gmock/gmock.h>

#include "game/shell/levels.hpp"
#include "platform/storage/files.hpp"
#include "support/phone_game.hpp"
#include "support/test_game.hpp"

namespace {

using namespace game;
using namespace platform;
using testing::ElementsAre;
using testing::EndsWith;
using Speaker = test::PhoneServices::Speaker;

TEST(StartUp, PlaysTheMusicOpensTheSettingsLogsInAndShowsTheMenu) {
  test::TestGame app;
  for (const SystemEvent event : {SystemEvent::applicationStart, SystemEvent::applicationSuspend,
                                  SystemEvent::applicationResume, SystemEvent::applicationExit}) {
    EXPECT_TRUE(app.platform.systemListeners.notify(event));
    // Gives the services a few frames to answer before the next event, so that the lines come out
    // in this order.
    app.run(5);
  }
  EXPECT_EQ(app.out.str(),
            "34\n"
            "systemEvent applicationStart\nplayerName: \tPlayer\nplayerID: \tlocal\n"
            "systemEvent applicationSuspend\nsuspending...........................\n"
            "systemEvent applicationResume\nresuming.............................\n"
            "systemEvent applicationExit\nexiting..............................\n");
  EXPECT_EQ(app.errors.str(), "");
  EXPECT_EQ(app.sceneName(), "menu");
  EXPECT_EQ(app.gamestate.bgmusic.volume(), 0.6);
  EXPECT_TRUE(app.platform.multitouch);
  EXPECT_EQ(readFile(app.scratch.path() / "settings.json"), "{}");
}

TEST(StartUp, AndroidHasItsOwnFontLoginAndSmallBackground) {
  test::PhoneGame android("Android");
  android.phone.player = {"Ada", "g1"};
  android.platform.systemListeners.notify(SystemEvent::applicationStart);
  EXPECT_THAT(android.phone.calls, ElementsAre("init Google")) << "each step waits for an answer";
  // Each answer prompts the next request, so one call carries the login through to the player's
  // name.
  android.phone.answerAll();
  EXPECT_THAT(android.phone.calls, ElementsAre("init Google", "login by the user", "local player"));
  EXPECT_THAT(android.out.str(), EndsWith("playerName: \tAda\nplayerID: \tg1\n"));
  EXPECT_EQ(android.gamestate.font, "OCRAStd");

  // 282 is the limit: just below it Android gets the small picture, from there on the large one.
  EXPECT_EQ(levelBackground({.platformName = "Android", .androidXDpi = 281.9}), "img/bgsmall.png");
  EXPECT_EQ(levelBackground({.platformName = "Android", .androidXDpi = 282}), "img/bg.png");
  EXPECT_EQ(levelBackground({}), "img/bg.png");
}

TEST(StartUp, ElsewhereItAsksGameCenterAndPrintsNothingWithoutAPlayer) {
  test::PhoneGame app("iPhone OS");
  app.platform.systemListeners.notify(SystemEvent::applicationStart);
  app.phone.answerAll();
  // Unlike Android, no separate login by the user comes between the two calls.
  EXPECT_THAT(app.phone.calls, ElementsAre("init Game Center", "local player"));
  // No player was set on the phone, so nothing may follow the event's own line.
  EXPECT_THAT(app.out.str(), EndsWith("systemEvent applicationStart\n"));
  EXPECT_EQ(app.gamestate.font, "OCR A Std");
}

TEST(StartUp, OtherAudioSilencesTheGame) {
  const std::string supported = "supportsSessionProperty is true\nsupportsSessionProperty is true\n";
  for (const auto& [speaker, printed, volume] :
       {std::tuple{Speaker::free, supported, 1},
        std::tuple{Speaker::busy, supported + "I think there is other Audio Playing\n", 0}}) {
    // The speaker has to be given to the constructor, because the game asks about other audio
    // while it starts.
    test::PhoneGame app("iPhone OS", speaker);
    EXPECT_THAT(app.phone.calls, ElementsAre("ambient"));
    EXPECT_EQ(app.out.str(), printed + "34\n");
    EXPECT_EQ(app.platform.audio.masterVolume(), volume);
  }
}

}  // namespace
