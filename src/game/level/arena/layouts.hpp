#pragma once

#include "game/level/arena_plan.hpp"
#include "platform/display/screen.hpp"

namespace game {

/// The five arenas for a screen with the given origin. Outer pieces follow the screen's edges or run
/// on past them, since everything that moves wraps around.
ArenaPlan level1(platform::Vec2 screenorigin);
ArenaPlan level2(platform::Vec2 screenorigin);
ArenaPlan level3(platform::Vec2 screenorigin);
ArenaPlan level4(platform::Vec2 screenorigin);
ArenaPlan level5(platform::Vec2 screenorigin);

/// The measures that all arenas and the controls are laid out by.
namespace layout {

inline constexpr double CW = platform::contentSize.width;
inline constexpr double CH = platform::contentSize.height;
inline constexpr double CX = CW / 2;
inline constexpr double CY = CH / 2;
/// The side of a brick, and so the thickness of most blocks.
inline constexpr double brick = 68;

/// The side floors: their centre line, their width, their centres and their inner ends.
inline constexpr double B = 2 * CY - CW / (5 * std::numbers::sqrt2) + 41;
inline constexpr double W = CW / 3 + 200;
inline constexpr double L = 0.8 * CX - CW / (3 * std::numbers::sqrt2) - 0.935 * CW / 6;
inline constexpr double R = 1.2 * CX + CW / (3 * std::numbers::sqrt2) + 0.935 * CW / 6;
inline constexpr double E1 = L + W / 2;
inline constexpr double E2 = R - W / 2;
/// What the ledges on the left are placed from.
inline constexpr double LL = CX - CW / (2 * std::numbers::sqrt2) - 0.935 * CW / 6;

}  // namespace layout
}  // namespace game
