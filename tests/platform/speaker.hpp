#pragma once

#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <span>
#include <vector>

namespace test {

/// Listens to the mix that goes to the sound device, which takes it in real time.
class Speaker {
 public:
  static constexpr int sampleRate = 44100;

  Speaker() { Mix_SetPostMix(hear, this); }
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker() { Mix_SetPostMix(nullptr, nullptr); }

  /// Writes a WAV file whose every sample has the level that `level` calls 1.
  static std::string writeSteadySound(const std::filesystem::path& file, std::uint32_t frames) {
    const std::vector<std::int16_t> samples(2 * frames, steadySample);
    const auto put = [](std::ostream& out, std::initializer_list<std::uint32_t> words) {
      out.write(reinterpret_cast<const char*>(words.begin()), std::ssize(words) * 4);
    };
    constexpr std::uint32_t stereoPcm = 0x0002'0001;
    constexpr std::uint32_t sixteenBits = 0x0010'0004;
    std::ofstream out(file);
    put(out << "RIFF", {36 + 4 * frames});
    put(out << "WAVEfmt ", {16, stereoPcm, sampleRate, 4 * sampleRate, sixteenBits});
    put(out << "data", {4 * frames});
    out.write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * 2);
    return file;
  }

  /// The peak of the mix, two buffers (some 2000 frames) from now.
  double level() {
    std::unique_lock lock(mutex_);
    heard_.wait(lock, [this, wanted = buffers_ + 3] { return buffers_ >= wanted; });
    return peak_;
  }

 private:
  static constexpr std::int16_t steadySample = 12800;

  static void hear(void* speaker, Uint8* bytes, int count) {
    auto& self = *static_cast<Speaker*>(speaker);
    const std::lock_guard lock(self.mutex_);
    self.peak_ =
        std::ranges::max(std::span(reinterpret_cast<std::int16_t*>(bytes), count / 2)) / double{steadySample};
    ++self.buffers_;
    self.heard_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable heard_;
  int buffers_ = 0;
  double peak_ = 0;
};

}  // namespace test
