#pragma once

#include <SDL.h>

#include <memory>

#include "platform/display/bitmap.hpp"

namespace platform {

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* object) const {
    release(object);
  }
};

/// Owns an object of a C library.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// The layout of a Pixel.
inline constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_RGBA32;

inline int pitchOf(const Bitmap& bitmap) { return bitmap.width() * static_cast<int>(sizeof(Pixel)); }

/// A surface that looks at the bitmap's own pixels.
inline Surface viewOf(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(&bitmap.at(0, 0)), bitmap.width(),
                                                    bitmap.height(), 32, pitchOf(bitmap), pixelFormat));
}

inline Bitmap toBitmap(SDL_Surface& surface) {
  Bitmap bitmap({surface.w, surface.h});
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&surface, nullptr, viewOf(bitmap).get(), nullptr);
  return bitmap;
}

}  // namespace platform
