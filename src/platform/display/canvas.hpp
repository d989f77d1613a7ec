#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/display/bitmap.hpp"

namespace platform {

/// A bitmap that a Canvas can draw from. It must not outlive that canvas.
class Texture {
 public:
  virtual ~Texture() = default;
};

struct Vertex {
  float x = 0;
  float y = 0;
  Pixel color;
  /// Texture coordinates, from 0 to 1.
  float u = 0;
  float v = 0;
};

enum class BlendFactor {
  zero,
  one,
  sourceColor,
  oneMinusSourceColor,
  sourceAlpha,
  oneMinusSourceAlpha,
  destinationAlpha,
  oneMinusDestinationAlpha,
  destinationColor,
  oneMinusDestinationColor,
};

struct Blend {
  BlendFactor source = BlendFactor::sourceAlpha;
  BlendFactor destination = BlendFactor::oneMinusSourceAlpha;

  friend constexpr bool operator==(Blend, Blend) = default;
};

/// Where triangles become pixels.
class Canvas {
 public:
  virtual ~Canvas() = default;

  /// Its pixels are undefined until they are written.
  virtual std::unique_ptr<Texture> makeTexture(PixelSize size) = 0;
  virtual void write(Texture& texture, int left, int top, const Bitmap& bitmap) = 0;

  /// Clears everything to black and keeps later drawing inside `area`.
  virtual void begin(const PixelRect& area) = 0;
  /// Every three vertices are a triangle.
  virtual void draw(std::span<const Vertex> triangles, const Texture& texture, Blend blend) = 0;

  /// Runs `paint` with a bitmap of the given size in place of the window.
  virtual Bitmap capture(PixelSize size, const std::function<void()>& paint) = 0;
};

}  // namespace platform
