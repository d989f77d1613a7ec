/*
 * Decodes image files through shared futures and makes sprites from the bitmaps on demand.
 * Pictures looks up a path or, at the first request, checks the file and sets up its decoding;
 * Picture::bitmap waits for the result. Picture::sprite makes a variant for each reduction and
 * look asked for and keeps it, in the atlas if that takes it, else in a texture of its own.
 */
#include "platform/display/picture.hpp"

#include <fmt/format.h>

#include "platform/core/system.hpp"

namespace platform {
namespace {

// Moves the bitmap in; a braced list would copy its pixels.
std::vector<Bitmap> only(Bitmap bitmap) {
  std::vector<Bitmap> list;
  list.push_back(std::move(bitmap));
  return list;
}

// Counts halvings while both sides remain at least as large as shown. 1000 by 600 shown on 240 by
// 150 goes through 500 by 300 to 250 by 150, so the answer is 2. The smallest side also ends the
// loop when the shown size is zero.
int halvingsFor(PixelSize size, Size shown) {
  constexpr int smallestSide = 4;
  int halvings = 0;
  while (size.width >= 2 * shown.width && size.height >= 2 * shown.height &&
         std::min(size.width, size.height) >= 2 * smallestSide) {
    size = {size.width / 2, size.height / 2};
    ++halvings;
  }
  return halvings;
}

}  // namespace

Picture::Picture(std::string name, Source source, std::size_t index, Atlas& atlas)
    : name_(std::move(name)), source_(std::move(source)), index_(index), atlas_(&atlas) {}

Picture::Picture(Bitmap bitmap) {
  bitmap.bleedEdges();
  // Deferred, so that a ready bitmap is served through the same future as a file, without a
  // thread.
  source_ = std::async(std::launch::deferred, only, std::move(bitmap));
}

bool Picture::isOpaque() const {
  if (!opaque_) opaque_ = bitmap().isOpaque();
  return *opaque_;
}

Sprite Picture::sprite(Canvas& canvas, Size shown, Look look) const {
  const int halvings = halvingsFor(bitmap().size(), shown);
  // The shown size counts only through its halvings, so nearby sizes share a variant. Each new
  // brightness adds one that stays as long as the picture.
  for (const Variant& variant : variants_) {
    if (variant.halvings == halvings && variant.look == look) return variant.sprite;
  }

  const bool unchanged = halvings == 0 && look == Look{};
  Bitmap changed;
  if (!unchanged) {
    changed = halvings == 0 ? bitmap() : bitmap().halved();
    // Starts at 1 because the line above has already halved once.
    for (int i = 1; i < halvings; ++i) changed = changed.halved();
    changed.bleedEdges();
    if (look.brightness != 0) changed.brighten(look.brightness);
    if (look.copies > 1) changed = changed.repeated(look.copies);
  }
  const Bitmap& pixels = unchanged ? bitmap() : changed;

  Variant variant{halvings, look};
  if (const auto packed = atlas_ ? atlas_->add(canvas, pixels) : std::nullopt) {
    variant.sprite = *packed;
  } else {
    variant.texture = canvas.makeTexture(pixels.size());
    canvas.write(*variant.texture, 0, 0, pixels);
    // The sprite points at the texture, not at the variant, so it stays valid when the list grows
    // and moves its variants.
    variant.sprite = {variant.texture.get()};
  }
  return variants_.emplace_back(std::move(variant)).sprite;
}

Pictures::Pictures(const ImageCodec& codec, std::filesystem::path directory, bool decodeAhead)
    : codec_(codec),
      directory_(std::move(directory)),
      ahead_(decodeAhead ? std::launch::async : std::launch::deferred) {}

const Picture& Pictures::load(std::string_view path) { return find(path, std::launch::deferred); }

const Picture& Pictures::preload(std::string_view path) { return find(path, ahead_); }

const Picture& Pictures::find(std::string_view path, std::launch policy) {
  // A known picture keeps the policy of its first request: preload after load does not start
  // decoding.
  if (const auto known = pictures_.find(path); known != pictures_.end()) return known->second;

  // The file is located here and now, so a missing one throws to the caller, while a broken one
  // throws when the bitmap is first read. The codec is held by reference and must outlive the
  // decoding.
  const auto decode = [&codec = codec_, file = locate(path)] {
    Bitmap bitmap = codec.decode(file);
    bitmap.bleedEdges();
    return only(std::move(bitmap));
  };
  return pictures_.emplace(path, Picture(std::string(path), std::async(policy, decode), 0, atlas_))
      .first->second;
}

const ImageSheet& Pictures::loadSheet(std::string_view path, std::span<const SheetFrame> frames) {
  if (const auto known = sheets_.find(path); known != sheets_.end()) return known->second;

  // The table is copied because decoding may run after the caller's frames are gone.
  const auto decode = [&codec = codec_, file = locate(path),
                       table = std::vector(frames.begin(), frames.end())] {
    const Bitmap whole = codec.decode(file);
    std::vector<Bitmap> parts;
    for (const SheetFrame& frame : table) {
      const PixelRect area{frame.x, frame.y, frame.width, frame.height};
      if (!whole.contains(area)) {
        throw ResourceError(fmt::format("{} is too small to hold all its frames", file.string()));
      }
      // Edges are bled after cutting, so no colour comes from a neighbouring frame.
      parts.emplace_back(whole.cut(area)).bleedEdges();
    }
    return parts;
  };
  const Picture::Source source = std::async(ahead_, decode);
  ImageSheet sheet;
  for (const SheetFrame& frame : frames)
    sheet.emplace_back(std::string(frame.name), source, sheet.size(), atlas_);
  return sheets_.emplace(path, std::move(sheet)).first->second;
}

Sprite Pictures::whitePoint(Canvas& canvas) {
  if (!whitePoint_) {
    Bitmap point({1, 1});
    point.at(0, 0) = {255, 255, 255, 255};
    whitePoint_ = atlas_.add(canvas, point);
  }
  // Throws std::bad_optional_access if the atlas had no place for the point; the next call tries
  // again.
  return whitePoint_.value();
}

std::filesystem::path Pictures::locate(std::string_view path) const {
  std::filesystem::path file = directory_ / path;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) throw ResourceError(file.string() + " not found");
  return file;
}

}  // namespace platform
