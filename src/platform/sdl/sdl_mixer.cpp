/*
 * Loads sounds and plays them through SDL_mixer: clips on numbered voices, and one looping music
 * stream at a time. The vectors of clips and streams only grow until destruction, so an index
 * handed out by load() or openStream() stays valid for the mixer's life. The device is opened
 * first, in a fixed format on which the length worked out in load() relies.
 */
#include "platform/sdl/sdl_mixer.hpp"

#include <fmt/format.h>

#include "platform/core/system.hpp"
#include "platform/sdl/quiet_stderr.hpp"

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int bufferFrames = 1024;

// On failure it leaves the audio subsystem as it found it, so the constructor can call it again
// with another driver.
bool openDevice() {
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No change of format is allowed: SDL converts for the device, and clips keep a known layout.
  if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Rounds to SDL's whole steps: with a maximum of 128, a volume of 0.5 gives 64.
int level(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

ResourceError unreadable(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return ResourceError(file.string() + " not found");
  return ResourceError(fmt::format("{} is no readable sound: {}", file.string(), Mix_GetError()));
}

}  // namespace

SdlMixer::SdlMixer(bool audible) {
  if (!audible || !openDevice()) {
    // The override priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openDevice()) throw std::runtime_error(fmt::format("cannot mix sound: {}", Mix_GetError()));
  }
  Mix_AllocateChannels(voices);
}

SdlMixer::~SdlMixer() {
  // Sounds must be freed while the mixer is still open, and the members themselves would be
  // destroyed only after this body.
  clips_.clear();
  streams_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Clip SdlMixer::load(const std::filesystem::path& file) {
  const QuietStderr quiet;
  Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(file.c_str()));
  if (!chunk) throw unreadable(file);
  // `alen` counts bytes, and a frame takes 2 bytes for each of 2 speakers: 176400 bytes are 44100
  // frames, or one second. The length is rounded up below, so that it never ends before the sound.
  const std::chrono::duration<std::int64_t, std::ratio<1, sampleRate>> length(chunk->alen / (speakers * 2));
  clips_.push_back(std::move(chunk));
  return {static_cast<int>(clips_.size()) - 1, std::chrono::ceil<Duration>(length)};
}

int SdlMixer::openStream(const std::filesystem::path& file) {
  const QuietStderr quiet;
  Owned<Mix_Music, Mix_FreeMusic> music(Mix_LoadMUS(file.c_str()));
  if (!music) throw unreadable(file);
  streams_.push_back(std::move(music));
  return static_cast<int>(streams_.size()) - 1;
}

void SdlMixer::play(int voice, const Clip& clip) { Mix_PlayChannel(voice, clips_.at(clip.id).get(), 0); }

void SdlMixer::stop(int voice) { Mix_HaltChannel(voice); }

void SdlMixer::setVolume(int voice, double volume) { Mix_Volume(voice, level(volume)); }

void SdlMixer::loopStream(int stream) { Mix_PlayMusic(streams_.at(stream).get(), -1); }

void SdlMixer::setStreamVolume(double volume) { Mix_VolumeMusic(level(volume)); }

void SdlMixer::setSuspended(bool suspended) {
  if (suspended) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace platform
