#pragma once

#include <SDL_ttf.h>

#include <map>

#include "platform/display/text.hpp"
#include "platform/sdl/sdl_support.hpp"

namespace platform {

/// The desktop has one typeface, OCR-A, which answers to every font name.
class SdlTypesetter final : public Typesetter {
 public:
  SdlTypesetter();
  SdlTypesetter(const SdlTypesetter&) = delete;
  SdlTypesetter& operator=(const SdlTypesetter&) = delete;
  ~SdlTypesetter() override;

  Size measure(std::string_view line, std::string_view font, double size) override;
  Bitmap render(std::string_view line, std::string_view font, double size) override;

 private:
  TTF_Font& face(int size);

  std::map<int, Owned<TTF_Font, TTF_CloseFont>> faces_;
};

}  // namespace platform
