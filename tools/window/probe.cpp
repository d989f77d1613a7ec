// Preloaded into a real program, this reports on stdout what cannot be seen from outside: when the
// first frame has been shown, and which sounds are played. It changes nothing.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

/// The library's own function of that name.
template <class Function>
Function* real(Function& /*ours*/, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

std::map<void*, std::string> soundFiles;
bool frameShown = false;

}  // namespace

extern "C" {

void SDL_RenderPresent(void* renderer) {
  real(SDL_RenderPresent, __func__)(renderer);
  if (frameShown) return;
  frameShown = true;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf("probe: first frame at %.6f\n", std::chrono::duration<double>(now).count());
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
