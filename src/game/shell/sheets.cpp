/*
 * Looks up sprite frames by name in two sheets, whose frame tables are compiled in from the .inc
 * files.
 */
#include "game/shell/sheets.hpp"

#include <algorithm>
#include <array>

namespace game {

using namespace platform;

namespace {

constexpr auto texture = std::to_array<SheetFrame>({
#include "game/shell/img/zt/zt0.inc"
});

constexpr auto texture1 = std::to_array<SheetFrame>({
#include "game/shell/img/zt/zt1.inc"
});

}  // namespace

Sheets::Sheets(Pictures& pictures)
    : sheet_(pictures.loadSheet("img/zt/zt0.png", texture)),
      sheet1_(pictures.loadSheet("img/zt/zt1.png", texture1)),
      blank_(Bitmap({1, 1})) {}

const Picture& Sheets::frame(std::string_view name) const {
  // The order counts: a name that is in both sheets gives the frame of the first.
  for (const ImageSheet* sheet : {&sheet_, &sheet1_}) {
    if (const auto found = std::ranges::find(*sheet, name, &Picture::name); found != sheet->end())
      return *found;
  }
  // A member rather than a temporary, so that the returned reference stays valid as long as this
  // object.
  return blank_;
}

Shape& Sheets::loadImg(Group& parent, std::string_view name, Vec2 position, Size size) const {
  return addImage(parent, frame(name), position, size);
}

}  // namespace game
