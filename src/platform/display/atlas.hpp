#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/canvas.hpp"

namespace platform {

/// A picture's place on a texture.
struct Sprite {
  const Texture* texture = nullptr;
  /// In texture coordinates.
  Bounds area{0, 0, 1, 1};
};

/// Packs small bitmaps onto a few large textures for good, so that a scene full of different pictures
/// is drawn in a few batches.
class Atlas {
 public:
  /// Nothing for a bitmap that is better off with a texture of its own.
  std::optional<Sprite> add(Canvas& canvas, const Bitmap& bitmap);

 private:
  /// A row of a page, filled from the left.
  struct Shelf {
    Texture* page = nullptr;
    int top = 0;
    int height = 0;
    int filled = 0;
  };

  Shelf& shelfFor(Canvas& canvas, PixelSize size);

  std::vector<std::unique_ptr<Texture>> pages_;
  std::vector<Shelf> shelves_;
};

}  // namespace platform
