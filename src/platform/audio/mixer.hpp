#pragma once

#include <filesystem>

#include "platform/core/time.hpp"

namespace platform {

/// The sound device: one music stream and numbered voices for loaded sounds. Volumes run from 0 to 1.
class Mixer {
 public:
  static constexpr int voices = 31;

  struct Clip {
    int id = 0;
    Duration length{};
  };

  virtual ~Mixer() = default;

  /// Both throw ResourceError when the file is missing or broken.
  virtual Clip load(const std::filesystem::path& file) = 0;
  virtual int openStream(const std::filesystem::path& file) = 0;

  /// Replaces whatever the voice was playing.
  virtual void play(int voice, const Clip& clip) = 0;
  virtual void stop(int voice) = 0;
  virtual void setVolume(int voice, double volume) = 0;

  virtual void loopStream(int stream) = 0;
  virtual void setStreamVolume(double volume) = 0;

  virtual void setSuspended(bool suspended) = 0;
};

}  // namespace platform
