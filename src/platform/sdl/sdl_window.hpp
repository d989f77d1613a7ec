#pragma once

#include "platform/display/canvas.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/sdl/sdl_support.hpp"

namespace platform {

/// The connection to the display, which lasts as long as any of these objects.
class SdlVideo {
 public:
  /// Throws std::runtime_error when there is no usable display.
  explicit SdlVideo(bool headless);
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();
};

/// A window and its renderer. A headless one draws the same pixels without a display.
class SdlWindow final : public Canvas {
 public:
  explicit SdlWindow(const WindowConfig& config);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  std::unique_ptr<Texture> makeTexture(PixelSize size) override;
  void write(Texture& texture, int left, int top, const Bitmap& bitmap) override;
  void begin(const PixelRect& area) override;
  void draw(std::span<const Vertex> triangles, const Texture& texture, Blend blend) override;
  Bitmap capture(PixelSize size, const std::function<void()>& paint) override;

  void setIcon(const Bitmap& icon);
  void present();
  PixelSize pixelSize() const;
  /// What the mouse is measured in; on a dense display it is less than the pixels.
  PixelSize pointSize() const;

 private:
  SdlVideo video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace platform
