#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend.hpp"

namespace platform {

class Platform;
class SdlVideo;
class SdlWindow;

struct WindowConfig {
  std::string title;
  /// A picture file, if any.
  std::filesystem::path icon;
  PixelSize size{1280, 720};
  bool fullscreen = false;
  /// Needs no display and makes no sound.
  bool headless = false;
};

/// The desktop. Its window opens when it is first needed.
class SdlBackend final : public Backend {
 public:
  /// Throws std::runtime_error when it is not headless and there is no usable display.
  explicit SdlBackend(WindowConfig config);
  ~SdlBackend() override;

  Canvas& canvas() override;
  Typesetter& typesetter() override { return *typesetter_; }
  Mixer& mixer() override { return *mixer_; }
  const ImageCodec& images() const override { return *images_; }
  bool hasWindow() const override { return !config_.headless; }
  PixelSize windowSize() override;
  void keepAwake(bool awake) override;
  bool setClipboard(const std::string& text) override;
  std::string clipboard();

  /// Opens the window while `load` runs on another thread, since both take long. `load` must not need
  /// the window, not even for its size.
  void openWindowDuring(const std::function<void()>& load);
  /// Runs the platform in real time until the window is closed or an exit is requested, and sends it
  /// the system events from the start to the exit.
  void run(Platform& platform);

 private:
  SdlWindow& window();
  void adopt(std::unique_ptr<SdlWindow> window);

  WindowConfig config_;
  bool awake_ = false;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<ImageCodec> images_;
  std::unique_ptr<Typesetter> typesetter_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<SdlWindow> window_;
};

}  // namespace platform
