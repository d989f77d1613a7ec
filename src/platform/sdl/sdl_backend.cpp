#include "platform/sdl/sdl_backend.hpp"

#include <future>

#include "platform/sdl/sdl_images.hpp"
#include "platform/sdl/sdl_loop.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "platform/sdl/sdl_typesetter.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace platform {
namespace {

/// SDL turns SIGINT and SIGTERM into a quit event, which only the loop of a window reads. It would
/// do so at the first subsystem, which may be the sound's, so a headless backend says no beforehand.
WindowConfig keepingSignals(WindowConfig config) {
  if (config.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return config;
}

}  // namespace

SdlBackend::SdlBackend(WindowConfig config)
    : config_(keepingSignals(std::move(config))),
      video_(config_.headless ? nullptr : std::make_unique<SdlVideo>(false)),
      images_(std::make_unique<SdlImages>()),
      typesetter_(std::make_unique<SdlTypesetter>()),
      mixer_(std::make_unique<SdlMixer>(!config_.headless)) {}

SdlBackend::~SdlBackend() = default;

Canvas& SdlBackend::canvas() { return window(); }

PixelSize SdlBackend::windowSize() { return config_.headless ? config_.size : window().pixelSize(); }

void SdlBackend::keepAwake(bool awake) {
  awake_ = awake;
  if (window_) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool SdlBackend::setClipboard(const std::string& text) {
  window();
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string SdlBackend::clipboard() {
  window();
  return Owned<char, SDL_free>(SDL_GetClipboardText()).get();
}

void SdlBackend::run(Platform& platform) { SdlLoop(platform, window()).run(); }

void SdlBackend::openWindowDuring(const std::function<void()>& load) {
  auto loading = std::async(std::launch::async, load);
  auto window = std::make_unique<SdlWindow>(config_);
  loading.get();
  adopt(std::move(window));
}

SdlWindow& SdlBackend::window() {
  if (!window_) adopt(std::make_unique<SdlWindow>(config_));
  return *window_;
}

void SdlBackend::adopt(std::unique_ptr<SdlWindow> window) {
  window_ = std::move(window);
  if (!config_.icon.empty()) window_->setIcon(images_->decode(config_.icon));
  keepAwake(awake_);
}

}  // namespace platform
