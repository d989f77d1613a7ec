#pragma once

#include "platform/core/geometry.hpp"

namespace platform {

/// The area that every scene is laid out for.
inline constexpr Size contentSize{2048, 1536};
inline constexpr Vec2 contentCentre{contentSize.width / 2, contentSize.height / 2};

/// The part of the content plane that a screen shows: the content area, and on a wider or taller
/// screen a margin on both sides of it.
class Screen {
 public:
  /// The screen that fills a window, as far as the widest margins allow.
  explicit Screen(PixelSize window);

  /// The content coordinates of the top left corner: zero or negative.
  Vec2 origin() const { return origin_; }
  Bounds bounds() const {
    return {origin_.x, origin_.y, contentSize.width - origin_.x, contentSize.height - origin_.y};
  }
  /// From content coordinates to the pixels of a window that shows this screen letterboxed.
  Transform fitInto(PixelSize window) const;

 private:
  Vec2 origin_;
};

}  // namespace platform
