/*
 * Plays sounds and streams through the platform's audio, then checks both what the Playback
 * handles report and what a test speaker receives. The tests move time on with runFor, so a fade
 * can be checked at a known point of its course.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "speaker.hpp"
#include "support/test_platform.hpp"

namespace {

using namespace platform;

struct Sounds : testing::Test, test::TestPlatform {
  Audio& audio = platform.audio;
  const Sound click = audio.loadSound("snd/wav/click.wav");
  const Sound laser = audio.loadSound("snd/mp3/laser.mp3");
};

TEST_F(Sounds, APlaybackThatIsOverCannotReachTheSoundsThatFollowIt) {
  const Playback stale = audio.play(click);
  stale.setVolume(0);
  runFor(1s);
  ASSERT_FALSE(stale.playing());

  // These playbacks take up all the voices, the one that `stale` had included, so a stale handle
  // that still reached its voice would change one of the volumes below.
  std::vector<Playback> later(Mixer::voices);
  for (Playback& playback : later) playback = audio.play(laser);
  stale.setVolume(0);
  stale.stop();
  for (const Playback& playback : later) EXPECT_EQ(playback.volume(), 1);

  EXPECT_FALSE(audio.play(click).playing()) << "every channel is taken";
  later[4].stop();
  EXPECT_TRUE(audio.play(click).playing());
}

TEST_F(Sounds, MusicLoopsAndFadesEvenly) {
  const Playback music = audio.loop(audio.loadStream("snd/mp3/themeFinal.mp3"));
  music.setVolume(0.6);
  music.fade(0, 2000ms);
  runFor(500ms);
  // A quarter of the fade is over: 0.6 * (1 - 500 / 2000) = 0.45. The next fade sets out from
  // there.
  EXPECT_NEAR(music.volume(), 0.45, 1e-9);
  music.fade(0.6, 1000ms);
  runFor(200s);
  EXPECT_EQ(music.volume(), 0.6);
}

TEST_F(Sounds, TheDeviceGetsTheMusicOverAndOverAtItsVolume) {
  test::Speaker speaker;
  const Playback music =
      audio.loop(audio.loadStream(speaker.writeSteadySound(scratch.path() / "short.wav", 1000)));
  EXPECT_NEAR(speaker.level(), 1, 0.02) << "after its end";
  music.setVolume(0.6);
  EXPECT_NEAR(speaker.level(), 0.6, 0.02);
  music.fade(0, 2000ms);
  runFor(1s);
  // Halfway through the fade 0.6 has become 0.3, and the master volume multiplies that to 0.15.
  EXPECT_NEAR(speaker.level(), 0.3, 0.02);
  audio.setMasterVolume(0.5);
  EXPECT_NEAR(speaker.level(), 0.15, 0.02);
}

TEST_F(Sounds, TheDeviceGetsASoundAtItsVolumeUntilItIsStopped) {
  test::Speaker speaker;
  audio.setMasterVolume(0.5);
  const Playback sound = audio.play(
      audio.loadSound(speaker.writeSteadySound(scratch.path() / "long.wav", 30 * speaker.sampleRate)));
  EXPECT_NEAR(speaker.level(), 0.5, 0.02);
  sound.setVolume(0.5);
  EXPECT_NEAR(speaker.level(), 0.25, 0.02);
  sound.stop();
  EXPECT_EQ(speaker.level(), 0);
}

TEST_F(Sounds, MissingAndBrokenFilesAreNamed) {
  const std::string broken = scratch.path() / "broken.wav";
  std::ofstream(broken) << "no sound at all";
  // One file cannot be opened and the other holds no audio; both ways of loading must name it.
  for (const std::string& file : {std::string("absent.wav"), broken}) {
    const auto namesIt = testing::ThrowsMessage<ResourceError>(testing::HasSubstr(file));
    EXPECT_THAT([&] { audio.loadSound(file); }, namesIt);
    EXPECT_THAT([&] { audio.loadStream(file); }, namesIt);
  }
}

}  // namespace
