// Preloaded into a real program, this reports on stdout what cannot be seen from outside: when the
// first frame has been shown, the longest wait for a later one, and which sounds are played. It changes
// nothing.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

/// The library's own function of that name.
template <class Function>
Function* real(Function& /*ours*/, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

std::map<void*, std::string> soundFiles;
double lastFrame = 0;
double longestFrame = 0;

}  // namespace

extern "C" {

void SDL_RenderPresent(void* renderer) {
  real(SDL_RenderPresent, __func__)(renderer);
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  const double before = std::exchange(lastFrame, now);
  if (before == 0) {
    std::printf("probe: first frame at %.6f\n", now);
  } else if (now - before > longestFrame) {
    longestFrame = now - before;
    std::printf("probe: longest frame in ms %.0f\n", 1000 * longestFrame);
  }
  std::fflush(stdout);
}

void* Mix_LoadWAV(const char* file) {
  void* chunk = real(Mix_LoadWAV, __func__)(file);
  soundFiles[chunk] = file;
  return chunk;
}

int Mix_PlayChannel(int channel, void* chunk, int loops) {
  std::printf("probe: played %s\n", soundFiles[chunk].c_str());
  std::fflush(stdout);
  return real(Mix_PlayChannel, __func__)(channel, chunk, loops);
}
}
