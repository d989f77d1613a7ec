#include "platform/sdl/sdl_images.hpp"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include "platform/core/system.hpp"
#include "platform/sdl/sdl_support.hpp"

namespace platform {
namespace {

ResourceError unreadable(const std::filesystem::path& file, std::string_view reason) {
  return ResourceError(fmt::format("{} is no readable picture: {}", file.string(), reason));
}

/// Through SDL_image the pixels would be copied once more, and errors printed behind our back.
Bitmap decodePng(const std::filesystem::path& file) {
  constexpr png_uint_32 longestSide = 8192;
  png_image image{.version = PNG_IMAGE_VERSION};
  const Owned<png_image, png_image_free> reading(&image);
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw unreadable(file, image.message);
  if (std::max(image.width, image.height) > longestSide) throw unreadable(file, "too large");

  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
  if (!png_image_finish_read(&image, nullptr, &bitmap.at(0, 0), 0, nullptr))
    throw unreadable(file, image.message);
  return bitmap;
}

}  // namespace

// The decoder would otherwise set itself up on first use, which is not safe on several threads.
SdlImages::SdlImages() { IMG_Init(IMG_INIT_JPG); }

Bitmap SdlImages::decode(const std::filesystem::path& file) const {
  if (file.extension() == ".png") return decodePng(file);
  const Surface surface(IMG_Load(file.c_str()));
  if (!surface) throw unreadable(file, IMG_GetError());
  return toBitmap(*surface);
}

bool SdlImages::savePng(const Bitmap& bitmap, const std::filesystem::path& file) const {
  return IMG_SavePNG(viewOf(bitmap).get(), file.c_str()) == 0;
}

}  // namespace platform
