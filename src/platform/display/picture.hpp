#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/atlas.hpp"

namespace platform {

/// How a sprite differs from its picture.
struct Look {
  double brightness = 0;
  /// Side by side.
  int copies = 1;

  friend constexpr bool operator==(Look, Look) = default;
};

/// A bitmap together with the textures made from it. It is decoded when its pixels are first needed.
class Picture {
 public:
  /// The pictures of one file: itself, or the frames of a sheet.
  using Source = std::shared_future<std::vector<Bitmap>>;

  /// The atlas must outlive it.
  Picture(std::string name, Source source, std::size_t index, Atlas& atlas);
  explicit Picture(Bitmap bitmap);

  /// The resource path or frame name.
  const std::string& name() const { return name_; }
  /// Throws ResourceError when the file is broken.
  const Bitmap& bitmap() const { return source_.get()[index_]; }
  /// Whether none of its pixels lets anything through.
  bool isOpaque() const;
  /// The sprite for showing the whole picture on that many pixels. It is made from a reduced copy
  /// where the picture is much larger, since filtering alone would skip pixels.
  Sprite sprite(Canvas& canvas, Size shown, Look look = {}) const;

 private:
  struct Variant {
    int halvings = 0;
    Look look;
    Sprite sprite;
    /// Null when the sprite is in the atlas.
    std::unique_ptr<Texture> texture;
  };

  std::string name_;
  Source source_;
  std::size_t index_ = 0;
  Atlas* atlas_ = nullptr;
  mutable std::optional<bool> opaque_;
  mutable std::vector<Variant> variants_;
};

struct SheetFrame {
  std::string_view name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// The frames of a sheet in the order of its table. Each is a picture of its own, so filtering
/// cannot bleed from one into the next.
using ImageSheet = std::vector<Picture>;

/// The pictures of the resource directory, each decoded once per run.
class Pictures {
 public:
  /// Without `decodeAhead` nothing is decoded until it is drawn, which suits a run that seldom draws.
  Pictures(const ImageCodec& codec, std::filesystem::path directory, bool decodeAhead);
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  /// The picture lives as long as this object. Throws ResourceError when there is no such file.
  const Picture& load(std::string_view path);
  /// Like `load`, but decodes a large picture in the background before anyone waits for it.
  const Picture& preload(std::string_view path);
  /// Decodes in the background too.
  const ImageSheet& loadSheet(std::string_view path, std::span<const SheetFrame> frames);

  /// One white point in the atlas. Plain shapes that are drawn from it share their batches with pictures.
  Sprite whitePoint(Canvas& canvas);

 private:
  const Picture& find(std::string_view path, std::launch policy);
  std::filesystem::path locate(std::string_view path) const;

  const ImageCodec& codec_;
  std::filesystem::path directory_;
  std::launch ahead_;
  Atlas atlas_;
  std::optional<Sprite> whitePoint_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::map<std::string, ImageSheet, std::less<>> sheets_;
};

}  // namespace platform
