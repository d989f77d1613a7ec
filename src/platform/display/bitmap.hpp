#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/geometry.hpp"

namespace platform {

/// Straight, not premultiplied, alpha.
struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory, row by row from the top.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(PixelSize size) : size_(size), pixels_(std::size_t(size.width) * size.height) {}

  PixelSize size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  Pixel& at(int x, int y) { return pixels_[std::size_t(y) * size_.width + x]; }
  const Pixel& at(int x, int y) const { return pixels_[std::size_t(y) * size_.width + x]; }
  bool contains(const PixelRect& area) const;
  bool isOpaque() const;

  Bitmap cut(const PixelRect& area) const;
  Bitmap halved() const;
  /// So many copies side by side.
  Bitmap repeated(int copies) const;
  /// Adds `amount`, a fraction of full intensity, to every colour channel.
  void brighten(double amount);
  /// Gives transparent pixels the colour of a visible neighbour, so that filtering leaves no dark rim.
  void bleedEdges();

 private:
  PixelSize size_;
  std::vector<Pixel> pixels_;
};

/// Reads and writes picture files, on any thread.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;

  /// Throws ResourceError when the file holds no picture.
  virtual Bitmap decode(const std::filesystem::path& file) const = 0;
  virtual bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) const = 0;
};

}  // namespace platform
