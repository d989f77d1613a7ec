/*
 * Measures and draws lines of text with SDL_ttf. Both go through face(), which opens the font on
 * demand and keeps it in a map by size, so that repeated texts do not open the file again.
 */
#include "platform/sdl/sdl_typesetter.hpp"

#include <fmt/format.h>

#include "platform/core/system.hpp"

namespace platform {
namespace {

/// Texts are measured at one large size, so that a layout does not depend on the resolution.
constexpr int measuringSize = 400;
/// Dragging the window's edge passes through many sizes.
constexpr std::size_t mostFaces = 24;

}  // namespace

SdlTypesetter::SdlTypesetter() {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("cannot set texts: {}", TTF_GetError()));
}

SdlTypesetter::~SdlTypesetter() {
  // Fonts must be closed before the library shuts down.
  faces_.clear();
  TTF_Quit();
}

Size SdlTypesetter::measure(std::string_view line, std::string_view /*font*/, double size) {
  TTF_Font& font = face(measuringSize);
  int width = 0;
  TTF_SizeUTF8(&font, std::string(line).c_str(), &width, nullptr);
  return {width * size / measuringSize, TTF_FontHeight(&font) * size / measuringSize};
}

Bitmap SdlTypesetter::render(std::string_view line, std::string_view /*font*/, double size) {
  TTF_Font& font = face(std::max(static_cast<int>(std::lround(size)), 1));
  const Surface surface(TTF_RenderUTF8_Blended(&font, std::string(line).c_str(), {255, 255, 255, 255}));
  // SDL_ttf gives no surface for a text without width, such as an empty line.
  return surface ? toBitmap(*surface) : Bitmap({1, 1});
}

TTF_Font& SdlTypesetter::face(int size) {
  if (const auto open = faces_.find(size); open != faces_.end()) return *open->second;

  Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(SKARNEL_FONT_FILE, size));
  if (!font)
    throw ResourceError(fmt::format("{} is no readable font: {}", SKARNEL_FONT_FILE, TTF_GetError()));
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  // This closes the fonts behind references returned earlier, so callers must fetch a face for
  // each use and not keep it.
  if (faces_.size() >= mostFaces) faces_.clear();
  return *(faces_[size] = std::move(font));
}

}  // namespace platform
