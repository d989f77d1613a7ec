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

Bitmap toBitmap(SDL_Surface& surface);

}  // namespace platform
