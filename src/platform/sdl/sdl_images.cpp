#include "platform/sdl/sdl_images.hpp"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/core/system.hpp"
#include "platform/sdl/sdl_support.hpp"

namespace platform {
namespace {

/// A surface that looks at the bitmap's own pixels.
Surface viewOf(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(&bitmap.at(0, 0)), bitmap.width(),
                                                    bitmap.height(), 32, pitchOf(bitmap), pixelFormat));
}

}  // namespace

Bitmap toBitmap(SDL_Surface& surface) {
  Bitmap bitmap({surface.w, surface.h});
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&surface, nullptr, viewOf(bitmap).get(), nullptr);
  return bitmap;
}

// The decoders would otherwise set themselves up on first use, which is not safe on several threads.
SdlImages::SdlImages() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

Bitmap SdlImages::decode(const std::filesystem::path& file) const {
  const Surface surface(IMG_Load(file.c_str()));
  if (!surface)
    throw ResourceError(fmt::format("{} is no readable picture: {}", file.string(), IMG_GetError()));
  return toBitmap(*surface);
}

bool SdlImages::savePng(const Bitmap& bitmap, const std::filesystem::path& file) const {
  return IMG_SavePNG(viewOf(bitmap).get(), file.c_str()) == 0;
}

}  // namespace platform
