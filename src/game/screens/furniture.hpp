#pragma once

#include <string_view>

#include "game/shell/sheets.hpp"
#include "platform/scenes/scene.hpp"

// The pieces that several screens are furnished with.
namespace game {

/// A button's picture: a tag that hangs from its top edge.
struct ButtonTag {
  std::string_view frame;
  platform::Size size;
};

inline constexpr ButtonTag leaderboardsTag{"Leader.png", {220, 326}};
inline constexpr ButtonTag heroSelectTag{"hero select.png", {201, 326}};
inline constexpr ButtonTag playTag{"play.png", {201, 276}};
inline constexpr ButtonTag inviteTag{"Invite.png", {208, 273}};

/// Hangs a tag from the line y = 0 of the row. It takes no input.
void hangTag(const Sheets& sheets, platform::Group& row, const ButtonTag& tag, double x);

/// Covers the whole screen in white.
void addWhiteBackground(platform::Scene& scene);

/// A band across the screen at the height of its centre, along which the picture repeats.
platform::Shape& addStrip(platform::Scene& scene, std::string_view picture, double height);

}  // namespace game
