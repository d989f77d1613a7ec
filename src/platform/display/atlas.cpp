#include "platform/display/atlas.hpp"

namespace platform {
namespace {

/// Not a power of two, whose rows would all compete for the same cache lines in a software renderer.
constexpr int pageSide = 1040;
constexpr int tallest = 320;

/// With its outermost pixels repeated once all round, so that filtering never reads a neighbour.
Bitmap framed(const Bitmap& bitmap) {
  Bitmap result({bitmap.width() + 2, bitmap.height() + 2});
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) {
      result.at(x, y) =
          bitmap.at(std::clamp(x - 1, 0, bitmap.width() - 1), std::clamp(y - 1, 0, bitmap.height() - 1));
    }
  }
  return result;
}

}  // namespace

std::optional<Sprite> Atlas::add(Canvas& canvas, const Bitmap& bitmap) {
  if (bitmap.width() + 2 > pageSide || bitmap.height() > tallest) return std::nullopt;

  const Bitmap pixels = framed(bitmap);
  Shelf& shelf = shelfFor(canvas, pixels.size());
  canvas.write(*shelf.page, shelf.filled, shelf.top, pixels);
  const double left = shelf.filled + 1;
  const double top = shelf.top + 1;
  shelf.filled += pixels.width();
  return Sprite{shelf.page,
                {left / pageSide, top / pageSide, (left + bitmap.width()) / pageSide,
                 (top + bitmap.height()) / pageSide}};
}

Atlas::Shelf& Atlas::shelfFor(Canvas& canvas, PixelSize size) {
  for (Shelf& shelf : shelves_) {
    const bool suits = size.height <= shelf.height && shelf.height < 2 * size.height;
    if (suits && shelf.filled + size.width <= pageSide) return shelf;
  }
  int top = shelves_.empty() ? pageSide : shelves_.back().top + shelves_.back().height;
  if (top + size.height > pageSide) {
    pages_.push_back(canvas.makeTexture({pageSide, pageSide}));
    top = 0;
  }
  return shelves_.emplace_back(Shelf{pages_.back().get(), top, size.height});
}

}  // namespace platform
