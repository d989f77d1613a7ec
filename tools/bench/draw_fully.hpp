#pragma once

#include <SDL.h>

#include <stdexcept>

#include "platform/platform.hpp"

namespace bench {

/// Draws a frame and waits for it. Behind a window that nobody sees, the driver only queues its work
/// until a pixel is read back.
inline void drawFully(platform::Platform& platform) {
  platform.draw();
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
  if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
}

}  // namespace bench
