#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/mixer.hpp"

namespace platform {

/// A sound that is loaded whole.
struct Sound {
  std::string path;
  Mixer::Clip clip;
};

/// Music that is streamed from its file.
struct Music {
  std::string path;
  int stream = 0;
};

class Audio;

/// One playing of a sound or of the music. Once that is over every call does nothing, whatever
/// plays on its channel by then.
class Playback {
 public:
  Playback() = default;

  bool playing() const;
  /// 0 once it is over.
  double volume() const;
  void setVolume(double volume) const;
  void fade(double volume, Duration duration) const;
  /// Sounds only: the music goes on for the whole run.
  void stop() const;

 private:
  friend class Audio;
  Playback(Audio& audio, int channel, std::uint64_t serial)
      : audio_(&audio), channel_(channel), serial_(serial) {}

  Audio* audio_ = nullptr;
  int channel_ = 0;
  std::uint64_t serial_ = 0;
};

/// Sounds and music of the resource directory, on channels that it hands out by game time.
class Audio {
 public:
  Audio(Mixer& mixer, std::filesystem::path directory) : mixer_(mixer), directory_(std::move(directory)) {}
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Both throw ResourceError when the file is missing or broken.
  Sound loadSound(std::string_view path);
  Music loadStream(std::string_view path);

  /// Plays once, at full volume, on a free channel. With none free the sound is dropped.
  Playback play(const Sound& sound);
  /// Plays without end on the music's own channel.
  Playback loop(const Music& music);

  /// Kept as it is given; only what reaches the mixer is limited to 0 to 1.
  double masterVolume() const { return masterVolume_; }
  void setMasterVolume(double volume);

  /// How often each resource has been played.
  const std::map<std::string, int>& playCounts() const { return playCounts_; }

  /// Moves fades and the channels' clock on by one frame.
  void step();

 private:
  friend class Playback;

  static constexpr int musicChannel = Mixer::voices;

  struct Fade {
    double from = 0;
    double to = 0;
    Duration start{};
    Duration length{};
  };
  struct Channel {
    std::uint64_t serial = 0;
    Duration end{};
    double volume = 1;
    std::optional<Fade> fade;
  };

  Playback occupy(int channel, Duration end);
  void applyVolume(int channel);

  Mixer& mixer_;
  std::filesystem::path directory_;
  std::array<Channel, Mixer::voices + 1> channels_{};
  double masterVolume_ = 1;
  Duration now_{};
  std::map<std::string, int> playCounts_;
};

}  // namespace platform
