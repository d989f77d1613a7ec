/*
 * Decodes picture files into bitmaps and writes bitmaps out as PNG, keeping no data of its own
 * between calls.
 */
#pragma once

#include "platform/display/bitmap.hpp"

namespace platform {

class SdlImages final : public ImageCodec {
 public:
  SdlImages();
  SdlImages(const SdlImages&) = delete;
  SdlImages& operator=(const SdlImages&) = delete;

  Bitmap decode(const std::filesystem::path& file) const override;
  bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) const override;
};

}  // namespace platform
