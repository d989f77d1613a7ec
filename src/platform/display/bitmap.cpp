/*
 * Tests, copies and recolours pixels in memory. The methods that return a bitmap leave their
 * source as it was, while brighten() and bleedEdges() work in place. Coordinates are not checked
 * on access, so cut() needs an area that contains() accepts.
 */
#include "platform/display/bitmap.hpp"

#include <algorithm>

namespace platform {

bool Bitmap::contains(const PixelRect& area) const {
  return area.x >= 0 && area.y >= 0 && area.x + area.width <= width() && area.y + area.height <= height();
}

bool Bitmap::isOpaque() const {
  // True for a bitmap without pixels.
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.alpha == 255; });
}

Bitmap Bitmap::cut(const PixelRect& area) const {
  Bitmap part({area.width, area.height});
  for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
  return part;
}

Bitmap Bitmap::halved() const {
  // Rounded up, so a side of 1 stays 1 and 5 becomes 3.
  Bitmap half({(width() + 1) / 2, (height() + 1) / 2});
  for (int y = 0; y < half.height(); ++y) {
    // Spreads the samples over odd sizes: of 5 rows, the pairs are 0 and 1, 1 and 2, 3 and 4.
    const int top = y * height() / half.height();
    const int bottom = std::min(top + 1, height() - 1);
    for (int x = 0; x < half.width(); ++x) {
      const int left = x * width() / half.width();
      const int right = std::min(left + 1, width() - 1);
      int red = 0, green = 0, blue = 0, weights = 0;
      for (const Pixel pixel : {at(left, top), at(right, top), at(left, bottom), at(right, bottom)}) {
        // Weighted by alpha, so that invisible pixels do not tint the result. One opaque pixel of
        // red 200 among three transparent ones gives red 200 with alpha 64.
        red += pixel.red * pixel.alpha;
        green += pixel.green * pixel.alpha;
        blue += pixel.blue * pixel.alpha;
        weights += pixel.alpha;
      }
      // Four transparent pixels leave the default, transparent black, and would otherwise divide
      // by zero.
      if (weights == 0) continue;
      half.at(x, y) = {std::uint8_t(red / weights), std::uint8_t(green / weights),
                       std::uint8_t(blue / weights), std::uint8_t((weights + 2) / 4)};
    }
  }
  return half;
}

Bitmap Bitmap::repeated(int copies) const {
  Bitmap row({width() * copies, height()});
  for (int y = 0; y < height(); ++y) {
    for (int copy = 0; copy < copies; ++copy) std::copy_n(&at(0, y), width(), &row.at(copy * width(), y));
  }
  return row;
}

void Bitmap::brighten(double amount) {
  // A negative amount darkens; 0.2 adds 51.
  const int step = static_cast<int>(std::lround(amount * 255));
  const auto raised = [step](int channel) { return std::uint8_t(std::clamp(channel + step, 0, 255)); };
  for (Pixel& pixel : pixels_)
    pixel = {raised(pixel.red), raised(pixel.green), raised(pixel.blue), pixel.alpha};
}

void Bitmap::bleedEdges() {
  const auto borrow = [](Pixel& pixel, Pixel neighbour) {
    // Alpha stays 0, so a pixel that borrowed never lends and the colour spreads by just one
    // pixel. The last visible neighbour visited wins.
    if (pixel.alpha == 0 && neighbour.alpha != 0) pixel = {neighbour.red, neighbour.green, neighbour.blue, 0};
  };
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) {
      Pixel& pixel = at(x, y);
      if (pixel.alpha != 0) continue;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height() - 1); ++row) {
        borrow(pixel, at(std::max(x - 1, 0), row));
        borrow(pixel, at(std::min(x + 1, width() - 1), row));
        borrow(pixel, at(x, row));
      }
    }
  }
}

}  // namespace platform
