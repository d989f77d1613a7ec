#pragma once

#include <SDL_mixer.h>

#include <vector>

#include "platform/audio/mixer.hpp"
#include "platform/sdl/sdl_support.hpp"

namespace platform {

class SdlMixer final : public Mixer {
 public:
  /// When it is not to be audible, or there is no sound device, it mixes into nothing.
  explicit SdlMixer(bool audible);
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;
  ~SdlMixer() override;

  Clip load(const std::filesystem::path& file) override;
  int openStream(const std::filesystem::path& file) override;
  void play(int voice, const Clip& clip) override;
  void stop(int voice) override;
  void setVolume(int voice, double volume) override;
  void loopStream(int stream) override;
  void setStreamVolume(double volume) override;
  void setSuspended(bool suspended) override;

 private:
  std::vector<Owned<Mix_Chunk, Mix_FreeChunk>> clips_;
  std::vector<Owned<Mix_Music, Mix_FreeMusic>> streams_;
};

}  // namespace platform
