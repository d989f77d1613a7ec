#include "platform/display/screen.hpp"

namespace platform {
namespace {

/// Scenes have nothing to show beyond this origin, so a window of a more extreme shape gets bars.
constexpr Vec2 farthestOrigin{-424, -335};

}  // namespace

Screen::Screen(PixelSize window) {
  const double width = std::max(window.width, 1);
  const double height = std::max(window.height, 1);
  origin_ = {
      std::clamp((contentSize.width - contentSize.height * width / height) / 2, farthestOrigin.x, 0.0),
      std::clamp((contentSize.height - contentSize.width * height / width) / 2, farthestOrigin.y, 0.0)};
}

Transform Screen::fitInto(PixelSize window) const {
  const double scale = std::min(window.width / bounds().width(), window.height / bounds().height());
  return {{scale, 0}, {0, scale}, Vec2{window.width / 2.0, window.height / 2.0} - contentCentre * scale};
}

}  // namespace platform
