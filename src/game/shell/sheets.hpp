#pragma once

#include <string_view>

#include "platform/display/shape.hpp"

namespace game {

/// The two sprite sheets, whose frames are asked for by name, such as "play.png".
class Sheets {
 public:
  explicit Sheets(platform::Pictures& pictures);

  /// An empty picture for a name that neither sheet holds.
  const platform::Picture& frame(std::string_view name) const;

  /// Adds the frame to `parent`, stretched to the size and centred on the position.
  platform::Shape& loadImg(platform::Group& parent, std::string_view name, platform::Vec2 position,
                           platform::Size size) const;
  /// The same at (0, 0).
  platform::Shape& img(platform::Group& parent, std::string_view name, platform::Size size) const {
    return loadImg(parent, name, {}, size);
  }

 private:
  const platform::ImageSheet& sheet_;
  const platform::ImageSheet& sheet1_;
  platform::Picture blank_;
};

}  // namespace game
