/*
 * Opens the SDL window with its renderer and draws on it: textures, clipped frames, blended
 * triangles and pictures read back into a bitmap. A frame on the window goes from begin() through
 * the draw() calls to present(), while capture() sends what its callback draws to a temporary
 * target instead. SdlVideo is the window's first member, so the video subsystem is up before the
 * window is made and is released only after the renderer and the window are destroyed, in that
 * order.
 */
#include "platform/sdl/sdl_window.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "platform/sdl/quiet_stderr.hpp"

namespace platform {
namespace {

using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

// What makeTexture() returns behind the Texture interface. write() and draw() cast to it
// unchecked, so they may be given only textures that came from there.
struct SdlTexture final : Texture {
  OwnedTexture texture;
};

std::runtime_error failure(std::string_view what) {
  return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SDL_BlendMode blendMode(Blend blend) {
  // The two common cases use SDL's built-in modes, since a renderer may refuse a composed one.
  if (blend == Blend{}) return SDL_BLENDMODE_BLEND;
  if (blend == Blend{BlendFactor::sourceAlpha, BlendFactor::one}) return SDL_BLENDMODE_ADD;
  // In the order of BlendFactor.
  constexpr std::array factors{SDL_BLENDFACTOR_ZERO,      SDL_BLENDFACTOR_ONE,
                               SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                               SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                               SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA,
                               SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR};
  // The factors apply to colour alone. Alpha takes zero of the source and one of the destination,
  // so what the target holds stays unchanged.
  return SDL_ComposeCustomBlendMode(factors.at(std::size_t(blend.source)),
                                    factors.at(std::size_t(blend.destination)), SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

/// Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
bool fellBackOnInvisibleDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was asked for by hint or environment, as the headless constructor does, is
  // accepted whatever it shows.
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
         (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

}  // namespace

SdlVideo::SdlVideo(bool headless) {
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Fingers and the mouse are read separately; neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Otherwise the click that brings the window to the front could be swallowed instead of arriving
  // as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SDL reads this when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw failure("no usable display");
  if (fellBackOnInvisibleDriver()) {
    // The destructor does not run when a constructor throws, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no usable display: neither an X11 nor a Wayland server answers");
  }
}

// SDL counts the starts of a subsystem, so video closes only when the last holder lets go.
SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlWindow::SdlWindow(const WindowConfig& config) : video_(config.headless) {
  // SDL asks for a depth buffer by default, which is never used and keeps software OpenGL off its 2D paths.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Asking for OpenGL now spares the renderer from making the window a second time.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (config.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0);
  // The second round, without the OpenGL flag, serves systems where such a window cannot be made.
  for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    window_.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config.size.width, config.size.height, flags | drawing));
    if (window_) break;
  }
  if (!window_) throw failure("cannot open a window");
  // Target textures are requested because capture() draws into one.
  renderer_.reset(
      SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) throw failure("cannot draw into the window");
  // No input method may hold keys back.
  SDL_StopTextInput();
}

std::unique_ptr<Texture> SdlWindow::makeTexture(PixelSize size) {
  auto made = std::make_unique<SdlTexture>();
  made->texture.reset(
      SDL_CreateTexture(renderer_.get(), pixelFormat, SDL_TEXTUREACCESS_STATIC, size.width, size.height));
  if (!made->texture) throw failure("cannot make a texture");
  return made;
}

void SdlWindow::write(Texture& texture, int left, int top, const Bitmap& bitmap) {
  // The bitmap is copied whole, so at this position it must fit inside the texture. Both share one
  // pixel format, and nothing is converted.
  const SDL_Rect area{left, top, bitmap.width(), bitmap.height()};
  SDL_UpdateTexture(static_cast<SdlTexture&>(texture).texture.get(), &area, &bitmap.at(0, 0),
                    pitchOf(bitmap));
}

void SdlWindow::begin(const PixelRect& area) {
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  // The clear has blackened the whole target, and drawing is now confined to the area, so whatever
  // lies outside stays black.
  const SDL_Rect clip{area.x, area.y, area.width, area.height};
  SDL_RenderSetClipRect(renderer_.get(), &clip);
}

void SdlWindow::draw(std::span<const Vertex> triangles, const Texture& texture, Blend blend) {
  SDL_Texture* source = static_cast<const SdlTexture&>(texture).texture.get();
  // The software renderer knows only the standard modes.
  if (SDL_SetTextureBlendMode(source, blendMode(blend)) != 0)
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);

  static_assert(sizeof(Pixel) == sizeof(SDL_Color));
  // There must be at least one vertex, as front() is undefined on an empty span.
  const Vertex& first = triangles.front();
  constexpr int stride = sizeof(Vertex);
  // SDL picks positions, colours and texture coordinates straight out of the vertices, moving on
  // by one Vertex each time. Without an index list every three vertices in a row form a triangle,
  // so 6 of them draw two.
  SDL_RenderGeometryRaw(renderer_.get(), source, &first.x, stride,
                        reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.u, stride,
                        static_cast<int>(triangles.size()), nullptr, 0, 0);
}

Bitmap SdlWindow::capture(PixelSize size, const std::function<void()>& paint) {
  // Destroying the target, also by an exception, sends drawing back to the window.
  const OwnedTexture target(
      SDL_CreateTexture(renderer_.get(), pixelFormat, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
  if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0)
    throw failure("cannot take a picture");
  paint();
  Bitmap bitmap(size);
  // The pixels must be read while the target is still bound, before it is destroyed at the end of
  // the scope.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, pixelFormat, &bitmap.at(0, 0), pitchOf(bitmap)) != 0) {
    throw failure("cannot take a picture");
  }
  return bitmap;
}

// SDL makes its own copy of the icon, so the view and the bitmap need not outlive the call.
void SdlWindow::setIcon(const Bitmap& icon) { SDL_SetWindowIcon(window_.get(), viewOf(icon).get()); }

void SdlWindow::present() { SDL_RenderPresent(renderer_.get()); }

PixelSize SdlWindow::pixelSize() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(window_.get(), &size.width, &size.height);
  return size;
}

PixelSize SdlWindow::pointSize() const {
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

}  // namespace platform
